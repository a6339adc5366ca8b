/*
 * Keeps the registered window classes in one program-wide list and answers lookups by walking it,
 * with a shared fallback for names it does not hold.
 */
#include "ui/framework/WindowClasses.h"

#include "core/CoreExceptions.h"
#include "core/state/ProgramState.h"

namespace tez {

namespace {

std::vector<std::unique_ptr<WindowClass>>& Classes() {
    static ProgramState<std::vector<std::unique_ptr<WindowClass>>> classes{"WindowClasses.classes"};
    return classes;
}

}  // namespace

void WindowClasses::Add(WindowClass cls) {
    // Refusing a second entry here is what lets Find stop at its first match.
    if (Find(cls.name) != nullptr)
        throw ArgumentException("The window class \"" + cls.name + "\" is registered twice");
    // Each class has its own heap block, so pointers given out by Find and All survive the
    // vector's growth.
    Classes().push_back(std::make_unique<WindowClass>(std::move(cls)));
}

const WindowClass* WindowClasses::Find(std::string_view name) {
    for (const auto& c : Classes())
        if (c->name == name) return c.get();
    return nullptr;
}

const WindowClass& WindowClasses::ClassOrBase(std::string_view name) {
    // The fallback carries its own name, not the one asked for, and its add returns null.
    static const WindowClass base{"TezModBase", [](platform::SceneObject&) -> TezModBase* { return nullptr; },
                                  &TezModBase::GetResPathList, &TezModBase::LoadComplete,
                                  &TezModBase::BeforeSerialization};
    const WindowClass* cls = Find(name);
    return cls != nullptr ? *cls : base;
}

std::vector<const WindowClass*> WindowClasses::All() {
    std::vector<const WindowClass*> out;
    for (const auto& c : Classes()) out.push_back(c.get());
    return out;
}

}  // namespace tez
