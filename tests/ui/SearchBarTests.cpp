#include "TextInputTestSupport.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UISearchBar.h"
#include "tests/rx/Recorder.h"
#include "tests/ui/ControlsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace TextInputTestSupport;

// Records what a search bar tells its delegate.
class RecordingSearchBarDelegate : public UISearchBarDelegate {
public:
    std::vector<std::string> calls;
    bool allowBegin = true;
    bool resignOnSearch = false;

    bool searchBarShouldBeginEditing(UISearchBar&) override
    {
        calls.push_back("shouldBegin");
        return allowBegin;
    }
    void searchBarTextDidBeginEditing(UISearchBar&) override { calls.push_back("didBegin"); }
    void searchBarTextDidEndEditing(UISearchBar&) override { calls.push_back("didEnd"); }
    void searchBarTextDidChange(UISearchBar&, const std::string& text) override { calls.push_back("change:" + text); }
    void searchBarSearchButtonClicked(UISearchBar& bar) override
    {
        calls.push_back("search:" + bar.text());
        if (resignOnSearch)
            bar.resignFirstResponder();
    }
};

class SearchBarTests : public TextInputTest {
protected:
    std::shared_ptr<UISearchBar> addSearchBar()
    {
        auto bar = UISearchBar::create({0, 100, 375, UISearchBar::defaultHeight});
        bar->setDelegate(barDelegate);
        window->addSubview(bar);
        driver.layout();
        return bar;
    }
    std::shared_ptr<RecordingSearchBarDelegate> barDelegate = std::make_shared<RecordingSearchBarDelegate>();
};

// Tests that typing into the bar reaches its delegate and text stream per user edit, that text set
// from code is silent, and that the search key reports the text while the bar keeps the focus
// until the delegate resigns it.
TEST_F(SearchBarTests, EditsAndTheSearchKeyReachTheDelegate)
{
    auto bar = addSearchBar();
    bar->setPlaceholder("查找商品");
    EXPECT_EQ(bar->searchTextField()->placeholder(), "查找商品");
    Recorder<std::string> texts;
    auto subscription = texts.subscribeTo(bar->rxText());

    EXPECT_TRUE(driver.typeText(*bar, "王者"));
    bar->setText("王者荣耀");
    driver.pressReturn(*bar);
    EXPECT_TRUE(bar->searchTextField()->isFirstResponder());
    barDelegate->resignOnSearch = true;
    driver.pressReturn(*bar);
    EXPECT_FALSE(bar->searchTextField()->isFirstResponder());
    EXPECT_EQ(barDelegate->calls, (std::vector<std::string>{"shouldBegin", "didBegin", "change:王", "change:王者",
                                                             "search:王者荣耀", "search:王者荣耀", "didEnd"}));
    EXPECT_EQ(texts.values(), (std::vector<std::string>{"", "王", "王者"}));
    EXPECT_EQ(bar->searchTextField()->returnKeyType(), UIReturnKeyType::Search);
}

// Tests that a delegate refusing to begin keeps the focus out of the bar, and that the screen's
// end-editing reaches the bar's field.
TEST_F(SearchBarTests, FocusGoesThroughTheDelegateAndEndsWithTheScreen)
{
    auto bar = addSearchBar();
    barDelegate->allowBegin = false;
    EXPECT_FALSE(bar->becomeFirstResponder());
    EXPECT_TRUE(driver.tap(*bar->searchTextField()));
    EXPECT_FALSE(bar->searchTextField()->isFirstResponder());
    barDelegate->allowBegin = true;
    EXPECT_TRUE(bar->becomeFirstResponder());
    EXPECT_TRUE(window->endEditing(true));
    EXPECT_FALSE(bar->searchTextField()->isEditing());
}

// Tests the bar's background: its tint colour by default, nothing at all with an empty background
// image; and that the field keeps working after the bar is gone.
TEST_F(SearchBarTests, BackgroundAndAFieldThatOutlivesTheBar)
{
    auto bar = addSearchBar();
    bar->setBarTintColor(UIColor::red());
    auto tinted = ControlsTestSupport::render(*bar);
    const auto corner = ControlsTestSupport::pixelAt(*tinted, 2, 2);
    EXPECT_EQ(corner.red, 255);
    EXPECT_EQ(corner.green, 0);
    bar->setBackgroundImage(UIImage::filled({1, 1}, 0, 0, 0, 0));
    auto cleared = ControlsTestSupport::render(*bar);
    EXPECT_EQ(ControlsTestSupport::pixelAt(*cleared, 2, 2).alpha, 0);

    auto field = bar->searchTextField();
    bar->removeFromSuperview();
    bar.reset();
    window->addSubview(field);
    EXPECT_TRUE(driver.typeText(*field, "x"));
    EXPECT_EQ(field->text(), "x");
}

} // namespace
