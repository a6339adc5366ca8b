/*
 * Fills the rows of the battle result window from JSON or from plain values. A list record names
 * its pooled element and hands its data to the row component on the same object. The general's row
 * keeps a copy of that JSON, reads each field with a default, and skips elements it did not find.
 * A tap on the raised level returns to the kept copy to open the level-up window, so that path
 * needs an earlier RefreshUI.
 */
#include "battle/ui/BattleResultGenControl.h"

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "generals/growth/base/ModPar_GenLevelUpMod.h"
#include "roledata/URLManager.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

// An element that is null or carries no TezUIBase is left alone. The percentage is stored as
// given, without clamping to 0..100.
void SetWidthPercent(platform::SceneObject* element, double percent) {
    auto* ui = element != nullptr ? element->GetComponent<TezUIBase>() : nullptr;
    if (ui == nullptr) return;
    ui->Width.val = static_cast<float>(percent);
    ui->Width.unit = SetType::Percent;
    ui->AdjustInfo(true);
}

// Doubles keep the fraction of whole-number arguments: 1 of 3 gives 33.3, where integer division
// would give 0. The zero test covers a reply without maxLife, which reads as 0.
double SharePercent(double numerator, double divisor) {
    return divisor == 0 ? 0 : numerator / divisor * 100;
}

