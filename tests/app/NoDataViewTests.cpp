#include <memory>

#include "app/Expand/MMColors.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/layout/ConstraintBuilder.h"

#include <gtest/gtest.h>

namespace {

class NoDataViewTest : public ::testing::Test {
protected:
    // Lays the view over the whole window, as the screens do.
    std::shared_ptr<MMNoDataView> place(std::shared_ptr<MMNoDataView> view)
    {
        window->addSubview(view);
        makeConstraints(view, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
        driver.layout();
        return view;
    }

    std::shared_ptr<MMNoDataView> make(bool showButton, CGFloat offset, std::shared_ptr<UIImage> image = nullptr)
    {
        auto retry = [this] { ++retries; };
        return place(MMNoDataView::create(CGRectZero, std::move(image), "获取失败,点击重试", retry, "重试",
                                          showButton, offset));
    }

    static CGRect inWindow(const UIView& view) { return view.convertRectToView(view.bounds(), nullptr); }

    // Labels take no touches themselves: a tap on the text lands on the view behind it.
    void tapText(const MMNoDataView& view) { driver.tap(inWindow(*view.titleLabel).center()); }

    HeadlessDriver driver { { 375, 667 } };
    std::shared_ptr<UIWindow> window = driver.makeKeyWindow();
    int retries = 0;
};

} // namespace

// Tests that the text runs the retry closure though the button is hidden.
TEST_F(NoDataViewTest, TappingTheTextRetries)
{
    auto view = make(false, 0);
    EXPECT_EQ(view->backgroundColor(), kBackgroundGrayColor());
    EXPECT_EQ(view->titleLabel->text(), "获取失败,点击重试");
    EXPECT_TRUE(view->button->isHidden());
    tapText(*view);
    EXPECT_EQ(retries, 1);
}

// Tests that the shown button sits right under the text, 60 × 25 with a border, and retries too.
TEST_F(NoDataViewTest, ShownButtonSitsUnderTheTextAndRetries)
{
    auto view = make(true, 0);
    const CGRect title = inWindow(*view->titleLabel);
    const CGRect button = inWindow(*view->button);
    EXPECT_FALSE(view->button->isHidden());
    EXPECT_EQ(button.size, (CGSize { 60, 25 }));
    EXPECT_EQ(button.minY(), title.maxY());
    EXPECT_EQ(button.midX(), title.midX());
    EXPECT_EQ(title.size.height, 18);
    EXPECT_EQ(view->button->layer().borderWidth(), 0.5);
    EXPECT_EQ(view->button->currentTitle(), "重试");
    ASSERT_TRUE(driver.tap(*view->button));
    EXPECT_EQ(retries, 1);
}

// Tests that the content is centred and that an offset moves it down by that many points.
TEST_F(NoDataViewTest, OffsetMovesTheContentFromTheCentre)
{
    auto centred = make(false, 0);
    const CGFloat centredY = inWindow(*centred->backView).midY();
    EXPECT_NEAR(centredY, 667.0 / 2, 0.01);
    EXPECT_NEAR(inWindow(*centred->backView).midX(), 375.0 / 2, 0.01);
    centred->removeFromSuperview();

    for (CGFloat offset : { 40.0, -25.0 }) {
        auto shifted = make(false, offset);
        EXPECT_NEAR(inWindow(*shifted->backView).midY(), centredY + offset, 0.01) << offset;
        shifted->removeFromSuperview();
    }
}

// Tests that a picture given to the view shows above the text, and that none gives no image view.
TEST_F(NoDataViewTest, PictureShowsAboveTheText)
{
    auto withoutPicture = make(false, 0);
    EXPECT_FALSE(withoutPicture->imageView);
    withoutPicture->removeFromSuperview();

    auto view = make(false, 0, UIImage::filled({ 80, 60 }, 0.5, 0.5, 0.5));
    ASSERT_TRUE(view->imageView);
    const CGRect picture = inWindow(*view->imageView);
    EXPECT_EQ(picture.size, (CGSize { 80, 60 }));
    EXPECT_EQ(inWindow(*view->titleLabel).minY(), picture.maxY() + MMNoDataView::imageSpacing);
    tapText(*view);
    EXPECT_EQ(retries, 1);
}

// Tests that a retry without a closure does nothing.
TEST_F(NoDataViewTest, RetryWithoutClosureDoesNothing)
{
    auto view = place(MMNoDataView::create());
    view->titleLabel->setText("暂无数据");
    driver.layout();
    tapText(*view);
    view->reload();
    EXPECT_EQ(retries, 0);
}
