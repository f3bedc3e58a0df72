#include <gtest/gtest.h>

#include "platform/foundation/Error.h"

namespace {

// Tests that an error keeps its domain, code and user information, and describes itself.
TEST(ErrorTest, CarriesDomainCodeAndUserInfo)
{
    JSON reply = JSON::object({ { "status", -200006 }, { "msg", "商品已下架" } });
    Error error("ksmm_app", 12190, reply);
    EXPECT_EQ(error.domain(), "ksmm_app");
    EXPECT_EQ(error.code(), 12190);
    EXPECT_EQ(error.userInfo()["status"].intValue(), -200006);
    EXPECT_EQ(error.localizedDescription(), "ksmm_app error 12190");

    Error described("net", 7, JSON::object({ { Error::localizedDescriptionKey, "连接失败" } }));
    EXPECT_EQ(described.localizedDescription(), "连接失败");
    EXPECT_TRUE(Error("net", 7).userInfo().isObject());

    EXPECT_EQ(error, Error("ksmm_app", 12190, reply));
    EXPECT_FALSE(error == Error("ksmm_app", 12191, reply));
    EXPECT_FALSE(error == Error("ksmm_app", 12190));
}

} // namespace
