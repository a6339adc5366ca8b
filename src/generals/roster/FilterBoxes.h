// The tick boxes of the filter windows: looked up by element name ("Quality|" followed by the
// index) once, kept in index order with a null slot for a box the template lacks.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/CheckboxBase.h"
#include "ui/framework/TezModBase.h"

namespace tez {

inline void FindFilterBoxes(const TezModBase& mod, const std::string& prefix, int count,
                            std::vector<CheckboxBase*>& boxes) {
    if (!boxes.empty()) return;
    for (int i = 0; i < count; ++i) {
        platform::SceneObject* o = mod.GetObjByName(prefix + std::to_string(i));
        boxes.push_back(o != nullptr ? o->GetComponent<CheckboxBase>() : nullptr);
    }
}

inline CheckboxBase* FindFilterBox(const TezModBase& mod, const std::string& name) {
    platform::SceneObject* o = mod.GetObjByName(name);
    return o != nullptr ? o->GetComponent<CheckboxBase>() : nullptr;
}

inline void ShowFilterBox(CheckboxBase* box, bool ticked) {
    if (box != nullptr) box->SetValue(ticked);
}

// 1 ticked, 0 not; -1 for a missing box, which is not written.
inline int FilterBoxValue(const CheckboxBase* box) {
    return box == nullptr ? -1 : box->Value ? 1 : 0;
}

}  // namespace tez
