#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ListBackgroundView.h"
#include "platform/ui/ListTouchSelection.h"
#include "platform/ui/ReusePool.h"
#include "platform/ui/TableRowGeometry.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITableViewDataSource.h"
#include "platform/ui/UITableViewDelegate.h"
#include "platform/ui/UITableViewHeaderFooterView.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TableRowActionsView;
class TableSectionIndexView;

enum class UITableViewStyle { Plain, Grouped };
enum class UITableViewCellSeparatorStyle { None, SingleLine };
enum class UITableViewScrollPosition { None, Top, Middle, Bottom };
enum class UITableViewRowAnimation { Fade, Right, Left, Top, Bottom, None, Middle, Automatic };

// A row height that the cell's own constraints decide (its content view's fitting height).
inline constexpr CGFloat UITableViewAutomaticDimension = -1;

// A vertical list of rows in sections. Only the rows, headers and footers that meet the visible
// area exist as views: scrolling hands the ones that leave back to the reuse queue (they stay as
// hidden subviews until dequeued) and asks the data source for the ones that arrive. Row positions
// are prefix sums of the heights asked for at reload, so a frame costs the same for any number of
// rows. Cells appear at the next layout pass after reloadData (the window's, or layoutIfNeeded).
//
// In the plain style section headers stay at the top while their section is in view; in the
// grouped style they scroll with the rows, and a header or footer height of 0 from the delegate
// means the table's default (as on the platform, which is why lists answer 0.1 for "none").
//
// A tap on a row highlights it while the finger is down and selects it when it lifts (a drag that
// scrolls cancels it); a selected row stays selected until code deselects it or another row is
// chosen.
class UITableView : public UIScrollView {
public:
    static std::shared_ptr<UITableView> create(const CGRect& frame = CGRectZero,
                                               UITableViewStyle style = UITableViewStyle::Plain);
    explicit UITableView(const CGRect& frame = CGRectZero, UITableViewStyle style = UITableViewStyle::Plain);
    ~UITableView() override;

