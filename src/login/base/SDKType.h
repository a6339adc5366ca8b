// The SDK layer's names: the launch configuration's sdkType values the code switches on, the
// package source of the publisher's official build, the generic bridge's native functions and
// callback keys, and the keys of the SDK login record.
#pragma once

#include <string_view>

namespace tez {

// Values are compared as whole text, case included, so a launch configuration has to carry the
// exact string on the right. The constant's name is often no guide to it.
struct SDKType {
    static constexpr std::string_view android_common = "android_common";
    // The publisher's SDK (login, analytics, anti-addiction, community).
    static constexpr std::string_view android_publisher = "android_tap";
    // The channel-login SDK.
    static constexpr std::string_view channel_sdk = "quicksdk";
    // The one value here with capitals: "harmonynext" would not compare equal.
    static constexpr std::string_view phone_os = "HarmonyNext";
    // The desktop store.
    static constexpr std::string_view pc_store = "steam";
    // Shorter than its name: the text to match is "pc_wb", not "pc_wangba".
    static constexpr std::string_view pc_wangba = "pc_wb";
    static constexpr std::string_view pc_q = "pc_q";
    static constexpr std::string_view android_phone = "android_phone";
};

// Kept apart from SDKType because it names a package source, not an sdkType: "and_guanwang_tap"
// and "android_tap" are different strings and cannot stand in for each other.
struct SDKSource {
    static constexpr std::string_view and_official_publisher = "and_guanwang_tap";
};

// These are string_views, while SdkApi::CallSDKFunc takes const std::string&, and C++ has no
// implicit conversion between the two: a caller writes std::string(SDKFunName::SDK_LOGIN).
struct SDKFunName {
    // This and "code" below are keys looked up inside a message; the entries after them are values
    // that name a function.
    static constexpr std::string_view SDK_FUNNAMEKEY = "funName";
    static constexpr std::string_view SDK_FUNCODEKEY = "code";
    static constexpr std::string_view SDK_HIDESPLASH = "hideSplash";
    static constexpr std::string_view SDK_INIT = "SDKInit";
    static constexpr std::string_view SDK_LOGIN = "SDKLogin";
    static constexpr std::string_view SDK_LOGOUT = "SDKLogout";
    static constexpr std::string_view SDK_LOGOUT_LISTENER = "SDKLogoutListener";
    static constexpr std::string_view SDK_EXIT = "SDKExit";
    static constexpr std::string_view SDK_NOUIEXIT = "SDKNoUiExit";
    static constexpr std::string_view SDK_REAL_AUTH = "SDKRealAuth";
    // The spelling of the values is not uniform ("JOINQQ", "SDK_HIDEAGEVIEW", "weLogin"), so a
    // value cannot be derived from its constant's name.
    static constexpr std::string_view JOIN_QQ = "JOINQQ";
    static constexpr std::string_view SDK_ROLE_LOG = "SDKRoleLog";
    static constexpr std::string_view SDK_BIRTHDAY = "SDKBirthday";
    static constexpr std::string_view SDK_ROLE_CREATE = "SDKRoleCreate";
    static constexpr std::string_view SDK_ROLE_LOGIN = "SDKRoleLogin";
    static constexpr std::string_view SDK_ROLE_LVUP = "SDKRoleLvUp";
    static constexpr std::string_view SDK_ROLE_EXIT = "SDKRoleExit";
    static constexpr std::string_view SDK_HIDE_AGE_VIEW = "SDK_HIDEAGEVIEW";
    static constexpr std::string_view SDK_SHOW_GAME_CENTER = "SDK_SHOWGAMECENTER";
    static constexpr std::string_view SDK_INSIDELOGIN = "SDKInsideLogin";
    static constexpr std::string_view SDK_SHOWPRIVACE = "SDKShowPrivace";
    static constexpr std::string_view WELOGIN = "weLogin";
};

struct LoginKey {
    static constexpr std::string_view SDK_OPENID = "sdk_openid";
    // Masked in SDK_Object.cpp searches for this text as its own literal "sdk_token"; change both
    // together, or unparsable messages would be logged with their token.
    static constexpr std::string_view SDK_TOKEN = "sdk_token";
    static constexpr std::string_view SDK_USERNAME = "sdk_username";
    static constexpr std::string_view SDK_NICK = "sdk_nick";
    static constexpr std::string_view SDK_CODE = "sdk_code";
    static constexpr std::string_view SDK_MSG = "sdk_msg";
    static constexpr std::string_view SDK_CHANNELID = "sdk_channelid";
    static constexpr std::string_view SDK_CHANNELUID = "sdk_channeluid";
    static constexpr std::string_view SDK_CHANNELUSERNAME = "sdk_channelusername";
};

}  // namespace tez
