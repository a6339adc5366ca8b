/*
 * Supplies a story window with its speaker, buttons, tabs and rewards, taken from the paragraph in
 * extParJs or from fields that callers fill through the Set methods. The style numbers choose the
 * source: SetBtnList, SetRwdDataArr and SetRwdID set btnStyle or rwdStyle along with the data, and
 * the getters switch on them unless the paragraph brings its own object. Button and tab lists go
 * out as new or cloned JSON, so the receiver may change them. The Set methods return the record
 * for chaining, and Dispose empties the JSON it holds.
 */
#include "story/ModPar_StoryPlayerStyle1Mod.h"

#include "bag/base/RPay.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "missions/AreaMissions.h"
#include "roledata/RwdList.h"
#include "roledata/RwdPm.h"
#include "roledata/readers/RBasic.h"
#include "story/base/StoryPubKey.h"
#include "story/display/SkeletonResCheck.h"
#include "ui/framework/TezModBase.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

JsonData Member(const JsonData& obj, std::string_view key) {
    if (!TezJson::IsObj(obj) || !obj.ContainsKey(key)) return JsonData(nullptr);
    return obj[key];
}

JsonData CloneOrNone(const JsonData& value) {
    return value.IsNull() ? JsonData(nullptr) : JsonObjectUtils::Clone(value);
}

JsonData Btn(std::string_view key, std::string_view text, int style) {
    JsonData entry = JsonData::NewObject();
    entry.SetString("key", key);
    entry.SetString("text", text);
    entry.SetInt("style", style);
    return entry;
}

}  // namespace

std::string ModPar_StoryPlayerStyle1Mod::GetMsg() const {
    // An "Msg" that is present but empty still wins over msg; the name below passes over empty
    // values.
    if (HasParagraph() && extParJs.ContainsKey("Msg")) return JsonReads::TextForm(extParJs, "Msg");
    return msg;
}

std::string ModPar_StoryPlayerStyle1Mod::GetName() const {
    const std::string sName = JsonReads::TextForm(Member(extParJs, "sName"));
    if (!sName.empty()) return sName;
    if (!name.empty()) return name;
    // Asked with false, so the player's own id arrives unchanged and can be recognised on the next
    // line; with true it would already be replaced by the player's icon.
    const std::string id = GetGenID(false);
    if (id == SkeletonResCheck::MY_ICON_ID) return RBasic::GetNick();
    // The table is asked first, so an id without an entry, such as a video address in "sIcon",
    // ends in the empty name below.
    if (!id.empty() && GenCFG::totalGenCFG().Find(id) != nullptr) return GenCFG::GetGenName(id, 1, 0);
    return name;
}

// "sIcon" wins over genID. autoSorted swaps MY_ICON_ID for the player's current icon, as needed
// for looking up a picture or skeleton.
std::string ModPar_StoryPlayerStyle1Mod::GetGenID(bool autoSorted) const {
    std::string id = JsonReads::TextForm(Member(extParJs, "sIcon"));
    if (id.empty()) id = genID;
    if (autoSorted && id == SkeletonResCheck::MY_ICON_ID) return RBasic::GetIcon();
    return id;
}

std::string ModPar_StoryPlayerStyle1Mod::GetSkeletonUrl() const {
    // The field wins over the paragraph here, unlike in GetGenID.
    if (!skeletonUrl.empty()) return skeletonUrl;
    const std::string id = GetGenID(true);
    return id.empty() ? std::string() : GenCFG::GetGenSpineURL(id);
}

bool ModPar_StoryPlayerStyle1Mod::GetHF() const {
    // With a paragraph the field is not asked: a missing "hF" means false even when the field is
    // 1. GetHR works the same way.
    return HasParagraph() ? JsonReads::IntIfNumber(extParJs, "hF", 0) == 1 : hF == 1;
}

bool ModPar_StoryPlayerStyle1Mod::GetHR() const {
    return HasParagraph() ? JsonReads::IntIfNumber(extParJs, "hR", 0) == 1 : hR == 1;
}

