// Opens the detail of an item cell's object: the equipment window beside the tapped cell, the
// prop tip above it (centred on the top canvas without one), or a general's tip centred there.
// The record may be reused by the caller: it is emptied after each call. Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class RunObjDetailPm {
  public:
    // The tapped cell; not owned.
    platform::SceneObject* clickGo = nullptr;
    TezJson::JsonData extObj{nullptr};
    void Dispose() {
        clickGo = nullptr;
        extObj = TezJson::JsonData(nullptr);
    }
};

class RunObjDetail {
  public:
    // The general roster's tip of a general at the anchor object with the pivots (none: the top
    // canvas).
    static inline ServiceHook<void(platform::SceneObject* clickGo, const std::string& genID,
                                   float parentPivotX, float parentPivotY, float itemPivotX,
                                   float itemPivotY)>
        genDetailShowUI{"GenDetailUIControl.ShowUI",
                        [](platform::SceneObject*, const std::string&, float, float, float, float) {}};

    // pm may be null; equipment needs its tapped cell.
    static void TryRunObjDetail(int type, const std::string& id, RunObjDetailPm* pm,
                                const std::string& OpenerName);
};

}  // namespace tez
