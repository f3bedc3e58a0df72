/*
 * Loads the two inputs the certification screen needs, the user's identity and the certification
 * state, and maps them to a page. `bindState` combines `data` and `bindInfo` and runs
 * `applyCertifyState` only once both hold values. `loadCertifyState` refills `data` on each
 * appearance, and `loadBindInfo` fills `bindInfo` once unless an opener gave it.
 */
#include "app/Class/Me/Apply/Security/MMZMSecurityViewModel.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Apply/Security/MMApplySecurittyResultViewController.h"
#include "app/Class/Me/Apply/Security/MMAppleStartSecurViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/rx/CombineLatest.h"
#include "platform/ui/UILabel.h"

namespace {

bool isBoundAccount(const JSON& row)
{
    // A row counts as bound only when its type is 1 or 2 and it has a non-empty `accountNumberM`;
    // a missing type matches neither.
    const auto type = row["type"].optionalInt();
    return (type == 1 || type == 2) && !row["accountNumberM"].stringValue().empty();
}

void setText(const std::weak_ptr<UILabel>& label, const std::string& text)
{
    if (auto shown = label.lock())
        shown->setText(text);
}

} // namespace

void MMZMSecurityViewModel::bindState()
{
    // A `bindInfo` given by the opener is used as it is, and no request is made.
    if (bindInfo.value().isNull())
        loadBindInfo();
    std::weak_ptr<MMZMSecurityViewModel> weakSelf = shared_from_this();
    // Both relays start as null. The mapped flag turns true only once a state and an identity have
    // both arrived, and from then on every new state applies again.
    bag_.insert(rx::combineLatest(data, bindInfo, [](const JSON& state, const JSON& identity) {
        return !state.isNull() && !identity.isNull();
    }).subscribe([weakSelf](bool bothThere) {
        auto self = weakSelf.lock();
        if (self && bothThere)
            self->applyCertifyState();
    }));
}

void MMZMSecurityViewModel::loadBindInfo()
{
    std::weak_ptr<MMZMSecurityViewModel> weakSelf = shared_from_this();
    // The state's request shows the screen's HUD; whichever reply comes first hides it.
    const auto hideHUD = [](const MMZMSecurityViewModel& self) {
        if (auto screen = self.vc.lock())
            hideLoading(*screen->view());
    };
    postWithSession(apiUserCenterWithdrawApplyInfo(), {},
        [weakSelf, hideHUD](const JSON& reply, const std::string&) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            hideHUD(*self);
            // The first bound row wins. If no row is bound, `bindInfo` stays null and this reply
            // leads to no page.
            for (const JSON& row : reply["accountList"].arrayValue()) {
                if (isBoundAccount(row)) {
                    self->bindInfo.accept(JSON::object({ { "id", reply["idNo"] }, { "name", reply["accountName"] } }));
                    return;
                }
            }
        },
        [weakSelf, hideHUD](const Error&, const std::string&) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            hideHUD(*self);
            // On failure, the placeholders `--` still make `bindInfo` non-null, so the state can
            // be applied.
            self->bindInfo.accept(JSON::object({ { "id", "--" }, { "name", "--" } }));
        });
}

void MMZMSecurityViewModel::loadCertifyState()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    std::weak_ptr<MMZMSecurityViewModel> weakSelf = shared_from_this();
    // Each load gets a new number. The predicate below is true only while no later load has
    // started: after loads 1 and 2, load 1's predicate is false.
    const std::uint64_t load = ++stateLoad_;
    postShowingProgress(
        screen->view(), apiUserCenterGetZMCertifyState(), {},
        [weakSelf](const JSON& reply) {
            if (auto self = weakSelf.lock())
                self->data.accept(reply);
        },
        [weakSelf, load] {
            auto self = weakSelf.lock();
            return self && self->stateLoad_ == load;
        });
}

void MMZMSecurityViewModel::applyCertifyState()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    const JSON current = data.value();
    switch (current["state"].intValue()) {
    // When certification has not been created or started, the start page is shown and filled from
    // `bindInfo`. `showStartPage` creates `start` first, so it is not null here.
    case notCreated:
    case notStarted: {
        screen->showStartPage();
        const JSON identity = bindInfo.value();
        setText(screen->start->nameLabel, identity["name"].stringValue());
        setText(screen->start->cardNoLabel, identity["id"].stringValue());
        break;
    }
    case checking:
    case passed:
    case refused:
        screen->showResultPage();
        // The result page is shown first, so it exists and holds `bindInfo`; the state is then
        // passed on, and its own `applyState` picks the group.
        screen->result->data.accept(current);
        break;
    default:
        break;
    }
}
