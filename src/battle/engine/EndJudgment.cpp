#include "battle/engine/EndJudgment.h"

#include "battle/engine/internal/PendingTableReads.h"
#include "core/json/JsonObjectUtils.h"
#include "roledata/RBasic.h"

namespace tez {

using TezJson::JsonData;

namespace {

JsonData TextArray(const std::vector<std::string>& list) {
    JsonData array = JsonData::NewArray();
    for (const auto& s : list) array.AddString(s);
    return array;
}

JsonData IntArray(const std::vector<int>& list) {
    JsonData array = JsonData::NewArray();
    for (int v : list) array.AddInt(v);
    return array;
}

void ReadInt(const JsonData& json, std::string_view key, int& field) {
    if (json.ContainsKey(key)) field = json[key].ToInt();
}

template <class T, class Read>
void ReadList(const JsonData& json, std::string_view key, std::vector<T>& field, Read read) {
    if (!json.ContainsKey(key)) return;
    field.clear();
    const JsonData list = json[key];
    if (list.IsNull()) return;
    for (const JsonData& e : list.Elements()) field.push_back(read(e));
}

void ReadTexts(const JsonData& json, std::string_view key, std::vector<std::string>& field) {
    ReadList(json, key, field, [](const JsonData& e) { return e.ToText(); });
}

void ReadInts(const JsonData& json, std::string_view key, std::vector<int>& field) {
    ReadList(json, key, field, [](const JsonData& e) { return e.ToInt(); });
}

void ReadCells(const JsonData& json, std::string_view key, JsonData& field) {
    if (!json.ContainsKey(key)) return;
    const JsonData cells = json[key];
    field = cells.IsNull() ? JsonData::NewArray() : TezJson::JsonObjectUtils::Clone(cells);
}

}  // namespace

JsonData EndJudgment::ToJsonData(const EndJudgmentInfo* info) {
    if (info == nullptr) return JsonData(nullptr);
    JsonData json = JsonData::NewObject();
    json.SetInt("teamIndex_Fail", info->teamIndex_Fail);
    json.SetInt("teamIndex_Win", info->teamIndex_Win);
    json.SetInt("maxRoundNum_Fail", info->maxRoundNum_Fail);
    json.SetInt("maxRoundNum_Win", info->maxRoundNum_Win);
    json.SetInt("genTeamIndex_Fail", info->genTeamIndex_Fail);
    json.SetInt("genTeamIndex_Win", info->genTeamIndex_Win);
    json.SetJsonData("genList_Fail", TextArray(info->genList_Fail));
    json.SetJsonData("genList_Win", TextArray(info->genList_Win));
    json.SetJsonData("remainingGenNum_Fail", IntArray(info->remainingGenNum_Fail));
    json.SetJsonData("remainingGenNum_Win", IntArray(info->remainingGenNum_Win));
    json.SetJsonData("genMove_Fail", IntArray(info->genMove_Fail));
    json.SetJsonData("genMove_Win", IntArray(info->genMove_Win));
    json.SetJsonData("genMoveList_Fail", TextArray(info->genMoveList_Fail));
    json.SetJsonData("genMoveList_Win", TextArray(info->genMoveList_Win));
    json.SetJsonData("genMoveXY_Fail", TezJson::JsonObjectUtils::Clone(info->genMoveXY_Fail));
    json.SetJsonData("genMoveXY_Win", TezJson::JsonObjectUtils::Clone(info->genMoveXY_Win));
    json.SetJsonData("exShow_Fail", TextArray(info->exShow_Fail));
    json.SetJsonData("exShow_Win", TextArray(info->exShow_Win));
    json.SetInt("caseWinVal", info->caseWinVal);
    json.SetInt("caseFailVal", info->caseFailVal);
    return json;
}

std::optional<std::string> EndJudgment::ToJson(const EndJudgmentInfo* info) {
    if (info == nullptr) return std::nullopt;
    return ToJsonData(info).ToJson();
}

std::shared_ptr<EndJudgmentInfo> EndJudgment::FromJson(const JsonData& value, bool addVip) {
    auto info = std::make_shared<EndJudgmentInfo>();
    if (!value.IsNull() && value.IsObject()) {
        ReadInt(value, "teamIndex_Fail", info->teamIndex_Fail);
        ReadInt(value, "teamIndex_Win", info->teamIndex_Win);
        ReadInt(value, "maxRoundNum_Fail", info->maxRoundNum_Fail);
        ReadInt(value, "maxRoundNum_Win", info->maxRoundNum_Win);
        ReadInt(value, "genTeamIndex_Fail", info->genTeamIndex_Fail);
        ReadInt(value, "genTeamIndex_Win", info->genTeamIndex_Win);
        ReadTexts(value, "genList_Fail", info->genList_Fail);
        ReadTexts(value, "genList_Win", info->genList_Win);
        ReadInts(value, "remainingGenNum_Fail", info->remainingGenNum_Fail);
        ReadInts(value, "remainingGenNum_Win", info->remainingGenNum_Win);
        ReadInts(value, "genMove_Fail", info->genMove_Fail);
        ReadInts(value, "genMove_Win", info->genMove_Win);
        ReadTexts(value, "genMoveList_Fail", info->genMoveList_Fail);
        ReadTexts(value, "genMoveList_Win", info->genMoveList_Win);
        ReadCells(value, "genMoveXY_Fail", info->genMoveXY_Fail);
        ReadCells(value, "genMoveXY_Win", info->genMoveXY_Win);
        ReadTexts(value, "exShow_Fail", info->exShow_Fail);
        ReadTexts(value, "exShow_Win", info->exShow_Win);
        ReadInt(value, "caseWinVal", info->caseWinVal);
        ReadInt(value, "caseFailVal", info->caseFailVal);
    }
    if (addVip && info->maxRoundNum_Fail == 15) {
        info->maxRoundNum_Fail +=
            internal::PendingTableReads::BasicPublicIndexInt("vip_addMaxRoundNum", RBasic::GetVip(), 0);
    }
    return info;
}

}  // namespace tez
