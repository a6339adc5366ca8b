/*
 * Collects steps in the shared list WizardInfo::wizardInfos between a start, which empties it, and
 * a stop, which writes it out as one JSON array. RecordEvent appends without looking at isRecord,
 * so the caller has to test that flag. StopRecord leaves the list filled.
 */
#include "story/WizardRecordClass.h"

#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "platform/native/Clipboard.h"
#include "story/WizardInfo.h"

namespace tez {

void WizardRecordClass::StartRecord() {
    if (isRecord) {
        Logger::Error("已经在引导中啦，不要反复开启引导。");
        return;
    }
    Logger::Info("引导记录开始");
    isRecord = true;
    WizardInfo::wizardInfos.clear();
}

void WizardRecordClass::StopRecord() {
    // Without a running recording the clipboard keeps its content.
    if (!isRecord) return;
    Logger::Info("引导记录停止");
    isRecord = false;
    std::string text = std::string(WizardInfo::wizardRecordKeyStr) + "[";
    // No steps give "[]"; with several, each begins on its own line after a comma.
    for (size_t i = 0; i < WizardInfo::wizardInfos.size(); ++i)
        text += (i == 0 ? "" : ",\n") + TezJson::JsonMapper::ToJson(WizardInfo::wizardInfos[i].ToJson());
    platform::Clipboard::SetText(text + "]");
}

void WizardRecordClass::RecordEvent(WizardType type, const std::string& windowName, TezModBase* topMod,
                                    const std::string& objName, platform::SceneObject* controlObject,
                                    int tabIndex) {
    if (objName == kMaskObjName) return;
    // The 2 becomes the step's wait time, which the log line below repeats as fixed text, so both
    // must change together.
    const WizardInfo step =
        WizardInfo::CreatWizardInfo(type, windowName, topMod, objName, controlObject, tabIndex, 2, 0);
    WizardInfo::wizardInfos.push_back(step);
    std::string controls;
    for (const std::string& name : step.controlList) controls += (controls.empty() ? "" : ",") + name;
    Logger::Info("{0}", std::string("记录引导信息 [ ") + WizardTypeName(type) + " ]\n" +
                            "  --  顶部模块: " + step.topModName + "\n  --  活动模块: " + windowName +
                            "\n  --  组件序列: " + controls + "\n  --  对象名称: " + objName +
                            "\n  --  模糊判定: " + std::to_string(step.fuzzyMatching) +
                            "\n  --  等待超时: " + "2");
}

}  // namespace tez
