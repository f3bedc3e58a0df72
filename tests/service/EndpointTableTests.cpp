#include <string>
#include <vector>

#include "app/Class/Root/Endpoints.h"
#include "tests/service/ServiceTest.h"

namespace {

using EndpointTableTests = ServiceTest;

// Every address of the app's endpoint table as a path on the demo (which plays all its hosts;
// the page hosts' entries live in their "/app" folder), with whether it is a page.
struct Address {
    std::string name;
    std::string path;
    bool page;
};

Address addressOf(const char* name, EndpointHost host, const char* path)
{
    const bool pageHost = host == EndpointHost::webApp || host == EndpointHost::userCenterApp;
    return { name, (pageHost ? "/app" : "") + std::string(path), host != EndpointHost::api };
}

std::vector<Address> endpointAddresses()
{
    std::vector<Address> addresses;
#define KSMM_ADDRESS(name, host, path) addresses.push_back(addressOf(#name, EndpointHost::host, path));
    KSMM_ENDPOINTS(KSMM_ADDRESS)
#undef KSMM_ADDRESS
    return addresses;
}

// Tests that the demo answers every address the app calls or opens: each API path with a reply of
// its own (whatever it says of the empty request) and each page with a page, never "未知接口".
TEST_F(EndpointTableTests, EveryAddressOfTheAppIsAnswered)
{
    const std::string token = logIn();
    const std::vector<Address> addresses = endpointAddresses();
    ASSERT_EQ(addresses.size(), 121u);
    std::size_t apiPaths = 0;
    for (const Address& address : addresses) {
        SCOPED_TRACE(address.name + " " + address.path);
        if (address.page) {
            const std::string query = ServiceClient::formEncoded(client.signedFields(token));
            const auto response = client.send("GET", address.path + (address.path.find('?') == std::string::npos ? "?" : "&") + query);
            EXPECT_NE(response.httpStatus, 404u);
            EXPECT_EQ(response.body.find("未知接口"), std::string::npos);
            continue;
        }
        ++apiPaths;
        const JSON reply = client.post(address.path, token);
        ASSERT_TRUE(reply.isObject());
        EXPECT_NE(reply["status"].intValue(), 404);
        EXPECT_FALSE(reply["msg"].stringValue().starts_with("未知接口")) << reply["msg"].stringValue();
    }
    EXPECT_EQ(apiPaths, 113u);
}

} // namespace
