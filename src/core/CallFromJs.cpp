/*
 * Turns a JSON text from the host page into at most one event on the Notice bus. The parsed
 * message is stored in the shared handleData first, and its type name then selects the event that
 * carries it.
 */
#include "core/CallFromJs.h"

#include <exception>
#include <string>

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"

namespace tez {

void CallFromJs::JSCallGame(std::string_view value) {
    if (value.empty()) return;
    try {
        handleData = TezJson::JsonMapper::ToObject(value);
    } catch (const std::exception& e) {
        Logger::Error("JSCallGame: the message is not JSON: {0}", e.what());
        return;
    }
    Logger::Info("JSCallGame: message parsed");

    // Stays empty for a message that is no object or has no text type name, and so matches neither
    // event below.
    std::string typeName;
    if (!handleData.IsNull() && handleData.IsObject() && handleData.ContainsKey("typeName")) {
        const TezJson::JsonData type = handleData["typeName"];
        if (!type.IsNull() && type.IsString()) typeName = type.ToText();
    }
    Logger::Info("JSCallGame: typeName {0}", typeName);

    if (typeName == "handlerData") {
        Notice::DispatchEvent(HANDLER_DATA, handleData.Get());
    } else if (typeName == "queryVariable") {
        Notice::DispatchEvent(QUERY_VARIABLE, handleData.Get());
    }
}

}  // namespace tez
