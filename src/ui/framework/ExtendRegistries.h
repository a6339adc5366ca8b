// What data may call by name through ExtendFUNC, and nothing else: the static functions on the
// allow-list (class, function, taking the action's JSON), the window methods a window class
// declared callable from data, and the types that GetTypeByName and CreateInstance may answer.
// Each entry is registered once, by its owner's registration; a second registration of the
// same name raises ArgumentException naming it. Nothing is ever looked up outside these lists.
// Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class TezModBase;

// A completion callback of an action: true when it did its work.
using ExtendCallBack = std::function<void(bool)>;

// Static functions callable from data, by class and function name.
class ExtendStaticFuncs {
  public:
    using Plain = std::function<void(const TezJson::JsonData&)>;
    using WithCallBack = std::function<void(const TezJson::JsonData&, ExtendCallBack)>;

    // One form per call; a class may offer both forms of one function name.
    static void Register(const std::string& className, const std::string& funcName, Plain fun);
    static void Register(const std::string& className, const std::string& funcName, WithCallBack fun);

    static bool HasClass(std::string_view className);
    // The form asked for, or null.
    static const Plain* FindPlain(std::string_view className, std::string_view funcName);
    static const WithCallBack* FindWithCallBack(std::string_view className, std::string_view funcName);
};

// Window methods callable from data. A window class declares them in its own file and its
// library's registration adds them once; a class derived from the declaring one has them too.
//     ExtendModFuncs::Register<SkillMod>("ShowSkill", &SkillMod::ShowSkill);
class ExtendModFuncs {
  public:
    using Plain = std::function<void(TezModBase&, const TezJson::JsonData&)>;
    using WithCallBack = std::function<void(TezModBase&, const TezJson::JsonData&, ExtendCallBack)>;

    template <class T>
    static void Register(const std::string& funcName, void (T::*fun)(const TezJson::JsonData&)) {
        static_assert(std::is_base_of_v<TezModBase, T>, "a window class derives from TezModBase");
        Add(funcName, &IsA<T>,
            Plain([fun](TezModBase& m, const TezJson::JsonData& j) { (static_cast<T&>(m).*fun)(j); }),
            nullptr);
    }
    template <class T>
    static void Register(const std::string& funcName,
                         void (T::*fun)(const TezJson::JsonData&, ExtendCallBack)) {
        static_assert(std::is_base_of_v<TezModBase, T>, "a window class derives from TezModBase");
        Add(funcName, &IsA<T>, nullptr,
            WithCallBack([fun](TezModBase& m, const TezJson::JsonData& j, ExtendCallBack cb) {
                (static_cast<T&>(m).*fun)(j, std::move(cb));
            }));
    }

    // The form asked for that the window's class (or a class it derives from) declared, or null.
    static const Plain* FindPlain(const TezModBase& mod, std::string_view funcName);
    static const WithCallBack* FindWithCallBack(const TezModBase& mod, std::string_view funcName);

  private:
    template <class T>
    static bool IsA(const TezModBase& m) {
        return dynamic_cast<const T*>(&m) != nullptr;
    }
    static void Add(const std::string& funcName, bool (*isA)(const TezModBase&), Plain plain,
                    WithCallBack withCallBack);
};

// Types that may be named by data, by code module and full name (name space + "." + class).
class ExtendTypes {
  public:
    struct Type {
        std::string assemblyName;
        std::string fullName;
        // A new instance as std::shared_ptr<T> inside the any.
        std::function<std::any()> create;
    };

    template <class T>
    static void Register(const std::string& assemblyName, const std::string& fullName) {
        Add(Type{assemblyName, fullName, [] { return std::any(std::make_shared<T>()); }});
    }
    static const Type* Find(std::string_view assemblyName, std::string_view fullName);
    // The first registered type of that full name, whatever its module.
    static const Type* FindByFullName(std::string_view fullName);
    // Mid-test, forgets every type (the reset after each test does this by itself).
    static void ResetForTests();

  private:
    static void Add(Type type);
};

}  // namespace tez
