/*
 * Drives the video order form. setup binds the form's controls to the relays, and a new
 * commodityNo loads the product and its largest count. Number changes redraw the count and the
 * total, and submit goes through orderRoad_. The model reaches the form only through the weak vc,
 * so each step does nothing once the page is gone. setup needs vc and contentView set first.
 */
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillInfoViewModel.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Home/ReaCenter/RechargeAmounts.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillContentView.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillInfoViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/MoneyText.h"
#include "app/Expand/TwoWayBinding.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

JSON MMVideoFillInfoViewModel::productInfo() const
{
    auto page = vc.lock();
    // The product lives only on the form, so a gone page or form gives null.
    return page && page->contentView ? page->contentView->data : JSON::null();
}

void MMVideoFillInfoViewModel::setup()
{
    auto page = vc.lock();
    auto form = page ? page->contentView : nullptr;
    if (!form)
        return;
    auto self = weak_from_this();
    const auto showText = [](UILabel& label, const std::string& text) { label.setText(text); };
    if (auto field = form->infoLabel.lock())
        bindTwoWay(field, remark);
    disposeBag_.insert(commodityNo.subscribeWeak(self,
        [](MMVideoFillInfoViewModel& model, const std::string& number) { model.loadCommodity(number); }));
    if (auto label = form->numberLabel.lock())
        disposeBag_.insert(number.map([](int count) { return std::to_string(count); }).subscribeWeak(label, showText));
    if (auto minus = form->reductButton.lock())
        disposeBag_.insert(minus->tap().subscribeWeak(self,
            [](MMVideoFillInfoViewModel& model, const rx::Unit&) { model.decreaseNumber(); }));
    if (auto plus = form->addButtton.lock())
        disposeBag_.insert(plus->tap().subscribeWeak(self,
            [](MMVideoFillInfoViewModel& model, const rx::Unit&) { model.increaseNumber(); }));
    if (auto submit = form->submitButton.lock())
        disposeBag_.insert(submit->tap().subscribeWeak(self,
            [](MMVideoFillInfoViewModel& model, const rx::Unit&) { model.createFmOrder(); }));
    if (auto label = form->moneyLabel.lock()) {
        std::weak_ptr<MMVideoFillInfoViewModel> weakSelf = self;
        disposeBag_.insert(number
                               .map([weakSelf](int count) {
                                   auto model = weakSelf.lock();
                                   return model ? model->updateTotal(count) : std::string();
                               })
                               .subscribeWeak(label, showText));
    }
}

void MMVideoFillInfoViewModel::loadCommodity(const std::string& commodity)
{
    auto page = vc.lock();
    if (!page)
        return;
    const RequestParameters parameters { { "commodityNo", commodity } };
    std::weak_ptr<MMVideoFillInfoViewModel> self = weak_from_this();
    // The commodity number goes both in the query and in the body. The two requests run side by
    // side, and either may answer first.
    postShowingProgress(page->view(), appendingQuery(apiFilmMemberGetCommodityInfo(), { { "commodityNo", commodity } }),
        parameters, [self](const JSON& info) {
            auto model = self.lock();
            auto shown = model ? model->vc.lock() : nullptr;
            if (!shown || !shown->contentView)
                return;
            shown->contentView->data = info;
            shown->contentView->showCommodity();
            // Resetting to 1 redraws the count and, through the total binding, the total with the
            // new prices.
            model->number.accept(1);
        });
    postWithSession(
        appendingQuery(apiFilmMemberGetFmCommodityNum(), { { "commodityNo", commodity } }), parameters,
        [self](const JSON& largest, const std::string&) {
            if (auto model = self.lock())
                model->maxCount = largest;
        },
        [](const Error&, const std::string&) {});
}

void MMVideoFillInfoViewModel::decreaseNumber()
{
    // Example: at 1 the next value 0 is below the floor, so the count stays 1.
    if (number.value() - 1 < 1)
        return;
    number.accept(number.value() - 1);
}

void MMVideoFillInfoViewModel::increaseNumber()
{
    // Example: with a largest count of 5, a tap at 5 would give 6 > 5, so the count stops at 5.
    if (maxCount.intValue() < number.value() + 1)
        return;
    number.accept(number.value() + 1);
}

Decimal MMVideoFillInfoViewModel::totalFor(const JSON& info, int count)
{
    // Example: with a minimum of 10, 10 units cost 10 × wholesaleprice and 9 units cost 9 × price.
    const bool wholesale = count >= info["wholesaleminnum"].intValue();
    return priceTimes(decimalValue(info[wholesale ? "wholesaleprice" : "price"]), count);
}

std::string MMVideoFillInfoViewModel::updateTotal(int count) const { return totalText(totalFor(productInfo(), count)); }

void MMVideoFillInfoViewModel::createFmOrder()
{
    auto page = vc.lock();
    if (!page || orderRoad_.isSubmitting())
        return;
    orderRoad_.submit(page, apiFilmMemberCreateFmOrder(),
        {
            { "commodityNo", commodityNo.value() },
            { "number", number.value() },
            { "remark", remark.value() },
            { "title", productInfo()["title"].stringValue() },
            { "price", "0" },
        },
        [](const JSON& data) { return data.stringValue(); }, kVideoOrderType);
}
