/*
 * Converts wizard steps between JSON and WizardInfo, and builds a step from a live window and
 * control. Reading and writing both walk one table that pairs a JSON key with a member pointer,
 * and the member's type picks the conversion. Reading is lenient: a key that is absent, null or of
 * an unusable kind leaves the member at its default. Writing puts out every field of the table. A
 * step built from the screen records the names of the controls around the element, found by
 * walking up its parents.
 */
#include "story/WizardInfo.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <variant>

#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;

// The functions below return steps by value and never touch this list; storing a step is left to
// the caller.
ProgramState<std::vector<WizardInfo>> WizardInfo::wizardInfos{"WizardInfo.wizardInfos"};

namespace {

using Member = std::variant<WizardType WizardInfo::*, int WizardInfo::*, float WizardInfo::*,
                            std::string WizardInfo::*, std::vector<std::string> WizardInfo::*>;

// A new member needs one entry in the table, and the array's size must grow with it: a size larger
// than the list leaves entries with a null name and a null member pointer. A member of a new type
// also needs an alternative in Member and a branch in both visits, or the code does not compile.
struct Field {
    const char* name;
    Member member;
};

// The one list every read and write goes through, in declaration order.
const std::array<Field, 24> kFields = {{
    {"wizardType", &WizardInfo::wizardType},
    {"topModName", &WizardInfo::topModName},
    {"clickModName", &WizardInfo::clickModName},
    {"isThrough", &WizardInfo::isThrough},
    {"controlList", &WizardInfo::controlList},
    {"objName", &WizardInfo::objName},
    {"tabIndex", &WizardInfo::tabIndex},
    {"fuzzyMatching", &WizardInfo::fuzzyMatching},
    {"waitTime", &WizardInfo::waitTime},
    {"canSkip", &WizardInfo::canSkip},
    {"canfaultTolerant", &WizardInfo::canfaultTolerant},
    {"tipText", &WizardInfo::tipText},
    {"sendStatistics", &WizardInfo::sendStatistics},
    {"compArea", &WizardInfo::compArea},
    {"compMissId", &WizardInfo::compMissId},
    {"runFun", &WizardInfo::runFun},
    {"runParJsonStr", &WizardInfo::runParJsonStr},
    {"sizeNoLimit", &WizardInfo::sizeNoLimit},
    {"sizeScale", &WizardInfo::sizeScale},
    {"caseArea", &WizardInfo::caseArea},
    {"caseMissId", &WizardInfo::caseMissId},
    {"scrollView", &WizardInfo::scrollView},
    {"tag", &WizardInfo::tag},
    {"hideTime", &WizardInfo::hideTime},
}};

// A number, a numeric text or a boolean; anything else (an empty text too) is no number.
bool NumberOf(const JsonData& v, double& out) {
    if (v.IsInt() || v.IsLong() || v.IsDouble()) {
        out = v.ToDouble();
        return true;
    }
    // Lets true and false fill the integer switches as 1 and 0.
    if (v.IsBoolean()) {
        out = v.ToBool() ? 1 : 0;
        return true;
    }
    if (!v.IsString()) return false;
    const std::string text = v.ToText();
    if (text.empty()) return false;
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "1.5" gives 1.5, while "12abc" stops at the a and is
    // refused. The output is written only on success.
    if (end == text.c_str() || *end != '\0') return false;
    out = d;
    return true;
}

// Casting a double outside the int range is undefined, so the value is limited first: 3e9 becomes
// 2147483647. Inside the range the fraction is cut towards zero, 2.9 to 2 and -2.9 to -2.
int ClampInt(double d) {
    // Only NaN differs from itself; it would pass both range checks below.
    if (!(d == d)) return 0;
    if (d > 2147483647.0) return 2147483647;
    if (d < -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(d);
}

// Joins several lambdas into one callable, so that std::visit picks the branch by the type of the
// member pointer.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Deduces the bases from the lambdas, whose types cannot be written out.
template <class... F>
Overload(F...) -> Overload<F...>;

}  // namespace

WizardInfo WizardInfo::FromJson(const JsonData& step) {
    WizardInfo info;
    // Anything but an object gives a step with all defaults.
    if (step.IsNull() || !step.IsObject()) return info;
    for (const Field& f : kFields) {
        if (!step.ContainsKey(f.name)) continue;
        const JsonData v = step[f.name];
        if (v.IsNull()) continue;
        double d = 0;
        std::visit(Overload{
                       [&](WizardType WizardInfo::*m) {
                           // The number is not checked against the declared enumerators, so a
                           // caller may meet a type it does not know.
                           if (NumberOf(v, d)) info.*m = static_cast<WizardType>(ClampInt(d));
                       },
                       [&](int WizardInfo::*m) {
                           if (NumberOf(v, d)) info.*m = ClampInt(d);
                       },
                       [&](float WizardInfo::*m) {
                           if (NumberOf(v, d)) info.*m = static_cast<float>(d);
                       },
                       [&](std::string WizardInfo::*m) {
                           // Numbers and booleans are accepted here and stored as their text.
                           if (!v.IsObject() && !v.IsArray()) info.*m = v.ToText();
                       },
                       [&](std::vector<std::string> WizardInfo::*m) {
                           if (!v.IsArray()) return;
                           std::vector<std::string> names;
                           // Unusable elements are dropped, not kept as blanks: ["a", null, "b"]
                           // gives two names.
                           for (const JsonData& e : v.Elements())
                               if (!e.IsNull() && !e.IsObject() && !e.IsArray()) names.push_back(e.ToText());
                           // Replaces the default even when the array is empty.
                           info.*m = std::move(names);
                       },
                   },
                   f.member);
    }
    return info;
}

JsonData WizardInfo::ToJson() const {
    JsonData js = JsonData::NewObject();
    for (const Field& f : kFields) {
        // Floats are widened to double, so 0.1f is written with extra digits, but narrowing on
        // reading gives the same float back.
        std::visit(Overload{
                       [&](WizardType WizardInfo::*m) { js.SetInt(f.name, static_cast<int>(this->*m)); },
                       [&](int WizardInfo::*m) { js.SetInt(f.name, this->*m); },
                       [&](float WizardInfo::*m) { js.SetDouble(f.name, this->*m); },
                       [&](std::string WizardInfo::*m) { js.SetString(f.name, this->*m); },
                       [&](std::vector<std::string> WizardInfo::*m) {
                           JsonData list = JsonData::NewArray();
                           for (const std::string& name : this->*m) list.AddString(name);
                           js.SetJsonData(f.name, list);
                       },
                   },
                   f.member);
    }
    return js;
}

WizardInfo WizardInfo::CreatWizardInfo(WizardType type, const std::string& modName, TezModBase* topMod,
                                       const std::string& objName, platform::SceneObject* controlObj,
                                       int tabIndex, float waitTime, float hideTime) {
    // There may be no top window either; the window name then stays empty.
    if (topMod == nullptr) topMod = UIClass::GetTopUIModBase();
    WizardInfo info;
    info.wizardType = type;
    info.topModName = topMod != nullptr ? topMod->MODNAME : std::string();
    info.clickModName = modName;
    // Fields not assigned in this function keep their defaults.
    info.isThrough = 0;
    info.controlList = GetControlList(controlObj);
    info.objName = objName;
    info.tabIndex = tabIndex;
    info.waitTime = waitTime;
    info.hideTime = hideTime;
    return info;
}

// Collects names from the element outwards, innermost first. Given a list, it appends to it and
// also returns the result: with "x" in the list and an element inside control "Tab" inside control
// "Panel", both hold x, Tab, Panel.
std::vector<std::string> WizardInfo::GetControlList(platform::SceneObject* controlObj,
                                                    std::vector<std::string>* list) {
    std::vector<std::string> names = list != nullptr ? *list : std::vector<std::string>();
    for (platform::SceneObject* o = controlObj; o != nullptr; o = o->Parent()) {
        // A plain object is skipped without ending the walk, so controls further up are still
        // found.
        if (o->GetComponent<TezControlBase>() == nullptr) continue;
        const TezUIBase* ui = o->GetComponent<TezUIBase>();
        if (ui != nullptr && !ui->objName.empty()) names.push_back(ui->objName);
    }
    if (list != nullptr) *list = names;
    return names;
}

}  // namespace tez
