// The world map's wrapper of a scene object on a map or on the battle board. So far its
// battle-board form: a general's click rectangle on the battle window's click canvas, which
// carries the general's unit tip, follows the general's object on screen, and remembers the
// general's model for its release. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "battle/board/WarGenCon.h"
#include "core/ServiceHook.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

class GenData;

class ItemObjDicInfo {
  public:
    // The board root, set by the battle window; the board's current scale (pan and zoom).
    static inline std::weak_ptr<platform::SceneObject> mapRootTr;
    static inline platform::Vector3 scale{1, 1, 1};

    // The wrapped object (the general's board object), the click rectangle, its unit tip, and the
    // general's model (WarGenCon).
    std::weak_ptr<platform::SceneObject> itemObj;
    std::weak_ptr<platform::SceneObject> clickRectUIBase;
    std::weak_ptr<platform::SceneObject> tipObj;
    LiveComponent<WarGenCon> warGenCon;
    bool isCity = false;
    // The rectangle's template: its pool (the rectangle itself carries the general's name).
    std::string rectPath;

    // The stand-in click canvas: a kept root of the wrapper's own.
    static platform::SceneObject* OwnClickCanvas();
    // The battle window's click canvas (WarChessMod.cityClickCanvasTr). Default: no battle
    // window; a kept root "ClickCanvas" of the wrapper's own stands in.
    static inline ServiceHook<platform::SceneObject*()> clickCanvas{"ItemObjDicInfo.clickCanvas",
                                                                    [] { return OwnClickCanvas(); }};

    // A pooled click rectangle from rectPath under the click canvas, named objName, taking no
    // pointer events, with the board tip inside; itemObj the general's object.
    void InitFightTeamTip(const std::string& rectPath, const std::string& objName, platform::SceneObject* obj,
                          GenData& genData);
    // Refills the unit tip (WarChessFtTeamTipControl.SetFtTeamTip).
    void RefFightTeamTip(const GenData& genData, bool afterAct);
    // Places the rectangle over the model's shadow with the troop type's height scale.
    void RefWarChessClickRect(int adapt);
    // The rectangle at the screen point of targetPos, as tall as scale.y x 10 world units there.
    void RefClickRect(platform::Vector3 targetPos, float wScale, float hScale, float parentMoveY);
    // Destroys the tip and the wrapped object; the rectangle goes back to its pool.
    void DisObj();

    static void ResetForTests();

  private:
    static inline std::weak_ptr<platform::SceneObject> ownCanvas_;
};

}  // namespace tez