namespace {

void PutIndex(platform::SceneObject* obj, int index) {
    if (auto* group = obj != nullptr ? obj->GetComponent<ImageGroupBase>() : nullptr)
        group->SetImageIndex(index, false, true);
}

void PutText(platform::SceneObject* obj, const std::string& text) {
    if (obj != nullptr) TextDispatch::SetTextOnTarget(obj, text);
}

void Show(platform::SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

}  // namespace

// ---- the list records

namespace {

// Taps and look-ups reach the row by the record's name; the pooled element keeps its template's.
void NameElement(TezUIBase& element, const std::string& objName) {
    if (!objName.empty() && element.Object() != nullptr) element.Object()->SetName(objName);
}

}  // namespace

void TezUIPar_BattleResultGen::SetUIPar(TezUIBase& element) {
    TezUIParBase::SetUIPar(element);
    NameElement(element, objName);
    if (auto* row = element.Object()->GetComponent<BattleResultGenControl>()) row->RefreshUI(genData);
}

void TezUIPar_NameExp::SetUIPar(TezUIBase& element) {
    TezUIParBase::SetUIPar(element);
    NameElement(element, objName);
    if (auto* row = element.Object()->GetComponent<NameValueExpControl>()) row->ShowInfo(genId, type, exp);
}

// ---- the result row

void BattleResultGenControl::FindElements() {
    // The search runs once. The flag is set before the look-ups, so an element the layout lacks
    // stays null and is not searched for again.
    if (found_) return;
    found_ = true;
    RawImg_Icon = GetObjByName("RawImg_Icon");
    ImG_Bk = GetObjByName("ImG_Bk");
    ImG_camp = GetObjByName("ImG_camp");
    ImG_adaptIndex = GetObjByName("ImG_adaptIndex");
    PreText_GenName = GetObjByName("PreText_GenName");
    Img_lvBk0 = GetObjByName("Img_lvBk0");
    Img_lvBk1 = GetObjByName("Img_lvBk1");
    PreText_Lv0 = GetObjByName("PreText_Lv0");
    PreText_Lv1 = GetObjByName("PreText_Lv1");
    PreText_KillAndLose = GetObjByName("PreText_KillAndLose");
    Img_Life = GetObjByName("Img_Life");
    Img_LifeBK = GetObjByName("Img_LifeBK");
    PreText_LifeAndTop = GetObjByName("PreText_LifeAndTop");
}

void BattleResultGenControl::RefreshUI(const JsonData& data) {
    genData = data;
    FindElements();
    // The reply is the server's: a value of the wrong kind reads as missing.
    const std::string id = JsonReads::TextIfText(data, "id");
    const int killNum = JsonReads::IntIfNumber(data, "killNum", 0);
    const int startLife = JsonReads::IntIfNumber(data, "startLife", 0);
    const int lifeBK = JsonReads::IntIfNumber(data, "lifeBK", 0);
    const int life = JsonReads::IntIfNumber(data, "life", 0);
    const int lv = JsonReads::IntIfNumber(data, "lv", 0);
    // The default is lv, not 0: a reply without newLv then shows the plain level and no gain.
    const int newLv = JsonReads::IntIfNumber(data, "newLv", lv);
    const int maxLife = JsonReads::IntIfNumber(data, "maxLife", 0);
    const std::string showName = JsonReads::TextIfText(data, "showName");

    if (RawImg_Icon != nullptr) {
        if (auto* image = RawImg_Icon->GetComponent<ImageBase>()) {
            image->SetImageName(URLManager::GetGenIconURL(GenCFG::GetGenIconID(id)));
            // A general with no life left gets the icon at a quarter of its saturation; brightness
            // stays at 1.
            image->RefSaturationBrightness(life < 1 ? 0.25f : 1.0f, 1.0f);
        }
    }
    PutIndex(ImG_Bk, GenCFG::GetQlt(id));
    PutIndex(ImG_camp, GenCFG::GetCamp(id));
    PutIndex(ImG_adaptIndex, GenCFG::GetAdaptIndex(id));
    // A shown name is another player's text.
    PutText(PreText_GenName,
            !showName.empty() ? LanguageCFG::EscapeMarkup(showName) : GenCFG::GetGenName(id, 0, 0));
    const std::string ji = LanguageCFG::GetText("ji");
    // Exactly one of the two level plates is shown, and only its text is written. With lv 5 and
    // newLv 7 the gain plate reads 5->7, each number followed by the "ji" text; an equal or lower
    // newLv shows lv alone.
    if (lv < newLv) {
        Show(Img_lvBk0, false);
        Show(Img_lvBk1, true);
        PutText(PreText_Lv1, std::to_string(lv) + ji + "->" + std::to_string(newLv) + ji);
    } else {
        Show(Img_lvBk0, true);
        Show(Img_lvBk1, false);
        PutText(PreText_Lv0, std::to_string(lv) + ji);
    }
    // Losses are what is neither in life nor in lifeBK: 1000 at the start, 600 left and 150 in
    // lifeBK give 250.
    PutText(
        PreText_KillAndLose,
        LanguageCFG::GetText("team_killAndDie", Rep::GetRep("p0", killNum, "p1", startLife - lifeBK - life)));
    ShowProcess(maxLife, startLife, life, lifeBK);
}

// Both bars are shares of maxLife, while the text counts against startLife. With maxLife 2000,
// startLife 1500, nowLife 1000 and lifeBk 300, Img_LifeBK is 65 percent wide, Img_Life 50, and the
// text reads 1000/1500. A maxLife of 0 gives both bars a width of 0.
void BattleResultGenControl::ShowProcess(int maxLife, int startLife, int nowLife, int lifeBk) {
    FindElements();
    SetWidthPercent(Img_LifeBK, SharePercent(nowLife + lifeBk, maxLife));
    SetWidthPercent(Img_Life, SharePercent(nowLife, maxLife));
    PutText(PreText_LifeAndTop, std::to_string(nowLife) + "/" + std::to_string(startLife));
}

void BattleResultGenControl::Img_lvBk1_ClickFun(const std::any&, const std::string&) {
    Logger::Info("点了：Img_lvBk1");
    ShowGenLevelUp();
}

void BattleResultGenControl::Btn_ClickFun(const std::any&, const std::string&) {}

void BattleResultGenControl::ShowGenLevelUp() {
    // genData is null until the first RefreshUI. newLv must really be a number here: without one
    // there is no gain to show and no window opens.
    if (genData.IsNull() || !genData.IsObject() || !genData.ContainsKey("newLv") ||
        !JsonReads::IsNumber(genData["newLv"]))
        return;
    const int lv = JsonReads::IntIfNumber(genData, "lv", 0);
    const int newLv = JsonReads::IntIfNumber(genData, "newLv", 0);
    if (lv >= newLv) return;
    auto par = std::make_shared<ModPar_GenLevelUpMod>();
    par->genId = JsonReads::TextIfText(genData, "id");
    par->lv0 = lv;
    par->lv1 = newLv;
    TezModBase* owner = ModBase();
    UIClass::OpenUIMod(ModPar_GenLevelUpMod::kModName, par, owner != nullptr ? owner->MODNAME : std::string(),
                       true, false, -1, true, false);
}

// ---- the experience row

void NameValueExpControl::ShowInfo(const std::string& genId, int type, int exp) {
    const int quality = GenCFG::GetQlt(genId);
    std::string name = GenCFG::GetGenName(genId, 0, 0);
    std::string label;
    // Type 10 + n picks the key of slot n: 10 gives vice_name0, 12 gives vice_name2. Type 0 and
    // the values 3 to 9 leave the label empty, so the name stands without brackets.
    if (type == 2)
        label = "doctor";
    else if (type == 1)
        label = "kingSgin";
    else if (type >= 10)
        label = "vice_name" + std::to_string(type - 10);
    if (!label.empty()) name += "(" + LanguageCFG::GetText(label) + ")";
    ShowInfo(name, "+" + std::to_string(exp), quality);
}

// The elements are looked up on each call, so this row needs no set-up step before it is filled.
void NameValueExpControl::ShowInfo(const std::string& nameStr, const std::string& costNum, int quality) {
    PreText_Name = GetObjByName("PreText_Name");
    PreText_Value = GetObjByName("PreText_Value");
    PutText(PreText_Name, nameStr);
    PutText(PreText_Value, costNum);
    PutIndex(GetObjByName("ImG_bk"), quality);
}

}  // namespace tez
