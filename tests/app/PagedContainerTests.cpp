#include "app/Expand/MMPageControlContentView.h"
#include "app/Expand/MMPageControlStackTitleButton.h"
#include "app/Expand/MMPageControlStackTitleView.h"
#include "app/Expand/MMPageControlView.h"
#include "app/Expand/MMPageControlViewDelegate.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIWindow.h"
#include "tests/support/AppHarness.h"

namespace {

// An owner with a page per title, that answers tap questions as told and notes every call.
class RecordingPagesOwner : public MMPageControlViewDelegate {
public:
    explicit RecordingPagesOwner(std::vector<std::string> pageTitles)
        : titles(std::move(pageTitles))
    {
        for (std::size_t index = 0; index < titles.size(); ++index)
            pages.push_back(UIView::create());
    }

    int numberForPageControlView() override { return static_cast<int>(titles.size()); }
    std::string titleForTitleViewIndexWithIndex(int index) override { return titles.at(static_cast<std::size_t>(index)); }
    std::shared_ptr<UIView> viewForCollectionViewIndexWithIndex(int index) override
    {
        return pages.at(static_cast<std::size_t>(index));
    }
    bool titleShouldWillSelectedAt(MMPageControlStackTitleButton& button, MMPageControlStackTitleButton& last,
        int index) override
    {
        calls.push_back("should " + std::to_string(index) + (&button == &last ? "" : " other"));
        return allowTaps;
    }
    void titleSelectedAt(MMPageControlStackTitleButton& button, MMPageControlStackTitleButton&, int index) override
    {
        calls.push_back("did " + std::to_string(index) + (button.isEnabled() ? " unselected" : ""));
    }

    std::vector<std::string> titles;
    std::vector<std::shared_ptr<UIView>> pages;
    bool allowTaps = true;
    std::vector<std::string> calls;
};

class PagedContainerTests : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        host = driver->makeKeyWindow();
    }

    // The container as every screen builds it, over the whole window, with swiping on or off.
    std::shared_ptr<MMPageControlView> install(bool swipeable = true)
    {
        auto container = MMPageControlView::createInstalled(*host, owner);
        container->setScrollEnabled(swipeable);
        return container;
    }

    // The index of the selected (disabled) title, or -1 when none is.
    static int selectedTitle(const MMPageControlView& container)
    {
        int selected = -1;
        const auto& buttons = container.titleView->buttons;
        for (std::size_t index = 0; index < buttons.size(); ++index)
            if (!buttons[index]->isEnabled()) {
                EXPECT_EQ(selected, -1) << "one title at a time";
                selected = static_cast<int>(index);
            }
        return selected;
    }

    // The page in view, from the paging area's offset.
    static int visiblePage(const MMPageControlView& container)
    {
        return static_cast<int>(container.contentView->contentOffset().x / container.contentView->bounds().width());
    }

    std::shared_ptr<UIWindow> host;
    std::shared_ptr<RecordingPagesOwner> owner
        = std::make_shared<RecordingPagesOwner>(std::vector<std::string> { "游戏", "类型", "区服", "服务器" });
};

