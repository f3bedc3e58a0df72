#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoInfoWindow.h"

#include "app/Expand/MMColors.h"
#include "platform/sdk/KeyboardManager.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr CGFloat hairline = 0.5;

} // namespace

MMGameRecFillInfoInfoWindow::MMGameRecFillInfoInfoWindow(const CGRect& frame)
    : RecordListWindow(frame)
{
}

void MMGameRecFillInfoInfoWindow::didCreate()
{
    RecordListWindow::didCreate();
    setHidden(false);
    setWindowLevel(UIWindowLevelAlert);
    setBackgroundColor(UIColor(0, 0, 0, 0.5));
    setupBackView();
    setupTextField();
    setupTableView();
}

void MMGameRecFillInfoInfoWindow::setupBackView()
{
    backView = UIView::create();
    backView->setBackgroundColor(UIColor::white());
    addSubview(backView);
    makeConstraints(backView, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.height.equalTo(panelHeight);
    });
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    addSubview(line);
    makeConstraints(line, [this](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalTo(bottomOf(backView));
        make.height.equalTo(hairline);
    });
}

void MMGameRecFillInfoInfoWindow::setupTextField()
{
    textField = UITextField::create();
    textField->setReturnKeyType(UIReturnKeyType::Done);
    backView->addSubview(textField);
    textField->setDelegate(std::static_pointer_cast<MMGameRecFillInfoInfoWindow>(sharedView()));
    textField->setAutocorrectionType(UITextAutocorrectionType::No);
    textField->setPlaceholder("请输入要充值的账号");
    makeConstraints(textField, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.height.equalTo(44);
        make.top.equalToSuperview().offset(30);
    });
}

void MMGameRecFillInfoInfoWindow::setupTableView()
{
    makeTableView();
    makeConstraints(tableView, [this](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalTo(bottomOf(backView)).offset(hairline);
        tableHeight_ = make.height.equalTo(0).constraint();
    });
}

std::shared_ptr<MMGameRecFillInfoInfoWindow> MMGameRecFillInfoInfoWindow::show(const std::string& text,
    const JSON& rows, std::function<void(const std::string& account)> callBack)
{
    auto window = UIView::make<MMGameRecFillInfoInfoWindow>(UIScreen::main().bounds());
    window->callBack = std::move(callBack);
    window->model = rows;
    window->tableView->reloadData();
    window->sizeToRows();
    KeyboardManager::shared().enableAutoToolbar = false;
    window->textField->setText(text);
    return window;
}

void MMGameRecFillInfoInfoWindow::sizeToRows()
{
    if (tableHeight_)
        tableHeight_->setConstant(rowsHeight(model));
}

void MMGameRecFillInfoInfoWindow::close()
{
    setHidden(true);
    KeyboardManager::shared().enableAutoToolbar = true;
}

void MMGameRecFillInfoInfoWindow::didHideAfterLastDeletion() { KeyboardManager::shared().enableAutoToolbar = true; }

void MMGameRecFillInfoInfoWindow::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    close();
    if (callBack)
        callBack(model[indexPath.row]["phoneNo"].stringValue());
}

bool MMGameRecFillInfoInfoWindow::textFieldShouldReturn(UITextField&) { return finishInput(); }

bool MMGameRecFillInfoInfoWindow::finishInput()
{
    textField->resignFirstResponder();
    const std::string text = textField->text();
    if (!text.empty() && callBack)
        callBack(text);
    return true;
}

void MMGameRecFillInfoInfoWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty() || isHidden())
        return;
    const CGPoint point = touches.front()->locationInView(this);
    if (backView->frame().contains(point) || tableView->frame().contains(point))
        return;
    dismiss();
}

bool MMGameRecFillInfoInfoWindow::accessibilityPerformEscape()
{
    dismiss();
    return true;
}

void MMGameRecFillInfoInfoWindow::dismiss()
{
    close();
    if (callBack)
        callBack("");
}
