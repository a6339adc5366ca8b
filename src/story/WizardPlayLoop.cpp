// The guide's step loop, its click filter and what they run for a step.
#include <charconv>
#include <exception>
#include <optional>
#include <utility>

#include "battle/board/MapLogic.h"
#include "battle/ui/WarChessMod.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "missions/AreaMissions.h"
#include "missions/MissionFun.h"
#include "net/requests/ReqAny.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "story/WizardPlayClass.h"
#include "story/base/WizardStepFuns.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TabListBase.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Accepts a value only when the whole text is a number. "-3" gives -3, while an empty text, "+3",
// " 3" and a number too big for an int give nothing.
std::optional<int> IntOf(std::string_view text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops without an error at the first character that is no digit, so "3x" would
    // pass as 3 if end were not compared with the end of the text.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// The cell written after the "|" of a grid step's name, as x "," y.
std::optional<GridCell> CellOf(std::string_view objName) {
    // "GridClick|3,5" gives {3, 5}. The split is at the first comma and y takes all that follows,
    // so "GridClick|3,5,1" gives no cell, since IntOf refuses "5,1".
    const size_t bar = objName.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view cell = objName.substr(bar + 1);
    const size_t comma = cell.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int> x = IntOf(cell.substr(0, comma)), y = IntOf(cell.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return GridCell{*x, *y};
}

// Returns the raw text after the bar for the log, so a cell that CellOf cannot read still appears
// there as written.
std::string CellText(std::string_view objName) {
    const size_t bar = objName.find('|');
    return bar == std::string_view::npos ? std::string() : std::string(objName.substr(bar + 1));
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
    return out;
}

bool ModMatches(const WizardInfo& step, const TezModBase& mod) {
    return MathUtils::MatchingString(step.topModName, mod.MODNAME);
}

// The name a control goes by: its element's.
std::string ControlName(const TezControlBase& control) {
    // The objName of a TezUIBase on the object wins over the scene object's own name. A control
    // without an object gets an empty name.
    const platform::SceneObject* o = control.Object();
    if (o == nullptr) return {};
    const TezUIBase* ui = o->GetComponent<TezUIBase>();
    return ui != nullptr ? ui->objName : o->Name();
}

}  // namespace

// Compares the lists pairwise, in order. Callers pass the list found on screen as a and the step's
// list as b, so the two are not interchangeable.
bool WizardPlayClass::CompControlList(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                      int mode) {
    // A target inside a single control also matches a step that names no controls. The reverse
    // fails: an empty a against one name in b is a difference in size.
    if (a.size() == 1 && b.empty()) return true;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!MathUtils::CaseString(b[i], a[i], mode)) return false;
    return true;
}

// Walks the list from the given index down to 0, one nesting level for each entry, so the last
// entry is the outermost control. For {"item", "list"} and index 1 it finds the controls called
// "list", then searches each of them for "item". Only matches of entry 0 are added to out, which
// is not cleared first.
void WizardPlayClass::GetTezControlBaseByControlList(platform::SceneObject* object,
                                                     const std::vector<std::string>& list, int index,
                                                     int mode, bool needActive,
                                                     std::vector<TezControlBase*>& out) {
    if (object == nullptr || index < 0 || index >= static_cast<int>(list.size())) return;
    for (TezControlBase* control : object->GetComponentsInChildren<TezControlBase>(true)) {
        platform::SceneObject* o = control->Object();
        // The object being searched does not count as its own child; otherwise one control could
        // fill two levels of a list that repeats a name.
        if (o == nullptr || o == object) continue;
        if (!MathUtils::CaseString(list[index], ControlName(*control), mode)) continue;
        // An inactive control is dropped before the recursion, so with needActive set nothing
        // below it is searched by way of it.
        if (needActive && !o->ActiveInHierarchy()) continue;
        if (index > 0)
            GetTezControlBaseByControlList(o, list, index - 1, mode, needActive, out);
        else
            out.push_back(control);
    }
}