    UITableViewStyle style() const { return style_; }
    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource);
    // The scroll view's delegate (setDelegate), when it is a table delegate.
    std::shared_ptr<UITableViewDelegate> delegate() const;

    // --- Sizes ---
    CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CGFloat height);
    CGFloat sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(CGFloat height);
    CGFloat sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(CGFloat height);
    // Recorded; every height is asked for exactly.
    CGFloat estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(CGFloat height) { estimatedRowHeight_ = height; }
    CGFloat estimatedSectionHeaderHeight() const { return estimatedHeaderHeight_; }
    void setEstimatedSectionHeaderHeight(CGFloat height) { estimatedHeaderHeight_ = height; }
    CGFloat estimatedSectionFooterHeight() const { return estimatedFooterHeight_; }
    void setEstimatedSectionFooterHeight(CGFloat height) { estimatedFooterHeight_ = height; }

    // --- Looks ---
    UITableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(UITableViewCellSeparatorStyle style);
    UIColor separatorColor() const { return separatorColor_; }
    void setSeparatorColor(const UIColor& color);
    // The left and right inset of the separators (cells take it when they are shown).
    UIEdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const UIEdgeInsets& inset);
    std::optional<UIColor> sectionIndexColor() const { return sectionIndexColor_; }
    void setSectionIndexColor(const std::optional<UIColor>& color);
    std::optional<UIColor> sectionIndexBackgroundColor() const { return sectionIndexBackgroundColor_; }
    void setSectionIndexBackgroundColor(const std::optional<UIColor>& color);
    std::shared_ptr<UIView> tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(const std::shared_ptr<UIView>& view);
    std::shared_ptr<UIView> tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(const std::shared_ptr<UIView>& view);
    // Fills the visible area behind the rows.
    std::shared_ptr<UIView> backgroundView() const { return background_.view(); }
    void setBackgroundView(const std::shared_ptr<UIView>& view);
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }

    // --- Registration and reuse ---
    // Cells from the interface file of that name (its first top-level view that is a cell).
    void registerNibForCellReuseIdentifier(const std::string& nibName, const std::string& reuseIdentifier);
    // Cells of a class made with (style, reuse identifier), as the platform's initialiser.
    template <class Cell> void registerClassForCellReuseIdentifier(const std::string& reuseIdentifier)
    {
        registerCellFactory(reuseIdentifier, [reuseIdentifier] {
            return UIView::make<Cell>(UITableViewCellStyle::Default, reuseIdentifier);
        });
    }
    void registerCellFactory(const std::string& reuseIdentifier, std::function<std::shared_ptr<UITableViewCell>()> factory);
    void registerNibForHeaderFooterViewReuseIdentifier(const std::string& nibName, const std::string& reuseIdentifier);
    template <class View> void registerClassForHeaderFooterViewReuseIdentifier(const std::string& reuseIdentifier)
    {
        registerHeaderFooterFactory(reuseIdentifier, [reuseIdentifier] { return UIView::make<View>(reuseIdentifier); });
    }
    void registerHeaderFooterFactory(const std::string& reuseIdentifier,
                                     std::function<std::shared_ptr<UITableViewHeaderFooterView>()> factory);
    // A recycled cell (after prepareForReuse) or a new one of the registration; nullptr when the
    // identifier is neither registered nor waiting in the queue.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& reuseIdentifier);
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath);
    std::shared_ptr<UITableViewHeaderFooterView> dequeueReusableHeaderFooterView(const std::string& reuseIdentifier);

    // --- Data ---
    // Everything is asked for again at the next layout pass.
    void reloadData();
    // The rows (or sections) are asked for again; heights of all rows are asked for again.
    void reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths, UITableViewRowAnimation animation);
    void reloadSections(const std::vector<int>& sections, UITableViewRowAnimation animation);
    // Without animations these come down to a reload: the data source already has the new rows.
    void insertRowsAtIndexPaths(const std::vector<IndexPath>& paths, UITableViewRowAnimation animation);
    void deleteRowsAtIndexPaths(const std::vector<IndexPath>& paths, UITableViewRowAnimation animation);
    void insertSections(const std::vector<int>& sections, UITableViewRowAnimation animation);
    void deleteSections(const std::vector<int>& sections, UITableViewRowAnimation animation);
    int numberOfSections();
    int numberOfRowsInSection(int section);

    // --- Queries (content coordinates) ---
    // The cell on screen for the row; nullptr when the row is not visible.
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(const IndexPath& indexPath) const;
    std::shared_ptr<UIView> headerViewForSection(int section) const;
    std::shared_ptr<UIView> footerViewForSection(int section) const;
    std::optional<IndexPath> indexPathForRowAtPoint(CGPoint point);
    std::optional<IndexPath> indexPathForCell(const UITableViewCell& cell) const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    CGRect rectForRowAtIndexPath(const IndexPath& indexPath);
    CGRect rectForSection(int section);
    CGRect rectForHeaderInSection(int section);
    CGRect rectForFooterInSection(int section);

    // --- Scrolling and selection ---
    void scrollToRowAtIndexPath(const IndexPath& indexPath, UITableViewScrollPosition position, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const { return selectedRow_; }
    // Selection by code: the delegate is not told.
    void selectRowAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated, UITableViewScrollPosition position);
    void deselectRowAtIndexPath(const IndexPath& indexPath, bool animated);

    // --- Section index and row actions ---
    // The index titles the data source gave at the last reload.
    const std::vector<std::string>& sectionIndexTitles() const { return indexTitles_; }
    // What a touch on the index title does: scrolls the section it leads to to the top.
    void selectSectionIndexTitle(int index);
    // The actions a sideways swipe on the row offers: the delegate's, or the standard delete
    // action, when the data source lets the row be edited; none otherwise.
    std::vector<UITableViewRowAction> editActionsForRowAtIndexPath(const IndexPath& indexPath);
    // Chooses one of those actions as the user would; false when there is no such action.
    bool performEditAction(const IndexPath& indexPath, std::size_t actionIndex);
    // A leftward swipe on a row brings its actions out as buttons at the row's right end, the row
    // sliding left by their width so they cover none of it; a tap on one chooses it, a tap
    // anywhere else in the table (or a reload) puts them away and the row slides back.
    void showRowActions(const IndexPath& indexPath);
    void hideRowActions();
    // The buttons out now, if any.
    std::shared_ptr<TableRowActionsView> rowActionsView() const { return rowActionsView_; }

    void layoutSubviews() override;
    void didCreate() override { attachIndexView(); }
    void didMoveToSuperview() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

