#include "app/Class/Sell/MMHistoryBackView.h"

#include "app/Class/Sell/MMHistoryTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat titleBarHeight = 45;
constexpr CGFloat panelHeightRatio = 0.7;

} // namespace

std::shared_ptr<MMHistoryBackView> MMHistoryBackView::addPanel(UIView& host, PanelObject object)
{
    const auto loaded = InterfaceRegistry::shared().load(interfaceName);
    auto panel = object == PanelObject::first ? loaded.first<MMHistoryBackView>() : loaded.last<MMHistoryBackView>();
    if (!panel)
        return nullptr;
    host.addSubview(panel);
    makeConstraints(panel, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(kScreenHeight() * panelHeightRatio);
    });
    if (auto table = panel->tableView.lock())
        table->registerNibForCellReuseIdentifier(MMHistoryTableViewCell::interfaceName, MMHistoryTableViewCell::interfaceName);
    return panel;
}

MMHistoryBackView::MMHistoryBackView(const CGRect& frame)
    : UIView(frame)
{
}

void MMHistoryBackView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto panel = UIView::make<MMHistoryBackView>(CGRect { 0, 0, 375, 467 });
        panel->setBackgroundColor(kBackgroundGrayColor());

        auto bar = UIView::create();
        bar->setBackgroundColor(UIColor::white());
        panel->addSubview(bar);
        makeConstraints(bar, [](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            make.top.equalToSuperview();
            make.height.equalTo(titleBarHeight);
        });
        auto title = UILabel::create();
        title->setText("历史记录");
        title->setFont(UIFont::systemFont(16));
        title->setTextColor(kTextDarkColor());
        bar->addSubview(title);
        makeConstraints(title, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.centerY.equalToSuperview();
        });
        auto exit = UIButton::create();
        exit->setTitle(std::string("关闭"), UIControlState::Normal);
        exit->setTitleColor(kTextMediumColor(), UIControlState::Normal);
        exit->titleLabel()->setFont(UIFont::systemFont(14));
        bar->addSubview(exit);
        makeConstraints(exit, [](ConstraintMaker& make) {
            make.right.equalToSuperview().offset(-15);
            make.centerY.equalToSuperview();
            make.size.equalTo(CGSize { 44, 44 });
        });

        auto table = UITableView::create(CGRectZero, UITableViewStyle::Plain);
        table->setBackgroundColor(kBackgroundGrayColor());
        table->setSeparatorStyle(UITableViewCellSeparatorStyle::None);
        table->setShowsVerticalScrollIndicator(false);
        panel->addSubview(table);
        makeConstraints(table, [&](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            make.bottom.equalToSuperview();
            make.top.equalTo(bottomOf(*bar));
        });
        table->setDataSource(panel);
        table->setDelegate(panel);
        std::weak_ptr<MMHistoryBackView> weakPanel = panel;
        exit->addTarget(UIControlEvents::TouchUpInside, [weakPanel] {
            if (auto shown = weakPanel.lock())
                shown->exitButtonClick();
        });
        panel->exitButton = exit;
        panel->tableView = table;
        return InterfaceRegistry::Objects { panel };
    });
}

void MMHistoryBackView::exitButtonClick()
{
    if (callBack)
        callBack(JSON::null());
}

void MMHistoryBackView::touchesBegan(const UITouchSet&, const UIEvent*) {}

int MMHistoryBackView::choiceCount() const { return datas.isArray() ? static_cast<int>(datas.count()) : 0; }

int MMHistoryBackView::numberOfSectionsInTableView(UITableView&) { return choiceCount(); }

int MMHistoryBackView::tableViewNumberOfRowsInSection(UITableView&, int) { return 1; }

std::shared_ptr<UITableViewCell> MMHistoryBackView::tableViewCellForRowAtIndexPath(UITableView& table,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMHistoryTableViewCell>(
        table.dequeueReusableCell(MMHistoryTableViewCell::interfaceName, indexPath));
    if (cell)
        cell->setModel(datas[indexPath.section]);
    return cell;
}

bool MMHistoryBackView::tableViewCanEditRowAtIndexPath(UITableView&, const IndexPath&) { return true; }

std::string MMHistoryBackView::tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(UITableView&,
    const IndexPath&)
{
    return "删除";
}

void MMHistoryBackView::tableViewCommitEditingStyle(UITableView&, UITableViewCellEditingStyle,
    const IndexPath& indexPath)
{
    if (indexPath.section >= choiceCount() || !deleteCallBack)
        return;
    deleteCallBack(datas[indexPath.section], indexPath.section);
}

CGFloat MMHistoryBackView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&) { return rowHeight; }

CGFloat MMHistoryBackView::tableViewHeightForHeaderInSection(UITableView&, int) { return sectionHeaderHeight; }

CGFloat MMHistoryBackView::tableViewHeightForFooterInSection(UITableView&, int) { return sectionFooterHeight; }

void MMHistoryBackView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (indexPath.section >= choiceCount() || !callBack)
        return;
    callBack(datas[indexPath.section]);
}
