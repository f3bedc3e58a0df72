#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/MMProductImageListCollectionViewCell.h"
#include "app/Class/Alert/MMProductImageListWindow.h"
#include "app/Class/Buy/MMProductListImageCollectionView.h"
#include "app/Class/Buy/MMProductListImageTableView.h"
#include "app/Class/Buy/MMProductListImageTableViewCell.h"
#include "app/Class/Buy/MMProductListImageViewController.h"
#include "app/Class/Buy/MMProductListImageViewModel.h"
#include "app/Class/Buy/MMProductListWindow.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "tests/app/ProductActionsTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

const JSON threePictures = JSON::array({ "//img.example/1.png", "http://img.example/2.png", "//img.example/3.png" });

class ImageBrowserTests : public ProductActionsTestCase {
protected:
    void SetUp() override
    {
        ProductActionsTestCase::SetUp();
        driver->makeKeyWindow();
        // Each product's record has three pictures, except "CN2", which has no picture list.
        server.route(commodityInfoPath, [](const RecordedRequest& request) {
            const auto number = request.formValue("commodityNo").value_or("");
            JSON record = productRecord(JSON::array(), threePictures);
            if (number == "CN2")
                record.remove("imgList");
            return StubReply::json(CanonicalReplies::okEnvelope(record));
        });
    }

    std::shared_ptr<MMProductListWindow> openBrowser(const JSON& rows, int index = 0)
    {
        auto window = MMProductListWindow::show(rows, index);
        window->hCallBack = [this] { log.push_back("hide"); };
        window->pDetailCallBack = [this, window](const IndexPath& path) {
            log.push_back(std::string(window->isHidden() ? "hidden " : "shown ") + "detail " + std::to_string(path.row)
                + "/" + std::to_string(path.section));
        };
        pump();
        settleReplies();
        return window;
    }

    static std::shared_ptr<MMProductListImageTableView> table(MMProductListWindow& window)
    {
        return window.productVc()->tableView.lock();
    }
    static std::shared_ptr<MMProductListImageTableViewCell> row(MMProductListWindow& window, int index)
    {
        return std::dynamic_pointer_cast<MMProductListImageTableViewCell>(
            table(window)->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
    }
    std::vector<std::string> detailRequests() const
    {
        std::vector<std::string> numbers;
        for (const auto& request : server.requestsTo(commodityInfoPath))
            numbers.push_back(request.formValue("commodityNo").value_or(""));
        return numbers;
    }
    void showRow(MMProductListWindow& window, int index)
    {
        table(window)->scrollToRowAtIndexPath(IndexPath::forRow(index, 0), UITableViewScrollPosition::None, false);
        pump();
        settleReplies();
    }

    std::vector<std::string> log;
};

// Tests the fit of a picture in a screen of 375 × 667: wide pictures span the width and sit in the
// middle, tall ones span the height, one of the screen's own ratio fills it.
TEST_F(ImageBrowserTests, PicturesAreFittedToTheScreen)
{
    struct Case {
        CGSize size;
        CGRect frame;
    };
    const std::vector<Case> cases {
        { { 750, 375 }, { 0, 239.75, 375, 187.5 } },
        { { 375, 750 }, { 20.75, 0, 333.5, 667 } },
        { { 375, 667 }, { 0, 0, 375, 667 } },
    };
    for (const auto& fit : cases)
        EXPECT_EQ(MMProductImageListCollectionViewCell::fittedImageFrame(UIImage::filled(fit.size, 0, 0, 0)), fit.frame);
    EXPECT_EQ(MMProductImageListCollectionViewCell::fittedImageFrame(nullptr), CGRectZero);
}

// Tests that a product's pictures are fetched once, when its row is first shown: three pictures
// give three pages, a shown row asks nothing more, and the row's title and price are shown.
TEST_F(ImageBrowserTests, PicturesAreFetchedOncePerProductShown)
{
    auto window = openBrowser(goodsRows(5));
    EXPECT_EQ(table(*window)->numberOfRowsInSection(0), 5);
    EXPECT_EQ(detailRequests(), (std::vector<std::string> { "CN0" }));
    auto first = row(*window, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel.lock()->text(), "商品0");
    EXPECT_EQ(first->priceLabel.lock()->text(), "¥0.00");
    EXPECT_EQ(first->collectionView.lock()->numberOfItemsInSection(0), 3);

    showRow(*window, 3);
    showRow(*window, 0);
    showRow(*window, 3);
    auto requests = detailRequests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "CN3"), 1);
    std::sort(requests.begin(), requests.end());
    EXPECT_EQ(std::adjacent_find(requests.begin(), requests.end()), requests.end());
    EXPECT_EQ(window->productVc()->viewModel->data.count("CN3"), 1u);
}

