#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Class/Buy/MMProductListFliterAlertView.h"
#include "app/Class/Buy/MMProductListFliterAlertWindow.h"
#include "app/Class/Buy/MMProductListImageCollectionViewCell.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/ProductListTestCase.h"

namespace {

class FilterSheetTests : public ProductListTestCase {
protected:
    void SetUp() override
    {
        ProductListTestCase::SetUp();
        driver->makeKeyWindow();
        sheet = MMProductListFliterAlertWindow::show(
            [this](bool done, bool chosen, const std::string& low, const std::string& high, int jytype, int fhType) {
                answers.push_back(std::to_string(done) + std::to_string(chosen) + " " + low + "_" + high + " "
                    + std::to_string(jytype) + std::to_string(fhType));
            });
        pump();
    }

    void tap(const std::weak_ptr<UIButton>& button)
    {
        driver->layout();
        ASSERT_TRUE(driver->tap(*button.lock()));
    }

    std::shared_ptr<MMProductListFliterAlertWindow> sheet;
    std::vector<std::string> answers;
};

// Tests the sheet's choices: one button a row, the chosen one again clears its row; done hides the
// sheet and reports the prices and both types.
TEST_F(FilterSheetTests, ChoicesAndDone)
{
    auto& view = *sheet->backView;
    EXPECT_FALSE(sheet->isHidden());
    EXPECT_EQ(sheet->windowLevel(), UIWindowLevelAlert);
    EXPECT_EQ(view.frame().origin.y, 109);
    tap(view.dbButton);
    tap(view.jsButton);
    EXPECT_EQ(sheet->jytype, 2);
    EXPECT_FALSE(view.dbButton.lock()->isSelected());
    EXPECT_TRUE(view.jsButton.lock()->isSelected());
    tap(view.pmButton);
    tap(view.dmButton);
    tap(view.dmButton);
    EXPECT_EQ(sheet->fhType, 0);
    tap(view.yjButton);
    view.lowTextField.lock()->setText("10");
    view.highTextField.lock()->setText("20");
    tap(view.doneButton);
    EXPECT_TRUE(sheet->isHidden());
    EXPECT_EQ(answers, std::vector<std::string> { "11 10_20 22" });
}

// Tests that reset clears prices and types and keeps the sheet up, and that a touch outside the
// panel hides it with an empty answer.
TEST_F(FilterSheetTests, ResetAndTouchOutside)
{
    auto& view = *sheet->backView;
    tap(view.dbButton);
    view.lowTextField.lock()->setText("5");
    tap(view.resetButton);
    EXPECT_EQ(sheet->jytype, 0);
    EXPECT_EQ(view.lowTextField.lock()->text(), "");
    EXPECT_FALSE(view.dbButton.lock()->isSelected());
    EXPECT_FALSE(sheet->isHidden());
    driver->tap(CGPoint { 20, 40 });
    EXPECT_TRUE(sheet->isHidden());
    EXPECT_EQ(answers, std::vector<std::string> { "00 _ 00" });
}

// Tests that the browser's declared picture cell loads from its interface file with its outlets.
TEST_F(FilterSheetTests, DeclaredPictureCellLoads)
{
    auto cell = InterfaceRegistry::shared().load(MMProductListImageCollectionViewCell::interfaceName).last<MMProductListImageCollectionViewCell>();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->imageView.lock());
    EXPECT_TRUE(cell->heightC.lock());
    EXPECT_EQ(cell->image, "");
}

} // namespace
