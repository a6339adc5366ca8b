// The functions a guide step may run by name, and nothing else. A window class declares its
// own, with or without a JSON parameter, once in its own file beside its click handlers, and its
// library's registration adds them; a class derived from the declaring one has them too. Static
// functions are named "Class.Method" and come from the subsystems' registrations. Registering a
// name again replaces it. Main thread only.
//     void BagMod::BindWizardFuns() { WizardStepFuns::Register<BagMod>("ShowFirstItem",
//     &BagMod::ShowFirstItem); }
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/json/JsonData.h"

namespace tez {

class TezModBase;

class WizardStepFuns {
  public:
    using Plain = std::function<void(TezModBase&)>;
    using WithJson = std::function<void(TezModBase&, const TezJson::JsonData&)>;
    using StaticPlain = std::function<void()>;
    using StaticWithJson = std::function<void(const TezJson::JsonData&)>;

    template <class T>
    static void Register(const std::string& funName, void (T::*fun)()) {
        static_assert(std::is_base_of_v<TezModBase, T>, "a window class derives from TezModBase");
        Add(funName, &IsA<T>, Plain([fun](TezModBase& m) { (static_cast<T&>(m).*fun)(); }), nullptr);
    }
    template <class T>
    static void Register(const std::string& funName, void (T::*fun)(const TezJson::JsonData&)) {
        static_assert(std::is_base_of_v<TezModBase, T>, "a window class derives from TezModBase");
        Add(funName, &IsA<T>, nullptr,
            WithJson([fun](TezModBase& m, const TezJson::JsonData& j) { (static_cast<T&>(m).*fun)(j); }));
    }
    static void RegisterStatic(const std::string& className, const std::string& funName, StaticPlain fun);
    static void RegisterStatic(const std::string& className, const std::string& funName, StaticWithJson fun);

    // The form asked for that the window's class (or one it derives from) declared, or null.
    static const Plain* FindPlain(const TezModBase& mod, std::string_view funName);
    static const WithJson* FindWithJson(const TezModBase& mod, std::string_view funName);
    static const StaticPlain* FindStaticPlain(std::string_view className, std::string_view funName);
    static const StaticWithJson* FindStaticWithJson(std::string_view className, std::string_view funName);

  private:
    using IsAFun = bool (*)(const TezModBase&);
    template <class T>
    static bool IsA(const TezModBase& m) {
        return dynamic_cast<const T*>(&m) != nullptr;
    }
    static void Add(const std::string& funName, IsAFun isA, Plain plain, WithJson withJson);
};

}  // namespace tez
