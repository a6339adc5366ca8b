/*
 * Shows the player's current name and the price of a new one, and sends the wish for a change to
 * the server. Start looks up the scene objects, fills the two texts once and hooks both the input
 * field and a listener on the role's "basic" data. The confirm button only sends a request; the
 * window closes later, when that listener reports a change. HeldProp decides between the two
 * payments for the shown price and the sent kind alike, so both follow one rule. Unhook, called by
 * Dispose, undoes the hooks before the base is disposed of.
 */
#include "login/ModifyNickNameMod.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/MathUtils.h"
#include "core/json/JsonReads.h"
#include "net/requests/ReqBasic.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "roledata/RAny.h"
#include "roledata/RwdList.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RMaterials.h"
#include "roledata/readers/RProps.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

struct CostEntry {
    std::string id;
    int64_t num = 0;
};

// The first entry of the reward list, or none.
std::optional<CostEntry> FirstEntry(std::string_view rwdId) {
    // A missing or empty list gives none, so list[0] is read only when it exists. Further entries
    // are ignored, and a "num" that is no number counts as 0.
    const JsonData list = RwdList::GetRealRwdList(rwdId);
    if (list.IsNull() || !list.IsArray() || list.Count() < 1) return std::nullopt;
    const JsonData first = list[0];
    return CostEntry{JsonReads::TextForm(first, "id"), JsonReads::LongIfNumber(first, "num", 0)};
}

// The prop of "nickCost1" when the player holds at least its count.
std::optional<CostEntry> HeldProp() {
    std::optional<CostEntry> prop = FirstEntry("nickCost1");
    // Holding exactly the count is enough: 5 props against a price of 5 pass, 4 do not. Holding
    // too few reads the same to callers as having no such list, and both fall back to "nickCost2".
    if (prop && RProps::GetPropNum(prop->id) >= prop->num) return prop;
    return std::nullopt;
}

std::string WithoutSpaces(std::string text) {
    // Drops just the plain space character; tabs and other blanks stay. Working byte by byte is
    // fine for UTF-8, as no byte inside a multi-byte character equals a space.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::string RandomPart(const std::string& key) {
    const JsonData list = BasicCFG::GetCfgJson("public", key);
    const int count = !list.IsNull() && list.IsArray() ? list.Count() : 0;
    // An empty list has no part to draw.
    if (count < 1) return {};
    // The upper bound is left out of the draw: three entries call Range(0, 2) and give index 0 or
    // 1. One entry calls Range(0, 0), which gives index 0.
    return JsonReads::TextForm(list[MathUtils::Range(0, count - 1)]);
}

}  // namespace

void ModifyNickNameMod::BindClickFuns(ClickFunBinder<ModifyNickNameMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("EnterBtn_ClickFun", &ModifyNickNameMod::EnterBtn_ClickFun)
        .Fun("BtnRandom_ClickFun", &ModifyNickNameMod::BtnRandom_ClickFun)
        .Fun("CancelBtn_ClickFun", &ModifyNickNameMod::CancelBtn_ClickFun)
        .Fun("Btn_Close_ClickFun", &ModifyNickNameMod::Btn_Close_ClickFun);
}

void ModifyNickNameMod::BindListenerFuns(ListenerFunTable<ModifyNickNameMod>& t) {
    // The name given here must stay the same as the one Start passes to DataSyncListener::New, as
    // the listener finds its method by that text.
    t.Class(kModName).Fun("dataListenerFun", &ModifyNickNameMod::dataListenerFun);
}

void ModifyNickNameMod::Start() {
    TezModBase::Start();
    PreText_CurrentNick = GetObjByName("PreText_CurrentNick");
    Input_nickNameT = GetComponentByObjName<platform::InputField>("Input_NickName");
    PreText_Price = GetObjByName("PreText_Price");
    // The name is the player's own text: shown as typed, never read as markup or a text key.
    if (PreText_CurrentNick != nullptr)
        SetText(PreText_CurrentNick, LanguageCFG::EscapeMarkup(RBasic::GetNick()));
    // The field belongs to the window's object: its listener never outlives it.
    if (Input_nickNameT != nullptr)
        Input_nickNameT->onValueChanged = [this](const std::string& text) { InputChangeFun(text); };
    // Needs PreText_Price from the lookup above. The price is not worked out again while the
    // window is open.
    ShowCost();
    dataListener = DataSyncListener::New("basic", "dataListenerFun", kSyncRate, this, false);
}

