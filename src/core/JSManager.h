// A scene component that names the web page's functions and fields; it has no behaviour.
#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"

namespace tez {

// The names of the web page's functions and fields that both bridge classes carry.
struct JsPageNames {
    static constexpr std::string_view handlerToken = "handlerToken";
    static constexpr std::string_view handlerData = "handlerData";
    static constexpr std::string_view GameStart = "GameStart";
    static constexpr std::string_view GameFinish = "GameFinish";
    static constexpr std::string_view GameExit = "GameExit";
    static constexpr std::string_view PvpResult1 = "PvpResult1";
    static constexpr std::string_view PvpResult2 = "PvpResult2";
    static constexpr std::string_view clickAvatar = "clickAvatar";
};

class JSManager : public platform::Component, public JsPageNames {};

}  // namespace tez
