// Scene objects and their components: the engine's object tree, headless. A scene object has a
// name, an active flag, a transform, ordered children and components; the loaded scene is the
// ordered list of root objects, and roots marked with DontDestroyOnLoad survive UnloadSceneObjects.
// Main thread only. The scene owns its objects: keep a std::weak_ptr (Handle) across frames,
// never a raw pointer, and check IsDestroyed when it may have been destroyed in between.
//
// Component hooks, as the engine sends them: Awake once, the first time the object is active in
// the hierarchy with the component on it (at once when added to an active object); OnEnable and
// OnDisable whenever "object active and component enabled" changes; OnDestroy on Destroy, for
// components whose Awake ran. Start, Update and FixedUpdate are sent by the frame driver
// (StartIfNeeded runs Start once). An exception from a hook is logged as an exception; the
// operation that sent it goes on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Transform.h"

namespace tez::platform {

class SceneObject;

class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject* Object() const { return object_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, not destroyed.
    bool IsActiveAndEnabled() const;

    // For the frame driver: Start once, when active and enabled, before the first Update.
    void StartIfNeeded();
    bool Started() const { return started_; }
    virtual void Update() {}
    virtual void FixedUpdate() {}

  protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class SceneObject;
    // Sends the hooks that the current state calls for.
    void Refresh();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableSent_ = false;
    bool started_ = false;
};

class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    // A new active object, appended to the parent's children or, without one, to the scene's roots.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // Sends OnDisable and OnDestroy to the object's and its children's components, marks them all
    // destroyed and takes the object out of the scene. The memory goes with the last shared handle.
    static void Destroy(SceneObject* object);
    // Keeps a root object (and so its children) across UnloadSceneObjects.
    static void DontDestroyOnLoad(SceneObject* object);
    // What a scene load does to the old scene: destroys every root not kept across loads.
    static void UnloadSceneObjects();
    // The first object with this name that is active in the hierarchy, depth first over the roots.
    static SceneObject* Find(std::string_view name);
    // The first active and enabled component of type T among the loaded objects, depth first.
    template <class T>
    static T* FindObjectOfType();
    static const std::vector<std::shared_ptr<SceneObject>>& LoadedRoots() { return roots_; }
    // Destroys every object, kept ones included.
    static void ResetForTests();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    bool KeptAcrossLoads() const { return keptAcrossLoads_; }
    std::weak_ptr<SceneObject> Handle() { return weak_from_this(); }

    Transform& GetTransform() const { return *transform_; }

    SceneObject* Parent() const { return parent_; }
    // Moves the object to the end of the new parent's children (or of the roots for none). With
    // `worldPositionStays` it keeps its world position, rotation and scale (its local values
    // change), else its local ones. A move under an inactive parent sends the disable hooks.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    // The first direct child with this name, active or not.
    SceneObject* FindChild(std::string_view name) const;

    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T* AddComponent(Args&&... args);
    // The first component of type T on this object, enabled or not.
    template <class T>
    T* GetComponent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

  private:
    explicit SceneObject(std::string name)
        : name_(std::move(name)), transform_(std::make_unique<Transform>(this)) {}
    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshTree();
    void DestroyTree();
    std::vector<std::shared_ptr<SceneObject>>& Siblings();
    template <class T>
    static T* FindIn(const std::vector<std::shared_ptr<SceneObject>>& objects);

    std::string name_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool keptAcrossLoads_ = false;
    SceneObject* parent_ = nullptr;
    std::unique_ptr<Transform> transform_;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    static inline std::vector<std::shared_ptr<SceneObject>> roots_;
};

template <class T, class... Args>
requires std::is_base_of_v<Component, T> T* SceneObject::AddComponent(Args&&... args) {
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindIn(const std::vector<std::shared_ptr<SceneObject>>& objects) {
    for (const auto& o : objects) {
        if (o->destroyed_ || !o->activeSelf_) continue;
        for (const auto& c : o->components_) {
            auto* t = dynamic_cast<T*>(c.get());
            if (t != nullptr && c->enabled_) return t;
        }
        if (T* t = FindIn<T>(o->children_)) return t;
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindObjectOfType() {
    return FindIn<T>(roots_);
}

}  // namespace tez::platform