// Compares a press with step j. 0 is a match, -1 is none, and -2 means that window, name, tab and
// controls agree but the kind of action differs. adj corrects the index that CanGoOn moves to
// after a match, and is 0 except for the confirm button.
int WizardPlayClass::CaseObject(int j, const WizardInfo& press, int& adj) {
    adj = 0;
    if (j < 0 || j >= static_cast<int>(wizardInfos.size())) return -1;
    const WizardInfo& s = wizardInfos[j];
    // The board's confirm button for the guided cell goes through and keeps the grid step.
    if (press.wizardType == WizardType::ObjClick && press.objName.starts_with("tipBtn|") &&
        s.objName.starts_with("GridClick|") && !MapLogic::movePreviewCor.IsRunning()) {
        // With adj at -1, CanGoOn computes j + 1 - 1 and stays on step j. The press is an
        // ObjClick, so CanGoOn's cell comparison for grid clicks does not apply to it, which is
        // why the cell is compared here.
        const std::optional<GridCell> cell = CellOf(s.objName);
        if (cell && *cell == GridCell{MapLogic::okTipButXY.x, MapLogic::okTipButXY.y}) {
            adj = -1;
            return 0;
        }
    }
    // The window fits if the step names the pressed one or the main module. A step with isThrough
    // set is taken in whatever window the press happened.
    if (!MathUtils::MatchingString(s.topModName, press.topModName) &&
        !MathUtils::MatchingString(s.topModName, WizardInfo::mainModuleName) && s.isThrough == 0)
        return -1;
    // Grid steps compare names in mode 1 whatever their fuzzyMatching says. Whether the exact cell
    // was hit is settled later, in CanGoOn.
    const int nameMode = s.wizardType == WizardType::GridClick ? 1 : s.fuzzyMatching;
    if (MathUtils::CaseString(s.clickModName, press.clickModName, s.fuzzyMatching) &&
        MathUtils::CaseString(s.objName, press.objName, nameMode) && s.tabIndex == press.tabIndex &&
        CompControlList(press.controlList, s.controlList, s.fuzzyMatching))
        return s.wizardType == press.wizardType ? 0 : -2;
    return -1;
}

