#include <gtest/gtest.h>

#include "app/Class/Me/Apply/Security/MMApplyZMViewController.h"
#include "app/Class/Root/AppDelegate.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/AlipayOpener.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "tests/app/ApplyTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class CreditCertificationTests : public ApplyTestCase {
protected:
    void SetUp() override
    {
        ApplyTestCase::SetUp();
        UIApplication::shared().setCanOpenURLHandler([](const std::string& url) { return url.starts_with("alipays:"); });
        server.route(zmcertAddPath, [this](const RecordedRequest&) {
            ++registrations;
            return StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "transactionId", "ZM" + std::to_string(registrations) },
                { "url", "https://zm.example.com/certify?biz=" + std::to_string(registrations) + "&x=1" } })));
        });
        routeData(zmcertQueryPath, JSON::object({ { "passed", true } }));
    }

    std::shared_ptr<MMApplyZMViewController> openCreditPage()
    {
        page = std::make_shared<MMApplyZMViewController>();
        page->name = accountName;
        page->idNo = idNumber;
        page->left = "left 1.jpg";
        page->right = "right&2.jpg";
        return push(page);
    }

    // Alipay opens the app again through the return address.
    void returnFromAlipay(const std::string& url = "com.quorvan.zmrz://")
    {
        appDelegate()->openURL(url);
        settle();
    }

    std::shared_ptr<MMApplyZMViewController> page;
    int registrations = 0;
};

// Tests the road: the registration carries the two file names and the return address in its
// query (percent-encoded) and its body; the page the server names opens in Alipay; the return
// address queries that transaction in the query and the body, and the page goes back.
TEST_F(CreditCertificationTests, RegisterOpenAlipayReturnQueryAndGoBack)
{
    openCreditPage();
    EXPECT_EQ(page->title(), "实名认证");
    EXPECT_EQ(page->nameLabel.lock()->text(), accountName);
    EXPECT_EQ(page->cardNoLabel.lock()->text(), idNumber);
    ASSERT_TRUE(tap(page->nextButton));
    settle();
    const auto add = server.requestsTo(zmcertAddPath).at(0);
    EXPECT_EQ(add.rawQuery, "left=left%201.jpg&right=right%262.jpg&certifyReturnUrl=com.quorvan.zmrz%3A//");
    EXPECT_EQ(add.formValue("left"), "left 1.jpg");
    EXPECT_EQ(add.formValue("right"), "right&2.jpg");
    EXPECT_EQ(add.formValue("certifyReturnUrl"), "com.quorvan.zmrz://");
    EXPECT_EQ(page->transactionId, "ZM1");
    EXPECT_EQ(UIApplication::shared().openedURLs(),
        (std::vector<std::string> { std::string(alipayStartAppPrefix) + "https%3A//zm.example.com/certify?biz%3D1%26x%3D1" }));

    returnFromAlipay("com.quorvan.zmrz://?biz_content=%7B%7D&sign=x");
    const auto query = server.requestsTo(zmcertQueryPath).at(0);
    EXPECT_EQ(query.rawQuery, "tid=ZM1");
    EXPECT_EQ(query.formValue("tid"), "ZM1");
    EXPECT_EQ(topScreen(), meScreen());
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
}

// Tests two registrations in a row: only the last transaction is queried.
TEST_F(CreditCertificationTests, TheLastRegistrationIsQueried)
{
    openCreditPage();
    ASSERT_TRUE(tap(page->nextButton));
    settle();
    ASSERT_TRUE(tap(page->nextButton));
    settle();
    returnFromAlipay();
    ASSERT_EQ(server.requestsTo(zmcertQueryPath).size(), 1u);
    EXPECT_EQ(server.requestsTo(zmcertQueryPath)[0].formValue("tid"), "ZM2");
}

// Tests return addresses without a registration: before any registration the page queries an
// empty "tid", and the service's refusal sends it back; once the page has gone the address asks
// nothing; other addresses never reach the certification.
TEST_F(CreditCertificationTests, ReturnBeforeRegistrationQueriesAnEmptyTransaction)
{
    openCreditPage();
    server.route(zmcertQueryPath, StubReply::json(CanonicalReplies::failureEnvelope(-3, "认证记录不存在")));
    returnFromAlipay();
    ASSERT_EQ(server.requestsTo(zmcertQueryPath).size(), 1u);
    EXPECT_EQ(server.requestsTo(zmcertQueryPath)[0].rawQuery, "tid=");
    EXPECT_EQ(server.requestsTo(zmcertQueryPath)[0].formValue("tid"), "");
    EXPECT_EQ(topScreen(), meScreen());
    EXPECT_EQ(visibleToastText(), "认证记录不存在");
    advance(3.1);

    openCreditPage();
    ASSERT_TRUE(tap(page->nextButton));
    settle();
    returnFromAlipay("alipay://com.quorvan.zmrz");
    EXPECT_EQ(topScreen(), page);
    visibleNavigationController()->popViewControllerAnimated(false);
    settle();
    page.reset();
    returnFromAlipay();
    EXPECT_EQ(server.requestsTo(zmcertQueryPath).size(), 1u);
}

// Tests the query's failures: a refusal of the service stays readable on the key window for three
// seconds while the page goes back; a failure without the service's answer is a second's toast on
// the page, which stays and queries again at the next return.
TEST_F(CreditCertificationTests, QueryFailures)
{
    openCreditPage();
    ASSERT_TRUE(tap(page->nextButton));
    settle();
    server.route(zmcertQueryPath, StubReply::dropped());
    returnFromAlipay();
    EXPECT_EQ(topScreen(), page);
    EXPECT_EQ(visibleToastText(), "请求失败，稍后再试");
    advance(1.1);
    EXPECT_EQ(visibleToastText(), std::nullopt);

    server.route(zmcertQueryPath, StubReply::json(CanonicalReplies::failureEnvelope(-3, "认证未完成")));
    returnFromAlipay();
    EXPECT_EQ(topScreen(), meScreen());
    EXPECT_EQ(visibleToastText(), "认证未完成");
    advance(2.5);
    EXPECT_EQ(visibleToastText(), "认证未完成");
    advance(1);
    EXPECT_EQ(visibleToastText(), std::nullopt);
    EXPECT_EQ(server.requestsTo(zmcertQueryPath).size(), 2u);
}

// Tests the registration's failures: a refusal is a toast and nothing opens; without Alipay the
// toast says so, and the transaction is kept for a return.
TEST_F(CreditCertificationTests, RegistrationFailures)
{
    openCreditPage();
    server.route(zmcertAddPath, StubReply::json(CanonicalReplies::failureEnvelope(1, "照片已过期")));
    ASSERT_TRUE(tap(page->nextButton));
    settle();
    EXPECT_EQ(visibleToastText(), "照片已过期");
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
    advance(1.1);

    routeData(zmcertAddPath, JSON::object({ { "transactionId", "ZM9" }, { "url", "https://zm.example.com/c" } }));
    UIApplication::shared().setCanOpenURLHandler([](const std::string&) { return false; });
    ASSERT_TRUE(tap(page->nextButton));
    settle();
    EXPECT_EQ(visibleToastText(), "打开支付宝失败");
    EXPECT_EQ(page->transactionId, "ZM9");
}

} // namespace
