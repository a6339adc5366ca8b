// What the general icon and heads do to one element found by name: each step skips an element
// the template lacks, so a widget draws what it can.
#pragma once

#include <string>

#include "config/tables/GenCFG.h"
#include "platform/scene/SceneObject.h"
#include "roledata/URLManager.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/TextDispatch.h"

namespace tez::gen_icon {

inline void Show(platform::SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

inline void PutText(platform::SceneObject* obj, const std::string& text) {
    if (obj != nullptr) TextDispatch::SetTextOnTarget(obj, text);
}

inline void PutIndex(platform::SceneObject* obj, int index) {
    if (auto* group = obj != nullptr ? obj->GetComponent<ImageGroupBase>() : nullptr)
        group->SetImageIndex(index, false, true);
}

inline void PutImage(platform::SceneObject* obj, const std::string& name) {
    if (auto* image = obj != nullptr ? obj->GetComponent<ImageBase>() : nullptr) image->SetImageName(name);
}

// Frame index, head back and portrait of a general.
inline void ShowFace(platform::SceneObject* quality, platform::SceneObject* back, platform::SceneObject* icon,
                     const std::string& id) {
    PutIndex(quality, GenCFG::GetQlt(id));
    PutImage(back, GenCFG::GetGenBackKeyIDAtlasPath(id, 0));
    PutImage(icon, URLManager::GetGenIconURL(GenCFG::GetGenIconID(id)));
}

}  // namespace tez::gen_icon
