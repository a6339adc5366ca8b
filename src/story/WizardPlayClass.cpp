/*
 * Turns guide scripts into a list of steps and runs that list frame by frame. PlayWizard picks a
 * source, ReadScript parses it, the run before is stopped, and a routine then calls WizardLoop
 * once a frame until StopWizard ends it. Guides known by id are first expanded from the config
 * table into script text, with nested guides written in place. The single-object helpers write a
 * script of one step and take the same road. The step list, the indexes and the mission fields are
 * shared state, so the order of stopping, setting and starting in PlayWizard matters.
 */
#include "story/WizardPlayClass.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/ApplicationEvent.h"
#include "battle/ui/WarChessMod.h"
#include "config/GameCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "missions/ModOpen.h"
#include "platform/frame/Engine.h"
#include "platform/native/Clipboard.h"
#include "platform/scene/SceneObject.h"
#include "story/WizardRecordClass.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;

// Expects the play key, an id that is skipped, a bar, and JSON steps parted by stepSeparator. On
// failure steps is left untouched. A script with nothing after the bar is valid and gives an empty
// list.
bool WizardPlayClass::ReadScript(std::string_view script, std::vector<WizardInfo>& steps) {
    if (script.size() <= wizardPlayKeyStr.size() || !script.starts_with(wizardPlayKeyStr)) return false;
    std::string_view rest = script.substr(wizardPlayKeyStr.size());
    const size_t bar = rest.find('|');
    if (bar == std::string_view::npos) return false;
    rest = rest.substr(bar + 1);
    // Filled apart from the result, so one bad step rejects the script as a whole and never leaves
    // half a list.
    std::vector<WizardInfo> read;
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
            // Thrown inside the try so that valid JSON of the wrong kind fails the same way as
            // broken JSON.
            if (step.IsNull() || !step.IsObject()) throw std::runtime_error("not an object");
            read.push_back(WizardInfo::FromJson(step));
        } catch (const std::exception& e) {
            Logger::Error("WizardPlayClass: unreadable guide step {0}: {1}", text, e.what());
            return false;
        }
    }
    steps = std::move(read);
    return true;
}

// For an unknown id only the key, the id and the bar remain, which ReadScript accepts as a guide
// with no steps.
std::string WizardPlayClass::GetWizardStr(const std::string& id) {
    return std::string(wizardPlayKeyStr) + id + "|" + DecodeWizardIDToWizardStr(id, "", "", 0, "");
}

// Writes a guide as step texts, each followed by stepSeparator, and calls itself for nested
// guides. An unknown, empty or looping guide adds nothing, and the guide around it goes on with
// its next entry.
std::string WizardPlayClass::DecodeWizardIDToWizardStr(const std::string& id, const std::string& caseArea,
                                                       const std::string& caseMissId, int tabIndex,
                                                       const std::string& tag) {
    const JsonData table = GameCFG::GetConfig("wizardInfo");
    const JsonData entries =
        !table.IsNull() && table.IsObject() && table.ContainsKey(id) ? table[id] : JsonData();
    if (entries.IsNull() || !entries.IsArray()) {
        Logger::Error("没有找到引导ID：" + id + "  请检查！");
        return "";
    }
    // decoding_ holds the chain of guides now being expanded, not those already finished, so one
    // guide may be nested twice in a row. If X holds A, A holds B and B holds A, the second A is
    // refused and logged as "A > B > A".
    if (std::find(decoding_.begin(), decoding_.end(), id) != decoding_.end()) {
        // A guide that nests itself would be expanded without end.
        std::string loop;
        for (auto it = std::find(decoding_.begin(), decoding_.end(), id); it != decoding_.end(); ++it)
            loop += *it + " > ";
        Logger::Error("WizardPlayClass: the guide {0} nests itself ({1}); skipped", id, loop + id);
        return "";
    }
    const int n = entries.Count();
    if (n < 1) return "";
    std::string out;
    // A guide with a condition is led by a skip step that carries it.
    if (!caseArea.empty() || !caseMissId.empty()) {
        WizardInfo skip;
        skip.wizardType = WizardType::WizardSkip;
        // Counted from the number of entries: for 5 entries, -1 and 0 both give 5, and -2 gives 3.
        skip.tabIndex = tabIndex == -1 ? n : n + tabIndex;
        skip.caseArea = caseArea;
        skip.caseMissId = caseMissId;
        skip.tag = tag;
        skip.isThrough = 1;
        skip.waitTime = 2;
        skip.canfaultTolerant = 1;
        JsonData js = skip.ToJson();
        // An empty string makes FromJson keep the default, so these read back as 0, 1 and 0.
        for (const char* unused : {"sizeNoLimit", "sizeScale", "hideTime"}) js.SetString(unused, "");
        out += TezJson::JsonMapper::ToJson(js) + std::string(stepSeparator);
    }
    decoding_.push_back(id);
    for (const JsonData& entry : entries.Elements()) {
        const bool nested = !entry.IsNull() && entry.IsObject() && entry.ContainsKey("wizardType") &&
                            WizardInfo::FromJson(entry).wizardType == WizardType::WizardID;
        if (!nested) {
            // Passed on as it stands in the table, without going through WizardInfo; its content
            // is checked when ReadScript reads it.
            out += TezJson::JsonMapper::ToJson(entry) + std::string(stepSeparator);
            continue;
        }
        const WizardInfo inner = WizardInfo::FromJson(entry);
        // In a nesting entry topModName holds the inner guide's id, and compArea and compMissId
        // become the condition of the inner guide's skip step.
        out += DecodeWizardIDToWizardStr(inner.topModName, inner.compArea, inner.compMissId, inner.tabIndex,
                                         inner.tag);
    }
    // Taken off only after the entries are done, so that the loop test above sees the guides
    // around the current one.
    decoding_.pop_back();
    return out;
}

