// A reference to a component that may be removed or whose object may be destroyed between
// frames: it answers null then, never a stale pointer.
#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"

namespace tez {

template <class T>
class LiveComponent {
  public:
    LiveComponent() = default;
    LiveComponent(T* component) { Set(component); }  // NOLINT: implicit, as a pointer assigns
    LiveComponent& operator=(T* component) {
        Set(component);
        return *this;
    }

    // Null once the component is off its object or the object is destroyed.
    T* Get() const {
        if (component_ == nullptr) return nullptr;
        auto object = object_.lock();
        if (object == nullptr || object->IsDestroyed()) return nullptr;
        for (const auto& each : object->Components())
            if (each.get() == component_ && each->InstanceId() == id_) return component_;
        return nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // A component was given (it may have gone since).
    bool Held() const { return component_ != nullptr; }

  private:
    void Set(T* component) {
        component_ = component;
        object_ = component != nullptr && component->Object() != nullptr
                      ? component->Object()->Handle()
                      : std::weak_ptr<platform::SceneObject>();
        id_ = component != nullptr ? component->InstanceId() : 0;
        if (component != nullptr && component->Object() == nullptr) component_ = nullptr;
    }

    T* component_ = nullptr;
    std::weak_ptr<platform::SceneObject> object_;
    int id_ = 0;
};

// The object behind a handle while it lives; null once destroyed.
inline platform::SceneObject* AliveObject(const std::weak_ptr<platform::SceneObject>& handle) {
    auto object = handle.lock();
    return object != nullptr && !object->IsDestroyed() ? object.get() : nullptr;
}

}  // namespace tez