// Tests the first layout pass: four titles of equal width in a 44-point bar, tagged from 1219, the
// first selected; one page filling the paging area, showing the owner's page view.
TEST_F(PagedContainerTests, FirstLayoutBuildsTitlesAndShowsTheFirstPage)
{
    auto container = install();
    std::vector<int> styled;
    container->titleButtonLayoutCallBack = [&styled](MMPageControlStackTitleButton&, int index) { styled.push_back(index); };
    EXPECT_TRUE(container->titleView->buttons.empty());
    pump();

    EXPECT_TRUE(container->isLayout);
    ASSERT_EQ(container->titleView->buttons.size(), 4u);
    EXPECT_EQ(styled, (std::vector<int> { 0, 1, 2, 3 }));
    for (int index = 0; index < 4; ++index) {
        const auto& button = container->titleView->buttons[static_cast<std::size_t>(index)];
        EXPECT_EQ(button->tag(), 1219 + index);
        EXPECT_EQ(button->frame().size, (CGSize { 375.0 / 4, 44 }));
        EXPECT_EQ(button->titleForState(UIControlState::Normal), owner->titles[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(selectedTitle(*container), 0);
    EXPECT_EQ(container->contentView->frame(), (CGRect { 0, 44, 375, 667 - 44 }));
    const auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(container->contentView->collectionViewLayout());
    EXPECT_EQ(flow->itemSize(), (CGSize { 375, 667 - 44 }));
    EXPECT_TRUE(owner->pages[0]->isDescendantOfView(container->contentView.get()));
    EXPECT_EQ(owner->pages[0]->bounds().size, (CGSize { 375, 667 - 44 }));
    EXPECT_TRUE(owner->calls.empty());
}

// Tests that an index chosen before the first layout pass is the one shown after it, and that one
// chosen before the owner was set is forgotten.
TEST_F(PagedContainerTests, SelectIndexBeforeTheFirstLayout)
{
    auto container = install();
    container->selectIndex(2);
    // The layout pass queues the scroll; the next turn of the loop runs it.
    pump();
    pump();
    EXPECT_EQ(container->defaultIndex, 2);
    EXPECT_EQ(selectedTitle(*container), 2);
    EXPECT_EQ(visiblePage(*container), 2);
    EXPECT_TRUE(owner->pages[2]->isDescendantOfView(container->contentView.get()));

    auto ownerless = MMPageControlView::create();
    host->addSubview(ownerless);
    ownerless->setFrame(host->bounds());
    ownerless->selectIndex(3);
    ownerless->setDelegate(owner);
    pump();
    EXPECT_EQ(selectedTitle(*ownerless), 0);
    EXPECT_EQ(visiblePage(*ownerless), 0);
}

// Tests taps on titles: a refused tap changes nothing and is not reported; an allowed one scrolls to
// its page and selects its title, which the owner then hears of; the selected title cannot be
// tapped again.
TEST_F(PagedContainerTests, TapsAskTheOwnerThenScrollAndSelect)
{
    auto container = install(false);
    pump();
    const auto& buttons = container->titleView->buttons;

    owner->allowTaps = false;
    driver->tap(*buttons[1]);
    pump();
    EXPECT_EQ(owner->calls, (std::vector<std::string> { "should 1" }));
    EXPECT_EQ(selectedTitle(*container), 0);
    EXPECT_EQ(visiblePage(*container), 0);

    owner->allowTaps = true;
    owner->calls.clear();
    driver->tap(*buttons[3]);
    pump();
    EXPECT_EQ(owner->calls, (std::vector<std::string> { "should 3", "did 3" }));
    EXPECT_EQ(selectedTitle(*container), 3);
    EXPECT_EQ(visiblePage(*container), 3);
    EXPECT_TRUE(owner->pages[3]->isDescendantOfView(container->contentView.get()));

    driver->tap(*buttons[3]);
    pump();
    EXPECT_EQ(owner->calls.size(), 2u) << "the selected title is disabled";
}

// Tests swipes: a swipe to the next page selects its title without asking or telling the owner,
// a swipe back selects the first again, and a container with swiping off does not move.
TEST_F(PagedContainerTests, SwipesSelectTheTitleOfThePageInView)
{
    auto container = install(true);
    pump();
    driver->swipe(*container->contentView, UISwipeGestureRecognizerDirectionLeft);
    pump();
    EXPECT_EQ(visiblePage(*container), 1);
    EXPECT_EQ(selectedTitle(*container), 1);
    driver->swipe(*container->contentView, UISwipeGestureRecognizerDirectionRight);
    pump();
    EXPECT_EQ(visiblePage(*container), 0);
    EXPECT_EQ(selectedTitle(*container), 0);
    EXPECT_TRUE(owner->calls.empty());

    container->setScrollEnabled(false);
    driver->swipe(*container->contentView, UISwipeGestureRecognizerDirectionLeft);
    pump();
    EXPECT_EQ(visiblePage(*container), 0);
    EXPECT_EQ(selectedTitle(*container), 0);
}

// Tests selectIndex from code after the first layout: title and page follow, and the owner is
// neither asked nor told.
TEST_F(PagedContainerTests, SelectIndexFromCodeMovesTitleAndPage)
{
    auto container = install(false);
    pump();
    container->selectIndex(2);
    pump();
    EXPECT_EQ(selectedTitle(*container), 2);
    EXPECT_EQ(visiblePage(*container), 2);
    container->selectIndex(1);
    pump();
    EXPECT_EQ(selectedTitle(*container), 1);
    EXPECT_EQ(visiblePage(*container), 1);
    EXPECT_TRUE(owner->calls.empty());
}

// Tests an owner with no pages: no titles, no items, and selectIndex only keeps the index.
TEST_F(PagedContainerTests, NoPagesMeansNoTitlesAndNoItems)
{
    owner = std::make_shared<RecordingPagesOwner>(std::vector<std::string> {});
    auto container = install();
    pump();
    EXPECT_TRUE(container->titleView->buttons.empty());
    EXPECT_EQ(container->contentView->numberOfItemsInSection(0), 0);
    container->selectIndex(1);
    EXPECT_EQ(container->defaultIndex, 1);
}

// Tests that the pages keep the size of the first layout pass, and that a reload with fewer pages
// than the selected index leaves no title selected instead of failing, after which selecting works.
TEST_F(PagedContainerTests, PageSizeIsFixedAndShrinkingReloadsAreSafe)
{
    auto container = install(false);
    pump();
    container->selectIndex(3);
    pump();
    host->setFrame({ 0, 0, 320, 500 });
    pump();
    const auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(container->contentView->collectionViewLayout());
    EXPECT_EQ(flow->itemSize(), (CGSize { 375, 667 - 44 }));

    owner->titles.resize(2);
    container->reloadData();
    pump();
    EXPECT_EQ(container->titleView->buttons.size(), 2u);
    EXPECT_EQ(selectedTitle(*container), -1);
    container->selectIndex(1);
    EXPECT_EQ(selectedTitle(*container), 1);
}

} // namespace
