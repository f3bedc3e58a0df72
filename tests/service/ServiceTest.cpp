#include "tests/service/ServiceTest.h"

#include <regex>

#include "platform/foundation/Base64.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/RSAPublicKey.h"

namespace {

ServiceClient clientFor(const ServiceThread& service)
{
    if (!service.started())
        return ServiceClient("http://127.0.0.1:1", "", "");
    return ServiceClient(service.baseURL(), service.config().clientId(), service.config().requestSigningKey());
}

} // namespace

ServiceTest::ServiceTest()
    : client(clientFor(service))
{
    EXPECT_TRUE(service.started()) << service.error();
}

std::optional<std::string> ServiceTest::encryptedLikeTheApp(const std::string& password) const
{
    auto der = Base64::decode(service.appSettings()["rsaPublicKey"].stringValue());
    auto key = der ? RSAPublicKey::fromSubjectPublicKeyInfo(*der) : std::nullopt;
    if (!key)
        return std::nullopt;
    std::string cipher;
    const std::size_t step = key->maximumPlaintextBlockSize();
    for (std::size_t offset = 0; offset < password.size(); offset += step) {
        auto block = key->encryptBlock(std::string_view(password).substr(offset, step));
        if (!block)
            return std::nullopt;
        cipher += *block;
    }
    return PercentEncoding::escape(Base64::encode(cipher), "!*'();:@&=+$,/?%#[]");
}

std::string ServiceTest::logIn(const std::string& userId, const std::string& password)
{
    JSON reply = client.post("/api/User/userLogin", "",
        { { "imageCode", "" }, { "userId", userId }, { "password", encryptedLikeTheApp(password).value_or("") } });
    return reply["data"]["token"].stringValue();
}

std::string ServiceTest::noticeAddress(const std::string& orderText)
{
    static const std::regex pair("notify_url=([^&]+)");
    std::smatch match;
    if (!std::regex_search(orderText, match, pair))
        return "";
    const std::string address = PercentEncoding::decode(std::string(match[1])).value_or("");
    const auto path = address.find("/pay/notify");
    return path == std::string::npos ? "" : address.substr(path);
}

JSON ServiceTest::reportPaid(const std::string& address, const std::string& tradeStatus)
{
    return client.send("POST", address, "trade_status=" + tradeStatus).json();
}

JSON ServiceTest::payOutside(const std::string& token, const std::string& orderNo)
{
    const JSON trade = client.post("/api/Order/payOrderPartner", token,
        { { "orderNo", orderNo }, { "useBalance", "0" }, { "useKzuan", "0" }, { "type", "1" }, { "payType", "13" } });
    return reportPaid(noticeAddress(trade["data"]["tradeNo"].stringValue()));
}
