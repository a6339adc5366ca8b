/*
 * Turns a JSON action into one function call. ExtendCall looks the "func" name up in a fixed
 * table, applies "doneClose" and hands the same JSON object to the function found. That function
 * checks its own keys, logs an error when one is missing, and otherwise passes the work to the
 * connection, the window queue, a registry or the browser. Whether a callback is given decides
 * which form of a function is looked up, in the table and in the registries alike.
 */
#include "ui/framework/ExtendFUNC.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "net/LongConnection.h"
#include "platform/native/Application.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The functions data may name in "func", by form.
struct FuncEntry {
    std::string_view name;
    // A null pointer marks a form the function does not have.
    void (*plain)(const JsonData&);
    void (*withCallBack)(const JsonData&, ExtendCallBack);
};

// Drops the window name OpenMod returns, since the table takes only functions that return nothing.
void OpenModPlain(const JsonData& json) {
    ExtendFUNC::OpenMod(json);
}

const std::array<FuncEntry, 5> kFuncs{{
    {"CallServer", &ExtendFUNC::CallServer, nullptr},
    {"OpenMod", &OpenModPlain, nullptr},
    {"CallModFUNC", &ExtendFUNC::CallModFUNC, &ExtendFUNC::CallModFUNC},
    {"CallClassStaticFUNC", &ExtendFUNC::CallClassStaticFUNC, &ExtendFUNC::CallClassStaticFUNC},
    {"OpenUrl", &ExtendFUNC::OpenUrl, &ExtendFUNC::OpenUrl},
}};

// Both name and form must match: "OpenMod" is found without a callback, but with one the result is
// null, as for an unknown name.
const FuncEntry* FindFunc(std::string_view name, bool withCallBack) {
    for (const FuncEntry& f : kFuncs) {
        if (f.name == name && (withCallBack ? f.withCallBack != nullptr : f.plain != nullptr)) return &f;
    }
    return nullptr;
}

bool HasText(const JsonData& json, std::string_view key) {
    return json.ContainsKey(key);
}

// Does nothing when there is no top window.
void ReleaseTop() {
    if (TezModBase* top = UIClass::GetTopUIModBase()) top->ReleaseMe(true, false);
}

}  // namespace

void ExtendFUNC::ExtendCall(const JsonData& json, TezModBase* window) {
    ExtendCall(json, nullptr, window);
}

// The checks, the table lookup included, come before doneClose is read, so an action refused here
// closes no window and does not run the callback.
void ExtendFUNC::ExtendCall(const JsonData& json, ExtendCallBack CallFun, TezModBase* window) {
    if (json.IsNull()) {
        Logger::Error("ExtendCall执行json节点为null！");
        return;
    }
    if (!json.IsObject() || !json.ContainsKey("func")) {
        Logger::Error("ExtendCall执行json数据中 func 节点缺失！");
        return;
    }
    const std::string func = JsonReads::TextForm(json, "func");
    const bool withCallBack = static_cast<bool>(CallFun);
    const FuncEntry* entry = FindFunc(func, withCallBack);
    if (entry == nullptr) {
        Logger::Error("ExtendFUNC中无法找到方法执行：" + func);
        return;
    }
    // The window to release after the call, held weakly: the call may close it.
    std::weak_ptr<platform::SceneObject> releaseAfter;
    if (json.ContainsKey("doneClose")) {
        // Values other than 0 and 1 close nothing, and the call still runs.
        const int doneClose = JsonReads::IntOrNumberText(json, "doneClose", -1);
        if (doneClose == 1) {
            UIClass::CloseAllUIMod(0);
        } else if (doneClose == 0) {
            // With no window given, the top one is released now, before the call. A given window
            // is released only after it, so a request the call makes is already queued when that
            // window closes.
            if (window == nullptr) {
                ReleaseTop();
            } else {
                releaseAfter = window->Handle();
            }
        }
    }
    if (withCallBack) {
        entry->withCallBack(json, std::move(CallFun));
    } else {
        entry->plain(json);
    }
    // The lock is empty if the call destroyed the window's object. The component is fetched afresh
    // because the window pointer may dangle by now.
    if (auto object = releaseAfter.lock()) {
        if (auto* mod = object->GetComponent<TezModBase>()) mod->ReleaseMe(true, false);
    }
}

void ExtendFUNC::CallServer(const JsonData& json) {
    if (json.IsNull()) {
        Logger::Error("ExtendCal.CallServerl执行json节点为null！");
        return;
    }
    if (!json.IsObject() || !HasText(json, "cmd")) {
        Logger::Error("ExtendFUNC.CallServer 送入json数据缺失 cmd节点");
        return;
    }
    // Without "info" a null payload is passed on.
    const JsonData info = json.ContainsKey("info") ? json["info"] : JsonData(nullptr);
    LongConnection::PutCommand(JsonReads::TextForm(json, "cmd"), info);
}

std::string ExtendFUNC::OpenMod(const JsonData& json) {
    if (json.IsNull()) {
        Logger::Error("ExtendCal.OpenMod执行json节点为null！");
        return "";
    }
    if (!json.IsObject() || !HasText(json, "modName")) {
        Logger::Error("ExtendFUNC.OpenMod 送入json数据缺失 modName节点");
        return "";
    }
    const std::string modName = JsonReads::TextForm(json, "modName");
    const bool single = json.ContainsKey("single") ? JsonReads::ToBoolIfKey(json, "single", true) : true;
    std::shared_ptr<ModPar> par;
    // par stays null without "modPar"; the window's name goes along because the record's class
    // depends on it.
    if (json.ContainsKey("modPar")) par = ModPar::GetModParFromJson(json["modPar"].ToJson(), modName, "");
    UIClass::OpenUIMod(modName, par, "ExtendFUNC.OpenMod", single, false, -1, true, false);
    return modName;
}

