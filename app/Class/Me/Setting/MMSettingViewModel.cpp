#include "app/Class/Me/Setting/MMSettingViewModel.h"

#include "app/Class/Accound/MMLossUserNameViewController.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Setting/MMSettingContentView.h"
#include "app/Class/Me/Setting/MMSettingViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMWebPageRouter.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/URL.h"
#include "platform/rx/CombineLatest.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr double cacheConfirmationDelay = 1.0;

std::shared_ptr<MMSettingContentView> formOf(const std::weak_ptr<MMSettingViewController>& screen)
{
    auto shown = screen.lock();
    return shown ? shown->contentView : nullptr;
}

// An option follows its choice: selected, with a blue border while on.
void showOption(const std::weak_ptr<UIButton>& weakOption, bool on)
{
    auto option = weakOption.lock();
    if (!option)
        return;
    option->setSelected(on);
    option->layer().setBorderColor(on ? kThemeBlueColor() : kSeparatorGrayColor());
}

// A group is open (its panel shown, its switch on) while any of its options is on.
void showGroup(const std::weak_ptr<UIView>& weakPanel, const std::weak_ptr<NSLayoutConstraint>& weakHeight,
    const std::weak_ptr<UIButton>& weakSwitch, bool open)
{
    if (auto height = weakHeight.lock())
        height->setConstant(open ? MMSettingContentView::panelHeight : 0);
    if (auto panel = weakPanel.lock())
        panel->setHidden(!open);
    if (auto groupSwitch = weakSwitch.lock())
        groupSwitch->setSelected(open);
}

bool anyOn(bool first, bool second, bool third) { return first || second || third; }

} // namespace

std::shared_ptr<UIView> MMSettingViewModel::screenView() const
{
    auto screen = vc.lock();
    return screen ? screen->viewIfLoaded() : nullptr;
}

void MMSettingViewModel::setup()
{
    auto form = formOf(vc);
    if (!form)
        return;
    bindState();
    auto self = shared_from_this();
    const auto onTap = [&](const std::weak_ptr<UIButton>& weakButton, void (MMSettingViewModel::*action)()) {
        if (auto button = weakButton.lock())
            bag_.insert(button->tap().subscribeWeak(self, [action](MMSettingViewModel& model, const rx::Unit&) { (model.*action)(); }));
    };
    onTap(form->exitButton, &MMSettingViewModel::logout);
    onTap(form->clearButton, &MMSettingViewModel::clearCache);
    onTap(form->updateVButton, &MMSettingViewModel::openUpdate);
    onTap(form->updatePassWordButton, &MMSettingViewModel::changeLoginPassword);
    onTap(form->accountButton, &MMSettingViewModel::toggleOnlineState);
    if (auto product = form->fhButton.lock())
        bag_.insert(product->tap().subscribeWeak(
            self, [](MMSettingViewModel& model, const rx::Unit&) { model.manageUserChoose(kUserChooseGetProductType); }));
    onTap(form->paySwitchButton, &MMSettingViewModel::toggleBuyGroup);
    onTap(form->sellSwitchButton, &MMSettingViewModel::toggleSellGroup);
    std::weak_ptr<MMSettingViewModel> weakSelf = self;
    form->callBack = [weakSelf](int tag, bool) {
        if (auto model = weakSelf.lock())
            model->manageUserChoose(tag);
    };
}

void MMSettingViewModel::bindState()
{
    auto form = formOf(vc);
    if (!form)
        return;
    KSMMApp& app = KSMMApp::shared();
    bag_.insert(app.isLogin.subscribe([exit = form->exitButton](bool isLogin) {
        if (auto button = exit.lock())
            button->setHidden(!isLogin);
    }));
    bag_.insert(app.onLine.subscribe([account = form->accountButton, status = form->accountStatusLabel](bool online) {
        if (auto button = account.lock())
            button->setSelected(online);
        if (auto label = status.lock())
            label->setText(online ? "担保、商城出货商品显示中,离线后隐藏" : "担保、商城出货商品已隐藏,在线后显示");
    }));
    const std::pair<rx::BehaviorRelay<bool>*, std::weak_ptr<UIButton>> options[] {
        { &buyDB, form->payDBButton }, { &buyJS, form->payJSButton }, { &buyZH, form->payZHButton },
        { &sellDB, form->sellDBButton }, { &sellJS, form->sellJSButton }, { &sellZH, form->sellAccountButton },
    };
    for (const auto& [relay, option] : options)
        bag_.insert(relay->subscribe([option = option](bool on) { showOption(option, on); }));
    bag_.insert(getProduct.subscribe([product = form->fhButton](bool on) {
        if (auto button = product.lock())
            button->setSelected(on);
    }));
    bag_.insert(rx::combineLatest(sellZH, sellJS, sellDB, anyOn)
                    .subscribe([panel = form->sellBackView, height = form->sellBackViewHeight,
                                   groupSwitch = form->sellSwitchButton](bool open) { showGroup(panel, height, groupSwitch, open); }));
    bag_.insert(rx::combineLatest(buyZH, buyJS, buyDB, anyOn)
                    .subscribe([panel = form->payBackView, height = form->payBackViewHeight,
                                   groupSwitch = form->paySwitchButton](bool open) { showGroup(panel, height, groupSwitch, open); }));
}

