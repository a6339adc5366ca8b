// One guide step as a plain record, read from and written to its JSON object through one list of
// fields, and the step list the guide plays and the recorder fills. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "story/base/WizardType.h"

namespace tez::platform {
class SceneObject;
}

namespace tez {

class TezModBase;

// The kind's name, as logs write it.
constexpr const char* WizardTypeName(WizardType type) {
    switch (type) {
        case WizardType::ObjClick:
            return "ObjClick";
        case WizardType::ObjDown:
            return "ObjDown";
        case WizardType::ObjUp:
            return "ObjUp";
        case WizardType::TabClick:
            return "TabClick";
        case WizardType::CheckBoxClick:
            return "CheckBoxClick";
        case WizardType::ObjLongPress:
            return "ObjLongPress";
        case WizardType::GridClick:
            return "GridClick";
        case WizardType::WizardID:
            return "WizardID";
        case WizardType::WizardSkip:
            return "WizardSkip";
    }
    return "Unknown";
}

class WizardInfo {
  public:
    WizardType wizardType = WizardType::ObjClick;
    std::string topModName;
    std::string clickModName;
    int isThrough = 0;
    std::vector<std::string> controlList;
    std::string objName;
    int tabIndex = 0;
    int fuzzyMatching = 0;
    float waitTime = 2;
    int canSkip = 0;
    int canfaultTolerant = 0;
    std::string tipText;
    std::string sendStatistics;
    std::string compArea;
    std::string compMissId;
    std::string runFun;
    std::string runParJsonStr;
    int sizeNoLimit = 0;
    float sizeScale = 1;
    std::string caseArea;
    std::string caseMissId;
    std::string scrollView;
    std::string tag;
    float hideTime = 0;

    // The current step list: replaced by each script read and by the recorder.
    static ProgramState<std::vector<WizardInfo>> wizardInfos;
    // False until a script was first read (the list counts as none till then).
    static inline ProgramState<bool> wizardInfosRead{"WizardInfo.wizardInfosRead", false};
    static constexpr std::string_view wizardPlayKeyStr = "tez@Wizard@Info@List@Play";
    static constexpr std::string_view wizardRecordKeyStr = "tez@Wizard@Info@List@Record";
    static constexpr std::string_view mainModuleName = "MainGameUIMod";
    static constexpr std::string_view maskCanvas = "MaskCanvas";

    // Keys that are no fields are ignored; a field that is missing, null, an empty string or of
    // another kind keeps its default.
    static WizardInfo FromJson(const TezJson::JsonData& step);
    // Every field, in declaration order.
    TezJson::JsonData ToJson() const;

    // A step describing one actual press; the top window is the current one when none is given.
    static WizardInfo CreatWizardInfo(WizardType type, const std::string& modName, TezModBase* topMod,
                                      const std::string& objName, platform::SceneObject* controlObj,
                                      int tabIndex, float waitTime, float hideTime);
    // From the object up: the non-empty element name of every object that carries a control,
    // innermost first, appended to `list`.
    static std::vector<std::string> GetControlList(platform::SceneObject* controlObj,
                                                   std::vector<std::string>* list = nullptr);
};

}  // namespace tez