// Decides whether a click may go through; false holds it back. The press is compared with the
// current step and the skippable ones after it, and a match moves the guide on and runs what the
// step asks for. Without a current step each click passes.
bool WizardPlayClass::CanGoOn(WizardType type, const std::string& windowName, const std::string& objName,
                              platform::SceneObject* controlObject, int tabIndex, int x, int y) {
    const int count = static_cast<int>(wizardInfos.size());
    if (wizardIndex < 0 || wizardIndex >= count) return true;
    const WizardInfo& current = wizardInfos[wizardIndex];
    const bool strict = current.canfaultTolerant == 0;
    // A strict step takes clicks only while it is the step on show, and never on the mask itself.
    // Between two steps this refuses clicks until SearchStep has shown the new target.
    if (strict && (wizardIndex != wizardIndex_nowShow || objName == WizardInfo::maskCanvas)) return false;
    // The range ends at the first step that cannot be skipped. At index 3 with canSkip 1, 1, 0 for
    // steps 3 to 5, a press may match any of the three. If no such step is left, only the current
    // one is tried, and the times come from the last step of the list.
    int last = -1;
    for (int j = wizardIndex; j < count && last < 0; ++j)
        if (wizardInfos[j].canSkip == 0) last = j;
    const WizardInfo& timing = last >= 0 ? wizardInfos[last] : wizardInfos.back();
    if (last < 0) last = wizardIndex;
    const WizardInfo press = WizardInfo::CreatWizardInfo(type, windowName, nullptr, objName, controlObject,
                                                         tabIndex, timing.waitTime, timing.hideTime);
    int result = -1;
    bool kindMismatch = false;
    for (int j = wizardIndex; j <= last; ++j) {
        int adj = 0;
        result = CaseObject(j, press, adj);
        // result keeps only the outcome of the last step tried, so a -2 from an earlier one is
        // remembered separately.
        if (result == -2) kindMismatch = true;
        if (result != 0) continue;
        // A copy: a step function may start another guide and replace the list.
        const WizardInfo step = wizardInfos[j];
        if (type == WizardType::GridClick) {
            const std::optional<GridCell> cell = CellOf(step.objName);
            // This check comes before any state changes, so a click on the wrong cell leaves the
            // guide on the same step.
            if (!cell || cell->x != x || cell->y != y) {
                Logger::Warning("点的格子不对，需要的是：" + CellText(step.objName) + "，实际点了：" +
                                std::to_string(x) + "," + std::to_string(y));
                return false;
            }
        }
        // The index moves before the step's functions run. Set afterwards, it would overwrite the
        // index of a guide that such a function had just started.
        wizardIndex = j + 1 + adj;
        if (!step.sendStatistics.empty()) ReqAny::ReqAnyClientAction(step.sendStatistics, false);
        if (!step.compArea.empty() && !step.compMissId.empty()) {
            const std::optional<std::string> area = MissionCFGInfo::GetAreaFromK(step.compArea);
            std::vector<std::string> extra;
            // runParJsonStr has two uses: without a runFun it lists further mission ids, with one
            // it is the parameter of that function.
            if (!step.runParJsonStr.empty() && step.runFun.empty()) {
                try {
                    const JsonData ids = TezJson::JsonMapper::ToObject(step.runParJsonStr);
                    if (!ids.IsNull() && ids.IsArray())
                        for (const JsonData& id : ids.Elements())
                            if (!id.IsNull()) extra.push_back(id.ToText());
                } catch (const std::exception& e) {
                    Logger::Warning("WizardPlayClass: the extra mission ids {0} are no JSON list: {1}",
                                    step.runParJsonStr, e.what());
                }
            }
            // An unreadable id list costs only the extra ids; the request for compMissId still
            // goes out. An area that cannot be resolved drops the request.
            if (area) AreaMissions::TryReqCompleteIfNotComplete(*area, step.compMissId, extra);
        }
        TezModBase* top = UIClass::GetTopUIModBase();
        RunFun(step, top, "ByRun");
        // The top window is fetched again because the first call may have opened or closed one.
        // runFun holds a single trigger, so at most one of the two calls runs something. Only the
        // SkipRun result counts: "nullFun|SkipRun" moves the guide on but holds the click back.
        const bool skipRan = RunFun(step, UIClass::GetTopUIModBase(), "SkipRun");
        ClearWizardShow();
        return !skipRan;
    }
    const double now = platform::Engine::RealtimeSinceStartup();
    // On a tolerant step, a click that fits nothing ends the guide and goes through once the wait
    // is longer than waitTime. A startWaitTime of 0 means that the clock has not started, so such
    // a click is refused.
    if (!strict && result != -2 && startWaitTime > 0 && now - startWaitTime > press.waitTime) {
        Logger::Warning("容错模式，随便点吧，Tag: " + current.tag + "，objName: " + objName +
                        "，已经等待: " + std::to_string(now - startWaitTime));
        StopWizard(false);
        return true;
    }
    Logger::Warning("不让点这个" + objName + "----" + windowName + "----" + WizardTypeName(type) +
                    ", 应该点：" + current.objName + " | " + WizardTypeName(current.wizardType));
    // The player is pointed back to the target only if the press missed it. The right control used
    // in another way is refused without this.
    if (strict && !kindMismatch) {
        FocusWizardPoint();
        StartMaskAni();
    }
    return false;
}

