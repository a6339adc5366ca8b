// The tutorial recorder: while it is on, the click router hands it every event of the player,
// and it appends one step record per event (not for the tutorial's own mask). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "story/base/WizardType.h"

namespace tez::platform {
class SceneObject;
}

namespace tez {

class TezModBase;

class WizardRecordClass {
  public:
    // The tutorial's own mask object, whose events are never steps.
    static constexpr const char* kMaskObjName = "MaskCanvas";

    static inline bool isRecord = false;
    // The recorded steps, in order.
    static inline std::vector<TezJson::JsonData> records;

    static void StartRecord();
    static void StopRecord() { isRecord = false; }
    // {"type", "clickModName", "topModName", "objName", "tabIndex"}; the top window is the one
    // before the handler ran (the current one when null).
    static void RecordEvent(WizardType type, const std::string& windowName, TezModBase* topMod,
                            const std::string& objName, platform::SceneObject* controlObject, int tabIndex);
    static void ResetForTests();
};

}  // namespace tez
