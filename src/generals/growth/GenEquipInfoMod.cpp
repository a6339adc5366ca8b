/*
 * Draws one item from the record it was opened with and turns the taps on its buttons into
 * requests or into other equipment windows. SetPar keeps the record, Start finds the elements,
 * draws and then subscribes to the server's pushes, and OnDestroy undoes this. A take-off or an
 * unlock only sends a request; the window goes when the matching push arrives. Changing the item
 * or an existing enchantment hands over to another window and closes at once. Whatever needs the
 * item checks Owned() first, since the record or its item may be absent.
 */
#include "generals/growth/GenEquipInfoMod.h"

#include <utility>

#include "battle/engine/BasicDataLogic.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/EquipCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/PropCFG.h"
#include "core/Logger.h"
#include "core/TextFormat.h"
#include "core/json/IntegerText.h"
#include "core/json/JsonReads.h"
#include "equipment/base/REquips.h"
#include "generals/roster/EquipDetailUIAtt1UIControl.h"
#include "net/requests/ReqEquip.h"
#include "net/requests/ReqGen.h"
#include "platform/ui/RectTransform.h"
#include "roledata/RwdPm.h"
#include "roledata/readers/RProps.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/EquipGridParam.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/GridEquipBaseControl.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::SceneObject;

namespace {

constexpr int kTreasureExtType = 4;

// A null object is passed over here and in the two helpers below, so an element that was not found
// costs only its own part of the drawing.
void Show(SceneObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

void PutText(SceneObject* o, const std::string& text) {
    if (o != nullptr) TextDispatch::SetText(o, text);
}

void Arrange(SceneObject* o) {
    if (auto* arrange = o != nullptr ? o->GetComponent<ArrangeChildren>() : nullptr)
        arrange->ArrangeAdjust(true);
}

std::string FumoPropId() {
    return TezJson::JsonReads::TextForm(BasicCFG::GetCfgJson("public", "fumoPropId"));
}

int FumoUnlockNum() {
    return BasicCFG::GetCfgJsonInt("public", "fumoUnlockNum", 1);
}

}  // namespace

// Only the opening is skipped: the handlers that call the hooks go on and release this window all
// the same.
void GenEquipInfoMod::NotBuilt(const char* window) {
    Logger::Warning("GenEquipInfoMod: the equipment window {0} is not built yet; nothing opens", window);
}

void GenEquipInfoMod::BindClickFuns(ClickFunBinder<GenEquipInfoMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("Btn_Close_ClickFun", &GenEquipInfoMod::Btn_Close_ClickFun)
        .Fun("MaskBack_ClickFun", &GenEquipInfoMod::MaskBack_ClickFun)
        .Fun("Build_ClickFun", &GenEquipInfoMod::Build_ClickFun)
        .Fun("BtnOneKeyOut_ClickFun", &GenEquipInfoMod::BtnOneKeyOut_ClickFun)
        .Fun("Btn_Change_ClickFun", &GenEquipInfoMod::Btn_Change_ClickFun)
        .Fun("Btn_ReCreate_ClickFun", &GenEquipInfoMod::Btn_ReCreate_ClickFun);
}

// A record of another type leaves curPar null, and Start then closes the window. Sort completes
// the record, so it has to run before Start tests equipDic.
void GenEquipInfoMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModBase::SetPar(par);
    curPar = std::dynamic_pointer_cast<ModPar_GenEquipInfoMod>(par);
    if (curPar != nullptr) curPar->Sort();
}

// Drops the record, after which Owned() is false and handlers that still run find nothing to act
// on.
void GenEquipInfoMod::Dispose() {
    TezModBase::Dispose();
    curPar.reset();
}