// runFun reads "name|trigger", and the function runs only when the trigger equals runKey. A text
// without a bar has an empty trigger, which fits the call SearchStep makes when it first shows a
// target. The result is true only if a function ran or the name is nullFun.
bool WizardPlayClass::RunFun(const WizardInfo& info, TezModBase* mod, const std::string& runKey) {
    if (info.runFun.empty()) return false;
    const size_t bar = info.runFun.find('|');
    const std::string name = info.runFun.substr(0, bar);
    const std::string trigger = bar == std::string::npos ? std::string() : info.runFun.substr(bar + 1);
    if (trigger != runKey) return false;
    if (name == "nullFun") return true;
    // A dot splits class from method: "Guide.Next" is Next of class Guide. The search starts at
    // position 1, so a leading dot does not count as a separator.
    const size_t dot = name.size() > 1 ? name.find('.', 1) : std::string::npos;
    const std::string className = dot != std::string::npos ? name.substr(0, dot) : std::string();
    const std::string method = dot != std::string::npos ? name.substr(dot + 1) : name;
    const std::string owner = dot != std::string::npos ? className : info.clickModName;
    JsonData par(nullptr);
    if (!info.runParJsonStr.empty()) {
        try {
            par = TezJson::JsonMapper::ToObject(info.runParJsonStr);
        } catch (const std::exception& e) {
            Logger::Warning("WizardPlayClass: the parameter of {0} is no JSON: {1}", method, e.what());
            return false;
        }
        // An object parameter also receives the guide's current mission and step. Lists and single
        // values are passed as written.
        if (!par.IsNull() && par.IsObject()) {
            par.SetString("area", missionArea);
            par.SetString("missId", missionId);
            par.SetInt("stpIndex", missionStpIndex);
        }
    }
    // The text decides which table is searched, not the parsed value: "null" still looks for a
    // function that takes JSON.
    const bool plain = info.runParJsonStr.empty();
    // A class function needs no window. A method without a class is looked up on mod, and a null
    // mod ends in the warning below.
    if (dot != std::string::npos) {
        if (plain) {
            if (const auto* f = WizardStepFuns::FindStaticPlain(className, method)) {
                (*f)();
                return true;
            }
        } else if (const auto* f = WizardStepFuns::FindStaticWithJson(className, method)) {
            (*f)(par);
            return true;
        }
    } else if (mod != nullptr) {
        if (plain) {
            if (const auto* f = WizardStepFuns::FindPlain(*mod, method)) {
                (*f)(*mod);
                return true;
            }
        } else if (const auto* f = WizardStepFuns::FindWithJson(*mod, method)) {
            (*f)(*mod, par);
            return true;
        }
    }
    Logger::Warning("引导在模块[" + owner + "]中无法找到方法：" + method);
    return false;
}

// Evaluates "id" or "id|term", where a leading "!" negates either part. With no area key or no
// condition there is nothing to check and the step counts as met.
bool WizardPlayClass::CheckMiss(const std::string& checkAreaK, const std::string& checkMissId) {
    if (checkAreaK.empty() || checkMissId.empty()) return true;
    const std::string area = MissionCFGInfo::GetAreaFromK(checkAreaK).value_or(std::string());
    auto unNegated = [](std::string_view text, bool& negated) {
        negated = text.starts_with('!');
        return std::string(negated ? text.substr(1) : text);
    };
    const size_t bar = checkMissId.find('|');
    bool idNegated = false;
    const std::string id = unNegated(std::string_view(checkMissId).substr(0, bar), idNegated);
    // != acts as a conditional "not": "!12" holds when mission 12 cannot be finished.
    if (bar == std::string::npos) return MissionFun::CanMissFinish(area, id, 0, true) != idNegated;
    bool termNegated = false;
    const std::string term = unNegated(std::string_view(checkMissId).substr(bar + 1), termNegated);
    // Two negations cancel out. "!12|a" holds when the term is false, while "!12|!a" holds when it
    // is true, just like "12|a".
    return MissionFun::GetMissTermKeyResult(area, id, term, 0) != (idNegated != termNegated);
}

// Compares the jump of a skip step with the tag its author wrote down, as in "12,#,shop". It only
// logs, so a mismatch changes nothing in the list.
void WizardPlayClass::CheckJumpTabIndex(const std::vector<WizardInfo>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const WizardInfo& s = list[i];
        if (s.wizardType != WizardType::WizardSkip || s.tabIndex == -1 || s.caseMissId.empty()) continue;
        std::vector<std::string> parts;
        std::string_view rest = s.caseMissId;
        // Empty parts are kept, so "12,,shop" still has three parts and reaches the error about
        // the missing "#".
        for (;;) {
            const size_t comma = rest.find(',');
            parts.emplace_back(rest.substr(0, comma));
            if (comma == std::string_view::npos) break;
            rest = rest.substr(comma + 1);
        }
        if (parts.size() != 3) continue;
        if (parts[1] != "#") {
            Logger::Error("引导compMissId填写有误，请检查：" + s.caseMissId);
            continue;
        }
        // The same sum as in WizardLoop: step 4 with tabIndex 2 leads to step 7. A negative
        // tabIndex wraps as unsigned and wraps back in the sum, so -3 at step 5 gives 3. A result
        // below zero becomes huge and is reported as out of range.
        const size_t target = i + static_cast<size_t>(s.tabIndex) + 1;
        const std::string tag = target < list.size() ? list[target].tag : std::string("索引越界");
        const bool same = tag == parts[2];
        const std::string line = "引导第" + std::to_string(i) + "步，需要跳转到tag[" + parts[2] +
                                 "]，实际跳转tag[" + tag + "]：" + (same ? "True" : "False");
        if (same)
            Logger::Warning(line);
        else
            Logger::Error(line);
    }
}

