// The inward half of the web-host bridge: the host page calls JSCallGame by name on the scene
// object "CallFromJs" with a JSON text, which is dispatched on the event bus by its "typeName".
// Incoming messages may carry tokens: only the type name is logged, never the message.
// Main thread only.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class CallFromJs : public platform::Component {
  public:
    static constexpr std::string_view HANDLER_DATA = "handler_data";
    static constexpr std::string_view QUERY_VARIABLE = "query_variable";

    // The last message parsed.
    static inline ProgramState<TezJson::JsonData> handleData{"CallFromJs.handleData", nullptr};

    // "handlerData" is dispatched as "handler_data" and "queryVariable" as "query_variable", with
    // the parsed message as payload; other types are ignored. A text that does not parse is
    // logged as an error and dropped (the previous message is not dispatched again).
    void JSCallGame(std::string_view value);
    void JSCallGame1() {}
};

}  // namespace tez
