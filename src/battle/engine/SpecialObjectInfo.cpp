/*
 * Keeps the special objects in one shared list and brings the scene in line with it.
 * SpecialObjectCreat turns JSON into an entry, RefCreat makes or removes the entry's scene object
 * according to its flag and mission, and GetSpecialObjectsGrid writes the list back under the keys
 * the creation reads. Changing an entry does nothing in the scene until RefCreat runs. Entries
 * hold their scene object only weakly, so it can vanish on its own and IsShown has to ask each
 * time.
 */
#include "battle/engine/SpecialObjectInfo.h"

#include "battle/engine/BattleServices.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/engine/WarData.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "platform/scene/SceneObject.h"

namespace tez {

using TezJson::JsonData;

namespace {

// The board's battle, without which cells have no place in the scene.
std::shared_ptr<WarData> BoardBattle() {
    // Creation needs the battle for cell size and heights and so throws without one, whereas
    // RefCreat manages with none.
    std::shared_ptr<WarData> board = BattleServices::boardWarData();
    if (!board) throw InvalidOperationException("No battle on the board");
    return board;
}

// Height of a cell on the board: heightObj[x][y], else basicH.
float GridHeight(const WarData& w, int x, int y) {
    const JsonData& h = w.heightObj;
    const std::string xs = std::to_string(x);
    const std::string ys = std::to_string(y);
    // The keys are the coordinates as decimal text: cell (3, 7) is heightObj["3"]["7"]. A gap at
    // either level falls back to basicH.
    if (!h.IsNull() && h.IsObject() && h.ContainsKey(xs)) {
        const JsonData column = h[xs];
        if (!column.IsNull() && column.IsObject() && column.ContainsKey(ys)) return column[ys].ToFloat();
    }
    return w.basicH;
}

bool Matches(const std::optional<std::string>& value, const std::string& filter) {
    // An unset value matches only the empty filter.
    return filter.empty() || (value && *value == filter);
}

}  // namespace

int SpecialObjectInfo::SpecialObjectCreat(JsonData data, bool needRef, int canMove) {
    const int x = data["x"].ToInt();
    const int y = data["y"].ToInt();
    // Fetched before the JSON or the list is changed, so a throw leaves both as they were.
    const std::shared_ptr<WarData> board = BoardBattle();
    const float size = board->gridSize;
    // A cell is 5 * size wide and the extra 2.5 * size reaches its middle: with size 2 and x 3 the
    // centre is at 30 + 5 = 35.
    const float centreX = 5 * size * static_cast<float>(x) + 2.5f * size;
    const float centreZ = 5 * size * static_cast<float>(y) + 2.5f * size;
    const float height = data.ContainsKey("h") ? data["h"].ToFloat() : GridHeight(*board, x, y);
    const float rX = data.ContainsKey("rX") ? data["rX"].ToFloat() : 0.0f;
    const float rY = data.ContainsKey("rY") ? data["rY"].ToFloat() : 0.0f;
    const float rZ = data.ContainsKey("rZ") ? data["rZ"].ToFloat() : 0.0f;
    // Filled in so that the read of "vis" below finds a value.
    if (!data.ContainsKey("vis")) data.SetInt("vis", 1);

    const int jsonCanMove = data.ContainsKey("canMove") ? data["canMove"].ToInt() : 0;
    std::optional<std::string> txt;
    if (data.ContainsKey("txt") && !data["txt"].IsNull()) txt = data["txt"].ToText();
    const std::string objName = data.ContainsKey("objName") ? data["objName"].ToText() : std::string();
    // Settled before the duplicate test, so that a refused object returns the same value as a
    // created one.
    if (canMove == -1) canMove = jsonCanMove;

    // Unnamed objects skip this test, so several can share a cell.
    if (!objName.empty()) {
        for (const auto& o : specialObjectInfoList) {
            if (o->x == x && o->y == y && o->objName == objName) {
                Logger::Error("特殊物体 {0} 已经存在，不重复创建。", objName);
                return canMove;
            }
        }
    }

    auto info = std::make_shared<SpecialObjectInfo>();
    info->visible = data["vis"].ToInt() != 0;
    info->x = x;
    info->y = y;
    info->canMove = canMove != 0;
    info->path = data["path"].ToText();
    info->pos = platform::Vector3{centreX, height, centreZ};
    info->rot = platform::Vector3{rX, rY, rZ};
    info->name = data["name"].ToText();
    info->txt = txt;
    info->objName = objName;
    // Absent or null stays unset rather than becoming an empty text, and is written back as null.
    if (data.ContainsKey("objType") && !data["objType"].IsNull()) info->objType = data["objType"].ToText();
    if (data.ContainsKey("caseId") && !data["caseId"].IsNull()) info->caseId = data["caseId"].ToText();
    // Listed before its presentation is made: an entry whose resource fails remains in the list,
    // and a later refresh tries again.
    specialObjectInfoList.push_back(info);
    if (needRef) info->RefCreat();
    return canMove;
}

bool SpecialObjectInfo::IsShown() const {
    const auto object = itemObj.lock();
    // The object may already be marked destroyed while something else still holds it, so a
    // successful lock alone proves nothing.
    return object && !object->IsDestroyed();
}

void SpecialObjectInfo::RefCreat() {
    bool hide = !visible;
    if (!hide && caseId && !caseId->empty()) {
        const auto board = BattleServices::boardWarData();
        // With no battle on the board a mission cannot hide the object; only its own flag does.
        hide = board && board->CaseMissComplete(*caseId);
    }
    if (hide) {
        Clear();
        return;
    }
    // A shown object is left untouched, so a new pos, rot or txt reaches the scene only after
    // Clear and another RefCreat.
    if (IsShown()) return;
    // A resource that cannot be made is logged by the cache; the object then stays not shown.
    platform::SceneObject* object = BoardObjectCache::GetUIComp_Buff(path, BattleServices::boardRoot());
    if (object == nullptr) return;
    itemObj = object->Handle();
    object->GetTransform().SetLocalPosition(pos);
    object->GetTransform().SetLocalEulerAngles(rot);
    // An unset txt writes an empty text over whatever the component held.
    if (BoardText* text = BoardText::Find(*object)) text->text = txt.value_or(std::string());
}

void SpecialObjectInfo::Clear() {
    const auto object = itemObj.lock();
    // Let go before any fade-out starts: IsShown is false at once, and a RefCreat during the fade
    // makes a new object instead of keeping the fading one.
    itemObj.reset();
    if (!object || object->IsDestroyed()) return;
    // Destroyed here only if no fade-out took over the removal.
    if (!BattleServices::slowDisStart(*object)) platform::SceneObject::Destroy(object.get());
}

void SpecialObjectInfo::SpecialObjectInfoListRefCreat() {
    // A refresh may not add or remove objects, but copy anyway: RefCreat calls out of this class.
    const std::vector<std::shared_ptr<SpecialObjectInfo>> list = specialObjectInfoList;
    for (const auto& o : list) o->RefCreat();
}

void SpecialObjectInfo::SpecialObjectInfoListSetVisible(const std::string& objType,
                                                        const std::string& objName, int visible,
                                                        const std::string& missId) {
    for (const auto& o : specialObjectInfoList) {
        if (!Matches(o->objType, objType)) continue;
        if (!objName.empty() && o->objName != objName) continue;
        if (visible != -1) o->visible = visible != 0;
        if (!missId.empty()) o->caseId = missId;
    }
    // Refreshes the whole list, not just the matches, so objects whose mission was completed in
    // the meantime go as well.
    SpecialObjectInfoListRefCreat();
}

void SpecialObjectInfo::SpecialObjectInfoListClear() {
    if (specialObjectInfoList.empty()) return;
    // Presentations go first, since the entries hold the handles needed to find them.
    for (const auto& o : specialObjectInfoList) o->Clear();
    specialObjectInfoList.clear();
}

GridCell SpecialObjectInfo::GetSpecialObjectInfo(const std::string& objType, const std::string& objName) {
    GridCell cell{-999, -999};
    for (const auto& o : specialObjectInfoList) {
        // No early exit, so a later match replaces an earlier one; the lookup by cell below stops
        // at the first instead.
        if (Matches(o->objType, objType) && (objName.empty() || o->objName == objName))
            cell = GridCell{o->x, o->y};
    }
    return cell;
}

std::shared_ptr<SpecialObjectInfo> SpecialObjectInfo::GetSpecialObjectInfo(int x, int y) {
    for (const auto& o : specialObjectInfoList) {
        if (o->x == x && o->y == y) return o;
    }
    return nullptr;
}

bool SpecialObjectInfo::CaseBlock(int x, int y) {
    const auto o = GetSpecialObjectInfo(x, y);
    return o && !o->canMove && o->visible;
}

JsonData SpecialObjectInfo::GetSpecialObjectsGrid() {
    JsonData grid = JsonData::NewArray();
    auto nullableText = [](const std::optional<std::string>& s) {
        return s ? JsonData::Wrap(*s) : JsonData(nullptr);
    };
    for (const auto& o : specialObjectInfoList) {
        JsonData js = JsonData::NewObject();
        js.SetInt("x", o->x);
        js.SetInt("y", o->y);
        // caseId and objType are written as null when unset, while an empty txt leaves its key out
        // altogether.
        js.SetJsonData("caseId", nullableText(o->caseId));
        js.SetJsonData("objType", nullableText(o->objType));
        js.SetString("objName", o->objName);
        js.SetInt("canMove", o->canMove ? 1 : 0);
        js.SetInt("zeroY", 0);
        if (o->txt && !o->txt->empty()) js.SetString("txt", *o->txt);
        js.SetString("path", o->path);
        js.SetString("name", o->name);
        js.SetDouble("rX", o->rot.x);
        js.SetDouble("rY", o->rot.y);
        js.SetDouble("rZ", o->rot.z);
        // Always stored, so an object created from this JSON keeps its height even if the grid's
        // heights have changed.
        js.SetDouble("h", o->pos.y);
        // This is the flag, not what the scene shows: an object hidden by its mission is stored as
        // 1, and caseId hides it again after loading.
        js.SetInt("vis", o->visible ? 1 : 0);
        grid.AddJsonData(js);
    }
    return grid;
}

void SpecialObjectInfo::SetBlock(const WarData& warData, std::vector<std::vector<int>>& tmpGridRoute) {
    for (const auto& o : specialObjectInfoList) {
        // Goes by the presentation itself, so an object not in the scene leaves its cell open to
        // routes.
        if (o->canMove || !o->IsShown()) continue;
        // The grid starts at the battle's lowest cell: with minX -2, x 3 is row 5. Objects outside
        // it are skipped.
        const int i = o->x - warData.minX;
        const int j = o->y - warData.minY;
        if (i < 0 || i >= static_cast<int>(tmpGridRoute.size())) continue;
        if (j < 0 || j >= static_cast<int>(tmpGridRoute[i].size())) continue;
        tmpGridRoute[i][j] = -99999;
    }
}

std::string SpecialObjectInfo::ToString() const {
    // For example "box_gate,m1,3_4,False"; unset parts come out empty.
    return objType.value_or("") + "_" + objName + "," + caseId.value_or("") + "," + std::to_string(x) + "_" +
           std::to_string(y) + "," + (canMove ? "True" : "False");
}

}  // namespace tez
