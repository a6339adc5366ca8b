// Help tips on the top canvas: a tip template taken from the component pool and placed with its
// bottom centre at the anchor's bottom centre (or at a screen point), showing a help entry's
// text or a literal text. Templates by the last digit of the show type. Main thread only.
#pragma once

#include <array>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

class HelpTip {
  public:
    // By the last digit of the show type; 1 is the wide tip.
    static constexpr std::array<const char*, 2> HelpTipUIPath{"Prefab/Main/Help/Comp/HelpTipUI.prefab",
                                                              "Prefab/Main/Help/Comp/HelpTipUI_w.prefab"};

    // Shown as a tip on long press: show types 10 to 19.
    static bool IsShowTip(int showType) { return showType >= 10 && showType <= 19; }
    // The template of the entry's show type; "" for a last digit without a template.
    static std::string GetHelpTipPath(int showType);

    // None for an unknown id.
    static platform::SceneObject* ShowHelpTip(const std::string& id, const platform::SceneObject* anchor);
    static platform::SceneObject* ShowHelpTip(const std::string& id, platform::Vector2 screenPoint);
    static platform::SceneObject* ShowHelpTipByStr(const std::string& text,
                                                   const platform::SceneObject* anchor, int showType);
    // Template 0; the text is looked up as a help id first.
    static platform::SceneObject* SetHelpTipStr(const std::string& text, platform::Vector2 screenPoint);
    static platform::SceneObject* SetHelpTip(const std::string& id, platform::SceneObject* tip);
    static platform::SceneObject* SetHelpTipByStr(const std::string& text, platform::SceneObject* tip);

    // Gives a tip back to the pool with its template's values restored.
    static void DisHelpTip(platform::SceneObject* tip);

  private:
    // The template of the id's entry; "" without an entry or a template.
    static std::string TipPathOf(const std::string& id);
};

}  // namespace tez
