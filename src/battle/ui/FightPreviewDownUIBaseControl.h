// The base of the fight preview's three bottom panels: the window's title and condition line,
// shared by the panels. Each refresh gathers the condition texts anew (the title's and the stage
// rule's) and shows them, two or more taking turns every WAIT_SEC seconds until the panel's
// events are torn down. The text cache is static: one panel is active at a time. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class ModPar_FightPreviewMod;
class PreRichText;

class FightPreviewDownUIBaseControl : public TezCtrlExtend {
  public:
    using JsonData = TezJson::JsonData;
    static constexpr const char* kDoubleCostText = "攻打其他玩家消耗<color=#29b533><b>双倍</b>体力";

    std::shared_ptr<ModPar_FightPreviewMod> curPar;
    PreRichText* PreText_Name = nullptr;
    // May be absent.
    PreRichText* PreText_DownText = nullptr;
    platform::RoutineHandle corRfDownText;
    static inline ProgramState<std::array<std::string, 10>> cacheTexts{
        "FightPreviewDownUIBaseControl.cacheTexts"};
    static inline ProgramState<int> cacheTextLen{"FightPreviewDownUIBaseControl.cacheTextLen", 0};
    static inline ProgramState<float> WAIT_SEC{"FightPreviewDownUIBaseControl.WAIT_SEC", 5.0f};
    int pIndex = 0;

    // Takes the open preview's record and refreshes.
    void SetPreviewExtendUI();
    void ClearUICtrl() override;
    void RefreshUi() override;
    // This panel's keys of the extra JSON; none.
    virtual JsonData GetOtherjs() { return JsonData(nullptr); }

    void RefreshTitle();
    void RefreshConditionTextList();
    // Adds a condition text while the cache has room.
    static void AddCacheText(const std::string& text);
    // The text now shown ("" when none).
    std::string ShownConditionText() const;

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override {}
    void DisEvtFunc() override;
    // The window's elements: the preview window's object, found above the panel.
    platform::SceneObject* WindowObject() const;

  private:
    static platform::Routine RfDownTextIE(std::weak_ptr<platform::SceneObject> life,
                                          FightPreviewDownUIBaseControl* self);
    void ShowDownText(const std::string& text);
    std::string shownText_;
};

}  // namespace tez
