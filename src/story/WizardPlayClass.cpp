#include "story/WizardPlayClass.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"

namespace tez {

using TezJson::JsonData;

bool WizardPlayClass::ReadScript(std::string_view script, std::vector<JsonData>& steps) {
    if (script.size() <= wizardPlayKeyStr.size() || !script.starts_with(wizardPlayKeyStr)) return false;
    std::string_view rest = script.substr(wizardPlayKeyStr.size());
    const size_t bar = rest.find('|');
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    std::vector<JsonData> read;
    while (!rest.empty()) {
        const size_t end = rest.find(stepSeparator);
        const std::string_view piece = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + stepSeparator.size());
        if (piece.empty()) continue;
        // A line break inside a tip is read as the escape, so the step stays one JSON text.
        std::string text;
        for (char c : piece) {
            if (c == '\n')
                text += "\\n";
            else
                text += c;
        }
        try {
            JsonData step = TezJson::JsonMapper::ToObject(text);
            if (step.IsNull() || !step.IsObject()) throw std::runtime_error("not an object");
            read.push_back(std::move(step));
        } catch (const std::exception& e) {
            Logger::Error("WizardPlayClass: unreadable guide step {0}: {1}", text, e.what());
            return false;
        }
    }
    steps = std::move(read);
    return true;
}

void WizardPlayClass::PlayWizard(const std::string& _wizardId, const std::string& _wizardInfo,
                                 const std::string&, const std::string&, int) {
    if (!_wizardId.empty()) {
        // Guides from the guide table come with the tutorial screens.
        Logger::Warning("WizardPlayClass: guide {0} needs the guide table", _wizardId);
        return;
    }
    std::string script = _wizardInfo;
    if (script.empty()) script = std::exchange(systemCopyBuffer, std::string());
    if (script.empty()) return;
    if (!ReadScript(script, wizardInfos)) Logger::Error("WizardPlayClass: not a playable guide script");
}

void WizardPlayClass::PlayCopiedScript(std::string script) {
    systemCopyBuffer = std::move(script);
    PlayWizard("", "", "", "", -1);
}

void WizardPlayClass::ResetForTests() {
    systemCopyBuffer.clear();
    wizardInfos.clear();
    isWizarding = false;
    nowShowWizardInfo.reset();
    focusWizardPointCount = 0;
    maskAniState = 0;
    maskAniStartTime = 0;
    singleObjectGuides.clear();
}

void WizardPlayClass::StartMaskAni() {
    if (maskAniState != 0) return;
    maskAniState = 1;
    maskAniStartTime = platform::Engine::RealtimeSinceStartup() + 0.1;
}

bool WizardPlayClass::CanGoOn(WizardType /*type*/, const std::string& /*windowName*/, const std::string& /*objName*/,
                              platform::SceneObject* /*controlObject*/, int /*tabIndex*/, int /*x*/, int /*y*/) {
    return true;
}

}  // namespace tez
