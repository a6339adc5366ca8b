// Runs an action that configuration or server data carries as JSON (message-box buttons, story
// steps, links of info texts): "func" names one of the functions below, which reads its own keys
// of the same object; "doneClose" 0 releases a window around the call, 1 closes all windows at
// level 0 first. Data reaches only what is registered for it (ExtendRegistries.h): the static
// functions on the allow-list, the window methods a class declared callable from data, http and
// https addresses. Exceptions of a called function are not caught here. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/json/JsonData.h"
#include "ui/framework/ExtendRegistries.h"

namespace tez {

class TezModBase;

class ExtendFUNC {
  public:
    // `window` is the window the action came from (a message box), or null (the story player).
    static void ExtendCall(const TezJson::JsonData& json, TezModBase* window);
    static void ExtendCall(const TezJson::JsonData& json, ExtendCallBack CallFun, TezModBase* window);

    static void CallServer(const TezJson::JsonData& json);
    // The window name queued, or "" on error.
    static std::string OpenMod(const TezJson::JsonData& json);
    static void CallModFUNC(const TezJson::JsonData& json);
    static void CallModFUNC(const TezJson::JsonData& json, ExtendCallBack action);
    static void CallClassStaticFUNC(const TezJson::JsonData& json);
    static void CallClassStaticFUNC(const TezJson::JsonData& json, ExtendCallBack callFun);
    static void OpenUrl(const TezJson::JsonData& json);
    static void OpenUrl(const TezJson::JsonData& json, ExtendCallBack callFun);

    // The registered type nameSpace + "." + className of that code module, or null.
    static const ExtendTypes::Type* GetTypeByName(const std::string& className,
                                                  const std::string& assemblyName,
                                                  const std::string& nameSpace);
    // A new instance of that registered type; null when there is none or it is no T.
    template <class T>
    static std::shared_ptr<T> CreateInstance(const std::string& className, const std::string& assemblyName,
                                             const std::string& nameSpace) {
        const ExtendTypes::Type* type = GetTypeByName(className, assemblyName, nameSpace);
        if (type == nullptr) return nullptr;
        try {
            std::any made = type->create();
            if (auto* p = std::any_cast<std::shared_ptr<T>>(&made)) return *p;
        } catch (...) {
            // Any failure of the creation gives the default, as the caller expects.
        }
        return nullptr;
    }

    // An address the browser may be asked to open: http or https.
    static bool IsWebUrl(const std::string& url);
};

}  // namespace tez