// ---- the step loop

bool WizardPlayClass::StillShown(const WizardInfo& step, platform::SceneObject* shown) {
    // For a tab step the shown object is the tab, not the list that the step names. The name is
    // therefore compared with the list above it, and the tab by its place among its siblings,
    // counted from 0.
    if (step.tabIndex >= 0) {
        platform::SceneObject* parent = shown->Parent();
        const TabListBase* tabs =
            parent != nullptr ? parent->GetComponentInParent<TabListBase>(true) : nullptr;
        return tabs != nullptr && tabs->objName == step.objName && shown->GetSiblingIndex() == step.tabIndex;
    }
    TezUIBase* ui = shown->GetComponent<TezUIBase>();
    if (ui != nullptr && MathUtils::CaseString(step.objName, ui->objName, step.fuzzyMatching)) {
        platform::SceneObject* control = ui->ControlGameObject();
        // An object that is itself the control gets an empty list, so it fits only a step that
        // names no controls.
        const std::vector<std::string> list = control != nullptr && control != shown
                                                  ? WizardInfo::GetControlList(control)
                                                  : std::vector<std::string>();
        return CompControlList(list, step.controlList, step.fuzzyMatching);
    }
    // An object whose name does not fit is still accepted for a grid step; for other steps it
    // means that the target must be searched again.
    return step.wizardType == WizardType::GridClick;
}

// noControl tells two failures apart: true means that the enclosing controls were not found, while
// null with false means that they hold no such object, or that the direct lookup found none.
platform::SceneObject* WizardPlayClass::FindTarget(const WizardInfo& step, TezModBase& mod, bool& noControl) {
    noControl = false;
    // A list whose only entry is the step's own name means that the target is the control itself,
    // so it is looked up directly in the module.
    const bool direct =
        step.controlList.empty() || (step.controlList.size() == 1 && step.controlList[0] == step.objName);
    if (direct) {
        if (step.fuzzyMatching != 0)
            return mod.GetObjByName_FuzzyMatching(step.objName, step.fuzzyMatching, true);
        if (step.wizardType == WizardType::GridClick)
            return mod.GetObjByName_FuzzyMatching(step.objName, 1, true);
        return mod.GetObjByName(step.objName);
    }
    std::vector<TezControlBase*> controls;
    // The search starts at the last entry, the outermost control, and takes active controls only.
    GetTezControlBaseByControlList(mod.Object(), step.controlList,
                                   static_cast<int>(step.controlList.size()) - 1, step.fuzzyMatching, true,
                                   controls);
    if (controls.empty()) {
        noControl = true;
        return nullptr;
    }
    // Several controls can carry the same names, such as rows of a list. The first one that holds
    // the object wins.
    for (TezControlBase* control : controls)
        if (platform::SceneObject* o =
                control->GetObjByName_FuzzyMatching(step.objName, step.fuzzyMatching, true))
            return o;
    return nullptr;
}

void WizardPlayClass::ScrollTo(TezModBase& win, const WizardInfo& step, platform::SceneObject* target) {
    platform::SceneObject* holder = win.GetObjByName(step.scrollView);
    ScrollViewControl* scroll = holder != nullptr ? holder->GetComponent<ScrollViewControl>() : nullptr;
    if (scroll == nullptr) return;
    // Without a target the scroll view gets the names instead and does the lookup itself.
    if (target != nullptr)
        scroll->ScrollToObj(target);
    else
        scroll->ScrollToObj(step.objName, step.fuzzyMatching, step.controlList);
}