void GenEquipInfoMod::FindElements() {
    PreText_Zhuanshu = GetObjByName("PreText_Zhuanshu");
    Text_Des = GetObjByName("Text_Des");
    Text_Fumo = GetObjByName("Text_Fumo");
    CanvasIcon = GetObjByName("CanvasIcon");
    CanvasInfo = GetObjByName("CanvasInfo");
    InnerContainer = GetObjByName("InnerContainer");
    Canvas_Fumo = GetObjByName("Canvas_Fumo");
    Canvas_BtnList = GetObjByName("Canvas_BtnList");
    PreText_Fumo = GetObjByName("PreText_Fumo");
    ImG_Quality = GetObjByName("ImG_Quality");
    BtnOneKeyOut = GetObjByName("BtnOneKeyOut");
    Btn_ReCreate = GetObjByName("Btn_ReCreate");
    Btn_Change = GetObjByName("Btn_Change");
}

void GenEquipInfoMod::Start() {
    TezModBase::Start();
    if (!Owned()) {
        // A key the role data does not hold, or no record at all: nothing to draw.
        if (curPar == nullptr)
            Logger::Warning("GenEquipInfoMod: opened without its record; the window closes");
        else
            Logger::Error("GenEquipInfoMod: no item of key {0} in the role data; the window closes",
                          curPar->equipKey);
        // the window is still opening: it goes once the opening is through
        ReleaseMeDelay(true);
        // Nothing has been looked up or subscribed at this point, so the elements stay null and
        // OnDestroy has only empty handles to reset.
        return;
    }
    // Must come before Show and RefreshUI: with the pointers still null both would silently do
    // nothing.
    FindElements();
    const bool actions = curPar->style == 0;
    for (SceneObject* o : {BtnOneKeyOut, Btn_ReCreate, Btn_Change, Canvas_BtnList}) Show(o, actions);
    RefreshUI();
    // Both take-off pushes share one handler. The callbacks are bound to this object, so the
    // subscriptions must not outlive it; OnDestroy resets them.
    outSub_ = Notice::AddListener(kEquipOut, NoticeCallback::Of<&GenEquipInfoMod::OnEquipOut>(this), 0);
    outOneKeySub_ =
        Notice::AddListener(kEquipOutOneKey, NoticeCallback::Of<&GenEquipInfoMod::OnEquipOut>(this), 0);
    fumoSub_ = Notice::AddListener(kEquipFumo, NoticeCallback::Of<&GenEquipInfoMod::OnEquipFumo>(this), 0);
}

// Stops the delayed close, which holds a bare pointer to this window, and hands the pooled cell
// back before the base class finishes the teardown.
void GenEquipInfoMod::OnDestroy() {
    closeCor_.Stop();
    if (gridObj != nullptr) UIClass::DisUIComp_Buff(gridObj);
    gridObj = nullptr;
    outSub_.Reset();
    outOneKeySub_.Reset();
    fumoSub_.Reset();
    TezModBase::OnDestroy();
}

void GenEquipInfoMod::RefreshUI() {
    if (!Owned()) return;
    const EquipDicCls& r = *curPar->equipDic;
    // The line appears only when the item's own general is the one the window was opened for. The
    // test for an empty id matters: a view-only window may carry "" as its general, and an item
    // exclusive to nobody would otherwise match it.
    PutText(PreText_Zhuanshu, !r.genId.empty() && r.genId == curPar->genId
                                  ? LanguageCFG::GetText("equip_gen_zhuanshu",
                                                         Rep::GetRep("p0", GenCFG::GetGenName(r.genId, 0, 0)))
                                  : std::string());
    PutText(Text_Des, TextFormat::Format("({0})", EquipCFG::GetQltName(r.id)) + PropCFG::GetPropIntro(r.id));
    if (SceneObject* att = GetObjByName("Att1UICtrl"))
        if (auto* lines = att->GetComponent<EquipDetailUIAtt1UIControl>())
            lines->SetEquipDic(curPar->equipDic, 0);

    auto pm = std::make_shared<EquipGridParam>();
    pm->id = r.id;
    pm->equipKey = r.dataKey;
    pm->isSelected = false;
    pm->hideGen = true;
    pm->equipGenId = curPar->genId;
    pm->cardStyle = 1;
    // The cell is taken from the pool on the first draw only; later draws refill the same one.
    if (gridObj == nullptr && CanvasIcon != nullptr) gridObj = UIClass::GetUIComp_Buff(kGridPath, CanvasIcon);
    if (gridObj != nullptr) {
        GridEquipBaseControl::FillParent(*gridObj);
        if (auto* cell = gridObj->GetComponent<GridEquipBaseControl>()) cell->SetGrid(pm);
    }
    // Stops before DrawFumo, which would show the enchantment again for an enchanted item.
    if (curPar->style != 0) {
        Show(Canvas_Fumo, false);
        return;
    }
    DrawFumo(r);
}

