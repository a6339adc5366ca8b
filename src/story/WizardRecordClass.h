// The tutorial recorder: while it is on, the click router hands it every press of the player,
// and it appends one step per press (not for the tutorial's own mask) to the guide's step list.
// Stopping puts the steps on the clipboard under the record key, to be rewritten by hand into
// a playable script. Main thread only.
#pragma once

#include <string>

#include "core/state/ProgramState.h"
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

    static inline ProgramState<bool> isRecord{"WizardRecordClass.isRecord", false};

    // A second start keeps the running recording.
    static void StartRecord();
    static void StopRecord();
    // The top window is the one before the handler ran (the current one when null).
    static void RecordEvent(WizardType type, const std::string& windowName, TezModBase* topMod,
                            const std::string& objName, platform::SceneObject* controlObject, int tabIndex);
};

}  // namespace tez
