// The record of the fight preview "FightPreviewMod": what an opener asks for (fight type, stage,
// city, teams, a stored battle or a ready record) and its confirmation and cancellation, plus the
// battle built from it on the device. Ownership: the record owns extParJs, normalPar,
// norDefTeamJs, norSimpleTeamObj and web_additional and empties the first four when disposed, so
// openers hand over copies. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/engine/WarData.h"
#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_FightPreviewMod : public ModPar {
  public:
    using JsonData = TezJson::JsonData;

    // The "postwar" key of the battle ("i1" city attack, "res1"/"res2", "ywt", story kinds ...).
    std::string fightType;
    // The battle's id on the server, with which server additions are asked for.
    std::string unionID;
    // A stored battle: base64 of zlib-compressed battle JSON.
    std::string fightDataBase64;
    std::string city;
    // The stage asked for; the one used is GetBarrierID().
    std::string barrierID;

  private:
    std::string barrierID_Real;

  public:
    // -1: the selected team, resolved on first use.
    int atkTeamIndex = -1;
    bool evaluate = true;
    // Resource point id, level and slot.
    std::string id;
    int lv = 0;
    int index = 0;
    // The resource point's record; "role_id" is its owner (0: free).
    JsonData rpObj{nullptr};
    JsonData extParJs{nullptr};
    JsonData normalPar{nullptr};
    // Arena: the attacker's simple team and the defender's battle team.
    JsonData norSimpleTeamObj{nullptr};
    JsonData norDefTeamJs{nullptr};

  private:
    JsonData _warDataJs{nullptr};
    WarDataPtr _warData;
    // A stored battle that does not read, or a battle that cannot be built: not tried again until
    // the record is reset.
    bool _warDataFailed = false;

  public:
    // Generals of the attacking team left out when a second team joins.
    std::optional<std::vector<std::string>> illegal_gen_ids;
    // A random stage index drawn on the device; -1 none.
    int64_t extraRandBarIDIndex = -1;
    // A ready record, used instead of building one.
    WarDataPtr customWarData;
    bool localReplay = false;
    // The server's additions to the battle's "additional".
    JsonData web_additional{nullptr};
    // The opener's confirmation: true closes the preview.
    std::function<bool(const JsonData& extraJs)> confirmCallFunc;
    std::function<void()> cancelCallFunc;

    ModPar_FightPreviewMod() = default;

    // Empties the four owned JSON objects and drops every reference.
    void Dispose() override;

    // customWarData, else the built record, else built now from the battle JSON (made when
    // missing) with web_additional copied into its "additional". Null when no battle can be built
    // (no team, a stored battle that does not read).
    WarDataPtr warData();

    // Arena set-up: "ywt", no estimate, the stage "nor_YWT0" or the defender's "barrierID".
    void SetYwt(const JsonData& atkSimpleObj, const JsonData& defTeamJs);
    int GetTeamIndex();
    // The stage used, worked out once (random stage, version variants, validation).
    std::string GetBarrierID();
    bool CaseDoEvaluate();
    bool CaseReplay();
    // The fixed estimate text of a story battle, or none.
    std::optional<std::string> GetNormalParEvalution();
    std::optional<std::string> GetDownConditionText() const;
    int64_t GetRpOwnerID() const;
    // A new object with a deep copy of each key of normalPar; null without normalPar.
    JsonData GetExtraObjClone() const;
    // Adds "extraTeamIndex1" and "extraFightRandIndex" where they apply; returns extraJs.
    JsonData MergeFightExtraJs(JsonData extraJs);
    // True without a cost or when it can be paid (askCostMsg then asks to pay it); false when
    // the lack has been reported.
    bool ChkCostEnough(std::string& askCostMsg);
    // True without a confirmation; else its answer to a deep copy, a true one clearing both
    // callbacks.
    bool DoConfirmCallFunc(const JsonData& extraJs);
    // Calls the cancellation once.
    void DoCancelCallFunc();
    // Prepares a freshly set record: a stored battle read, a ready record's type and city, the
    // story paragraph's battle parameters.
    void SortPar();
    // Forgets everything built from the record.
    void ClearIfResetPar();

    // (role id + the city's number + hours of server time) mod 100.
    static int64_t GetCityBarIDRand(const std::string& city);

    // The battle JSON by fight type; null when it cannot be built.
    JsonData CreateWarDataJs();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("fightType", &ModPar_FightPreviewMod::fightType)
            .Field("unionID", &ModPar_FightPreviewMod::unionID)
            .Field("fightDataBase64", &ModPar_FightPreviewMod::fightDataBase64)
            .Field("city", &ModPar_FightPreviewMod::city)
            .Field("barrierID", &ModPar_FightPreviewMod::barrierID)
            .Field("atkTeamIndex", &ModPar_FightPreviewMod::atkTeamIndex)
            .Field("evaluate", &ModPar_FightPreviewMod::evaluate)
            .Field("id", &ModPar_FightPreviewMod::id)
            .Field("lv", &ModPar_FightPreviewMod::lv)
            .Field("index", &ModPar_FightPreviewMod::index)
            .Field("rpObj", &ModPar_FightPreviewMod::rpObj)
            .Field("extParJs", &ModPar_FightPreviewMod::extParJs)
            .Field("normalPar", &ModPar_FightPreviewMod::normalPar)
            .Field("norSimpleTeamObj", &ModPar_FightPreviewMod::norSimpleTeamObj)
            .Field("norDefTeamJs", &ModPar_FightPreviewMod::norDefTeamJs)
            .Field("extraRandBarIDIndex", &ModPar_FightPreviewMod::extraRandBarIDIndex)
            .Field("localReplay", &ModPar_FightPreviewMod::localReplay)
            .Field("web_additional", &ModPar_FightPreviewMod::web_additional);
    }

  private:
    // The paragraph's own team of "storyFt1_normal" ("fightTeamObj" style 1), or null.
    JsonData GetNormalFightTeamJs() const;
};

}  // namespace tez
