#include "tests/service/ServiceTest.h"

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
