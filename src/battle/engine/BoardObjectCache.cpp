/*
 * Reuses board objects through pools keyed by object name. GetUIComp_Buff takes an object from the
 * pool or instantiates one, and DisUIComp_Buff switches it off and files it again under its
 * current name. The pools hold weak handles, so they keep no object alive.
 */
#include "battle/engine/BoardObjectCache.h"

#include "core/Logger.h"

namespace tez {

using platform::SceneObject;

// Depth first, the object itself before its children; a child's whole subtree is searched before
// the next child.
BoardText* BoardText::Find(SceneObject& object) {
    if (auto* text = object.GetComponent<BoardText>()) return text;
    for (const auto& child : object.Children()) {
        if (auto* text = Find(*child)) return text;
    }
    return nullptr;
}

SceneObject* BoardObjectCache::GetUIComp_Buff(const std::string& _comName, SceneObject* _parent) {
    if (_parent == nullptr) {
        Logger::Error("GetUIComp_Buff送入_parent为空，_comName：{0}", _comName);
        return nullptr;
    }
    SceneObject* object = nullptr;
    auto& free = pool_[_comName];
    // Takes from the back and discards dead entries on the way: with a live A and then a destroyed
    // B, B is dropped and A is reused.
    while (!free.empty() && object == nullptr) {
        std::shared_ptr<SceneObject> candidate = free.back().lock();
        free.pop_back();
        if (candidate && !candidate->IsDestroyed()) {
            object = candidate.get();
            object->SetParent(_parent);
        }
    }
    if (object == nullptr) {
        object = instantiate(_comName, _parent);
        if (object == nullptr) {
            Logger::Error("{0} is null!", _comName);
            return nullptr;
        }
        // The name is the pool key on return, so an object renamed while in use would be filed
        // under another path.
        object->SetName(_comName);
    }
    // A pooled object comes back inactive and with the transform of its last use, so both paths
    // reset it here.
    object->SetActive(true);
    object->GetTransform().SetLocalPosition(platform::Vector3{0, 0, 0});
    object->GetTransform().SetLocalScale(platform::Vector3{1, 1, 1});
    return object;
}

void BoardObjectCache::DisUIComp_Buff(SceneObject* _obj) {
    if (_obj == nullptr) {
        Logger::Error("超级巨大无敌错误，谁返回了空对象给我！！！");
        return;
    }
    _obj->SetActive(false);
    pool_[_obj->Name()].push_back(_obj->Handle());
}

}  // namespace tez
