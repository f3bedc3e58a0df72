#include <string>

#include "tests/service/ServiceLogRecorder.h"
#include "tests/service/ServiceTest.h"

namespace {

constexpr const char* returnURL = "com.quorvan.zmrz://";

// The demo user (no payout account, not certified) through the seller guarantee, the ID pictures
// and the credit certification with its Alipay page.
class CertificationEndpointsTests : public ServiceTest {
protected:
    void SetUp() override { token = logIn(); }

    JSON post(const std::string& path, const ServiceClient::Fields& fields = {}) { return client.post(path, token, fields); }

    // A picture upload as the app sends it: the JPEG in the part named by the side, then the
    // signed common fields as text parts.
    JSON upload(const std::string& side, const std::string& bytes, const std::string& partName = "")
    {
        return client
            .sendMultipart("/api/UserCenter/uploadImage?imgType=" + side, client.signedFields(token),
                { { partName.empty() ? side : partName, "2612141530000000", "image/jpeg", bytes } })
            .json();
    }
    static std::string jpeg(const std::string& content) { return std::string("\xFF\xD8\xFF\xE0", 4) + content; }

    JSON registerCertification(const std::string& front, const std::string& back, const std::string& returnTo = returnURL)
    {
        return post("/api/UserCenter/zmcertAdd?left=" + front + "&right=" + back,
            { { "left", front }, { "right", back }, { "certifyReturnUrl", returnTo } });
    }
    JSON query(const std::string& transactionId)
    {
        return post("/api/UserCenter/zmcertQuery", { { "tid", transactionId } });
    }
    JSON state() { return post("/api/UserCenter/getZMCertifyState")["data"]; }

    // Uploads both sides, registers and goes through the Alipay page; returns the transaction id.
    std::string certifyInAlipay(const std::string& front, const std::string& back)
    {
        const std::string frontFile = upload("left", jpeg(front))["data"]["fileName"].stringValue();
        const std::string backFile = upload("right", jpeg(back))["data"]["fileName"].stringValue();
        const JSON registration = registerCertification(frontFile, backFile)["data"];
        const std::string page = registration["url"].stringValue();
        const auto response = client.send("GET", page.substr(page.find("/zmcert/")));
        EXPECT_EQ(response.httpStatus, 302u);
        EXPECT_EQ(response.location, returnURL);
        return registration["transactionId"].stringValue();
    }

    // Binds a bank card as the payout account, with the code the service logs instead of sending.
    void bindCard()
    {
        ASSERT_EQ(post("/api/User/sendPhoneCode", { { "phone", "demo" }, { "codeType", "6" }, { "orderNo", "" } })["status"].intValue(), 0);
        const std::string code = serviceLog.lastCode();
        const JSON bound = post("/api/UserCenter/SetWithdrawInfo",
            { { "withdrawTo", "2" }, { "accountName", "王小明" }, { "idNo", "11010119900101123X" },
                { "bankCardNumber", "6217000011112222" }, { "bankId", "3" }, { "checkCode", code }, { "checkType", "1" } });
        ASSERT_EQ(bound["status"].intValue(), 0) << bound.dump();
    }

