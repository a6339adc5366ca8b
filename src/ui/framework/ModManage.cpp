/*
 * Keeps an ordered list of windows by id and, for each window id, an ordered list of its elements
 * by name. SetMod and SetObjByID add entries, and RemoveMod drops a window and empties its element
 * list. Look-ups go through the lists in registration order and give out a raw pointer only if the
 * object still exists and is not destroyed. The lists own no objects, so callers should use such a
 * pointer at once and not store it. GetObjByNameSlow is apart from this: it walks the scene tree
 * and needs no registration.
 */
#include "ui/framework/ModManage.h"

#include <algorithm>
#include <functional>

#include "core/Logger.h"
#include "core/MathUtils.h"
#include "ui/framework/TezModBase.h"

namespace tez {

using platform::SceneObject;

namespace {

// Destruction is checked besides the lock because an object marked as destroyed may still have
// owners. The lock ends on return, so the pointer is valid only while another owner keeps the
// object.
SceneObject* Alive(const std::weak_ptr<SceneObject>& handle) {
    const std::shared_ptr<SceneObject> o = handle.lock();
    return o && !o->IsDestroyed() ? o.get() : nullptr;
}

// Without a bar, find gives npos and substr keeps the whole name: "Item|5" gives "Item", "Item"
// stays "Item". The result is a view into the argument, which must outlive it.
std::string_view BeforeBar(std::string_view name) {
    return name.substr(0, name.find('|'));
}

}  // namespace

void ModManage::SetMod(const std::string& modId, SceneObject* mod) {
    // A null mod is registered too, with an empty handle: ModIds lists the id, while the look-ups
    // read it as absent.
    std::weak_ptr<SceneObject> handle = mod != nullptr ? mod->Handle() : std::weak_ptr<SceneObject>();
    // Ids are unique by construction; a repeat replaces the entry in its place.
    for (auto& entry : modList_) {
        if (entry.first == modId) {
            entry.second = std::move(handle);
            return;
        }
    }
    modList_.emplace_back(modId, std::move(handle));
}

void ModManage::RemoveMod(const std::string& modId) {
    const auto it =
        std::find_if(modList_.begin(), modList_.end(), [&](const auto& e) { return e.first == modId; });
    // An unknown id is only logged; the clearing below still runs for it.
    if (it == modList_.end()) {
        Logger::Error("modList has no modId: " + modId);
    } else {
        modList_.erase(it);
    }
    // The map stays as an empty entry.
    ClearObjList(modId);
}

SceneObject* ModManage::GetModByID(const std::string& modId) {
    for (const auto& entry : modList_) {
        if (entry.first != modId) continue;
        SceneObject* o = Alive(entry.second);
        return o != nullptr && !isCachedMod(*o) ? o : nullptr;
    }
    return nullptr;
}

SceneObject* ModManage::GetModByName(const std::string& modName) {
    for (const auto& entry : modList_) {
        // A substring test whose first hit is final. With "ShopBuy1" registered before "Shop1",
        // the name "Shop" picks "ShopBuy1", and if that window is gone the answer is null, not
        // "Shop1".
        if (entry.first.find(modName) == std::string::npos) continue;
        SceneObject* o = Alive(entry.second);
        return o != nullptr && !isCachedMod(*o) ? o : nullptr;
    }
    return nullptr;
}

TezModBase* ModManage::GetModBaseByName(const std::string& modName) {
    SceneObject* o = GetModByName(modName);
    return o != nullptr ? o->GetComponent<TezModBase>() : nullptr;
}

// Unlike GetModByID this also returns a cached window. A registered window whose object is gone
// gives null without a log line.
TezModBase* ModManage::GetTezModBase(const std::string& modId, const std::string& objName) {
    for (const auto& entry : modList_) {
        if (entry.first != modId) continue;
        SceneObject* o = Alive(entry.second);
        return o != nullptr ? o->GetComponent<TezModBase>() : nullptr;
    }
    Logger::Info("没有找到对应的模块：" + modId + " , " + objName);
    return nullptr;
}

void ModManage::SetDisableMouseEventVal(const std::string& modId, const std::string& objName, int delta) {
    if (TezModBase* mod = GetTezModBase(modId, objName)) mod->SetDisableMouseEventVal(delta);
}

void ModManage::SetDisableClose(const std::string& modId, const std::string& objName, int delta) {
    if (TezModBase* mod = GetTezModBase(modId, objName)) mod->SetDisableClose(delta);
}

std::vector<std::string> ModManage::ModIds() {
    std::vector<std::string> ids;
    ids.reserve(modList_.size());
    for (const auto& entry : modList_) ids.push_back(entry.first);
    return ids;
}

// The index operator inserts an empty list for an unknown id. The element look-ups use find
// instead, so that asking for an element does not create entries.
ModManage::ObjList& ModManage::GetObjListByID(const std::string& modId) {
    return modObjList_[modId];
}

void ModManage::SetObjByID(const std::string& modId, const std::string& objName, SceneObject* obj) {
    if (modId.empty() || objName.empty() || objName.find(' ') != std::string::npos) return;
    ObjList& list = GetObjListByID(modId);
    // A name stays taken even when its object is gone. RemoveObjByID or clearing the window's list
    // frees it for a new object.
    for (const auto& entry : list)
        if (entry.first == objName) return;
    list.emplace_back(objName, obj != nullptr ? obj->Handle() : std::weak_ptr<SceneObject>());
}

void ModManage::RemoveObjByID(const std::string& modId, const std::string& objName) {
    if (modId.empty() || objName.empty()) return;
    const auto map = modObjList_.find(modId);
    if (map == modObjList_.end()) return;
    std::erase_if(map->second, [&](const auto& entry) { return entry.first == objName; });
}

// Shared search of the element look-ups. A matching name whose object is gone, or inactive when
// needActive is set, is passed over and the search goes on, unlike in GetModByName.
template <class Match>
SceneObject* ModManage::FirstObj(const std::string& modId, bool needActive, Match match) {
    const auto map = modObjList_.find(modId);
    if (map == modObjList_.end()) return nullptr;
    for (const auto& entry : map->second) {
        if (!match(entry.first)) continue;
        SceneObject* o = Alive(entry.second);
        if (o == nullptr || (needActive && !o->ActiveInHierarchy())) continue;
        return o;
    }
    return nullptr;
}

SceneObject* ModManage::GetObjByID(const std::string& modId, const std::string& objName) {
    return FirstObj(modId, false, [&](const std::string& name) { return name == objName; });
}

SceneObject* ModManage::GetObjByID_FuzzyMatching(const std::string& modId, const std::string& objName,
                                                 bool needActive) {
    // Only the start of the name has to agree: "Item|5" looks for "Item" and accepts "Item|2" or
    // "ItemBox", whichever was registered first.
    const std::string_view head = BeforeBar(objName);
    return FirstObj(modId, needActive, [&](const std::string& name) { return name.starts_with(head); });
}

SceneObject* ModManage::GetObjByID_FuzzyMatchingPlus(const std::string& modId, const std::string& pattern,
                                                     bool needActive) {
    return FirstObj(modId, needActive,
                    [&](const std::string& name) { return MathUtils::MatchingString(pattern, name); });
}

SceneObject* ModManage::GetObjByNameSlow(const std::string& objName, const SceneObject* root,
                                         int fuzzyMatching, bool needActive) {
    if (root == nullptr) return nullptr;
    // A std::function, as the lambda has to call itself for each level of the tree.
    std::function<SceneObject*(const SceneObject&)> walk = [&](const SceneObject& parent) -> SceneObject* {
        for (const auto& child : parent.Children()) {
            // A destroyed child is left out together with everything below it.
            if (child->IsDestroyed()) continue;
            // An unnamed or inactive child cannot be the result itself, but its children are still
            // searched.
            const bool skip = child->Name().empty() || (needActive && !child->ActiveInHierarchy());
            // A child is tested before its descendants, and those before its next sibling. The
            // root itself is never tested.
            if (!skip && MathUtils::CaseString(objName, child->Name(), fuzzyMatching)) return child.get();
            if (SceneObject* found = walk(*child)) return found;
        }
        return nullptr;
    };
    return walk(*root);
}

void ModManage::ResetForTests() {
    isCachedMod.ResetForTests();
    modList_.clear();
    modObjList_.clear();
}

}  // namespace tez
