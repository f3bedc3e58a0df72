/*
 * Implements the behaviour both cart row kinds share: filling the row from its entry, showing its
 * selection or unbuyable state, and changing the count through the server. Plus and minus send
 * one-step changes after local limit checks, and a tap on the count opens the quantity window
 * instead of the keyboard. Each change captures the entry, the callBack, and weak references to
 * the row and key window when it is sent. Replies from either path go through applyCountFigures,
 * which refreshes the row only if it still shows that commodity number and then reports the
 * captured entry.
 */
#include "app/Class/Buy/Car/View/CartRowCell.h"

#include "app/Class/Alert/CarAlert/MMCarAlertWindow.h"
#include "app/Class/Buy/Car/Controller/CartContents.h"
#include "app/Class/Buy/CartRequests.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

namespace {

std::string numberOf(const JSON& entry)
{
    return entry["commodityNo"].stringValue();
}

int integerOf(const JSON& value)
{
    // The JSON integer is narrowed to int.
    return static_cast<int>(value.intValue());
}

// Writes the server's count and limit into `entry` (as integers) and into the row when it still
// shows that entry, then tells the list through the callBack the change was sent with.
void applyCountFigures(const std::weak_ptr<CartRowCell>& weakRow, JSON entry, const CartRowCell::CallBack& report,
    const JSON& figures)
{
    // The server's figures are stored as ints in both the captured entry and the row's model.
    const int count = integerOf(figures["choicenumber"]);
    const int limit = integerOf(figures["number"]);
    entry.set("choicenumber", count);
    entry.set("number", limit);
    // Rows are matched by commodity number, so a reused row that now shows another entry keeps its
    // look.
    if (auto row = weakRow.lock(); row && numberOf(row->model) == numberOf(entry)) {
        row->model.set("choicenumber", count);
        row->model.set("number", limit);
        row->configure();
    }
    // report is the callBack taken when the change was sent, and it may be empty.
    if (report)
        report(entry);
}

template <class View>
void setOutletHidden(const std::weak_ptr<View>& view, bool hidden)
{
    if (auto shown = view.lock())
        shown->setHidden(hidden);
}

} // namespace

CartRowCell::CartRowCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void CartRowCell::configure()
{
    showTitle();
    const std::string status = model["statusInfo"].stringValue();
    auto label = statusLabel.lock();
    // An empty status means a buyable entry: the quantity box shows with the count. Any status
    // hides the box, shows the text and the mask, and hides the mark.
    if (status.empty()) {
        setOutletHidden(addView, false);
        if (auto field = textField.lock())
            field->setText(model["choicenumber"].stringValue());
        if (label)
            label->setText("");
    } else {
        setOutletHidden(addView, true);
        if (label) {
            label->setHidden(false);
            label->setText(status);
        }
        setOutletHidden(cmaskView, false);
        setOutletHidden(selectImageView, true);
    }
    if (auto price = priceLabel.lock())
        price->setText("¥" + entrySubtotal(model).formatted(2));
}

void CartRowCell::setSelectState(bool isMasked, bool isSelected)
{
    // Example: (true, any) shows the mask and hides the mark. (false, true) shows the mark with
    // the "xz" image.
    setOutletHidden(cmaskView, !isMasked);
    if (auto mark = selectImageView.lock()) {
        mark->setHidden(isMasked);
        mark->setImage(UIImage::named(isSelected ? "xz" : "wxz"));
    }
}

void CartRowCell::addClick()
{
    const int limit = integerOf(model["number"]);
    // Example: count 4 with limit 5 sends +1. At count 5 only a message naming the limit shows,
    // and nothing is sent. The count itself changes only when the server replies.
    if (integerOf(model["choicenumber"]) < limit) {
        updateCommNumber(1);
        return;
    }
    if (auto window = UIApplication::shared().keyWindow())
        showMessage(*window, "最大可购买数量为" + std::to_string(limit), 1.0);
}

void CartRowCell::reduceClick()
{
    // At a count of 1, minus does nothing, so this button never takes the count below 1.
    if (integerOf(model["choicenumber"]) >= 2)
        updateCommNumber(-1);
}

void CartRowCell::updateCommNumber(int delta)
{
    // The key window is held weakly, and both reply paths hide the loading it shows.
    const std::weak_ptr<UIWindow> keyWindow = UIApplication::shared().keyWindow();
    if (auto window = keyWindow.lock())
        showLoading(*window, changingText);
    const std::weak_ptr<CartRowCell> weakSelf = std::static_pointer_cast<CartRowCell>(sharedView());
    const JSON entry = model;
    const CallBack report = callBack;
    ::updateCommNumber({ serviceId, numberOf(entry), delta },
        [keyWindow, weakSelf, entry, report](const JSON& data, const std::string&) {
            if (auto window = keyWindow.lock())
                hideLoading(*window);
            applyCountFigures(weakSelf, entry, report, data);
        },
        [keyWindow, weakSelf, entry, report](const CartChangeFailure& failure) {
            if (auto window = keyWindow.lock()) {
                hideLoading(*window);
                showMessage(*window, failure.message, 1.0);
            }
            // A refusal may carry the server's figures. When it does, they are applied, so the row
            // shows the server's count and limit rather than the requested one.
            if (failure.refusedData.exists())
                applyCountFigures(weakSelf, entry, report, failure.refusedData);
        });
}

bool CartRowCell::textFieldShouldBeginEditing(UITextField&)
{
    const std::weak_ptr<CartRowCell> weakSelf = std::static_pointer_cast<CartRowCell>(sharedView());
    const JSON entry = model;
    const CallBack report = callBack;
    // The window is kept in alert until it calls back. Missing or null figures change nothing.
    alert = MMCarAlertWindow::show(integerOf(model["choicenumber"]), integerOf(model["number"]),
        [weakSelf, entry, report](const JSON& figures) {
            if (auto row = weakSelf.lock())
                row->alert.reset();
            if (figures.isMissingOrNull())
                return;
            applyCountFigures(weakSelf, entry, report, figures);
        },
        serviceId, numberOf(entry));
    // Returning false keeps the keyboard from opening.
    return false;
}

void CartRowCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    if (auto box = addView.lock()) {
        box->layer().setCornerRadius(3);
        box->setClipsToBounds(true);
        box->layer().setBorderWidth(0.5);
        box->layer().setBorderColor(kSeparatorGrayColor());
    }
}

void CartRowCell::prepareForReuse()
{
    // Mask, mark and status start hidden on reuse, so nothing from the previous entry shows until
    // configure and setSelectState reveal them again.
    UITableViewCell::prepareForReuse();
    setOutletHidden(cmaskView, true);
    setOutletHidden(selectImageView, true);
    setOutletHidden(statusLabel, true);
}