JsonData ModPar_StoryPlayerStyle1Mod::GetGenRepVideoClone() const {
    const std::string icon = JsonReads::TextForm(Member(extParJs, "sIcon"));
    // An icon that contains ".mp4" is a video with an optional colour after a bar: "a.mp4|#0000ff"
    // gives url "a.mp4" and alphaColor "#0000ff", while "a.mp4" alone gets "#00ff00". Without a
    // bar, bar is npos and substr takes the whole text.
    if (icon.find(".mp4") == std::string::npos) return JsonData(nullptr);
    const std::size_t bar = icon.find('|');
    JsonData video = JsonData::NewObject();
    video.SetString("url", icon.substr(0, bar));
    video.SetInt("loop", 1);
    video.SetString("alphaColor", bar == std::string::npos ? std::string("#00ff00") : icon.substr(bar + 1));
    return video;
}

int ModPar_StoryPlayerStyle1Mod::GetBtnStyle() const {
    // A "btnList" array in the paragraph forces style 3, whatever the field says.
    return TezJson::IsArr(Member(NormalPar(), "btnList")) ? 3 : btnStyle;
}

JsonData ModPar_StoryPlayerStyle1Mod::GetBtnListJsClone() const {
    switch (GetBtnStyle()) {
        case 3: {
            const JsonData paragraphList = Member(NormalPar(), "btnList");
            // The custom list is used when style 3 comes from the field. Cloned, since the loop
            // writes defaults into the entries.
            JsonData list = CloneOrNone(TezJson::IsArr(paragraphList) ? paragraphList : customBtnListJs);
            if (!TezJson::IsArr(list)) return JsonData(nullptr);
            for (int i = list.Count() - 1; i >= 0; --i) {
                // A handle on the list's own element, so what is set through it appears in the
                // returned list.
                JsonData entry = list[i];
                if (!TezJson::IsObj(entry)) continue;
                // The key has to be settled first, because the default text and style are derived
                // from it. A missing key follows from the entry's position i.
                if (!entry.ContainsKey("key")) entry.SetString("key", StoryPubKey::GetBtnKey(i));
                const std::string key = JsonReads::TextForm(entry, "key");
                if (!entry.ContainsKey("text")) entry.SetString("text", GetBtnDefaultText(key));
                if (!entry.ContainsKey("style")) entry.SetInt("style", GetBtnDefaultStyle(key));
            }
            return list;
        }
        case 2: {
            JsonData list = JsonData::NewArray();
            list.AddJsonData(Btn(KEY_BTN_CONFIRM, kConfirmText, 0));
            list.AddJsonData(Btn(KEY_BTN_CANCEL, kCancelText, 1));
            return list;
        }
        case 1: {
            JsonData list = JsonData::NewArray();
            list.AddJsonData(Btn(KEY_BTN_CONFIRM, kConfirmText, 0));
            return list;
        }
        default:
            // Styles other than 1, 2 and 3 give null, not an empty array.
            return JsonData(nullptr);
    }
}

std::string ModPar_StoryPlayerStyle1Mod::GetBtnDefaultText(std::string_view key) {
    if (key == KEY_BTN_CONFIRM) return std::string(kConfirmText);
    if (key == KEY_BTN_CANCEL) return std::string(kCancelText);
    // Other keys have no default text, so an entry with its own key and no "text" gets an empty
    // one.
    return {};
}

int ModPar_StoryPlayerStyle1Mod::GetBtnDefaultStyle(std::string_view key) {
    return key == KEY_BTN_CANCEL ? 1 : 0;
}

JsonData ModPar_StoryPlayerStyle1Mod::TabObj() const {
    // customTabListJs is no fallback for a paragraph: one without "tabListObj" has no tabs. The
    // result is not a clone, so the getters that hand out parts of it clone them.
    return HasParagraph() ? Member(NormalPar(), "tabListObj") : customTabListJs;
}

int ModPar_StoryPlayerStyle1Mod::GetTabMaxSelectNum() const {
    const JsonData tab = TabObj();
    // -1 means there are no tabs at all; tabs that give no number allow one selection.
    if (!TezJson::IsObj(tab)) return -1;
    return JsonReads::IntIfNumber(tab, "maxSelectNum", 1);
}

