#include "core/LogMask.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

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
        {R"({"tokens":{"token":"q"}})", R"({"tokens":***})"},
        {"nothing secret here: a=1", "nothing secret here: a=1"},
        {"keyword password is not a pair", "keyword password is not a pair"},
        {"trailing token=", "trailing token="},
        // Every key the client sends or receives secrets under, by the same rule.
        {R"({"api_key":"k1","apiKey":"k2"})", R"({"api_key":"***","apiKey":"***"})"},
        {R"({"sign":"s1","signKey":"s2","sign_key":"s3"})",
         R"({"sign":"***","signKey":"***","sign_key":"***"})"},
        {R"({"key":"k","session":"s","sid":"i","cookie":"c","id_pi":"110101"})",
         R"({"key":"k","session":"***","sid":"***","cookie":"***","id_pi":"***"})"},
        // Key material by any name ending in "key", credentials, one-time codes, signatures and
        // device identifiers.
        {R"({"aesKey":"a1","encryptKey":"e1","loginKey":"l1","authKey":"u1","gameKey":"g1"})",
         R"({"aesKey":"***","encryptKey":"***","loginKey":"***","authKey":"***","gameKey":"***"})"},
        {R"({"credential":"c1","pass":"p1","otp":"123456","signature":"s1","x_signature":"s2"})",
         R"({"credential":"***","pass":"***","otp":"***","signature":"***","x_signature":"***"})"},
        {"deviceId=abc-1&imei=8612&oaid=o1&idfa=i1&name=pixel",
         "deviceId=***&imei=***&oaid=***&idfa=***&name=pixel"},
        // A key written with JSON escapes is the key it reads as.
        {R"({"pass\u0077ord":"hunter2","\u0074oken":"t1"})", R"({"pass\u0077ord":"***","\u0074oken":"***"})"},
        {"sid=abc&session=def", "sid=***&session=***"},
        // A request line: the phone shows, the password and the SMS code do not, the reply's
        // error code stays.
        {R"(LoginMobileMod.RegisterPhonePwdCode request: {"phone":"13800000001","pwd":"p1","code":"0421"})",
         R"(LoginMobileMod.RegisterPhonePwdCode request: {"phone":"13800000001","pwd":"***","code":"***"})"},
        {R"({"err_code":1,"code":"0421","msg":"x"} code=1234)",
         R"({"err_code":1,"code":"***","msg":"x"} code=***)"},
        // Arrays and objects under a secret key go whole.
        {R"({"ticket":["TK1"],"n":1})", R"({"ticket":***,"n":1})"},
        {R"({"token":{"v":1,"w":"}"},"n":1})", R"({"token":***,"n":1})"},
        {R"({"token":[{"a":[1,2]},3], "n":[4]})", R"({"token":***, "n":[4]})"},
        // Header lines: the whole rest of the line; an authorisation scheme with its credential.
        {"Authorization: Bearer eyJhbGciOi.x.y\nAccept: */*", "Authorization: ***\nAccept: */*"},
        {"Cookie: PHPSESSID=abc; uid=5", "Cookie: ***"},
        {"sent Authorization: Bearer eyJ.x.y, done", "sent Authorization: ***, done"},
        {"auth=Basic dXNlcjpwdw== next", "auth=*** next"},
        // Keys that merely contain a short secret name stay.
        {R"({"genKey":"g1","kingSign":1,"keyword":"k","monkey":"m"})",
         R"({"genKey":"g1","kingSign":1,"keyword":"k","monkey":"m"})"},
        // The game's data keys name records and rows, not secrets.
        {R"({"equipKey":"e_3","propKey":"p_1","rootKey":"basic","sortKey":2,"passCount":3})",
         R"({"equipKey":"e_3","propKey":"p_1","rootKey":"basic","sortKey":2,"passCount":3})"},
        // The system's own lines: a role-data key, an asset key and a push's JSON stay as they
        // are, a token inside that JSON is still masked.
        {R"(login ============ area = 0 key = s2c_role_id_login js = {"result":0,"token":"T-9","name":"刘备"})",
         R"(login ============ area = 0 key = s2c_role_id_login js = {"result":0,"token":"***","name":"刘备"})"},
        {"Load assets failed by key: Prefab/UI/LoginMod.prefab",
         "Load assets failed by key: Prefab/UI/LoginMod.prefab"},
        {"RDataSystem.Merge malformed value dropped, key = gens: not an object",
         "RDataSystem.Merge malformed value dropped, key = gens: not an object"},
        {R"(推送结构错误，已丢弃 js = {"cmd":"s2c_x"})", R"(推送结构错误，已丢弃 js = {"cmd":"s2c_x"})"},
        {"更新出错了 UpdateAreaMainDt Error Reload ChildKey = props localCount = 6 srvCount = 7",
         "更新出错了 UpdateAreaMainDt Error Reload ChildKey = props localCount = 6 srvCount = 7"},
        {R"(The asset "Fonts/SIMLI SDF.asset" (Font) cannot be loaded: no readable file at /a/Fonts)",
         R"(The asset "Fonts/SIMLI SDF.asset" (Font) cannot be loaded: no readable file at /a/Fonts)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(LogMask::Mask(c.in), c.out);
    }
}

TEST(LogMask, SecretKeyNames) {
    for (const char* k : {"password",    "PassWord",      "pwd",      "token",
                          "roleToken",   "appKey",        "app_key",  "AppSecret",
                          "api_key",     "apiKey",        "sign",     "signKey",
                          "session",     "sessionId",     "sid",      "cookie",
                          "Set-Cookie",  "Authorization", "id_pi",    "ticket",
                          "aesKey",      "encrypt_key",   "loginKey", "authKey",
                          "credentials", "pass",          "OTP",      "signature",
                          "deviceId",    "device_id",     "IMEI",     "chatMsgPrivateKey",
                          "someNewKey",  "code",          "Code"})
        EXPECT_TRUE(LogMask::IsSecretKey(k)) << k;
    for (const char* k : {"account",   "name",   "id",  "role_id",    "genKey",   "kingSign",   "keyword",
                          "design",    "side",   "key", "Key",        "equipKey", "rootKey",    "dataKey",
                          "passCount", "bypass", "js",  "deviceName", "err_code", "StatusCode", "codeTime"})
        EXPECT_FALSE(LogMask::IsSecretKey(k)) << k;
}

// Lines written through the buffer come out masked, each as a whole, also across writes.
TEST(LogMask, MaskedLineBufMasksEachLine) {
    std::ostringstream out;
    // As std::cerr: a flush after every insertion, which must not cut "pwd=" from its value.
    out.setf(std::ios::unitbuf);
    const std::stringbuf* target = dynamic_cast<std::stringbuf*>(out.rdbuf());
    {
        MaskedLineBuf masked(out);
        out << "tez-client: failed {\"tok"
            << "en\":\"abc\"}\n"
            << "no secret\r"
            << "pwd=" << 42;
        out.flush();
        EXPECT_EQ(target->str(), "tez-client: failed {\"token\":\"***\"}\nno secret\rpwd=***");
        out << "tail";
    }
    // Restored, with the last part passed on.
    EXPECT_EQ(out.rdbuf(), target);
    EXPECT_TRUE(out.flags() & std::ios::unitbuf);
    EXPECT_EQ(out.str().substr(out.str().size() - 4), "tail");
}

}  // namespace
}  // namespace tez