    ServiceLogRecorder serviceLog;
    std::string token;
};

// Tests the uploads: each side's JPEG is kept under a new file name; a missing or misnamed part, a
// picture that is not JPEG and an unknown side are refused.
TEST_F(CertificationEndpointsTests, UploadsKeepEachSide)
{
    const JSON front = upload("left", jpeg("front"));
    EXPECT_EQ(front["status"].intValue(), 0);
    const JSON again = upload("left", jpeg("front"));
    EXPECT_NE(front["data"]["fileName"].stringValue(), again["data"]["fileName"].stringValue());
    EXPECT_FALSE(front["data"]["fileName"].stringValue().empty());

    const std::pair<JSON, std::string> refusals[] {
        { upload("right", jpeg("back"), "left"), "请上传JPEG格式的图片" },
        { upload("right", "GIF89a"), "请上传JPEG格式的图片" },
        { upload("top", jpeg("x")), "参数错误: imgType" },
    };
    for (const auto& [reply, message] : refusals) {
        EXPECT_NE(reply["status"].intValue(), 0);
        EXPECT_EQ(reply["msg"].stringValue(), message);
    }
}

// Tests the way through the states: not started, a registration that needs the user's own two
// sides and a return address, a query refused until the Alipay page was passed, then checking at
// the first look and passed at the next; a passed user cannot register again.
TEST_F(CertificationEndpointsTests, CertificationMovesThroughTheStates)
{
    EXPECT_EQ(state(), JSON::object({ { "state", 0 } }));
    const std::string front = upload("left", jpeg("front"))["data"]["fileName"].stringValue();
    const std::string back = upload("right", jpeg("back"))["data"]["fileName"].stringValue();
    EXPECT_EQ(registerCertification(back, front)["msg"].stringValue(), "请上传本人身份证照片");
    EXPECT_EQ(registerCertification(front, back, "")["msg"].stringValue(), "参数错误: certifyReturnUrl");

    const JSON registration = registerCertification(front, back);
    ASSERT_EQ(registration["status"].intValue(), 0);
    const std::string transactionId = registration["data"]["transactionId"].stringValue();
    EXPECT_EQ(query(transactionId)["status"].intValue(), -800003);
    EXPECT_EQ(query("")["status"].intValue(), 3001);
    EXPECT_EQ(state()["state"].intValue(), 0);

    const std::string page = registration["data"]["url"].stringValue();
    EXPECT_EQ(client.send("GET", page.substr(page.find("/zmcert/"))).location, returnURL);
    EXPECT_EQ(client.send("GET", "/zmcert/alipay?tid=ZM1guess").httpStatus, 404u);
    EXPECT_EQ(query(transactionId)["status"].intValue(), 0);
    EXPECT_EQ(state()["state"].intValue(), 1);
    EXPECT_EQ(state()["state"].intValue(), 3);
    EXPECT_EQ(registerCertification(front, back)["msg"].stringValue(), "您已通过实名认证");
}

// Tests a refusal: the same picture for both sides is refused with the reason, and the user may
// register again with new pictures.
TEST_F(CertificationEndpointsTests, SamePictureForBothSidesIsRefused)
{
    ASSERT_EQ(query(certifyInAlipay("same", "same"))["status"].intValue(), 0);
    EXPECT_EQ(state()["state"].intValue(), 1);
    EXPECT_EQ(state(), JSON::object({ { "state", 4 }, { "refuseTitle", "认证未通过" },
                           { "refuseDetail", "身份证正面与反面是同一张照片,请重新上传" } }));
    ASSERT_EQ(query(certifyInAlipay("front", "back"))["status"].intValue(), 0);
    state();
    EXPECT_EQ(state()["state"].intValue(), 3);
}

// Tests that a review whose picture is gone is refused: a side uploaded again after the
// registration replaces the picture the certification names, so the review has nothing to look at
// on that side; the user then certifies with the pictures at hand.
TEST_F(CertificationEndpointsTests, ReviewWithAReplacedPictureIsRefused)
{
    const std::string transactionId = certifyInAlipay("front", "back");
    ASSERT_EQ(upload("left", jpeg("another front"))["status"].intValue(), 0);
    ASSERT_EQ(query(transactionId)["status"].intValue(), 0);
    EXPECT_EQ(state()["state"].intValue(), 1);
    EXPECT_EQ(state(), JSON::object({ { "state", 4 }, { "refuseTitle", "认证未通过" },
                           { "refuseDetail", "身份证照片已失效,请重新上传" } }));
    ASSERT_EQ(query(certifyInAlipay("front", "back"))["status"].intValue(), 0);
    state();
    EXPECT_EQ(state()["state"].intValue(), 3);
}

// Tests that the pictures kept stay bounded: a new upload of a side replaces the earlier one (whose
// file name registers no more), a review keeps its pictures until it ends and then drops them, and
// the pictures a user holds weigh at most 20 MB together.
TEST_F(CertificationEndpointsTests, PicturesAreReplacedDroppedAndLimited)
{
    const std::string replaced = upload("left", jpeg("front"))["data"]["fileName"].stringValue();
    const std::string back = upload("right", jpeg("back"))["data"]["fileName"].stringValue();
    const std::string front = upload("left", jpeg("front 2"))["data"]["fileName"].stringValue();
    EXPECT_EQ(registerCertification(replaced, back)["msg"].stringValue(), "请上传本人身份证照片");
    ASSERT_EQ(registerCertification(front, back)["status"].intValue(), 0);

    // A refused review drops its pictures: registering them again needs new uploads.
    const std::string large(6 * 1024 * 1024, 'x');
    const std::string same = jpeg("same" + large);
    const std::string sameFront = upload("left", same)["data"]["fileName"].stringValue();
    const std::string sameBack = upload("right", same)["data"]["fileName"].stringValue();
    const JSON registration = registerCertification(sameFront, sameBack)["data"];
    const std::string page = registration["url"].stringValue();
    client.send("GET", page.substr(page.find("/zmcert/")));
    ASSERT_EQ(query(registration["transactionId"].stringValue())["status"].intValue(), 0);

    // While the review holds its two pictures, new ones may add up to the limit only.
    EXPECT_EQ(upload("left", jpeg("1" + large))["status"].intValue(), 0);
    const JSON overLimit = upload("right", jpeg("2" + large));
    EXPECT_EQ(overLimit["status"].intValue(), 413);
    EXPECT_EQ(overLimit["msg"].stringValue(), "图片过大,请压缩后重新上传");
    EXPECT_EQ(state()["state"].intValue(), 1);
    EXPECT_EQ(state()["state"].intValue(), 4);
    EXPECT_EQ(registerCertification(sameFront, sameBack)["msg"].stringValue(), "请上传本人身份证照片");
    EXPECT_EQ(upload("right", jpeg("2" + large))["status"].intValue(), 0) << "the review's pictures are gone";
}

// Tests the seller guarantee: not granted and with the agreement at first; the application needs a
// bound card and then the identity certification (-800002); once both are there it is granted.
TEST_F(CertificationEndpointsTests, GuaranteeNeedsCardAndCertification)
{
    const JSON status = post("/api/UserCenter/getApplyCertifyStatus")["data"];
    EXPECT_FALSE(status["certified"].boolValue());
    EXPECT_NE(status["agreeMent"].stringValue().find("卖家诚信保障服务协议"), std::string::npos);
    EXPECT_EQ(post("/api/UserCenter/userApplyCertify")["msg"].stringValue(), "请先绑定银行卡");

    bindCard();
    const JSON refused = post("/api/UserCenter/userApplyCertify");
    EXPECT_EQ(refused["status"].intValue(), -800002);
    EXPECT_EQ(refused["msg"].stringValue(), "请先完成实名认证");

    ASSERT_EQ(query(certifyInAlipay("front", "back"))["status"].intValue(), 0);
    state();
    ASSERT_EQ(state()["state"].intValue(), 3);
    EXPECT_EQ(post("/api/UserCenter/userApplyCertify")["status"].intValue(), 0);
    EXPECT_TRUE(post("/api/UserCenter/getApplyCertifyStatus")["data"]["certified"].boolValue());
}

} // namespace
