// One line of text in a tip box under an anchor rectangle on the top canvas. The tip is taken
// from the component pool on the first Show and kept (taken again only if it was destroyed).
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace tez {

class PreText;

class TextTips {
  public:
    static inline ProgramState<std::string> prefabPath{"TextTips.prefabPath",
                                                       "Prefab/Main/PopupMsgBox/PropNameTips.prefab"};

    static void Show(const std::string& text, platform::RectTransform& anchor);
    static void Hide();

    static platform::SceneObject* tips() { return tips_.lock().get(); }

  private:
    static inline ProgramState<std::weak_ptr<platform::SceneObject>> tips_{"TextTips.tips_"};
    static inline ProgramState<platform::RectTransform*> rectTran{"TextTips.rectTran", nullptr};
    static inline ProgramState<PreText*> textCtrl{"TextTips.textCtrl", nullptr};
};

}  // namespace tez