int ModPar_StoryPlayerStyle1Mod::GetTabAutoSizeStyle() const {
    return JsonReads::IntIfNumber(TabObj(), "autoSizeStyle", 0);
}

JsonData ModPar_StoryPlayerStyle1Mod::GetTabTextListJsonClone() const {
    return CloneOrNone(Member(TabObj(), "textList"));
}

JsonData ModPar_StoryPlayerStyle1Mod::GetTabResultClone() const {
    return CloneOrNone(Member(TabObj(), "result"));
}

int ModPar_StoryPlayerStyle1Mod::GetRwdStyle() const {
    const JsonData rwdObj = Member(NormalPar(), "rwdObj");
    // A "rwdObj" without "style" counts as 0 and does not fall back to rwdStyle.
    if (TezJson::IsObj(rwdObj)) return JsonReads::IntIfNumber(rwdObj, "style", 0);
    return rwdStyle;
}

int ModPar_StoryPlayerStyle1Mod::GetRwdCardStyle() const {
    const JsonData rwdObj = Member(NormalPar(), "rwdObj");
    const int card = JsonReads::IntIfNumber(rwdObj, "cardStyle", -1);
    // Just 0 and 1 are accepted from the paragraph; -1 stands for a missing value and, like other
    // numbers, leads to the field.
    return card == 0 || card == 1 ? card : rwdCardStyle;
}

