#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/frame/FaultReport.h"

namespace tez::platform {

namespace {

// A throwing hook is reported like the engine does and does not stop the operation that sent it.
template <class F>
void SendHook(F&& hook) {
    FaultReport::Guard("component hook", std::forward<F>(hook));
}

}  // namespace

// ---- Component

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ != nullptr && !object_->IsDestroyed() && object_->ActiveInHierarchy();
}

void Component::StartIfNeeded() {
    if (started_ || !IsActiveAndEnabled()) return;
    started_ = true;
    SendHook([this] { Start(); });
}

void Component::Refresh() {
    if (object_ == nullptr || object_->IsDestroyed()) return;
    if (!awoken_ && object_->ActiveInHierarchy()) {
        awoken_ = true;
        SendHook([this] { Awake(); });
        if (object_->IsDestroyed()) return;  // Awake may destroy its own object
    }
    const bool wanted = enabled_ && object_->ActiveInHierarchy();
    if (wanted && !enableSent_) {
        enableSent_ = true;
        SendHook([this] { OnEnable(); });
    } else if (!wanted && enableSent_) {
        enableSent_ = false;
        SendHook([this] { OnDisable(); });
    }
}

// ---- SceneObject

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::shared_ptr<SceneObject> object(new SceneObject(std::move(name)));
    if (parent != nullptr && !parent->destroyed_) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    } else {
        roots_.push_back(object);
    }
    return object.get();
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() {
    return parent_ != nullptr ? parent_->children_ : roots_;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    RefreshTree();
}

void SceneObject::RefreshTree() {
    // Hooks may add components or children: walk by index and over a copy.
    for (std::size_t i = 0; i < components_.size() && !destroyed_; ++i) components_[i]->Refresh();
    const auto children = children_;
    for (const auto& child : children) {
        if (!child->destroyed_) child->RefreshTree();
    }
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (destroyed_ || parent == parent_ || (parent != nullptr && parent->destroyed_)) return;
    for (const SceneObject* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    const Transform::WorldPlacement world = transform_->World();
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& o) { return o.get() == this; });
    std::shared_ptr<SceneObject> self = *it;
    from.erase(it);
    parent_ = parent;
    if (parent != nullptr) keptAcrossLoads_ = false;  // only roots are kept
    Siblings().push_back(self);
    if (worldPositionStays) transform_->PlaceInWorld(world);
    RefreshTree();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    if (destroyed_) return;
    const auto keep = shared_from_this();
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    raw->Refresh();
}

void SceneObject::DestroyTree() {
    destroyed_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->enableSent_) {
            c->enableSent_ = false;
            SendHook([c] { c->OnDisable(); });
        }
        if (c->awoken_) SendHook([c] { c->OnDestroy(); });
    }
    const auto children = children_;
    for (const auto& child : children) {
        if (!child->destroyed_) child->DestroyTree();
        // A child someone still holds must not point at a parent that may be freed first.
        child->parent_ = nullptr;
    }
}

void SceneObject::Destroy(SceneObject* object) {
    if (object == nullptr || object->destroyed_) return;
    const auto keep = object->shared_from_this();
    object->DestroyTree();
    auto& siblings = object->Siblings();
    std::erase_if(siblings, [object](const auto& o) { return o.get() == object; });
    object->parent_ = nullptr;
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    if (object == nullptr) return;
    while (object->parent_ != nullptr) object = object->parent_;
    object->keptAcrossLoads_ = true;
}

void SceneObject::UnloadSceneObjects() {
    const auto roots = roots_;
    for (const auto& root : roots) {
        if (!root->keptAcrossLoads_) Destroy(root.get());
    }
}

namespace {
SceneObject* FindActive(const std::vector<std::shared_ptr<SceneObject>>& objects, std::string_view name) {
    for (const auto& o : objects) {
        if (o->IsDestroyed() || !o->ActiveSelf()) continue;
        if (o->Name() == name) return o.get();
        if (SceneObject* found = FindActive(o->Children(), name)) return found;
    }
    return nullptr;
}
}  // namespace

SceneObject* SceneObject::Find(std::string_view name) {
    return FindActive(roots_, name);
}

void SceneObject::ResetForTests() {
    const auto roots = roots_;
    for (const auto& root : roots) Destroy(root.get());
    roots_.clear();
}

}  // namespace tez::platform