// Makes one pass over the guide. Steps that do not apply are passed over within the pass, until
// one is refreshed or handed to SearchStep, or the guide ends. Each continue comes after a move
// forward, so the loop comes to an end.
void WizardPlayClass::WizardLoop() {
    for (;;) {
        const int count = static_cast<int>(wizardInfos.size());
        if (wizardIndex < 0 || wizardIndex >= count) {
            Logger::Warning("引导index越界，可以结束引导了：" + std::to_string(wizardIndex) + "/" +
                            std::to_string(count));
            StopWizard(false);
            return;
        }
        TezModBase* win = UIClass::GetTopUIModBase();
        if (win == nullptr) return;
        // A copy: a step function may replace the list.
        const WizardInfo step = wizardInfos[wizardIndex];
        const int index = wizardIndex;
        const bool grid = step.wizardType == WizardType::GridClick;
        // The tip bubble belongs to the guide's screens; the board takes no clicks now.
        if (grid && WarChessMod::warChessMod != nullptr && !win->CanCLICK()) return;

        // Only the part before the first comma is the condition: "12,#,shop" checks "12". The rest
        // serves CheckJumpTabIndex.
        const std::string first = step.caseMissId.substr(0, step.caseMissId.find(','));
        bool negativeNotMet = false;
        // The memo joins condition and index, so a step that stays current over many passes is
        // checked once and not dropped later if the condition changes.
        if (!first.empty() && nearCheckMissId != first + std::to_string(index)) {
            nearCheckMissId = first + std::to_string(index);
            if (CheckMiss(step.caseArea, first)) {
                Logger::Warning("引导判定，该任务id满足：" + first);
            } else {
                Logger::Warning("引导判定，该任务id为不满足：" + first);
                // An unmet condition drops an ordinary step, or a skip step with tabIndex 0, and
                // the next one follows.
                if (step.wizardType != WizardType::WizardSkip || step.tabIndex == 0) {
                    ++wizardIndex;
                    continue;
                }
                if (step.tabIndex > 0) {
                    // Step 4 with tabIndex 2 goes to step 7, passing over 5 and 6. A target beyond
                    // the list is stored as it is, and the range check at the top of the loop then
                    // ends the guide.
                    const int target = index + step.tabIndex + 1;
                    const std::string tag =
                        target < count ? wizardInfos[target].tag : std::string("索引越界");
                    Logger::Warning("当前步骤" + std::to_string(index) + "，条件不满足，往后跳步骤" +
                                    std::to_string(step.tabIndex + 1) + "【" + tag + "】，条件：" +
                                    step.caseArea + "," + step.caseMissId);
                    wizardIndex = target;
                    continue;
                }
                // A negative jump never jumps: it goes on as an ordinary step now, and the memo
                // lets the next pass pass it.
                negativeNotMet = true;
            }
        }
        // A skip step is never shown. If its condition is met, was checked in an earlier pass or
        // is empty, the guide moves on by one.
        if (step.wizardType == WizardType::WizardSkip && !negativeNotMet) {
            Logger::Warning("当前步骤" + std::to_string(index) + "，条件满足，往后跳步骤" +
                            std::to_string(1) + "执行后续步骤，条件：" + step.caseArea + "," +
                            step.caseMissId);
            ++wizardIndex;
            continue;
        }
        // The index is stored before the call, so the function runs once per step, not on each
        // pass.
        if (nearRunFunIndex_before != index) {
            nearRunFunIndex_before = index;
            RunFun(step, win, "ByBefore");
            // The function may have ended the guide. If neither the flag nor the task is active,
            // the pass stops here and shows nothing.
            if (!isWizarding && !taskId.IsRunning()) return;
        }
        if (grid && WarChessMod::warChessMod != nullptr)
            WarChessMod::warChessMod->CorrectGridClickXY(step.objName);

        if (wizardIndex == wizardIndex_nowShow) {
            // nowShowObject does not keep the object alive, so the locked pointer holds it for
            // this block. If it is gone, still stays true, the window is checked and the search
            // below starts again.
            std::shared_ptr<platform::SceneObject> shown = nowShowObject.lock();
            bool still = true;
            if (shown != nullptr && nowShowWizardInfo != nullptr) still = StillShown(step, shown.get());
            if (still) {
                // Another window is on top. Setting the shown index one back makes the step count
                // as not shown: strict clicks are refused, and the next pass goes to SearchStep,
                // which turns isWizarding on again.
                if (!ModMatches(step, *win)) {
                    ClearWizardShow();
                    wizardIndex_nowShow = index - 1;
                    SetIsWizarding(false);
                    return;
                }
                if (shown != nullptr && shown->ActiveInHierarchy()) {
                    WizardShow(shown.get(), step, false);
                    if (!step.scrollView.empty()) ScrollTo(*win, step, shown.get());
                    return;
                }
            }
        }
        SearchStep(*win, step, index);
        return;
    }
}

