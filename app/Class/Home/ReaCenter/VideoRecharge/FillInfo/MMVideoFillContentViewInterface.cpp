// The interface file of the video-membership order form: the product's title and prices, the
// quantity, the remark, the total and the submit button, in white rows with captions.
#include "app/Class/Home/ReaCenter/RechargeFormRows.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillContentView.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

using namespace RechargeFormRows;

void MMVideoFillContentView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        // A starting frame of 375 by 500; the controller later embeds it at the screen's width.
        auto form = UIView::make<MMVideoFillContentView>(CGRect { 0, 0, 375, 500 });
        form->setBackgroundColor(kBackgroundGrayColor());

        // The gap of 10 here and before the quantity row splits the form into a product block and
        // an order block on the gray background.
        auto titleRow = addRow(*form, nullptr, 10, "商品名称", rowHeight);
        auto title = addRowValue(*titleRow, "", 15, kTextDarkColor());
        auto unitRow = addRow(*form, titleRow, 0, "单价", rowHeight);
        // This placeholder stays until showCommodity or the total binding replaces it.
        auto unit = addRowValue(*unitRow, "¥0.00", 15, amountColor());
        auto wholesaleRow = addRow(*form, unitRow, 0, "批发价", rowHeight);
        auto wholesale = addRowValue(*wholesaleRow, "", 15, kTextMediumColor());

        auto countRow = addRow(*form, wholesaleRow, 10, "购买数量", rowHeight);
        const Stepper stepper = addStepper(*countRow);
        auto remarkRow = addRow(*form, countRow, 0, "备注", rowHeight);
        // A text field rather than a label, so the remark can be typed; the view model binds it
        // both ways.
        auto remark = UITextField::create();
        remark->setPlaceholder("请输入备注(选填)");
        remark->setFont(UIFont::systemFont(15));
        remark->setTextColor(kTextDarkColor());
        remark->setTextAlignment(NSTextAlignment::Right);
        remarkRow->addSubview(remark);
        // Laid out like addRowValue's labels, so the remark lines up with the other values.
        makeConstraints(remark, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15 + captionWidth);
            make.right.equalToSuperview().offset(-15);
            make.top.equalToSuperview();
            make.height.equalTo(rowHeight);
        });
        auto totalRow = addRow(*form, remarkRow, 0, "合计金额", rowHeight);
        auto total = addRowValue(*totalRow, "¥0.00", 17, amountColor());
        auto submit = addSubmitButton(*form, totalRow, "立即购买");

        // Handed over as weak references; the view hierarchy keeps the subviews alive.
        form->titleLabel = title;
        form->marketPriceLabel = unit;
        form->priceLabel = wholesale;
        // The stepper's parts become the reduce, count and add controls that the view model binds.
        form->reductButton = stepper.minus;
        form->numberLabel = stepper.count;
        form->addButtton = stepper.plus;
        form->numberBackView = stepper.box;
        form->moneyLabel = total;
        form->infoLabel = remark;
        form->submitButton = submit;
        return InterfaceRegistry::Objects { form };
    });
}
