/*
 * Keeps a tree of scene objects: a static list owns the roots, each parent owns its children, and
 * raw pointers lead back up. Changes to activity, parent or components end in Component::Refresh,
 * which compares the state wanted with the hooks already sent and sends what is missing.
 * Destroying marks an object first, then sends its end hooks and unlinks it last; holds can put
 * off the freeing. Structural changes raise treeChanges_, which tells the tag lookup that a kept
 * answer is stale. Hooks may alter the tree while it is walked, so the walks that send them use
 * copies or indices.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/frame/FaultReport.h"
#include "platform/frame/Routine.h"

namespace tez::platform {

namespace {

// One count for objects and components, so that an id names one thing for the whole run.
int NextInstanceId() {
    static int last = 0;  // kept: an id names one thing for the whole run, across tests too
    // The first id given out is 1.
    return ++last;
}

// A throwing hook is reported like the engine does and does not stop the operation that sent it.
template <class F>
void SendHook(F&& hook) {
    FaultReport::Guard("component hook", std::forward<F>(hook));
}

}  // namespace

// ---- Component

Component::Component() : instanceId_(NextInstanceId()) {}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Counted even when the object is inactive and Refresh has no hook to send.
    ++SceneObject::enableChanges_;
    Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ != nullptr && !object_->IsDestroyed() && object_->ActiveInHierarchy();
}

void Component::StartIfNeeded() {
    if (started_ || !IsActiveAndEnabled()) return;
    // Set before the hook, so a Start that throws or leads back here is not run twice. While the
    // component is inactive the flag stays unset, and a later call can still start it.
    started_ = true;
    SendHook([this] { Start(); });
}

void Component::SendEndHooks() {
    // End hooks mirror the ones already sent: OnDisable needs an earlier OnEnable, OnDestroy an
    // earlier Awake. A component whose object was never active gets neither.
    if (enableSent_) {
        enableSent_ = false;
        SendHook([this] { OnDisable(); });
    }
    if (awoken_) SendHook([this] { OnDestroy(); });
}

void Component::Refresh() {
    if (object_ == nullptr || object_->IsDestroyed()) return;
    // Waking depends on the object alone: a disabled component on an active object gets Awake now
    // and OnEnable only when it is enabled.
    if (!awoken_ && object_->ActiveInHierarchy()) {
        awoken_ = true;
        SendHook([this] { Awake(); });
        if (object_->IsDestroyed()) return;  // Awake may destroy its own object
    }
    // Worked out after Awake, which may have disabled the component or its object.
    const bool wanted = enabled_ && object_->ActiveInHierarchy();
    if (wanted && !enableSent_) {
        // The flag changes before the hook runs, so a hook that leads back into Refresh does not
        // get itself sent again.
        enableSent_ = true;
        SendHook([this] { OnEnable(); });
    } else if (!wanted && enableSent_) {
        enableSent_ = false;
        SendHook([this] { OnDisable(); });
    }
}

// ---- SceneObject

SceneObject::SceneObject(CreateKey, std::string name)
    : name_(std::move(name)), instanceId_(NextInstanceId()), transform_(std::make_unique<Transform>(this)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    // One allocation for the object and its count.
    auto object = std::make_shared<SceneObject>(CreateKey{}, std::move(name));
    // A destroyed parent counts as none, and the object becomes a root.
    if (parent != nullptr && !parent->destroyed_) {
        object->parent_ = parent;
        object->scene_ = parent->Scene();
        parent->children_.push_back(object);
        ++treeChanges_;
    } else {
        object->scene_ = sceneForNewRoots_;
        roots_.push_back(object);
        ++treeChanges_;
        // At exit the scene stays as it is: its objects' destructors reach other statics (the
        // window manager's lists), which the exit may have destroyed first. Registered with the
        // first root, after the statics are built, so it runs before any of them goes.
        static const bool keptAtExit =
            std::atexit([] {
                // The roots move into a heap vector that is never deleted, so their destructors do
                // not run at exit.
                static const auto* const kept =
                    new std::vector<std::shared_ptr<SceneObject>>(std::move(roots_));
                (void)kept;
            }) == 0;
        (void)keptAtExit;
    }
    // The list joined above owns the object; the caller gets a plain pointer without ownership.
    return object.get();
}

int SceneObject::Scene() const {
    // Only the root's scene counts. A child's own value may be out of date, as DontDestroyOnLoad
    // writes the root alone.
    const SceneObject* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return root->scene_;
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const {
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
    ++treeChanges_;
    RefreshTree();
}

void SceneObject::RefreshTree() {
    // Hooks may add components or children: walk by index and over a copy.
    for (std::size_t i = 0; i < components_.size() && !destroyed_; ++i) components_[i]->Refresh();
    // The copied pointers also keep each child alive while hooks run, even if one of them destroys
    // it.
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
    // The world placement and the scene both come from the old parent chain, so they are read
    // before it is cut.
    const Transform::WorldPlacement world = transform_->World();
    const int scene = Scene();
    auto& from = Siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& o) { return o.get() == this; });
    // The list may hold the last owning pointer; without this one, erasing the entry could free
    // the object in the middle of the move.
    std::shared_ptr<SceneObject> self = *it;
    from.erase(it);
    parent_ = parent;
    transform_->PlacementChanged();
    // An object that becomes a root keeps the scene of its former root.
    scene_ = parent != nullptr ? parent->Scene() : scene;
    Siblings().push_back(self);
    ++treeChanges_;
    // Placed after the new parent is linked and before any hook runs, so hooks see the final
    // position.
    if (worldPositionStays) transform_->PlaceInWorld(world);
    // The new ancestors may be active where the old ones were not, or the reverse.
    RefreshTree();
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range("child index " + std::to_string(index) + " out of range: " + name_ + " has " +
                                std::to_string(ChildCount()) + " children");
    }
    return children_[static_cast<std::size_t>(index)].get();
}

// For "Arm/Hand" it finds the child Arm, then Hand among Arm's children. The first child of a name
// is taken, with no return to a later one of the same name. An empty step, as in "", "Arm/" or
// "Arm//Hand", gives null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (step.empty()) return nullptr;
        const auto& children = at->children_;
        auto it = std::find_if(children.begin(), children.end(),
                               [step](const auto& c) { return c->name_ == step; });
        if (it == children.end()) return nullptr;
        if (slash == std::string_view::npos) return it->get();
        at = it->get();
        path.remove_prefix(slash + 1);
    }
}

int SceneObject::GetSiblingIndex() const {
    if (destroyed_) return -1;
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    const int from = GetSiblingIndex();
    if (from < 0) return;
    auto& siblings = Siblings();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const auto begin = siblings.begin();
    // Rotating moves one entry and shifts those between by one place. In A B C D, moving D from 3
    // to 1 gives A D B C; the next line moves A from 0 to 2 as B C A D.
    if (to < from) std::rotate(begin + to, begin + from, begin + from + 1);
    if (to > from) std::rotate(begin + from, begin + from + 1, begin + to + 1);
    if (to != from) ++treeChanges_;
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

namespace {
int CheckedLayer(int layer) {
    if (layer < 0 || layer >= SceneObject::kLayerCount) {
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0 to 31");
    }
    return layer;
}
}  // namespace

void SceneObject::SetLayer(int layer) {
    layer_ = CheckedLayer(layer);
}

void SceneObject::SetLayerRecursively(int layer, int ignoreLayer) {
    // Checked before the walk, so a bad layer throws before any object has changed.
    CheckedLayer(layer);
    Descend(false, [layer, ignoreLayer](SceneObject& o) {
        if (o.layer_ != ignoreLayer) o.layer_ = layer;
        return false;
    });
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    // The component is freed on return here, without having had a hook.
    if (destroyed_) return;
    // Awake or OnEnable may destroy this object; the extra owner keeps it until the function ends.
    const auto keep = shared_from_this();
    Component* raw = component.get();
    raw->object_ = this;
    // Listed before Refresh, so the component's first hooks already find it on its object.
    components_.push_back(std::move(component));
    ++treeChanges_;
    raw->Refresh();
}

void SceneObject::RemoveComponent(Component* component) {
    auto find = [this, component] {
        return std::find_if(components_.begin(), components_.end(),
                            [component](const auto& c) { return c.get() == component; });
    };
    if (destroyed_ || find() == components_.end()) return;
    // Sent while object_ is still set, so that OnDisable and OnDestroy can reach the object.
    component->SendEndHooks();
    // The hooks may have changed the list.
    const auto it = find();
    if (it == components_.end()) return;
    component->object_ = nullptr;
    // Kept rather than freed, so a component can remove itself from within one of its own methods.
    // FreeRemovedComponents frees it later.
    removed_.push_back(std::move(*it));
    components_.erase(it);
    ++treeChanges_;
}

void SceneObject::FreeRemovedComponents() {
    // A destructor may remove further components: free until none is left.
    while (!removed_.empty()) {
        // Moved out first, so destructors can add to removed_ while the old batch is being freed.
        std::vector<std::unique_ptr<Component>> freed = std::move(removed_);
        removed_.clear();
    }
}

void SceneObject::DestroyTree() {
    // Marked before any hook: a hook that calls Destroy on this object returns at once, and
    // Refresh sends it nothing more.
    destroyed_ = true;
    ++treeChanges_;
    // A parent's end hooks go out before its children's.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->SendEndHooks();
    const auto children = children_;
    for (const auto& child : children) {
        if (!child->destroyed_) child->DestroyTree();
        // A child someone still holds must not point at a parent that may be freed first.
        child->parent_ = nullptr;
        child->transform_->PlacementChanged();
    }
}

void SceneObject::Destroy(SceneObject* object) {
    if (object == nullptr || object->destroyed_) return;
    // The erase below may drop the list's owning pointer while the object is still in use.
    const auto keep = object->shared_from_this();
    object->DestroyTree();
    // Siblings() goes by parent_, so the parent is cleared only after the erase. A hook may have
    // changed the list, hence the search by value, which accepts finding nothing.
    auto& siblings = object->Siblings();
    std::erase_if(siblings, [object](const auto& o) { return o.get() == object; });
    ++treeChanges_;
    object->parent_ = nullptr;
    object->transform_->PlacementChanged();
    // During a hold the object stays allocated, so pointers to it remain usable until the last
    // release.
    if (holds_ > 0) held_.push_back(keep);
}

void SceneObject::HoldDestroyed() {
    ++holds_;
}

void SceneObject::ReleaseDestroyed() {
    // Holds nest: after two holds the first release only lowers the count, and the second frees. A
    // release without a hold does nothing.
    if (holds_ > 0 && --holds_ == 0) {
        // Freeing may destroy further objects (a destructor's own cleanup): until none is left.
        while (!held_.empty()) {
            std::vector<std::shared_ptr<SceneObject>> freed = std::move(held_);
            held_.clear();
        }
    }
}

namespace {
// The weak pointer lets the object go during the wait; if it is gone by then, nothing happens.
Routine DestroyLater(std::weak_ptr<SceneObject> object, double delaySeconds) {
    co_await WaitSeconds(delaySeconds);
    if (auto o = object.lock()) SceneObject::Destroy(o.get());
}
}  // namespace

void SceneObject::Destroy(SceneObject* object, double delaySeconds) {
    if (object == nullptr || object->destroyed_) return;
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // Persistent: the wait goes on while the object is inactive or moved to another scene.
    RoutineHost::Persistent().Start(DestroyLater(object->Handle(), delaySeconds)).Detach();
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    if (object == nullptr) return;
    while (object->parent_ != nullptr) object = object->parent_;
    // Set on the root, so the whole tree is kept, not just the object passed in.
    object->scene_ = kKeptScene;
}

void SceneObject::UnloadSceneObjects() {
    // Destroy erases from roots_, so the loop needs a copy. Roots created by hooks meanwhile are
    // not in it and stay.
    const std::vector<std::shared_ptr<SceneObject>> roots = roots_;
    for (const auto& root : roots) {
        if (root->scene_ != kKeptScene) Destroy(root.get());
    }
}

template <class F>
std::vector<SceneObject*> SceneObject::Select(F match, bool firstOnly) {
    std::vector<SceneObject*> out;
    for (const auto& root : roots_) {
        const bool done = root->Descend(false, [&](SceneObject& o) {
            if (match(o)) out.push_back(&o);
            // Returning true ends the walk of this root, and `done` then skips the remaining
            // roots.
            return firstOnly && !out.empty();
        });
        if (done) break;
    }
    return out;
}

SceneObject* SceneObject::Find(std::string_view name) {
    const auto found = Select([name](const SceneObject& o) { return o.name_ == name; }, true);
    return found.empty() ? nullptr : found.front();
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    const std::vector<SceneObject*>& found = TaggedObjects(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    // Returns a copy, because the kept list may be rebuilt or dropped by a later lookup.
    return TaggedObjects(tag);
}

const std::vector<SceneObject*>& SceneObject::TaggedObjects(std::string_view tag) {
    struct Answer {
        std::string tag;
        uint64_t tree;
        std::vector<SceneObject*> found;
    };
    // A few tags are asked every frame (the main camera's): their last answers.
    static thread_local std::vector<Answer> answers;  // kept: the last answers, keyed by the tree's count
    for (Answer& answer : answers) {
        if (answer.tag != tag) continue;
        // An equal count means the kept list still holds; otherwise the walk is done again and its
        // result stored in the same place.
        if (answer.tree != treeChanges_) {
            answer.found = Select([tag](const SceneObject& o) { return o.tag_ == tag; }, false);
            answer.tree = treeChanges_;
        }
        return answer.found;
    }
    // At 8 tags the one added first goes, however recently it was asked for.
    if (answers.size() >= 8) answers.erase(answers.begin());
    // An empty result is kept too, so asking again for a tag nobody has costs no walk until the
    // count changes.
    answers.push_back({std::string(tag), treeChanges_,
                       Select([tag](const SceneObject& o) { return o.tag_ == tag; }, false)});
    return answers.back().found;
}

void SceneObject::ResetForTests() {
    const std::vector<std::shared_ptr<SceneObject>> roots = roots_;
    // Destroyed one by one so that end hooks are sent; the clear below drops roots those hooks may
    // have added.
    for (const auto& root : roots) Destroy(root.get());
    roots_.clear();
    FreeRemovedComponents();
    sceneForNewRoots_ = 0;
}

}  // namespace tez::platform
