// Window classes by name: what the manager needs of a class before it creates a window of it,
// the statics GetResPathList, LoadComplete and BeforeSerialization (a class that does not declare
// one answers with the base's), and how to add its component to a window's root object. Each
// window class is registered once, by its library's registration, under its window name; a name
// that no class has gets the base's statics. Strict: a name registered twice raises
// ArgumentException. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/TezModBase.h"

namespace tez {

struct WindowClass {
    std::string name;
    // Adds the window's component to the object. Its creation hook runs once the object is
    // active: add it to an inactive object when MODNAME is set afterwards, as a template does.
    std::function<TezModBase*(platform::SceneObject& root)> add;
    std::function<std::vector<std::string>(const std::string& name)> GetResPathList;
    std::function<void()> LoadComplete;
    std::function<bool(const std::shared_ptr<ModPar>& par, const std::string& name)> BeforeSerialization;
};

class WindowClasses {
  public:
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<TezModBase, T>, "a window class derives from TezModBase");
        // Name lookup of the statics finds the class's own, else the base's.
        Add(WindowClass{std::move(name),
                        [](platform::SceneObject& o) -> TezModBase* { return o.AddComponent<T>(); },
                        &T::GetResPathList, &T::LoadComplete, &T::BeforeSerialization});
    }
    // The class of that window name, or null.
    static const WindowClass* Find(std::string_view name);
    // The class of that window name, else the base's statics (which add no component).
    static const WindowClass& ClassOrBase(std::string_view name);
    static std::vector<const WindowClass*> All();

  private:
    static void Add(WindowClass cls);
};

}  // namespace tez