// Draws one of two states, unlock or change. Both set the button's label and PreText_Fumo, so a
// redraw after the state changes leaves no old text there.
void GenEquipInfoMod::DrawFumo(const EquipDicCls& r) {
    if (r.fumo.empty()) {
        PutText(Btn_ReCreate, LanguageCFG::GetText("jiesuofumo"));
        const std::string propId = FumoPropId();
        const int num = FumoUnlockNum();
        std::string cost = LanguageCFG::GetSpecialSignTxt(propId) + std::to_string(num);
        // The colour only marks a short stock, such as 1 held against a price of 2; it does not
        // lock the button.
        if (RProps::GetPropNum(propId) < num) cost = LanguageCFG::AddIndexColor(cost, 0);
        PutText(PreText_Fumo, cost);
        Show(Canvas_Fumo, false);
        const bool locked = QualityLacks(r.id) || IsTreasure(r.id);
        // Takes back the price written above. The grey button still receives taps, and
        // Btn_ReCreate_ClickFun then tells the player the reason.
        if (locked) PutText(PreText_Fumo, "");
        if (auto* button = Btn_ReCreate != nullptr ? Btn_ReCreate->GetComponent<TezUIBase>() : nullptr)
            button->SetGray(locked);
        return;
    }
    PutText(Btn_ReCreate, LanguageCFG::GetText("genghuanfumo"));
    PutText(PreText_Fumo, "");
    Show(Canvas_Fumo, true);
    // "skill|level", server text: a level part that is not a number counts as none
    const std::size_t bar = r.fumo.find('|');
    // Without a bar, find returns npos and substr takes the whole text: "sk_t" is the id itself,
    // and "sk_t|5" splits into "sk_t" and 5.
    const std::string skillId = r.fumo.substr(0, bar);
    int lv = 0;
    bool hasLv = false;
    if (bar != std::string::npos)
        hasLv = TezJson::ParseIntegerText(std::string_view(r.fumo).substr(bar + 1), lv) == std::errc();
    // Puts the level back to 0, whatever a failed parse left in it.
    if (!hasLv) lv = 0;
    // A missing level goes in as -1, not 0, because -1 falls outside the level bands and keeps the
    // skill's plain quality. For a skill of quality 3, -1 gives 3, while 0 would give 3 - 4,
    // raised to 0.
    if (auto* group = ImG_Quality != nullptr ? ImG_Quality->GetComponent<ImageGroupBase>() : nullptr)
        group->SetImageIndex(REquips::GetEquipFumoQuality(skillId, hasLv ? lv : -1), false, true);
    PutText(Text_Fumo, BasicDataLogic::GetSkillIntro(skillId, lv, 0, true, "", "", true, "", ""));
    // Laid out last, once the group is shown and its text is set.
    Arrange(Canvas_Fumo);
}

// Strictly below the floor: with a floor of 4 an item of quality 3 is refused and one of quality 4
// passes.
bool GenEquipInfoMod::QualityLacks(const std::string& id) {
    return EquipCFG::GetEquipShowQlt(id) < BasicCFG::GetCfgJsonInt("public", "fumoLowerQuality", 4);
}

bool GenEquipInfoMod::IsTreasure(const std::string& id) {
    return PropCFG::GetPropExtType(id) == kTreasureExtType;
}

void GenEquipInfoMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    ReleaseMe();
}

void GenEquipInfoMod::MaskBack_ClickFun(const std::any&, const std::string&) {
    ReleaseMe();
}