void WizardPlayClass::PlayWizard(const std::string& _wizardId, const std::string& _wizardInfo,
                                 const std::string& _missionArea, const std::string& _missionId,
                                 int _missStpIndex) {
    // Leaves before any event or change, so a recording is not disturbed and a guide already
    // running is not stopped.
    if (WizardRecordClass::isRecord) return;
    Notice::DispatchEvent(EVENT_WIZARD_PLAY_START);
    std::string script;
    // The first source that is not empty wins: id, given script, copy buffer, then the clipboard
    // if allowed. The buffer is emptied as it is taken, so its script is used once. With no source
    // the current list is played again.
    if (!_wizardId.empty())
        script = GetWizardStr(_wizardId);
    else if (!_wizardInfo.empty())
        script = _wizardInfo;
    else if (!systemCopyBuffer.empty())
        script = std::exchange(systemCopyBuffer.Get(), std::string());
    else if (clipboardIsScriptSource)
        script = platform::Clipboard::GetText();
    if (!script.empty()) {
        std::vector<WizardInfo> steps;
        if (ReadScript(script, steps)) {
            wizardInfos = std::move(steps);
            WizardInfo::wizardInfosRead = true;
        } else {
            Logger::Error("WizardPlayClass: not a playable guide script");
        }
    }
    // Has to run before the mission fields change: it reports the ended guide's mission as done
    // from those fields and would otherwise report the new one.
    StopWizard(false);
    missionArea = _missionArea;
    missionId = _missionId;
    missionStpIndex = _missStpIndex;
    // Tested after the stop, so a call without a list still ends the guide that was running.
    if (!WizardInfo::wizardInfosRead) return;
    SetIsWizarding(true);
    wizardIndex = 0;
    wizardIndex_nowShow = -1;
    isShowWizard = false;
    startWaitTime = 0;
    nearRunFunIndex_before = -1;
    caseScrollViewIndex = -1;
    // The routine waits one frame before its first WizardLoop, so the first step is not handled
    // inside this call.
    taskId = UIClass::StartRoutine(StepRoutine());
}

// Without a text wizardId the id stays empty, and the other overload goes on to its remaining
// sources. The index -1 means that no story paragraph is told of the end.
void WizardPlayClass::PlayWizard(const JsonData& _wizardCfg) {
    std::string id;
    if (!_wizardCfg.IsNull() && _wizardCfg.IsObject() && _wizardCfg.ContainsKey("wizardId") &&
        _wizardCfg["wizardId"].IsString())
        id = _wizardCfg["wizardId"].ToText();
    PlayWizard(id, "", "", "", -1);
}

void WizardPlayClass::PlayCopiedScript(std::string script) {
    // Handed over through the buffer, which PlayWizard empties again when it takes the script.
    systemCopyBuffer = std::move(script);
    PlayWizard("", "", "", "", -1);
}

// Has no end of its own; StopWizard ends it through taskId.
platform::Routine WizardPlayClass::StepRoutine() {
    co_await platform::NextFrame();
    for (;;) {
        WizardLoop();
        co_await platform::NextFrame();
    }
}

void WizardPlayClass::StopWizard(bool showInfo) {
    // Makes a second stop do nothing, so the completion event below goes out once for each run.
    if (!isWizarding && !taskId.IsRunning()) return;
    SetIsWizarding(false);
    if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->HideWizardGrid();
    taskId.Stop();
    nearCheckMissId.clear();
    // All three are needed; guides started without a mission or with index -1 end without this
    // event. The flag and the routine are already off here, so a listener sees the guide as
    // stopped.
    if (!missionArea.empty() && !missionId.empty() && missionStpIndex != -1) {
        // Every end counts as done: the waiting story paragraph takes its win branch.
        JsonData done = JsonData::NewObject();
        done.SetInt("success", 1);
        done.SetString("area", missionArea);
        done.SetString("missId", missionId);
        done.SetInt("stpIndex", missionStpIndex);
        Notice::DispatchEvent(EVENT_STORY_INDEX_PAR_WIZARD_PLAY_COMPLETE, done);
    }
    ClearWizardShow();
    // Tells the player which finish term of the story's mission fails; the answer is not used.
    if (showInfo && !missionId.empty())
        (void)ModOpen::CanMissionCompleteRep(missionArea, missionId, nullptr, true, true);
}

