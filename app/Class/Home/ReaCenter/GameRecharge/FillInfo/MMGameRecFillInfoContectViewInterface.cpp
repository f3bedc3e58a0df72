// The interface file of the game-card order form: white rows with a caption at the left, in this
// order: game, amounts (the grid), area, server, account, quantity, total, then the submit button.
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFiillInfoCollectionView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoContectView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoLayout.h"
#include "app/Class/Home/ReaCenter/RechargeFormRows.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

using namespace RechargeFormRows;

namespace {

// A button filling the row right of its caption, its title at the right end.
std::shared_ptr<UIButton> addRowButton(UIView& row, const std::string& title)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(kTextMediumColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Right);
    row.addSubview(button);
    makeConstraints(button, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15 + captionWidth);
        make.right.equalToSuperview().offset(-15);
        make.top.equalToSuperview();
        make.height.equalTo(rowHeight);
    });
    return button;
}

} // namespace

void MMGameRecFillInfoContectView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto form = UIView::make<MMGameRecFillInfoContectView>(CGRect { 0, 0, 375, 600 });
        form->setBackgroundColor(kBackgroundGrayColor());

        auto gameRow = addRow(*form, nullptr, 10, "游戏名称", rowHeight);
        auto name = addRowButton(*gameRow, "");
        name->setTitleColor(kTextDarkColor(), UIControlState::Normal);

        auto amountRow = addRow(*form, gameRow, 10, "充值面额", rowHeight);
        auto grid = UIView::make<MMGameRecFiillInfoCollectionView>(CGRectZero, std::make_shared<MMGameRecFillInfoLayout>());
        form->addSubview(grid);
        std::shared_ptr<NSLayoutConstraint> gridHeight;
        makeConstraints(grid, [&](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            make.top.equalTo(bottomOf(*amountRow));
            gridHeight = make.height.equalTo(0).constraint();
        });

        std::shared_ptr<NSLayoutConstraint> areaHeight;
        auto areaRow = addRow(*form, grid, 0, "游戏大区", 0, &areaHeight);
        areaRow->setHidden(true);
        auto area = addRowButton(*areaRow, "请选择");
        std::shared_ptr<NSLayoutConstraint> serverHeight;
        auto serverRow = addRow(*form, areaRow, 0, "游戏服务器", 0, &serverHeight);
        serverRow->setHidden(true);
        auto server = addRowButton(*serverRow, "请选择");

        auto accountRow = addRow(*form, serverRow, 10, "充值账号", rowHeight);
        auto account = UITextField::create();
        account->setPlaceholder("请输入要充值的账号");
        account->setFont(UIFont::systemFont(15));
        account->setTextColor(kTextDarkColor());
        account->setTextAlignment(NSTextAlignment::Right);
        account->setDelegate(form);
        accountRow->addSubview(account);
        makeConstraints(account, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(captionWidth);
            make.right.equalToSuperview();
            make.top.equalToSuperview();
            make.height.equalTo(rowHeight);
        });

        auto countRow = addRow(*form, accountRow, 0, "购买数量", rowHeight);
        const Stepper stepper = addStepper(*countRow);
        auto totalRow = addRow(*form, countRow, 0, "合计金额", rowHeight);
        auto total = addRowValue(*totalRow, "¥0.00", 17, amountColor());
        auto submit = addSubmitButton(*form, totalRow, "立即充值");

        form->nameLabel = name;
        form->collectionViewHeight = gridHeight;
        form->collectionView = grid;
        form->areaBackView = areaRow;
        form->areaHeightt = areaHeight;
        form->areaButton = area;
        form->serviceHeight = serverHeight;
        form->serviceBackView = serverRow;
        form->serviceButton = server;
        form->accountTextField = account;
        form->rechargeNumberLabel = stepper.count;
        form->numberBackView = stepper.box;
        form->reductButton = stepper.minus;
        form->addButton = stepper.plus;
        form->moneyLabel = total;
        form->submitButton = submit;
        return InterfaceRegistry::Objects { form };
    });
}