// Tests a record without a picture list: it is kept as an empty list, so the product shows one
// "no_image" page and is never asked for again (no endless requests).
TEST_F(ImageBrowserTests, RecordWithoutPicturesIsAskedOnce)
{
    auto window = openBrowser(goodsRows(5), 2);
    showRow(*window, 2);
    showRow(*window, 0);
    showRow(*window, 2);
    const auto requests = detailRequests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "CN2"), 1);
    EXPECT_EQ(window->productVc()->viewModel->data.at("CN2"), JSON::array());
    EXPECT_EQ(row(*window, 2)->collectionView.lock()->numberOfItemsInSection(0), 1);
}

// Tests that the pictures are kept by commodity number: when the host's rows change order the
// rows still show their own pictures without new requests.
TEST_F(ImageBrowserTests, PicturesFollowTheProductNotTheRow)
{
    auto window = openBrowser(goodsRows(2));
    showRow(*window, 1);
    ASSERT_EQ(detailRequests().size(), 2u);
    window->productVc()->viewModel->products.accept(JSON::array({ goodsRow(1), goodsRow(0) }));
    showRow(*window, 1);
    showRow(*window, 0);
    EXPECT_EQ(detailRequests().size(), 2u);
    EXPECT_EQ(row(*window, 0)->titleLabel.lock()->text(), "商品1");
}

// Tests a failed record request: the message shows, nothing is kept, and the next showing of the
// row asks again.
TEST_F(ImageBrowserTests, FailedRecordIsAskedAgain)
{
    routeFailure(commodityInfoPath, "商品已下架");
    auto window = openBrowser(goodsRows(2));
    EXPECT_EQ(toast(), "商品已下架");
    EXPECT_TRUE(window->productVc()->viewModel->data.empty());
    showRow(*window, 1);
    showRow(*window, 0);
    const auto requests = detailRequests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "CN0"), 2);
}

// Tests the start row: the browser opens on row 5 once it is on screen.
TEST_F(ImageBrowserTests, OpensAtTheStartRow)
{
    auto window = openBrowser(goodsRows(8), 5);
    EXPECT_EQ(table(*window)->contentOffset().y, 5 * 667);
    EXPECT_EQ(detailRequests().back(), "CN5");
}

// Tests the ways out: the close button (also with no products) hides the window after hCallBack
// and asks no detail; the detail button of row 3 runs hCallBack, hides, then asks for row 3.
TEST_F(ImageBrowserTests, CloseAndDetailButtonsLeaveInOrder)
{
    for (const JSON& rows : { goodsRows(4), JSON::array() }) {
        log.clear();
        auto window = openBrowser(rows);
        EXPECT_TRUE(driver->tap(*window->productVc()->closeButton));
        EXPECT_EQ(log, (std::vector<std::string> { "hide" }));
        EXPECT_TRUE(window->isHidden());
    }

    log.clear();
    auto window = openBrowser(goodsRows(4), 3);
    driver->layout();
    EXPECT_TRUE(driver->tap(*row(*window, 3)->detailButton.lock()));
    EXPECT_EQ(log, (std::vector<std::string> { "hide", "hidden detail 3/0" }));
}

// Tests that pulling past the last product asks the host for more, and that rows the host hands
// over reach the browser and end its wait.
TEST_F(ImageBrowserTests, PullingPastTheEndAsksForMore)
{
    int asked = 0;
    auto window = openBrowser(goodsRows(2), 1);
    window->lCallBack = [&] { ++asked; };
    auto browserTable = table(*window);
    EXPECT_TRUE(driver->scrollToBottom(*browserTable));
    pump();
    EXPECT_EQ(asked, 1);
    window->productVc()->viewModel->products.accept(goodsRows(4));
    pump();
    EXPECT_EQ(browserTable->numberOfRowsInSection(0), 4);
    EXPECT_FALSE(browserTable->refreshFooter()->isRefreshing());
}

// Tests the picture window of one product: a tap on a page closes it, and with no pictures at all a
// tap anywhere still closes it.
TEST_F(ImageBrowserTests, PictureWindowAlwaysCloses)
{
    for (const bool withPictures : { true, false }) {
        SCOPED_TRACE(withPictures ? "with pictures" : "without pictures");
        int closed = 0;
        auto window = UIView::make<MMProductImageListWindow>(CGRect { 0, 0, 375, 667 });
        if (withPictures)
            window->images = std::vector<std::any> { JSON("//img.example/1.png"), std::string("//img.example/2.png") };
        window->callBack = [&] { ++closed; };
        window->collectionView->reloadData();
        pump();
        EXPECT_EQ(window->collectionView->numberOfItemsInSection(0), withPictures ? 2 : 0);
        driver->tap(CGPoint { 187, 333 });
        pump();
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(window->isHidden());
    }
}

} // namespace
