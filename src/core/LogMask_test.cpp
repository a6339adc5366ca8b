#include "core/LogMask.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

TEST(LogMask, MasksSecretValues) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {R"({"account":"liu","password":"hunter2","n":1})", R"({"account":"liu","password":"***","n":1})"},
        {R"({"token": "abc.def", "appKey":12345})", R"({"token": "***", "appKey":***})"},
        {R"({"role_token":"x\"y","name":"关羽"})", R"({"role_token":"***","name":"关羽"})"},
        {"login?user=a&pwd=secret1&x=2", "login?user=a&pwd=***&x=2"},
        {"access_token=AbC; path=/", "access_token=***; path=/"},
        {"url: \"http://h/p?token=zz&a=1\"", "url: \"http://h/p?token=***&a=1\""},
        {"it's token=abc", "it's token=***"},
        {R"({"password":""})", R"({"password":""})"},
        {R"({"tokens":{"token":"q"}})", R"({"tokens":{"token":"***"}})"},
        {"nothing secret here: a=1", "nothing secret here: a=1"},
        {"keyword password is not a pair", "keyword password is not a pair"},
        {"trailing token=", "trailing token="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(LogMask::Mask(c.in), c.out);
    }
}

TEST(LogMask, SecretKeyNames) {
    for (const char* k : {"password", "PassWord", "pwd", "token", "roleToken", "appKey", "app_key", "AppSecret"})
        EXPECT_TRUE(LogMask::IsSecretKey(k)) << k;
    for (const char* k : {"account", "name", "key", "id", "role_id"}) EXPECT_FALSE(LogMask::IsSecretKey(k)) << k;
}

}  // namespace
}  // namespace tez
