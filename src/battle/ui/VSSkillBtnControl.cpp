/*
 * Fills a skill button with its name, background, type mark, lock and remaining rounds. SetSkill
 * stores the inputs and redraws; RefreshUi has CalcSkillValues work everything out and then only
 * puts the results on the scene objects. The remaining rounds also depend on the current round of
 * MapLogic's battle, so the same inputs can give another picture in a later round.
 */
#include "battle/ui/VSSkillBtnControl.h"

#include "battle/board/MapLogic.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/ui/VSSkillParts.h"
#include "config/LanguageCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "ui/controls/ImageGroupControl.h"

namespace tez {

namespace {

// The byte length of the UTF-8 character at the start of s.
size_t FirstCharLength(const std::string& s) {
    // The high bits of the lead byte give the length: 0xE5 shifted right by 4 is 0xE, so that
    // character takes 3 bytes.
    const auto c = static_cast<unsigned char>(s[0]);
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    return 4;
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so two Chinese
// characters of 3 bytes each count as 2, not 6.
size_t CharCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void VSSkillBtnControl::CalcSkillValues(const std::string& id, int runRound, const GenData* gen,
                                        std::string& name, int& backIndex, int& typeIndex, int& roundLeft,
                                        bool& locked) {
    // All results get defaults first, so the early returns below leave no value from an earlier
    // call.
    locked = false;
    roundLeft = 0;
    typeIndex = -1;
    name.clear();
    backIndex = 0;
    // Standing by is not looked up in the skill table; it returns here without lock, type mark or
    // waiting time.
    if (id == DEF_STAND_BY) {
        name = LanguageCFG::GetText("btn_daiji");
        backIndex = 3;
        return;
    }
    const TezJson::JsonData entry = VSSkillParts::SkillEntry(id, NAME);
    // An unknown skill gives an empty name and background 0.
    if (entry.IsNull()) return;
    name = WarChessSkillCFG::SkillName(entry);
    // Two characters are spaced apart by an invisible copy of the name between them.
    if (CharCount(name) == 2) {
        const size_t first = FirstCharLength(name);
        // A name "AB" becomes "A", a fully transparent "AB", then "B", which leaves a gap two
        // characters wide. The split is by byte length so that no UTF-8 character is cut.
        name = name.substr(0, first) + "<color=#00000000>" + name + "</color>" + name.substr(first);
    }
    // Type 1 gets the mark and is not locked by these buffs. The lock needs type 0 and a general
    // who has either of the two.
    const int type = WarChessSkillCFG::SkillType(entry);
    if (type == 1)
        typeIndex = 1;
    else if (gen != nullptr && type == 0 &&
             (BasicDataLogic::CaseGenBuff(*gen, "buffB_XY") || BasicDataLogic::CaseGenBuff(*gen, "buffB_JQ")))
        locked = true;
    backIndex = VSSkillParts::BackIndexOf(entry);
    const int mp = WarChessSkillCFG::SkillMP(entry);
    const int nowRound = MapLogic::warData != nullptr ? MapLogic::warData->nowRound : 0;
    if (mp >= 1 && runRound + mp >= nowRound) {
        // The count includes the current round. Used in round 3 with mp 2, it shows 2 left in
        // round 4 and 1 in round 5; in round 6 the sum 5 is below 6 and the skill is free.
        roundLeft = runRound + mp - nowRound + 1;
        // Set after BackIndexOf so that the waiting background replaces the skill's own.
        backIndex = 2;
    }
}

void VSSkillBtnControl::SetSkill(const GenDataPtr& _genData, const std::string& _skillID, int _skillLv,
                                 int _skillRunRound, int _skillIndex) {
    genData = _genData;
    skillID = _skillID;
    skillLv = _skillLv;
    skillRunRound = _skillRunRound;
    skillIndex = _skillIndex;
    // There is no change test here: equal arguments redraw too, as the current round may have
    // moved on.
    RefreshUi();
}

void VSSkillBtnControl::EditorSetSkill() {
    if (!skillID.empty()) RefreshUi();
}

void VSSkillBtnControl::IntUiFunc() {
    PreText_SkillName = GetObjByName("PreText_SkillName");
    Back = GetComponentByObjName<ImageGroupControl>("QualityBack");
    RunRound = GetObjByName("RunRound");
    VSSkillParts::SetAlpha(RunRound, 0);
    PreText_RunRound = GetObjByName("PreText_RunRound");
}

void VSSkillBtnControl::DisUiFunc() {
    PreText_SkillName = nullptr;
    Back = nullptr;
    RunRound = nullptr;
    PreText_RunRound = nullptr;
}

void VSSkillBtnControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Gives up the button's share of the general; a redraw without one shows no lock.
    genData = nullptr;
}

void VSSkillBtnControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    std::string name;
    int backIndex = 0;
    int typeIndex = -1;
    int roundLeft = 0;
    bool locked = false;
    CalcSkillValues(skillID, skillRunRound, genData.get(), name, backIndex, typeIndex, roundLeft, locked);
    VSSkillParts::SetText(PreText_SkillName, name);
    VSSkillParts::SetImage(Back, backIndex);
    // The badge is limited to 1 to 10. A longer wait still has the waiting background but shows no
    // number.
    const bool badge = roundLeft >= 1 && roundLeft <= 10;
    VSSkillParts::SetAlpha(RunRound, badge ? 1.0f : 0.0f);
    if (badge) VSSkillParts::SetText(PreText_RunRound, std::to_string(roundLeft));
    // The type mark and the lock are looked up at each redraw and not kept as fields, so DisUiFunc
    // has nothing to reset for them.
    platform::SceneObject* type = GetObjByName("Type");
    VSSkillParts::SetAlpha(type, typeIndex == -1 ? 0.0f : 1.0f);
    if (typeIndex != -1 && type != nullptr)
        VSSkillParts::SetImage(type->GetComponent<ImageGroupControl>(), typeIndex);
    VSSkillParts::SetAlpha(GetObjByName("Lock"), locked ? 1.0f : 0.0f);
}

}  // namespace tez