void ExtendFUNC::CallModFUNC(const JsonData& json) {
    CallModFUNC(json, nullptr);
}

void ExtendFUNC::CallModFUNC(const JsonData& json, ExtendCallBack action) {
    if (json.IsNull()) {
        Logger::Error("ExtendCal.CallModFUNC执行json节点为null！");
        return;
    }
    if (!json.IsObject() || !json.ContainsKey("modName") || !json.ContainsKey("modFuncName")) {
        Logger::Error("ExtendFUNC.CallModFUNC 送入json数据缺失 modName或modFuncName节点");
        return;
    }
    const std::string modName = JsonReads::TextForm(json, "modName");
    const std::string funcName = JsonReads::TextForm(json, "modFuncName");
    TezModBase* mod = ModManage::GetModBaseByName(modName);
    if (mod == nullptr) {
        Logger::Warning("ExtendFUNC.CallModFUNC 无法找到模块：" + modName);
        return;
    }
    // Just one of the two lookups runs, so a method registered only with a callback is not found
    // by a call without one, and the other way round.
    const ExtendModFuncs::Plain* plain = action ? nullptr : ExtendModFuncs::FindPlain(*mod, funcName);
    const ExtendModFuncs::WithCallBack* withCallBack =
        action ? ExtendModFuncs::FindWithCallBack(*mod, funcName) : nullptr;
    if (plain == nullptr && withCallBack == nullptr) {
        Logger::Warning("ExtendFUNC.CallModFUNC 在模块[" + modName + "]中无法找到方法：" + funcName);
        return;
    }
    // Written on the normal path too, at warning level and with the whole action as text.
    Logger::Warning("ExtendFUNC.CallModFUNC method.Invoke ：" + json.ToJson());
    if (plain != nullptr) {
        (*plain)(*mod, json);
    } else {
        (*withCallBack)(*mod, json, std::move(action));
    }
}

void ExtendFUNC::CallClassStaticFUNC(const JsonData& json) {
    CallClassStaticFUNC(json, nullptr);
}

void ExtendFUNC::CallClassStaticFUNC(const JsonData& json, ExtendCallBack callFun) {
    if (json.IsNull()) {
        Logger::Error("ExtendCal.CallClassStaticFUNC执行json节点为null！");
        return;
    }
    if (!json.IsObject() || !json.ContainsKey("className") || !json.ContainsKey("classFuncName")) {
        Logger::Error("ExtendFUNC.CallClassStaticFUNC 送入json数据缺失 className或classFuncName节点");
        return;
    }
    const std::string className = JsonReads::TextForm(json, "className");
    const std::string funcName = JsonReads::TextForm(json, "classFuncName");
    // Asked first, so that an unknown class and an unknown method of a known class give different
    // log lines.
    if (!ExtendStaticFuncs::HasClass(className)) {
        Logger::Error("ExtendFUNC.CallClassStaticFUNC 无法找到类：" + className);
        return;
    }
    if (callFun) {
        if (const ExtendStaticFuncs::WithCallBack* f =
                ExtendStaticFuncs::FindWithCallBack(className, funcName)) {
            (*f)(json, std::move(callFun));
            return;
        }
    } else if (const ExtendStaticFuncs::Plain* f = ExtendStaticFuncs::FindPlain(className, funcName)) {
        (*f)(json);
        return;
    }
    // Reached when the class is known but has no such method in the form asked for; a callback is
    // dropped without being called.
    Logger::Error("ExtendFUNC.CallClassStaticFUNC 在类 " + className + " 中无法找到方法：" + funcName);
}

void ExtendFUNC::OpenUrl(const JsonData& json) {
    OpenUrl(json, nullptr);
}

// The callback gets false for a missing or refused address and otherwise what the platform
// returned; for a null json it is not called.
void ExtendFUNC::OpenUrl(const JsonData& json, ExtendCallBack callFun) {
    if (json.IsNull()) {
        Logger::Error("ExtendCal.OpenUrl执行json节点为null！");
        return;
    }
    bool result = false;
    if (json.IsObject() && json.ContainsKey("url")) {
        const std::string url = JsonReads::TextForm(json, "url");
        if (IsWebUrl(url)) {
            result = platform::Application::OpenURL(url);
        } else {
            Logger::Error("ExtendFUNC.OpenUrl opens only http and https addresses, refused: " + url);
        }
    } else {
        Logger::Error("ExtendFUNC.OpenUrl 送入json数据缺失 url节点");
    }
    if (callFun) callFun(result);
}

const ExtendTypes::Type* ExtendFUNC::GetTypeByName(const std::string& className,
                                                   const std::string& assemblyName,
                                                   const std::string& nameSpace) {
    return ExtendTypes::Find(assemblyName, nameSpace + "." + className);
}

bool ExtendFUNC::IsWebUrl(const std::string& url) {
    std::string head = url.substr(0, 8);
    // The parameter is unsigned because tolower is undefined for negative character values.
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.starts_with("http://") || head.starts_with("https://");
}

}  // namespace tez
