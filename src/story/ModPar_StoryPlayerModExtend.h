// The base record of every story window: the paragraph the story player put in `extParJs`, its
// decision callback, and the readings all story windows share (mask object, dialogue video,
// automatic jump, click lock, reward and cost objects). Every JSON value it hands out is a copy
// for the caller; without a paragraph the readings fall back to the record's own fields. Main
// thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar_ExtandJsonObj.h"

namespace tez {

class ModPar_StoryPlayerModExtend : public ModPar_ExtandJsonObj {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr std::string_view K_backObj = "backObj";
    static constexpr std::string_view K_videoObj = "videoObj";
    static constexpr std::string_view K_videoObj_playEndJump = "playEndJump";
    static constexpr std::string_view K_autoJumpObj = "autoJumpObj";
    static constexpr std::string_view K_autoJumpObj_delayJump = "delayJump";

    // The mask when the paragraph gives none.
    int maskBackStyle = 0;
    std::string maskBackImageUrl;
    // Seconds of click lock after the start; 0 or less takes the paragraph's.
    float modLockingDelay = 0;

    float GetModLockingDelay() const;
    // The paragraph's normalPar.backObj, else {"style", "imageUrl"} of the fields; "style" 0 when
    // missing; its video address in its landscape form.
    JsonData GetMaskBackJsonClone() const;
    // On a screen wider than tall, the address with "_h.mp4" for ".mp4" when that video ships.
    static std::string GetVideoUrl_H(const std::string& url);
    // normalPar.videoObj, else {"url": normalPar.videoUrl}, else none.
    JsonData GetVideoJsonClone() const;
    JsonData GetAutoJumpObjJsonClone() const;
    // The reward array of the paragraph's cost object, or none.
    static JsonData GetRwdObjShowCloneFromExtraJs(const JsonData& paragraph);
    // By the object's "style": 0 a reward id, 1 a mission's rewards, 3 a recharge package, other
    // values the literal "rwdDataArr"; none for no object.
    static JsonData GetRwdDataArrCloneFromObj(const JsonData& rwdObj, const JsonData& paragraph);

    // The paragraph's "normalPar", or none.
    JsonData NormalPar() const;

    template <class Table>
    static void BindJsonFields(Table& t) {
        BindBaseFields<ModPar_StoryPlayerModExtend>(t);
    }
    // The fields of this record and its base, for the record class Self (a record's table names
    // its own class's members).
    template <class Self, class Table>
    static void BindBaseFields(Table& t) {
        t.Field("extParJs", static_cast<JsonData Self::*>(&ModPar_ExtandJsonObj::extParJs))
            .Field("maskBackStyle", static_cast<int Self::*>(&ModPar_StoryPlayerModExtend::maskBackStyle))
            .Field("maskBackImageUrl",
                   static_cast<std::string Self::*>(&ModPar_StoryPlayerModExtend::maskBackImageUrl))
            .Field("modLockingDelay",
                   static_cast<float Self::*>(&ModPar_StoryPlayerModExtend::modLockingDelay));
    }
};

}  // namespace tez
