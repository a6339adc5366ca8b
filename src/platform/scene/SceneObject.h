// Scene objects and their components: the engine's object tree, headless. A scene object has a
// name, a tag, a render layer, an active flag, a transform, ordered children and components; the
// loaded scenes are the ordered list of root objects, each root in one scene (Scenes.h), and
// roots marked with DontDestroyOnLoad survive scene loads. Main thread only. The scene owns its
// objects: keep a std::weak_ptr (Handle) across frames, never a raw pointer, and check
// IsDestroyed when it may have been destroyed in between.
//
// Component hooks, as the engine sends them: Awake once, the first time the object is active in
// the hierarchy with the component on it (at once when added to an active object); OnEnable and
// OnDisable whenever "object active and component enabled" changes; OnDestroy on Destroy and on
// RemoveComponent, for components whose Awake ran. Start, Update, LateUpdate and FixedUpdate are
// sent by the frame driver (StartIfNeeded runs Start once). An exception from a hook is logged
// as an exception; the operation that sent it goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/scene/Transform.h"

namespace tez::platform {

class SceneObject;

class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Null once the component is removed.
    SceneObject* Object() const { return object_; }
    // Unique for the whole run among objects and components, never reused.
    int InstanceId() const { return instanceId_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, not destroyed.
    bool IsActiveAndEnabled() const;

    // For the frame driver: Start once, when active and enabled, before the first Update.
    void StartIfNeeded();
    bool Started() const { return started_; }
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // The frame hooks the component's class has of its own (AddComponent reads them from the
    // class): the driver calls no other.
    enum FrameHook : unsigned char { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
    bool HasOwn(FrameHook hook) const { return (ownHooks_ & hook) != 0; }

  protected:
    Component();
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class SceneObject;
    // Sends the hooks that the current state calls for.
    void Refresh();
    // OnDisable when enabled, then OnDestroy when woken: the end of the component's life.
    void SendEndHooks();

    SceneObject* object_ = nullptr;
    int instanceId_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableSent_ = false;
    bool started_ = false;
    unsigned char ownHooks_ = kUpdate | kLateUpdate | kFixedUpdate;
};

// Whether T takes the hook from Component as it is (an override, even one out of reach here,
// counts as its own).
template <class T>
constexpr unsigned char OwnFrameHooks() {
    using Hook = void (Component::*)();
    unsigned char own = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; })
        own |= Component::kUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; })
        own |= Component::kLateUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; })
        own |= Component::kFixedUpdate;
    return own;
}

// dynamic_cast<T*>(component), with the answer kept per dynamic type: a cast that fails walks
// every base of the type, and scene walks (finding canvases, graphics, layout controllers) ask it
// of every component they pass. A cast to an interface beside Component keeps the distance from
// the component to its T part, which is the same for every complete object of one type (the
// program has no virtual bases).
template <class T>
class ComponentKinds {
  public:
    static T* Cast(Component* component) {
        if (component == nullptr) return nullptr;
        const std::type_info* type = &typeid(*component);
        const Kind& first = kinds_[SlotOf(type)];
        if (first.type == type) return Apply(component, first);
        return Learn(component, type);
    }

  private:
    struct Kind {
        const std::type_info* type;
        bool isT;
        std::ptrdiff_t offset;
    };
    static constexpr std::size_t kSlots = 64;
    static std::size_t SlotOf(const std::type_info* type) {
        return (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
    }
    static T* Apply(Component* component, const Kind& kind) {
        if (!kind.isT) return nullptr;
        if constexpr (requires { static_cast<T*>(std::declval<Component*>()); })
            return static_cast<T*>(component);
        else
            return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + kind.offset);
    }
    // Open addressing from the type's own slot; a full table casts as before.
    [[gnu::noinline]] static T* Learn(Component* component, const std::type_info* type) {
        std::size_t slot = SlotOf(type);
        for (std::size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) % kSlots) {
            Kind& kind = kinds_[slot];
            if (kind.type == type) return Apply(component, kind);
            if (kind.type == nullptr) {
                T* cast = dynamic_cast<T*>(component);
                const std::ptrdiff_t offset =
                    cast != nullptr ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0;
                kind = {type, cast != nullptr, offset};
                return cast;
            }
        }
        return dynamic_cast<T*>(component);
    }
    // Per thread, so that a stray call from another thread cannot race on it.
    static inline thread_local Kind kinds_[kSlots] = {};  // kept: a thread_local cache of a pure function
};

