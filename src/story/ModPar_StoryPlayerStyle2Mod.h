// The record of the style-2 dialogue window: the speaker, the line and the video of the
// paragraph, each falling back to the record's own field, and the window's click callbacks.
#pragma once

#include <functional>
#include <string>

#include "story/ModPar_StoryPlayerModExtend.h"

namespace tez {

class TezModBase;

class ModPar_StoryPlayerStyle2Mod : public ModPar_StoryPlayerModExtend {
  public:
    using ClickFunc =
        std::function<bool(TezModBase* window, const std::string& objName, const std::string& par)>;

    std::string name;
    std::string msg;
    std::string genID;
    std::string skeletonUrl;
    // 0: a tap on the mask closes the window when no callback decides.
    int btnStyle = 0;
    ClickFunc clickCustomBtnFunc;
    ClickFunc clickCustomBtnFuncUniqueLicense;

    void Dispose() override;
    // The paragraph's "Msg" when present (even empty), else msg.
    std::string GetMsg() const;
    // The paragraph's "sIcon" when not empty, else genID; "myIconID" is the player's icon when
    // autoSorted.
    std::string GetGenID(bool autoSorted) const;
    std::string GetName() const;
    // The video to show, or none.
    JsonData GetVideoClone() const;
    int GetBtnStyle() const;
    static void CallClickFunc(TezModBase* modBase, const std::function<void()>& callFunc, bool closeSelf);

    template <class Table>
    static void BindJsonFields(Table& t) {
        BindBaseFields<ModPar_StoryPlayerStyle2Mod>(t);
        t.Field("name", &ModPar_StoryPlayerStyle2Mod::name)
            .Field("msg", &ModPar_StoryPlayerStyle2Mod::msg)
            .Field("genID", &ModPar_StoryPlayerStyle2Mod::genID)
            .Field("skeletonUrl", &ModPar_StoryPlayerStyle2Mod::skeletonUrl)
            .Field("btnStyle", &ModPar_StoryPlayerStyle2Mod::btnStyle);
    }
};

}  // namespace tez