// Looks for the target of a step that is not on show and shows it once it is active. Until then
// each pass tries again, bounded by the clock in startWaitTime.
void WizardPlayClass::SearchStep(TezModBase& win, const WizardInfo& step, int index) {
    if (!isWizarding) SetIsWizarding(true);
    ClearWizardShow();
    const double now = platform::Engine::RealtimeSinceStartup();
    // 0 means that the clock is not running. Started at 100 with a waitTime of 10, it stops the
    // guide on the first pass after 110.
    if (startWaitTime == 0) {
        startWaitTime = now;
    } else if (now - startWaitTime > step.waitTime) {
        Logger::Info("<color=#FFFF00>超时，停止引导步骤[{0}]：{1}</color>", index,
                     TezJson::JsonMapper::ToJson(step.ToJson()));
        StopWizard(true);
        return;
    }
    if (ModMatches(step, win)) {
        TezModBase* mod = &win;
        // The target may sit in another module than the window on top. If that module is not there
        // yet, the pass ends, but the clock already runs.
        if (step.clickModName != step.topModName) {
            mod = ModManage::GetModBaseByName(step.clickModName);
            if (mod == nullptr) return;
        }
        bool noControl = false;
        platform::SceneObject* target = FindTarget(step, *mod, noControl);
        // This return comes before the half-time check at the end, so while the controls are
        // missing even a skippable step waits for the full timeout.
        if (noControl) {
            Logger::Info("引导中无法拿到组件{0}, {1}, {2}", step.clickModName, step.objName,
                         Joined(step.controlList));
            return;
        }
        // The lookup found the tab list; the target is the tab inside it. Without a list on the
        // object there is no target.
        if (target != nullptr && step.tabIndex >= 0) {
            const TabListBase* tabs = target->GetComponent<TabListBase>();
            target = tabs != nullptr ? tabs->GetTabGameObject(step.tabIndex) : nullptr;
        }
        // Scrolls once per step, not on each pass. The index is stored only when the scroll view
        // exists, so a view that appears later is still scrolled.
        if (caseScrollViewIndex != index && !step.scrollView.empty()) {
            platform::SceneObject* holder = mod->GetObjByName(step.scrollView);
            if (holder != nullptr && holder->GetComponent<ScrollViewControl>() != nullptr) {
                caseScrollViewIndex = index;
                ScrollTo(*mod, step, target);
            }
        }
        if (target != nullptr && target->ActiveInHierarchy()) {
            onceOutside = true;
            WizardShow(target, step, true);
            // The empty key runs functions written without a trigger, once the target is visible.
            RunFun(step, mod, "");
            isShowWizard = true;
            // From here WizardLoop treats the step as shown and refreshes it, and CanGoOn accepts
            // clicks on it if it is strict.
            wizardIndex_nowShow = index;
            return;
        }
        // The target is not visible yet, so the memo is cleared and the next pass may scroll
        // again.
        caseScrollViewIndex = -1;
    }
    // A skippable step gives way after half its time; the clock runs on for the next one.
    if (step.canSkip == 1 && startWaitTime > 0 && now - startWaitTime > step.waitTime / 2) ++wizardIndex;
}

}  // namespace tez
