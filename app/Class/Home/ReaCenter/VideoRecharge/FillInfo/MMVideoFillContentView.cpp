/*
 * Fills the video form's labels from `data` and styles its submit button and stepper box. The
 * label fields are weak, so each is skipped once it is gone.
 */
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillContentView.h"

#include "app/Class/Home/ReaCenter/RechargeAmounts.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

MMVideoFillContentView::MMVideoFillContentView(const CGRect& frame)
    : ScrollContentView(frame)
{
}

void MMVideoFillContentView::showCommodity()
{
    // Before the product arrives, the labels keep the texts the interface file gave them.
    if (data.isMissingOrNull())
        return;
    if (auto title = titleLabel.lock())
        title->setText(data["title"].stringValue());
    if (auto unit = marketPriceLabel.lock())
        unit->setText(totalText(decimalValue(data["price"])));
    if (auto wholesale = priceLabel.lock())
        wholesale->setText(moneyText(data["wholesaleprice"]) + "元/件," + std::to_string(data["wholesaleminnum"].intValue())
            + "件起");
}

void MMVideoFillContentView::setupStyle()
{
    if (auto submit = submitButton.lock()) {
        submit->setClipsToBounds(true);
        submit->layer().setCornerRadius(3);
    }
    if (auto box = numberBackView.lock()) {
        box->setClipsToBounds(true);
        box->layer().setCornerRadius(3);
        // This half-point gray border is what outlines the stepper box.
        box->layer().setBorderWidth(0.5);
        box->layer().setBorderColor(kSeparatorGrayColor());
    }
}

void MMVideoFillContentView::touchesBegan(const UITouchSet&, const UIEvent*) { endEditing(true); }
