/*
 * Finds the elements a general's display is made of and writes the general's data into them.
 * FindParts has to run before RefreshHead and RefreshSkillListUI, which work on the pointers it
 * stores, and DropParts forgets those pointers again. The state icons and attribute rows need no
 * stored pointers: they are looked up by name below a given root on each call. Elements that are
 * not found are passed over, not treated as errors.
 */
#include "battle/ui/VSGenInfoParts.h"

#include "battle/engine/BasicDataLogic.h"
#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/VSSkillInfoUIControl.h"
#include "battle/ui/VSViceIconListUIControl.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/GenCFG.h"
#include "core/NumberUtils.h"
#include "core/json/JsonReads.h"
#include "platform/ui/CanvasGroup.h"
#include "roledata/URLManager.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/TextDispatch.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using TezJson::JsonReads;

namespace {

// One attribute: its key, the label before the number and how to read it. value is a plain
// function pointer, which the lambdas below convert to because they capture nothing.
struct StatRow {
    const char* key;
    const char* label;
    float (*value)(const GenData&);
};

// The order is the layout: rows 0 to 3 fill StatusUI0 and rows 4 to 7 fill StatusUI1.
// RefreshStatusUI indexes the table with group * 4 + i, so group 1, row 3 is entry 7, def1. It
// needs all eight entries, and moving one moves it on screen.
constexpr StatRow kStatRows[] = {
    {"frc", "武力：", [](const GenData& g) { return g.frc; }},
    {"iq", "智力：", [](const GenData& g) { return g.iq; }},
    {"cmd", "统率：", [](const GenData& g) { return g.cmd; }},
    {"cha", "魅力：", [](const GenData& g) { return g.cha; }},
    {"att0", "物攻：", [](const GenData& g) { return g.GetAtt0(); }},
    {"att1", "谋攻：", [](const GenData& g) { return g.GetAtt1(); }},
    {"def0", "物防：", [](const GenData& g) { return g.GetDef0(); }},
    {"def1", "谋防：", [](const GenData& g) { return g.GetDef1(); }},
};

// A hidden state: its skill-table entry says "asMode" -2.
bool HiddenState(const std::string& id) {
    const TezJson::JsonData& table = BasicDataLogic::skillCfg;
    // Without a table, or for an id the table lacks, the state counts as shown. The same holds for
    // an entry without "asMode", which reads as 0.
    if (table.IsNull() || !table.IsObject() || !table.ContainsKey(id)) return false;
    return JsonReads::IntOrNumberText(table[id], "asMode", 0) == -2;
}

void SetPreText(platform::SceneObject* text, const std::string& value) {
    if (text != nullptr) TextDispatch::SetTextOnTarget(text, value);
}

}  // namespace

// The pointers own nothing and are good only while the elements live, so the user of this class
// pairs the call with DropParts.
void VSGenInfoParts::FindParts(const TezCtrlExtend& self) {
    NormalInfoUI = self.GetObjByName("NormalInfoUI");
    GenIcon = self.GetComponentByObjName<RawImageControl>("GenIcon");
    AdaptStateSign = self.GetComponentByObjName<ImageGroupControl>("AdaptStateSign");
    KingDoctorSign = self.GetComponentByObjName<ImageGroupControl>("KingDoctorSign");
    PreText_Name = self.GetObjByName("PreText_Name0");
    PreText_LV = self.GetObjByName("PreText_LV");
    PreText_Priod = self.GetObjByName("PreText_Priod");
    DownArrangeUI = self.GetComponentByObjName<ArrangeChildren>("DownArrangeUI");
    viceIconList = self.GetComponentByObjName<VSViceIconListUIControl>("viceIconList");
}

// Leaves the elements themselves untouched. RefreshHead draws nothing after this, since it tests
// each pointer first.
void VSGenInfoParts::DropParts() {
    NormalInfoUI = nullptr;
    GenIcon = nullptr;
    AdaptStateSign = KingDoctorSign = nullptr;
    PreText_Name = PreText_LV = PreText_Priod = nullptr;
    DownArrangeUI = nullptr;
    viceIconList = nullptr;
}

void VSGenInfoParts::RefreshHead(const GenData& g, int genType) const {
    if (GenIcon != nullptr) {
        const std::string icon = GenIconURL(g.id);
        // A reused panel would otherwise go on showing the previous general's head.
        GenIcon->Object()->SetActive(!icon.empty());
        if (!icon.empty()) GenIcon->SetImageName(icon);
    }
    // A show name comes from battle data (other players' battles): no markup gets through.
    SetPreText(PreText_Name, g.showName.empty() ? g.GetName() : LanguageCFG::EscapeMarkup(g.showName));
    SetPreText(PreText_LV, std::to_string(g.lv));
    SetPreText(PreText_Priod, BasicCFG::GetGenAwakeBreakStr(g.awakeTimes, g.breakTimes));
    if (KingDoctorSign != nullptr) {
        KingDoctorSign->Object()->SetActive(genType != 0);
        // Type 1 takes image 0 and type 2 image 1. The test keeps type 0 out, which would also
        // fall to image 1.
        if (genType != 0) KingDoctorSign->SetImageIndex(genType == 1 ? 0 : 1, false, false);
    }
    if (AdaptStateSign != nullptr) {
        AdaptStateSign->Object()->SetActive(genType == 0);
        AdaptStateSign->SetImageIndex(g.adapt, false, false);
    }
}

