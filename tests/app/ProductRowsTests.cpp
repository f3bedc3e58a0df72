#include <gtest/gtest.h>

#include "app/Class/Buy/MMProductAccountTableViewCell.h"
#include "app/Class/Buy/MMProductSectionHeaderView.h"
#include "app/Class/Buy/MMProductShopTableViewCell.h"
#include "app/Class/Buy/MMProductTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/ProductListTestCase.h"

namespace {

template <class Cell> std::shared_ptr<Cell> loadCell(const char* name)
{
    return InterfaceRegistry::shared().load(name).template first<Cell>();
}

JSON icon(const std::string& colour, const std::string& text)
{
    return JSON::object({ { "color", colour }, { "disPlayName", text } });
}

class ProductRowsTest : public ProductListTestCase {};

// Tests both layouts of the goods row: ordinary goods get a two-line attributed title 45 high and
// no exchange text; goods of the web order form a plain title 18 high and the exchange text with
// its line breaks turned into three spaces. Missing stock and price leave the fixed texts alone.
TEST_F(ProductRowsTest, GoodsRowLayouts)
{
    auto cell = loadCell<MMProductTableViewCell>(MMProductTableViewCell::interfaceName);
    ASSERT_TRUE(cell);
    cell->model = JSON::object({ { "title", "屠龙刀" }, { "price", "128" }, { "stock", "5" }, { "inputType", true },
        { "scale", "不显示" } });
    cell->configure();
    auto title = cell->titleLabel.lock();
    EXPECT_EQ(title->numberOfLines(), 2);
    ASSERT_TRUE(title->attributedText());
    EXPECT_EQ(title->attributedText()->string(), "屠龙刀");
    const auto& attributes = title->attributedText()->runs().front().attributes;
    EXPECT_EQ(attributes.paragraphStyle->lineSpacing, 4);
    EXPECT_EQ(attributes.foregroundColor, kTextDarkColor());
    EXPECT_EQ(cell->titleHeight.lock()->constant(), 45);
    EXPECT_TRUE(cell->priceLabel.lock()->isHidden());
    EXPECT_EQ(cell->moneyLabel.lock()->text(), "¥128");
    EXPECT_EQ(cell->scaleLabel.lock()->text(), "库存5件");

    cell->model = JSON::object({ { "title", "金币" }, { "inputType", false }, { "scale", "1元=100金\n库存充足" } });
    cell->configure();
    EXPECT_EQ(title->numberOfLines(), 0);
    EXPECT_EQ(title->text(), "金币");
    EXPECT_EQ(cell->titleHeight.lock()->constant(), 18);
    EXPECT_FALSE(cell->priceLabel.lock()->isHidden());
    EXPECT_EQ(cell->priceLabel.lock()->text(), "1元=100金   库存充足");
    EXPECT_EQ(cell->moneyLabel.lock()->text(), "¥");
    EXPECT_EQ(cell->scaleLabel.lock()->text(), "库存件");

    cell->model = JSON::null();
    cell->configure();
    EXPECT_EQ(title->text(), "金币");
}

// Tests the tag strip: tags from "r,g,b" right-aligned 11 points per character plus 4, with 2
// points between them; colours with another number of parts are skipped and the rest close up;
// no tags give a hidden strip 5 high; reuse removes the old tags.
TEST_F(ProductRowsTest, TagStrip)
{
    EXPECT_EQ(MMProductTableViewCell::tagWidth("极速发货"), 48);
    EXPECT_EQ(MMProductTableViewCell::tagColor("0,134,230"), rgbColor(0, 134.0 / 255, 230.0 / 255));
    EXPECT_FALSE(MMProductTableViewCell::tagColor("1,2"));
    EXPECT_FALSE(MMProductTableViewCell::tagColor("1,2,3,4"));
    EXPECT_TRUE(MMProductTableViewCell::tagColor("1, x ,3"));

    auto cell = loadCell<MMProductTableViewCell>(MMProductTableViewCell::interfaceName);
    cell->setFrame(CGRect { 0, 0, 375, 85 });
    cell->model = JSON::object({ { "icons", JSON::array({ icon("229,83,61", "极速发货"), icon("1,2", "坏"),
                                                icon("0,134,230", "包赔") }) } });
    cell->configure();
    cell->layoutIfNeeded();
    auto strip = cell->tagBackView.lock();
    EXPECT_FALSE(strip->isHidden());
    EXPECT_EQ(cell->tagBackHeight.lock()->constant(), 15);
    ASSERT_EQ(strip->subviews().size(), 2u);
    const CGFloat right = strip->bounds().size.width;
    EXPECT_EQ(strip->subviews()[0]->frame().maxX(), right);
    EXPECT_EQ(strip->subviews()[0]->frame().size.width, 48);
    EXPECT_EQ(strip->subviews()[1]->frame().maxX(), right - 50);
    auto tag = std::dynamic_pointer_cast<UILabel>(strip->subviews()[0]);
    EXPECT_EQ(tag->text(), "极速发货");
    EXPECT_EQ(tag->textColor(), rgbColor(229.0 / 255, 83.0 / 255, 61.0 / 255));

    cell->prepareForReuse();
    EXPECT_TRUE(strip->subviews().empty());
    cell->model = JSON::object({ { "title", "无标签" } });
    cell->configure();
    EXPECT_TRUE(strip->isHidden());
    EXPECT_EQ(cell->tagBackHeight.lock()->constant(), 5);
}

// Tests the retail row's rate in both directions and its stock, and that a null row keeps what
// the row showed.
TEST_F(ProductRowsTest, RetailRow)
{
    auto cell = loadCell<MMProductShopTableViewCell>(MMProductShopTableViewCell::interfaceName);
    ASSERT_TRUE(cell);
    cell->setModel(JSON::object({ { "scale", 0.5 }, { "itemScale", 1 }, { "unitText", "个" }, { "maxNumber", "300" } }));
    EXPECT_EQ(cell->priceLabel.lock()->text(), "0.50元=1个");
    EXPECT_EQ(cell->saleLabel.lock()->text(), "库存300个");
    cell->setModel(JSON::object({ { "scale", "12" }, { "itemScale", 0 }, { "unitText", "个" } }));
    EXPECT_EQ(cell->priceLabel.lock()->text(), "1元=12.00个");
    cell->setModel(JSON::null());
    EXPECT_EQ(cell->priceLabel.lock()->text(), "1元=12.00个");
    EXPECT_EQ(MMProductShopTableViewCell::rateText(JSON::object()), "1元=0.00");
}

// Tests the game-account row's texts, its picture button's callback, and that tapping it without
// a callback does nothing.
TEST_F(ProductRowsTest, AccountRow)
{
    auto cell = loadCell<MMProductAccountTableViewCell>(MMProductAccountTableViewCell::interfaceName);
    ASSERT_TRUE(cell);
    cell->setModel(JSON::object({ { "title", "满级战士" }, { "gameAreaServer", "电信一区/1服" }, { "price", "128" },
        { "images", "not a url with spaces" } }));
    EXPECT_EQ(cell->ptitleLabel.lock()->text(), "满级战士");
    EXPECT_EQ(cell->areaLabel.lock()->text(), "电信一区/1服");
    EXPECT_EQ(cell->priceLabel.lock()->text(), "¥128");
    cell->setModel(JSON::object());
    EXPECT_EQ(cell->priceLabel.lock()->text(), "¥");
    cell->buttonClick();
    int taps = 0;
    cell->callBack = [&taps] { ++taps; };
    cell->iconButton.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(taps, 1);
}

// Tests the goods section header: the fixed title in 15-point type beside a 4 by 15 blue bar.
TEST_F(ProductRowsTest, SectionHeader)
{
    auto header = UIView::make<MMProductSectionHeaderView>();
    EXPECT_EQ(header->reuseIdentifier(), "MMProductSectionHeaderView");
    EXPECT_EQ(header->titleLabel->text(), "寄售交易/担保交易");
    EXPECT_EQ(header->line->backgroundColor(), kThemeBlueColor());
    header->setFrame(CGRect { 0, 0, 375, 35 });
    header->layoutIfNeeded();
    const CGRect bar = header->line->frame();
    EXPECT_EQ(bar.origin.x, 15);
    EXPECT_EQ(bar.size, (CGSize { 4, 15 }));
}

} // namespace