// PlayWizard and StopWizard both switch the flag through here, so CaseBackButton is called at each
// of these turns, after the flag has its new value.
void WizardPlayClass::SetIsWizarding(bool on) {
    isWizarding = on;
    ApplicationEvent::CaseBackButton("", {});
}

// Handles the new step at once instead of waiting for the routine's next frame. The index is not
// compared with the list's length here.
void WizardPlayClass::GotoNextStep() {
    ++wizardIndex;
    WizardLoop();
}

// ---- single-object guides

void WizardPlayClass::WizardSingleObject(const std::string& _objName, const std::string& _topModName,
                                         const std::string& _clickModName, const std::string& _controlList,
                                         int _sizeNoLimit, float _sizeScale, const std::string& _tipText,
                                         int _fuzzyMatching, float _waitTime) {
    WizardInfo step;
    step.wizardType = WizardType::ObjClick;
    step.sizeNoLimit = _sizeNoLimit;
    step.topModName = _topModName;
    step.clickModName = _clickModName;
    step.isThrough = 1;
    std::string_view rest = _controlList;
    // "a,b" gives two names and "a,,b" keeps the empty one in the middle, while a comma at the end
    // adds nothing. An empty text leaves the list empty.
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        step.controlList.emplace_back(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    step.objName = _objName;
    step.tabIndex = -1;
    step.fuzzyMatching = _fuzzyMatching;
    step.waitTime = _waitTime;
    step.canSkip = 0;
    step.canfaultTolerant = 1;
    step.tipText = _tipText;
    step.sizeScale = _sizeScale;
    // The step travels as text and is read back by ReadScript, so none of the given strings may
    // contain stepSeparator, which would cut the step in two.
    const std::string script = std::string(wizardPlayKeyStr) + "|" +
                               TezJson::JsonMapper::ToJson(step.ToJson()) + std::string(stepSeparator);
    PlayWizard("", script, "", "", -1);
}

void WizardPlayClass::WizardSingleObject(const std::string& _objName, const std::string& _topModName,
                                         const std::string& _clickModName, int _sizeNoLimit,
                                         int _fuzzyMatching, float _waitTime) {
    WizardSingleObject(_objName, _topModName, _clickModName, "", _sizeNoLimit, 1, "", _fuzzyMatching,
                       _waitTime);
}

// Uses the same window name for the top and the clicked one.
void WizardPlayClass::WizardSingleObject(const std::string& _objName, const std::string& _topModName,
                                         int _sizeNoLimit, int _fuzzyMatching, float _waitTime) {
    WizardSingleObject(_objName, _topModName, _topModName, "", _sizeNoLimit, 1, "", _fuzzyMatching,
                       _waitTime);
}

// No window name is given, so a detached routine waits for the top window and uses its name;
// StopWizard does not end that wait.
void WizardPlayClass::WizardSingleObject(const std::string& _objName, int _sizeNoLimit, int _fuzzyMatching) {
    UIClass::StartRoutine(WaitTopModIE(_objName, _sizeNoLimit, _fuzzyMatching)).Detach();
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
platform::Routine WizardPlayClass::WaitTopModIE(std::string objName, int sizeNoLimit, int fuzzyMatching) {
    // Looks at once and then in up to nine later frames, asking for the top window anew each time.
    // If none with a name turns up, it ends without starting a guide.
    for (int check = 0; check < 10; ++check) {
        if (check > 0) co_await platform::NextFrame();
        const TezModBase* top = UIClass::GetTopUIModBase();
        if (top != nullptr && !top->MODNAME.empty()) {
            // Copied, since starting the guide sends events during which the window might go away.
            const std::string name = top->MODNAME;
            WizardSingleObject(objName, name, name, "", sizeNoLimit, 1, "", fuzzyMatching, 0.2f);
            co_return;
        }
    }
}

// Null when nothing is shown, when the object is gone, or when it carries no TezUIBase.
TezUIBase* WizardPlayClass::nowShowTezUIBase() {
    const std::shared_ptr<platform::SceneObject> shown = nowShowObject.lock();
    return shown != nullptr ? shown->GetComponent<TezUIBase>() : nullptr;
}

}  // namespace tez