void MMSettingViewModel::loadUserChoose()
{
    std::weak_ptr<MMSettingViewModel> weakSelf = weak_from_this();
    postShowingProgress(screenView(), apiUserCenterGetUserChoose(), {}, [weakSelf](const JSON& reply) {
        if (auto model = weakSelf.lock())
            model->applyUserChoose(reply);
    });
}

void MMSettingViewModel::applyUserChoose(const JSON& reply)
{
    data.clear();
    std::vector<JSON> rows = reply.arrayValue();
    if (reply.isObject())
        for (const auto& [key, row] : reply.dictionaryValue())
            rows.push_back(row);
    for (const auto& row : rows)
        data[row["type"].stringValue()] = row["value"];
    refreshChoices();
}

void MMSettingViewModel::refreshChoices()
{
    const auto isOn = [this](int type) {
        const auto found = data.find(std::to_string(type));
        return found != data.end() && found->second.boolValue();
    };
    sellDB.accept(isOn(34));
    sellJS.accept(isOn(35));
    sellZH.accept(isOn(36));
    buyDB.accept(isOn(31));
    buyJS.accept(isOn(32));
    buyZH.accept(isOn(33));
    getProduct.accept(isOn(kUserChooseGetProductType));
}

void MMSettingViewModel::manageUserChoose(int type)
{
    const std::string key = std::to_string(type);
    const auto found = data.find(key);
    const int value = found != data.end() && found->second.intValue() == 0 ? 1 : 0;
    const std::string url
        = appendingQuery(apiUserCenterManageUserChoose(), { { "type", key }, { "value", std::to_string(value) } });
    std::weak_ptr<MMSettingViewModel> weakSelf = weak_from_this();
    postShowingProgress(screenView(), url, { { "type", type }, { "value", value } }, [weakSelf, key, value](const JSON&) {
        auto model = weakSelf.lock();
        if (!model)
            return;
        model->data[key] = JSON(value);
        model->refreshChoices();
    });
}

void MMSettingViewModel::toggleBuyGroup()
{
    auto form = formOf(vc);
    toggleGroup(kUserChooseBuyTypes, form ? form->paySwitchButton : std::weak_ptr<UIButton>());
}

void MMSettingViewModel::toggleSellGroup()
{
    auto form = formOf(vc);
    toggleGroup(kUserChooseSellTypes, form ? form->sellSwitchButton : std::weak_ptr<UIButton>());
}

void MMSettingViewModel::toggleGroup(const std::array<int, 3>& types, const std::weak_ptr<UIButton>& groupSwitch)
{
    // The options that stand as the switch does flip: an open group closes its open options, a
    // closed one opens them all. An option the server never named is left alone.
    auto button = groupSwitch.lock();
    const std::optional<bool> switchOn = button ? std::optional<bool>(button->isSelected()) : std::nullopt;
    for (int type : types) {
        const auto found = data.find(std::to_string(type));
        const std::optional<bool> optionOn = found != data.end() ? std::optional<bool>(found->second.boolValue()) : std::nullopt;
        if (optionOn == switchOn)
            manageUserChoose(type);
    }
}

void MMSettingViewModel::toggleOnlineState()
{
    const int state = KSMMApp::shared().onLine.value() ? 0 : 1;
    const std::string url = appendingQuery(apiUserCenterUpdateUserOnlineState(), { { "state", std::to_string(state) } });
    std::weak_ptr<UIView> view = screenView();
    postShowingProgress(view, url, { { "state", state } }, [view, state](const JSON&) {
        // The state the server accepted, whatever the session learnt meanwhile.
        KSMMApp::shared().onLine.accept(state == 1);
        if (auto shown = view.lock())
            showMessage(*shown, state == 1 ? "用户状态已设置为在线" : "用户状态已设置为离线", 1.0);
    });
}

void MMSettingViewModel::changeLoginPassword()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto flow = std::make_shared<MMLossUserNameViewController>();
    flow->setTitle("修改登录密码");
    screen->show(flow, nullptr);
}

void MMSettingViewModel::clearCache()
{
    std::weak_ptr<UIView> view = screenView();
    if (auto shown = view.lock())
        showLoading(*shown, "正在清理...");
    // "清理成功" is only said of caches that were really emptied.
    clearAppImageCache();
    DispatchQueue::main().asyncAfter(cacheConfirmationDelay, [view] {
        if (auto shown = view.lock()) {
            hideLoading(*shown);
            showMessage(*shown, "清理成功", 1.0);
        }
    });
}

void MMSettingViewModel::openUpdate()
{
    const KSMMApp& app = KSMMApp::shared();
    if (!app.isUpdate)
        return;
    const auto address = URL::fromString(app.updatePath);
    // A server-sent address leaves the app only as a web page.
    if (address && MMWebPageRouter::isWebScheme(*address))
        UIApplication::shared().openURL(app.updatePath);
}

void MMSettingViewModel::logout()
{
    KSMMApp::shared().logout();
    auto screen = vc.lock();
    if (auto navigation = screen ? screen->navigationController() : nullptr)
        navigation->popViewControllerAnimated(true);
}