void GenEquipInfoMod::Build_ClickFun(const std::any&, const std::string&) {}

// Only sends the request. The window stays until the take-off push arrives, so a refused request
// leaves it open.
void GenEquipInfoMod::BtnOneKeyOut_ClickFun(const std::any&, const std::string&) {
    if (curPar != nullptr) ReqGen::EquipOut(curPar->equipKey);
}

void GenEquipInfoMod::Btn_Change_ClickFun(const std::any&, const std::string&) {
    if (curPar == nullptr) return;
    // Reads the record before ReleaseMe, as Dispose drops it.
    openEquipInMod(curPar->genId, curPar->pos, MODNAME);
    ReleaseMe();
}

// The same two tests that grey the button in DrawFumo, quality first, so an item failing both is
// told about its quality. After them an enchanted item goes to the change window, and one without
// an enchantment to the unlock confirmation.
void GenEquipInfoMod::Btn_ReCreate_ClickFun(const std::any&, const std::string&) {
    if (!Owned()) return;
    const std::string& id = curPar->equipDic->id;
    if (QualityLacks(id)) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("equip_fumo_quality_lack"));
        return;
    }
    if (IsTreasure(id)) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("equip_fumo_treasure_lock"));
        return;
    }
    if (curPar->style != 0) return;
    if (!curPar->equipDic->fumo.empty()) {
        openEquipFumoRefMod(curPar->equipDic, curPar->pos, MODNAME);
        ReleaseMe();
        return;
    }
    // The server decides whether the stock suffices.
    const std::string price = RwdPm::GetTypeIDNumString(3, FumoPropId(), FumoUnlockNum(), 2, 0);
    // The callback holds a copy of the key and not this window, which may be gone by the time the
    // player confirms.
    MessageManager::ShowConfirmMsg(MODNAME,
                                   LanguageCFG::GetText("equip_unlock_fumo", Rep::GetRep("p0", price)),
                                   [key = curPar->equipKey] { ReqEquip::EquipFumoUnlock(key); });
}

// While a close is already pending a further push is ignored, so the delay is not started anew.
void GenEquipInfoMod::OnEquipOut(const std::string&, const std::any&) {
    if (Object() == nullptr || closeCor_.IsRunning()) return;
    closeCor_ = platform::RoutineHost::OnObject(Object()).Start(CloseIE(Object()->Handle(), this));
}

// Static, with the window passed as a plain pointer: after the wait, self may be used only once
// the weak handle shows that the scene object still lives.
platform::Routine GenEquipInfoMod::CloseIE(std::weak_ptr<SceneObject> life, GenEquipInfoMod* self) {
    co_await platform::WaitSeconds(kCloseDelay);
    if (life.expired()) co_return;
    self->ReleaseMe();
}

// Opens the result window first, while the record is still held, then closes without the delay.
// Without a record it only closes.
void GenEquipInfoMod::OnEquipFumo(const std::string&, const std::any&) {
    if (curPar != nullptr) openEquipSuccessMod(curPar->equipDic, MODNAME);
    ReleaseMe();
}

platform::Routine GenEquipInfoMod::IEAdjustInfoDelay() {
    Arrange(InnerContainer);
    if (auto* element = InnerContainer != nullptr ? InnerContainer->GetComponent<TezUIBase>() : nullptr)
        element->AdjustInfo(true);
    // X is half the canvas width and Y minus half its height, so a canvas of 1920 by 1080 gives
    // 960 and -540. Without a canvas the height counts as 0 and Y is 0.
    if (auto* element = CanvasInfo != nullptr ? CanvasInfo->GetComponent<TezUIBase>() : nullptr) {
        const platform::RectTransform* canvas = UIClass::gameCanvasRectTransform();
        const float height = canvas != nullptr ? canvas->GetRect().height : 0;
        element->X = {static_cast<float>(TezSceneBase::gameCanvasWidth) / 2, SetType::Pixel};
        element->Y = {-height / 2, SetType::Pixel};
        element->AdjustInfo(true);
    }
    co_await platform::NextFrame();
}

}  // namespace tez
