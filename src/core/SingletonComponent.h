// Base of the managers that live as scene components (network client, resource cache, sound,
// input...): `T::instance()` returns the registered T, else the first active T in the loaded
// scene, else a new scene object named T::ClassName under the host object "SingletonComponent"
// (created, with an error line, when missing). Main thread only.
// T derives as `class InputManager : public SingletonComponent<InputManager>`, declares
// `static constexpr std::string_view ClassName = "InputManager";`, and does its set-up in BaseInit
// (the creation hook is the base's). A destroyed instance counts as none.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class SingletonComponentHost {
  public:
    static constexpr std::string_view HostName = "SingletonComponent";
    // The host object, created (and reported) when it does not exist.
    static platform::SceneObject* FindOrCreate();
};

template <class T>
class SingletonComponent : public platform::Component {
  public:
    static T* instance() {
        if (Registered()) return mInstance;
        mInstance = nullptr;
        platform::SceneObject* host = SingletonComponentHost::FindOrCreate();
        if (T* found = platform::SceneObject::FindObjectOfType<T>()) Register(found);
        if (mInstance == nullptr) {
            // Adding the component runs its creation hook at once, which registers it.
            platform::SceneObject::Create(std::string(T::ClassName), host)->template AddComponent<T>();
        }
        return Registered() ? mInstance.Get() : nullptr;
    }

    // Does nothing: a call through instance() creates the manager at a chosen moment.
    void Startup() {}
    virtual void BaseInit() {}
    virtual void Dispose() {}
    // Dispose, forget the registered instance, destroy this component's scene object.
    // Nothing of this component may be used afterwards.
    void DestroySelf() {
        Dispose();
        mInstance = nullptr;
        mObject.reset();
        platform::SceneObject::Destroy(Object());
    }

  private:
    // The states' names, one per manager, made once: "SingletonComponent<InputManager>.mInstance".
    static std::string_view InstanceName() {
        static const std::string name = "SingletonComponent<" + std::string(T::ClassName) + ">.mInstance";
        return name;
    }
    static std::string_view ObjectName() {
        static const std::string name = "SingletonComponent<" + std::string(T::ClassName) + ">.mObject";
        return name;
    }

  protected:
    // Registers the first instance; BaseInit runs for every instance, registered or not.
    void Awake() final {
        if (!Registered()) Register(static_cast<T*>(this));
        BaseInit();
    }

    static inline ProgramState<T*> mInstance{InstanceName(), nullptr};

  private:
    static bool Registered() {
        if (mInstance == nullptr) return false;
        const auto object = mObject.lock();
        return object != nullptr && !object->IsDestroyed();
    }
    static void Register(T* component) {
        mInstance = component;
        mObject = component->Object()->Handle();
    }

    // Tells whether mInstance's scene object still exists.
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> mObject{ObjectName()};
};

}  // namespace tez
