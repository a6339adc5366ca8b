#include "story/WizardRecordClass.h"

#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;

void WizardRecordClass::StartRecord() {
    records.clear();
    isRecord = true;
}

void WizardRecordClass::RecordEvent(WizardType type, const std::string& windowName, TezModBase* topMod,
                                    const std::string& objName, platform::SceneObject* /*controlObject*/,
                                    int tabIndex) {
    if (objName == kMaskObjName) return;
    if (topMod == nullptr) topMod = UIClass::GetTopUIModBase();
    JsonData step = JsonData::NewObject();
    step.SetInt("type", static_cast<int>(type));
    step.SetJsonData("clickModName", windowName);
    step.SetJsonData("topModName", topMod != nullptr ? topMod->MODNAME : std::string());
    step.SetJsonData("objName", objName);
    step.SetInt("tabIndex", tabIndex);
    records.push_back(step);
    Logger::Info("RecordEvent: " + TezJson::JsonMapper::ToJson(step));
}

void WizardRecordClass::ResetForTests() {
    isRecord = false;
    records.clear();
}

}  // namespace tez