template <class T>
T* ComponentCast(Component* component) {
    return ComponentKinds<T>::Cast(component);
}
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    static constexpr std::string_view kUntagged = "Untagged";
    static constexpr int kLayerCount = 32;
    // The scene of the roots kept across loads (Scenes.h numbers the others from 0).
    static constexpr int kKeptScene = -1;

    // A new active object, appended to the parent's children or, without one, to the scene's roots.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // Sends OnDisable and OnDestroy to the object's and its children's components, marks them all
    // destroyed and takes the object out of the scene. The memory goes with the last shared handle.
    static void Destroy(SceneObject* object);
    // The same in the first frame whose scaled time is `delaySeconds` on (at once for 0 or less);
    // nothing when the object has gone meanwhile.
    static void Destroy(SceneObject* object, double delaySeconds);
    // Keeps the object's root (and so its children) across scene loads and UnloadSceneObjects.
    static void DontDestroyOnLoad(SceneObject* object);
    // Destroys every root not kept across loads.
    static void UnloadSceneObjects();
    // The scene that roots created from now on belong to (Scenes sets it).
    static void SetSceneForNewRoots(int scene) { sceneForNewRoots_ = scene; }
    // The first object with this name that is active in the hierarchy, depth first over the roots.
    static SceneObject* Find(std::string_view name);
    // The first, or every, object with this tag that is active in the hierarchy, in scene order.
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    // The first active and enabled component of type T among the loaded objects, depth first.
    template <class T>
    static T* FindObjectOfType();
    // All of them in scene order; with `includeInactive` also those of inactive objects and
    // disabled ones.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    static const std::vector<std::shared_ptr<SceneObject>>& LoadedRoots() { return roots_; }
    // Counts of the changes that may change what a walk of the scene finds: of the tree (objects
    // made, destroyed, moved, reordered, shown or hidden, retagged; components added or removed)
    // and of the components' enabled flags. The queries above keep their last answer until one
    // moves. Never reset, so that an answer kept before a test cannot pass for one after it.
    static uint64_t TreeChanges() { return treeChanges_; }
    static uint64_t EnableChanges() { return enableChanges_; }
    // While held (holds nest), the objects destroyed are kept in memory until the last hold
    // ends: a pass over raw pointers taken before cannot meet a freed object.
    static void HoldDestroyed();
    static void ReleaseDestroyed();
    // Frees the components removed since the last call; the frame driver calls it after a frame.
    static void FreeRemovedComponents();
    // Destroys every object, kept ones included; also after each test.
    static void ResetForTests();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) {
        tag_ = std::move(tag);
        ++treeChanges_;
    }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // The render layer, 0 to 31; another value raises std::out_of_range.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    // Sets the layer on this object and its descendants that are active in the hierarchy, except
    // on those already on `ignoreLayer` (-1: none); inactive parts keep theirs.
    void SetLayerRecursively(int layer, int ignoreLayer = -1);
    // Unique for the whole run among objects and components, never reused.
    int InstanceId() const { return instanceId_; }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    bool KeptAcrossLoads() const { return parent_ == nullptr && scene_ == kKeptScene; }
    // The scene of the object's root; a root moved under another object takes that one's, an
    // object made a root keeps the scene it was in.
    int Scene() const;
    std::weak_ptr<SceneObject> Handle() { return weak_from_this(); }

    Transform& GetTransform() { return *transform_; }
    const Transform& GetTransform() const { return *transform_; }
    // Gives the object a transform of kind T (a rect transform for a UI element) in place of a
    // plain one, keeping its local position, rotation and scale; the present one when it is a T
    // already. A reference to the replaced transform is void afterwards: call it right after
    // creating the object. Raises std::logic_error over a transform of another derived kind.
    template <class T>
    requires std::is_base_of_v<Transform, T> T& UseTransform();

    SceneObject* Parent() const { return parent_; }
    // Moves the object to the end of the new parent's children (or of the roots for none). With
    // `worldPositionStays` it keeps its world position, rotation and scale (its local values
    // change), else its local ones. A move under an inactive parent sends the disable hooks.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Raises std::out_of_range outside [0, ChildCount()).
    SceneObject* GetChild(int index) const;
    // The descendant at a path of names, "a/b/c" (a child, its child, ...), active or not; at each
    // step the first child of that name. Null for an empty path or an empty step.
    SceneObject* FindChild(std::string_view path) const;

    // The place among the parent's children (or the roots); -1 once destroyed.
    int GetSiblingIndex() const;
    // Moves the object to that place, clamped to the first and the last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T* AddComponent(Args&&... args);
    // The first component of type T on this object, enabled or not.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // On this object, then on its descendants depth first in child order, enabled or not. Without
    // `includeInactive` only objects active in the hierarchy are looked at.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // On this object, then on its ancestors, nearest first; the same rule for inactive objects.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    // Sends the component OnDisable and OnDestroy (as Destroy does) and takes it off at once; it
    // then has no object. Its memory lasts until the frame ends, as a pass under way may hold
    // it. Nothing for a component of another object.
    void RemoveComponent(Component* component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  private:
    friend class Component;
    // Only Create makes objects (explicit: `{}` cannot stand for it outside).
    struct CreateKey {
        explicit CreateKey() = default;
    };

  public:
    SceneObject(CreateKey, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

  private:
    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshTree();
    void DestroyTree();
    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    // Calls visit(SceneObject&) on this object and its descendants, depth first in child order,
    // until it answers true; without `includeInactive` inactive objects and all below them are
    // skipped. A visit must not change the tree.
    template <class F>
    bool Descend(bool includeInactive, F&& visit) const;
    template <class T>
    static void Collect(const SceneObject& object, std::vector<T*>& out, bool enabledOnly = false);
    // The objects active in the hierarchy that match(const SceneObject&) accepts, in scene order;
    // only the first with `firstOnly`.
    template <class F>
    static std::vector<SceneObject*> Select(F match, bool firstOnly);
    // Every object active in the hierarchy with the tag, in scene order, kept per tag.
    static const std::vector<SceneObject*>& TaggedObjects(std::string_view tag);

    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    int instanceId_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    int scene_ = 0;  // read on roots only
    SceneObject* parent_ = nullptr;
    std::unique_ptr<Transform> transform_;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    static inline ProgramState<std::vector<std::shared_ptr<SceneObject>>> roots_{"SceneObject.roots_"};
    static inline ProgramState<std::vector<std::unique_ptr<Component>>> removed_{"SceneObject.removed_"};
    static inline ProgramState<int> sceneForNewRoots_{"SceneObject.sceneForNewRoots_", 0};
    static inline uint64_t treeChanges_ = 0;    // kept: only counts up, keys the queries' answers
    static inline uint64_t enableChanges_ = 0;  // kept: only counts up, keys the queries' answers
    static inline ProgramState<int> holds_{"SceneObject.holds_", 0};
    static inline ProgramState<std::vector<std::shared_ptr<SceneObject>>> held_{"SceneObject.held_"};
    // Made after the lists, so it runs first: the objects are destroyed, their hooks called.
    static inline StateReset destroyAll_{"SceneObject.ResetForTests", [] { ResetForTests(); }};
};

template <class T, class... Args>
requires std::is_base_of_v<Component, T> T* SceneObject::AddComponent(Args&&... args) {
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = component.get();
    static_cast<Component*>(raw)->ownHooks_ = OwnFrameHooks<T>();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
requires std::is_base_of_v<Transform, T> T& SceneObject::UseTransform() {
    if (auto* present = dynamic_cast<T*>(transform_.get())) return *present;
    const Transform& current = *transform_;
    if (typeid(current) != typeid(Transform))
        throw std::logic_error("the object " + name_ + " has a transform of another kind");
    auto replacement = std::make_unique<T>(this);
    replacement->SetLocalRotation(transform_->LocalRotation());
    replacement->SetLocalScale(transform_->LocalScale());
    replacement->SetLocalPosition(transform_->LocalPosition());
    T& out = *replacement;
    transform_ = std::move(replacement);
    // The children were placed under the replaced transform.
    for (const auto& child : children_) child->transform_->PlacementChanged();
    return out;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void SceneObject::Collect(const SceneObject& object, std::vector<T*>& out, bool enabledOnly) {
    for (const auto& c : object.components_) {
        auto* t = ComponentCast<T>(c.get());
        if (t != nullptr && (!enabledOnly || c->enabled_)) out.push_back(t);
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    Collect(*this, out);
    return out;
}

template <class F>
bool SceneObject::Descend(bool includeInactive, F&& visit) const {
    if (destroyed_ || (!includeInactive && !ActiveInHierarchy())) return false;
    // The objects below are ours to hand out as the children are; an explicit stack keeps deep
    // trees off the call stack.
    std::vector<SceneObject*> stack{const_cast<SceneObject*>(this)};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (visit(*o)) return true;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
            SceneObject* child = it->get();
            if (!child->destroyed_ && (includeInactive || child->activeSelf_)) stack.push_back(child);
        }
    }
    return false;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Descend(includeInactive,
            [&found](const SceneObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Descend(includeInactive, [&out](const SceneObject& o) {
        Collect(o, out);
        return false;
    });
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (includeInactive || o->ActiveInHierarchy()) Collect(*o, out);
    }
    return out;
}

template <class T>
T* SceneObject::FindObjectOfType() {
    const std::vector<T*> all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> SceneObject::FindObjectsOfType(bool includeInactive) {
    struct Answer {
        uint64_t tree = ~uint64_t{0};
        uint64_t enable = ~uint64_t{0};
        std::vector<T*> found;
    };
    static thread_local Answer answers[2];  // kept: the last answers, keyed by the change counts
    Answer& answer = answers[includeInactive ? 1 : 0];
    if (answer.tree == treeChanges_ && answer.enable == enableChanges_) return answer.found;
    std::vector<T*> out;
    for (const auto& root : roots_) {
        root->Descend(includeInactive, [&out, includeInactive](const SceneObject& o) {
            Collect(o, out, !includeInactive);
            return false;
        });
    }
    answer = {treeChanges_, enableChanges_, out};
    return out;
}

}  // namespace tez::platform
