#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Class/Buy/MMTagsCollectionView.h"
#include "app/Class/Buy/MMTagsCollectionViewCell.h"
#include "app/Class/Buy/MMTagsListView.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/support/AppHarness.h"

namespace {

class TagListTests : public AppHarness {
protected:
    std::shared_ptr<MMTagsListView> showTags(CGFloat width, const JSON& tags)
    {
        auto window = driver->makeKeyWindow();
        auto list = UIView::make<MMTagsListView>(CGRect { 0, 100, width, 200 });
        list->heightCallBack = [this](CGFloat height) { reportedHeights.push_back(height); };
        window->addSubview(list);
        list->data.accept(tags);
        pump();
        return list;
    }

    static std::vector<std::shared_ptr<MMTagsCollectionViewCell>> visibleTags(const MMTagsListView& list)
    {
        std::vector<std::shared_ptr<MMTagsCollectionViewCell>> tags;
        for (const auto& path : list.collectionView->indexPathsForVisibleItems())
            tags.push_back(std::dynamic_pointer_cast<MMTagsCollectionViewCell>(list.collectionView->cellForItemAtIndexPath(path)));
        std::sort(tags.begin(), tags.end(), [&](const auto& a, const auto& b) {
            return list.collectionView->indexPathForCell(*a) < list.collectionView->indexPathForCell(*b);
        });
        return tags;
    }

    std::vector<CGFloat> reportedHeights;
};

// Tests that bare texts and objects with "optionName" give the same tags, each as wide as its text
// plus 12 points and 24 points high, and that a row with no text gives an empty 12-point tag.
TEST_F(TagListTests, RowsOfEitherFormGiveTheSameTags)
{
    auto texts = showTags(375, JSON::array({ "战士", "60级以上" }));
    auto objects = showTags(375, JSON::array({ JSON::object({ { "optionName", "战士" } }), JSON::object({ { "optionName", "60级以上" } }) }));
    const auto first = visibleTags(*texts);
    const auto second = visibleTags(*objects);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    for (std::size_t index = 0; index < first.size(); ++index) {
        EXPECT_EQ(first[index]->titleLabel->text(), second[index]->titleLabel->text());
        EXPECT_EQ(first[index]->frame(), second[index]->frame());
        EXPECT_EQ(first[index]->frame().height(), 24);
        EXPECT_GT(first[index]->frame().width(), 12);
    }
    EXPECT_EQ(first[0]->frame().origin, (CGPoint { 15, 15 }));

    auto empty = showTags(375, JSON::array({ JSON::object({ { "itemId", "1" } }) }));
    const auto blank = visibleTags(*empty);
    ASSERT_EQ(blank.size(), 1u);
    EXPECT_EQ(blank[0]->titleLabel->text(), "");
    EXPECT_EQ(blank[0]->frame().width(), 12);
}

// Tests the wrapping: tags that do not fit a line go on to the next, and the reported height grows
// by the lines (24 points each, 15 points of inset above and below).
TEST_F(TagListTests, TagsWrapAndTheHeightFollowsTheLines)
{
    JSON many = JSON::array();
    for (int index = 0; index < 12; ++index)
        many.append("选项" + std::to_string(index));
    auto narrow = showTags(160, many);
    ASSERT_FALSE(reportedHeights.empty());
    const CGFloat height = reportedHeights.back();
    const auto tags = visibleTags(*narrow);
    ASSERT_FALSE(tags.empty());
    EXPECT_GT(tags.back()->frame().origin.y, tags.front()->frame().origin.y);
    for (const auto& tag : tags)
        EXPECT_LE(tag->frame().maxX(), 160 - 15);
    EXPECT_EQ(height, narrow->collectionView->contentSize().height);
    EXPECT_GE(height, 15 + 24 * 3 + 15);

    reportedHeights.clear();
    auto wide = showTags(375, JSON::array({ "一" }));
    ASSERT_FALSE(reportedHeights.empty());
    EXPECT_EQ(reportedHeights.back(), 15 + 24 + 15);
}

// Tests that without heightCallBack the view sets its own height constraint to the content height,
// and with it never touches its constraints.
TEST_F(TagListTests, WithoutCallbackTheViewSizesItself)
{
    auto window = driver->makeKeyWindow();
    // Placed by constraints, as interface files place it; its height is its own.
    auto list = UIView::make<MMTagsListView>(CGRectZero);
    window->addSubview(list);
    makeConstraints(list, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalToSuperview().offset(100);
    });
    list->data.accept(JSON::array({ "一", "二" }));
    pump();
    std::shared_ptr<NSLayoutConstraint> own;
    for (const auto& constraint : list->constraints())
        if (constraint->firstItem() == list && constraint->firstAttribute() == NSLayoutAttribute::Height)
            own = constraint;
    ASSERT_TRUE(own);
    EXPECT_EQ(own->constant(), 15 + 24 + 15);
    EXPECT_EQ(list->frame().height(), 15 + 24 + 15);

    auto reported = showTags(375, JSON::array({ "一" }));
    for (const auto& constraint : reported->constraints())
        EXPECT_NE(constraint->firstAttribute(), NSLayoutAttribute::Height);
}

// Tests that a new list replaces the tags, asks the owner to style each tag it hands out, and that
// a tap reports the tag's place and changes nothing by itself.
TEST_F(TagListTests, NewListsAreStyledAndTapsReported)
{
    auto list = showTags(375, JSON::array({ "一", "二", "三" }));
    std::vector<int> styled;
    std::vector<int> tapped;
    list->collectionView->layoutCell = [&](const std::shared_ptr<MMTagsCollectionViewCell>& cell, const IndexPath& path) {
        styled.push_back(path.item());
        cell->imageView->setHidden(path.item() != 1);
    };
    list->collectionView->cellClick = [&](const IndexPath& path) { tapped.push_back(path.item()); };
    list->data.accept(JSON::array({ "甲", "乙" }));
    pump();
    auto tags = visibleTags(*list);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0]->titleLabel->text(), "甲");
    EXPECT_TRUE(std::find(styled.begin(), styled.end(), 0) != styled.end());
    EXPECT_TRUE(std::find(styled.begin(), styled.end(), 1) != styled.end());
    EXPECT_FALSE(tags[1]->imageView->isHidden());
    EXPECT_TRUE(tags[0]->imageView->isHidden());

    ASSERT_TRUE(driver->tap(*tags[1]));
    EXPECT_EQ(tapped, (std::vector<int> { 1 }));
    EXPECT_EQ(visibleTags(*list).size(), 2u);
}

} // namespace
