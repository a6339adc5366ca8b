/*
 * Subscribes to two server pushes and asks for the city's rank war. The first push fills the tip
 * and is kept in rankWarJson; a click then reads its "warKey" to request the battle, and the
 * second push delivers that battle for the replay. The subscriptions last until the control is
 * cleared or destroyed.
 */
#include "battle/ui/RankWarControl.h"

#include "battle/ui/SocialHooks.h"
#include "battle/ui/StoredFight.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "net/LongCmdDispatchValue.h"
#include "net/requests/ReqFightTeam.h"
#include "ui/controls/NamedBelow.h"
#include "ui/framework/TezModBase.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

void RankWarControl::initData(const std::string& cityId) {
    if (CanvasContent == nullptr) CanvasContent = NamedBelow(Object(), "CanvasContent");
    if (PreText_Tip == nullptr) PreText_Tip = NamedBelow(Object(), "PreText_Tip");
    // The flags let initData run again for another city without subscribing twice. Both
    // subscriptions come before the request, so its answer cannot arrive unheard.
    if (!listenRound_) {
        listenRound_ = true;
        roundSub_ = Notice::AddListener(kPushCityRoundWar,
                                        NoticeCallback::Of<&RankWarControl::OnCityRoundWar>(this), 0);
    }
    if (!listenWar_) {
        listenWar_ = true;
        warSub_ = Notice::AddListener(kPushGetWar, NoticeCallback::Of<&RankWarControl::OnGetWar>(this), 0);
    }
    ReqFightTeam::GetRankWarCityData(cityId);
}

void RankWarControl::OnCityRoundWar(const std::string&, const std::any& data) {
    const JsonData* value = LongCmdDispatchValue::ValueOf(data);
    if (value == nullptr || value->IsNull() || !value->IsObject()) return;
    // Each valid push replaces the stored answer, so a later click acts on the newest one; a
    // malformed push leaves the old one in place.
    rankWarJson = *value;
    if (CanvasContent != nullptr) CanvasContent->SetActive(true);
    TezModBase::SetText(PreText_Tip, JsonReads::TextForm(rankWarJson, "msg"));
}

void RankWarControl::CanvasContent_ClickFun(const std::any&, const std::string&) {
    // rankWarJson starts as null, so a click before the first answer does nothing.
    if (rankWarJson.IsNull() || !rankWarJson.ContainsKey("code")) return;
    // Only the number 0 clicks through; a text or anything else counts as another code.
    if (!JsonReads::IsNumber(rankWarJson["code"]) || JsonReads::DoubleIfNumber(rankWarJson, "code", 1) != 0)
        return;
    ReqFightTeam::GetRankWarData(JsonReads::TextForm(rankWarJson, "warKey"));
}

void RankWarControl::OnGetWar(const std::string&, const std::any& data) {
    const JsonData* value = LongCmdDispatchValue::ValueOf(data);
    if (value == nullptr || value->IsNull() || !value->IsObject()) return;
    const std::string warKey = JsonReads::TextForm(*value, "warKey");
    const std::string warData = JsonReads::TextForm(*value, "warData");
    std::string why;
    // The decoded battle is used only as a check and then dropped; the replay receives the
    // original text.
    if (StoredFight::Decode(warData, why).IsNull()) {
        Logger::Error(std::string("RankWarControl: the battle of ") + kPushGetWar + " does not read: " + why);
        return;
    }
    SocialHooks::gotoPlayWar(warKey, warData, false);
}

void RankWarControl::StopListening() {
    // Both ClearControl and OnDestroy come through here, so a second call must find nothing left
    // to do. Lowering the flag also lets a later initData subscribe again after a clear.
    if (listenRound_) {
        listenRound_ = false;
        roundSub_.Reset();
    }
    if (listenWar_) {
        listenWar_ = false;
        warSub_.Reset();
    }
}

void RankWarControl::ClearControl(bool clearChildren) {
    StopListening();
    TezControlBase::ClearControl(clearChildren);
}

void RankWarControl::OnDestroy() {
    StopListening();
    TezControlBase::OnDestroy();
}

void RankWarControl::BindClickFuns(ClickFunBinder<RankWarControl>& t) {
    t.Class(NAME).Inherit<TezControlBase>().Fun("CanvasContent_ClickFun",
                                                &RankWarControl::CanvasContent_ClickFun);
}

}  // namespace tez