private:
    // Keys of visible section headers and footers: (section, is footer).
    using SectionViewKey = std::pair<int, bool>;

    // UITableViewTiling.cpp
    void ensureGeometry();
    void rebuildGeometry();
    CGFloat askRowHeight(UITableViewDelegate* tableDelegate, const IndexPath& path);
    CGFloat askSectionViewHeight(UITableViewDelegate* tableDelegate, int section, bool footer);
    CGFloat measuredRowHeight(const IndexPath& path);
    void tileRows();
    void tileSectionViews();
    void placeSectionView(UIView& view, int section, bool footer) const;
    void layoutDecorations();
    void recycleCell(const std::shared_ptr<UITableViewCell>& cell);
    void recycleSectionView(const std::shared_ptr<UIView>& view);
    void recycleAllVisible();
    std::shared_ptr<UITableViewCell> makeCell(const IndexPath& path);
    void configureVisibleCell(UITableViewCell& cell, const IndexPath& path) const;

    // UITableViewInteraction.cpp
    void selectRowByUser(const IndexPath& path);
    std::optional<IndexPath> rowUnderTouch(const UITouchSet& touches);

    void layoutRowActions();
    // The width the shown row actions take at the row's right end (0 when none show).
    CGFloat rowActionsWidth() const;

    // UITableView.cpp
    // A view cannot adopt subviews in its constructor; the index strip joins once it is shared.
    void attachIndexView();
    void setOverlayView(std::shared_ptr<UIView>& slot, const std::shared_ptr<UIView>& view);

    UITableViewStyle style_;
    std::weak_ptr<UITableViewDataSource> dataSource_;
    CGFloat rowHeight_ = 44;
    CGFloat sectionHeaderHeight_;
    CGFloat sectionFooterHeight_;
    CGFloat estimatedRowHeight_ = 0;
    CGFloat estimatedHeaderHeight_ = 0;
    CGFloat estimatedFooterHeight_ = 0;
    UITableViewCellSeparatorStyle separatorStyle_ = UITableViewCellSeparatorStyle::SingleLine;
    UIColor separatorColor_;
    UIEdgeInsets separatorInset_{0, 15, 0, 0};
    std::optional<UIColor> sectionIndexColor_;
    std::optional<UIColor> sectionIndexBackgroundColor_;
    std::shared_ptr<UIView> tableHeaderView_;
    std::shared_ptr<UIView> tableFooterView_;
    ListBackgroundView background_;
    std::shared_ptr<TableSectionIndexView> indexView_;
    bool allowsSelection_ = true;

    ReusePool<UITableViewCell> cellPool_;
    ReusePool<UITableViewHeaderFooterView> headerFooterPool_;
    TableRowGeometry geometry_;
    bool geometryValid_ = false;
    bool reloadAllCells_ = true;
    CGFloat geometryWidth_ = -1;
    std::vector<std::string> indexTitles_;
    std::map<IndexPath, std::shared_ptr<UITableViewCell>> visibleCells_;
    std::map<SectionViewKey, std::shared_ptr<UIView>> visibleSectionViews_;
    std::optional<IndexPath> selectedRow_;
    ListTouchSelection touchSelection_;
    // The row swipe under way: where the finger went down, on which row, and whether this touch
    // put away buttons that were out (it then selects nothing).
    std::optional<CGPoint> swipeStart_;
    std::optional<IndexPath> swipeRow_;
    bool touchEndsOnActions_ = false;
    std::shared_ptr<TableRowActionsView> rowActionsView_;
};