void ModifyNickNameMod::InputChangeFun(const std::string& text) {
    // Text is set only when a space was found. Should setting it raise the listener again, that
    // second pass finds no space and ends there.
    if (Input_nickNameT != nullptr && text.find(' ') != std::string::npos)
        Input_nickNameT->SetText(WithoutSpaces(text));
}

void ModifyNickNameMod::ShowCost() {
    if (PreText_Price == nullptr) return;
    // Below one earlier rename the price text is the free notice, whatever props or materials the
    // player holds.
    if (RAny::GetNormalAny("renameTimes") < 1) {
        SetText(PreText_Price, LanguageCFG::GetText("first_free"));
        return;
    }
    std::string id;
    std::string count;
    // The prop's count needs no lack colour, since HeldProp gives an entry only when enough are
    // held.
    if (const std::optional<CostEntry> prop = HeldProp()) {
        id = prop->id;
        count = std::to_string(prop->num);
    } else {
        const std::optional<CostEntry> material = FirstEntry("nickCost2");
        if (!material) {
            SetText(PreText_Price, "");
            return;
        }
        id = material->id;
        count = std::to_string(material->num);
        // Only the colour marks a lack: 99 gold against 100 still shows 100, in red, and the
        // confirm button still sends.
        if (RMaterials::GetMaterial(material->id) < material->num)
            count = LanguageCFG::AddColorStr(count, kLackColor);
    }
    SetText(PreText_Price, "<sprite name=" + id + ">" + count);
}

int ModifyNickNameMod::ActType() {
    // Neither the material held nor the rename count matters here: 4 props against 5 give 2 even
    // with no gold at all.
    return HeldProp() ? 1 : 2;
}

// The first part has a statement of its own because C++ may evaluate the two operands of one + in
// either order, which would leave the order of the draws open.
std::string ModifyNickNameMod::RandomNick() {
    // Two independent draws, the first list's first.
    std::string first = RandomPart("defNickForm_V1");
    return first + RandomPart("defNickForm_V2");
}

void ModifyNickNameMod::EnterBtn_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    const std::string newName = Input_nickNameT != nullptr ? Input_nickNameT->Text() : std::string();
    // The window stays open after sending; dataListenerFun closes it once the changed data
    // arrives.
    ReqBasic::ModifyName(newName, ActType());
}

void ModifyNickNameMod::BtnRandom_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    if (Input_nickNameT != nullptr) Input_nickNameT->SetText(RandomNick());
}

void ModifyNickNameMod::CancelBtn_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReleaseMe();
}
void ModifyNickNameMod::Btn_Close_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReleaseMe();
}

void ModifyNickNameMod::dataListenerFun(const DataValue& /*value*/) {
    ReleaseMe();
}

void ModifyNickNameMod::Unhook() {
    if (dataListener) dataListener->Dispose();
    dataListener.reset();
    if (Input_nickNameT != nullptr) Input_nickNameT->onValueChanged = nullptr;
    Input_nickNameT = nullptr;
}

void ModifyNickNameMod::Dispose() {
    // Must come before the base's disposal, while the field the pointer refers to can still be
    // reached to clear its listener.
    Unhook();
    TezModBase::Dispose();
}

void ModifyNickNameMod::OnDestroy() {
    // The field goes with the object: only the role-data listener is ours to stop here.
    if (dataListener) dataListener->Dispose();
    // A null listener marks the work as done, so a teardown that runs after Dispose skips it.
    dataListener.reset();
    TezModBase::OnDestroy();
}

}  // namespace tez