JsonData ModPar_StoryPlayerStyle1Mod::GetCutIDRwdArrClone(const std::string& ids) {
    if (ids.find(',') == std::string::npos) return RwdList::GetRealRwdList(ids, true);
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        // Cuts at the commas: "a,b" gives "a" and "b", and "a," gives "a" and an empty piece,
        // which is passed on too. The last piece is added before the break. After a trailing comma
        // from equals the length, which find and substr still accept.
        const std::size_t comma = ids.find(',', from);
        pieces.push_back(ids.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return RwdList::GetIndexListRwdList(pieces, true);
}

JsonData ModPar_StoryPlayerStyle1Mod::GetRwdDataArrClone() const {
    const JsonData rwdObj = Member(NormalPar(), "rwdObj");
    if (TezJson::IsObj(rwdObj)) {
        // Differs from the base's reading: an "id" may list several ids with commas, an empty
        // "payId" gives GetEmptyObjs instead of null, and other styles return the record's
        // rwdDataArr.
        switch (JsonReads::IntIfNumber(rwdObj, "style", 0)) {
            case 3: {
                const std::string payId = JsonReads::TextForm(rwdObj, "payId");
                return payId.empty() ? RwdPm::GetEmptyObjs() : RPay::GetPayRwdArrClone(payId);
            }
            case 1:
                return GetRwdDataArrCloneFromObj(rwdObj, extParJs);
            case 0: {
                const std::string id = JsonReads::TextForm(rwdObj, "id");
                return id.empty() ? JsonData(nullptr) : GetCutIDRwdArrClone(id);
            }
            default:
                return CloneOrNone(rwdDataArr);
        }
    }
    // Without a "rwdObj" the record's fields decide. The 2 set by SetRwdDataArr has no case of its
    // own and reaches the default.
    switch (rwdStyle) {
        case 1:
            return AreaMissions::GetMissRwdDataArr(rwdArea, rwdMID, true);
        case 0:
            return GetCutIDRwdArrClone(rwdID);
        default:
            return CloneOrNone(rwdDataArr);
    }
}

ModPar_StoryPlayerStyle1Mod& ModPar_StoryPlayerStyle1Mod::SetBtnList(const BtnTriple& b0, const BtnTriple& b1,
                                                                     const BtnTriple& b2,
                                                                     const BtnTriple& b3) {
    // Style 3 is the one for which GetBtnListJsClone reads customBtnListJs.
    btnStyle = 3;
    customBtnListJs = JsonData::NewArray();
    int index = 0;
    for (const BtnTriple* b : {&b0, &b1, &b2, &b3}) {
        // index counts skipped places as well, so a default key tells the place among the
        // arguments: with the texts "A", "" and "C" the two buttons get the keys of 0 and 2.
        const std::string key = b->key.empty() ? StoryPubKey::GetBtnKey(index) : b->key;
        ++index;
        if (b->text.empty()) continue;
        customBtnListJs.AddJsonData(Btn(key, b->text, b->style));
    }
    return *this;
}

ModPar_StoryPlayerStyle1Mod& ModPar_StoryPlayerStyle1Mod::SetConfirmBtn() {
    return SetBtnList({std::string(kConfirmText), 0, std::string(KEY_BTN_CONFIRM)});
}

ModPar_StoryPlayerStyle1Mod& ModPar_StoryPlayerStyle1Mod::SetConfirmCancelBtnList() {
    return SetBtnList({std::string(kConfirmText), 0, std::string(KEY_BTN_CONFIRM)},
                      {std::string(kCancelText), 1, std::string(KEY_BTN_CANCEL)});
}

ModPar_StoryPlayerStyle1Mod& ModPar_StoryPlayerStyle1Mod::SetTabList(
    int maxSelectNum, int autoSizeStyle, TabListFunc accept, const JsonData& result, const std::string& text0,
    const std::string& text1, const std::string& text2, const std::string& text3) {
    clickTabListFunc = std::move(accept);
    // Starts from a new object, so nothing of an earlier tab list remains.
    customTabListJs = JsonData::NewObject();
    customTabListJs.SetInt("maxSelectNum", maxSelectNum);
    customTabListJs.SetInt("autoSizeStyle", autoSizeStyle);
    JsonData texts = JsonData::NewArray();
    int index = 0;
    for (const std::string* text : {&text0, &text1, &text2, &text3}) {
        // Moves on for empty texts too, as in SetBtnList, so a tab's key does not depend on which
        // other texts are filled.
        const std::string key = StoryPubKey::GetTabKey(index++);
        if (text->empty()) continue;
        JsonData entry = JsonData::NewObject();
        entry.SetString("key", key);
        entry.SetString("text", *text);
        texts.AddJsonData(std::move(entry));
    }
    customTabListJs.SetJsonData("textList", std::move(texts));
    // Cloned, so the caller can go on changing its own object. A null result leaves the key out,
    // and GetTabResultClone then gives null.
    if (!result.IsNull()) customTabListJs.SetJsonData("result", JsonObjectUtils::Clone(result));
    return *this;
}

ModPar_StoryPlayerStyle1Mod& ModPar_StoryPlayerStyle1Mod::SetRwdDataArr(JsonData arr) {
    rwdStyle = 2;
    // Kept as handed over, without a clone; GetRwdDataArrClone makes the copies.
    rwdDataArr = std::move(arr);
    return *this;
}

ModPar_StoryPlayerStyle1Mod& ModPar_StoryPlayerStyle1Mod::SetRwdID(const std::string& id) {
    // Has to change along with rwdID, since an earlier SetRwdDataArr would otherwise still choose
    // the array.
    rwdStyle = 0;
    rwdID = id;
    return *this;
}

void ModPar_StoryPlayerStyle1Mod::CallClickFunc(TezModBase* window, const std::function<void()>& action,
                                                bool closeSelf) {
    // The close is asked for before the action runs. A null window or an empty action is skipped.
    if (closeSelf && window != nullptr) window->ReleaseMe(true, false);
    if (action) action();
}

void ModPar_StoryPlayerStyle1Mod::Dispose() {
    ModPar_ExtandJsonObj::Dispose();
    for (JsonData* held : {&customBtnListJs, &customTabListJs, &rwdDataArr}) {
        // Empties the array or object itself before the handle is dropped; clones handed out
        // earlier keep their content. The kind is tested first, so Clear is called on containers
        // only.
        if (!held->IsNull() && (held->IsArray() || held->IsObject())) held->Clear();
        *held = JsonData(nullptr);
    }
    clickCancelFunc = nullptr;
    clickConfirmFunc = nullptr;
    clickCustomBtnFunc = nullptr;
}

}  // namespace tez
