/*
 * Puts the arena's attack counts into words, passes purchases on and checks team membership. The
 * first two go through hooks, so their results depend on what is installed there, while the
 * membership check reads a clone of the first simple team.
 */
#include "pvp/base/RYwt.h"

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "teams/base/RTeamDataSimple.h"

namespace tez {

std::string RYwt::GetAtkTimesStr() {
    const auto [left, max] = atkTimes();
    return LanguageCFG::GetText("ywt_atkTimes_text", Rep::GetRep("timesLeft", left, "maxTimes", max));
}

void RYwt::TryBuyAtkTimes(const std::string& opener) {
    tryBuyAtkTimes(opener);
}

bool RYwt::CaseYwtFightGen(std::string_view genId) {
    using TezJson::JsonReads;
    const TezJson::JsonData team = RTeamDataSimple::GetFirstSimpleTeamObjClone();
    // An empty id is refused before the comparisons, so it can't match an empty field.
    if (team.IsNull() || !team.IsObject() || genId.empty()) return false;
    if (JsonReads::TextIfText(team, "doctor_id") == genId || JsonReads::TextIfText(team, "star_id") == genId)
        return true;
    // A team without "gen_ids" gets a null list here, and the answer is then false.
    const TezJson::JsonData list = team.ContainsKey("gen_ids") ? team["gen_ids"] : TezJson::JsonData(nullptr);
    if (list.IsNull() || !list.IsArray()) return false;
    for (const TezJson::JsonData& id : list.Elements())
        if (JsonReads::TextIfText(id) == genId) return true;
    return false;
}

void RYwt::NoPurchase(const std::string& opener) {
    Logger::Warning("RYwt: the arena's purchase of attack times is not there (" + opener +
                    "), nothing bought");
}

}  // namespace tez