std::string VSGenInfoParts::GenIconURL(const std::string& genID) {
    return GenCFG::GetGenIconID(genID).empty() ? std::string() : GenCFG::GetGenIconURL(genID);
}

VSBloodBarControl* VSGenInfoParts::FirstBloodBar(platform::SceneObject* root) {
    return root != nullptr ? root->GetComponentInChildren<VSBloodBarControl>(true) : nullptr;
}

// n counts icons and s counts slots, and they part as soon as a slot is skipped. With a hidden
// state in slot 0, "atkUp" in 1, nothing in 2 and "poison" in 3, State0 shows atkUp and State1
// shows poison.
void VSGenInfoParts::RefreshStateUI(platform::SceneObject* root, const GenData& g) {
    platform::SceneObject* stateUI = NamedBelow(root, "StateUI");
    if (stateUI == nullptr) return;
    int n = 0;
    for (size_t s = 0; s < g.buffIDArr.size(); ++s) {
        const std::string& id = g.buffIDArr[s];
        if (id.empty() || HiddenState(id)) continue;
        platform::SceneObject* icon = NamedBelow(stateUI, "State" + std::to_string(n));
        // More states than icons: the rest are not drawn.
        if (icon == nullptr) break;
        if (auto* group = icon->GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
        if (auto* image = icon->GetComponent<ImageBase>())
            image->SetImageName(URLManager::GetGenBuffStateImageAtlasKey(id));
        // The name carries the slot and not the icon's position, so poison in the example above is
        // "StateIcon|3" although it sits in State1.
        if (auto* element = icon->GetComponent<TezUIBase>())
            element->SetObjName("StateIcon|" + std::to_string(s), false);
        ++n;
    }
    // Clears icons an earlier drawing may have lit. They go transparent and stay active.
    for (int i = n; i < kStateIcons; ++i) {
        platform::SceneObject* icon = NamedBelow(stateUI, "State" + std::to_string(i));
        if (icon == nullptr) continue;
        if (auto* group = icon->GetComponent<platform::CanvasGroup>()) group->SetAlpha(0);
    }
}

// The number passes through an integer, so -0.4 gives "0" and not "-0".
std::string VSGenInfoParts::GetValSortedStr(float v) {
    return std::to_string(NumberUtils::TruncToInt(v));
}

// Searches the table by key: "frc" with a value of 73.9 gives "武力：73".
std::string VSGenInfoParts::GetStatSortedStr(const GenData& g, const std::string& key) {
    for (const StatRow& row : kStatRows)
        if (key == row.key) return row.label + GetValSortedStr(row.value(g));
    return "";
}

void VSGenInfoParts::RefreshStatusUI(platform::SceneObject* root, const GenData& g) {
    for (int group = 0; group < 2; ++group) {
        platform::SceneObject* column = NamedBelow(root, "StatusUI" + std::to_string(group));
        if (column == nullptr) continue;
        for (int i = 0; i < 4; ++i) {
            platform::SceneObject* row = NamedBelow(column, "Status" + std::to_string(i));
            if (row != nullptr)
                TextDispatch::FirstTextBelow(row, GetStatSortedStr(g, kStatRows[group * 4 + i].key));
        }
    }
}

// k runs over the skills and i over the entries filled, so empty ids leave no gap: "attack", "s1",
// "", "s3" puts s1 in entry 0 and s3 in entry 1. g must not be null, and the level, round and
// added-skill arrays need an element at each k that is used.
void VSGenInfoParts::RefreshSkillListUI(platform::SceneObject* spaceRoot, const GenDataPtr& g, int genType,
                                        bool preview) const {
    platform::SceneObject* downArrange = DownArrangeUI != nullptr ? DownArrangeUI->Object() : nullptr;
    int i = 0;
    for (size_t k = 1; k < g->skillIDArr.size(); ++k) {
        const std::string& id = g->skillIDArr[k];
        if (id.empty()) continue;
        platform::SceneObject* entry = NamedBelow(downArrange, "VSSkillInfoUI" + std::to_string(i));
        if (entry == nullptr) {
            // Reached when the skills outnumber the entries. With entries 0 to 3 filled and no
            // entry 4, a further skill switches on "Space5", if spaceRoot has one, and ends the
            // list.
            if (platform::SceneObject* space = NamedBelow(spaceRoot, "Space" + std::to_string(i + 1)))
                space->SetActive(true);
            break;
        }
        entry->SetActive(true);
        if (auto* skill = entry->GetComponent<VSSkillInfoUIControl>())
            skill->SetSkill(id, g->skillLvArr[k], g->skillRunRound[k], g->skillAddIDArr[k],
                            g->skillAddLvArr[k], g, genType, preview);
        ++i;
    }
    // Hides entries left over from a general with more skills; with four filled the loop does not
    // run.
    for (int j = i; j < kSkillEntries; ++j)
        if (platform::SceneObject* entry = NamedBelow(downArrange, "VSSkillInfoUI" + std::to_string(j)))
            entry->SetActive(false);
    if (viceIconList != nullptr) {
        viceIconList->Object()->SetActive(true);
        // The list of vice generals may be null, which leaves the view with placeholders only.
        viceIconList->SetViceIconList(g->vice.get());
    }
}

}  // namespace tez
