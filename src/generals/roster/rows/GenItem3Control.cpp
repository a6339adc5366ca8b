/*
 * Binds two kinds of roster row, one with six vice and wife slots and one with six equipment
 * slots. Both look up their slot controls once, on the first bind with a record, fill them from
 * the general's id and use the base class for the common part. A tap on a wife slot in either ends
 * in OpenWivesPane, which needs the record stored by the base ShowGen and the list held in
 * genList.
 */
#include "generals/roster/rows/GenItem3Control.h"

#include <charconv>

#include "config/tables/GenCFG.h"
#include "config/tables/OfficialCFG.h"
#include "core/Logger.h"
#include "equipment/base/RWorkEquips.h"
#include "generals/growth/base/ModPar_GeneralInfoMod.h"
#include "generals/roster/GenEquipPosControl.h"
#include "generals/roster/GenHeadControl.h"
#include "generals/roster/GenIconElements.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RWorkGens.h"
#include "missions/ModOpen.h"
#include "roledata/GenDicCls.h"
#include "ui/framework/UIClass.h"

namespace tez {

using namespace gen_icon;

namespace {

constexpr int kSlots = 6;
// Positions 0 to 3 are vices, 4 and 5 are wives.
constexpr int kFirstWife = 4;

}  // namespace

void GenItem3Control::OpenWivesPane(const GenItemBaseControl& row,
                                    const std::vector<std::shared_ptr<GenDicCls>>& list,
                                    const std::string& posKey, const std::string& opener) {
    int pos = 0;
    const char* end = posKey.data() + posKey.size();
    const auto [ptr, ec] = std::from_chars(posKey.data(), end, pos);
    // The whole text must be a number: "4" passes, while "4x", an empty text or a value too large
    // for int is logged and dropped.
    if (ec != std::errc() || ptr != end) {
        Logger::Warning("GenItem: the vice slot '{0}' is not a position", posKey);
        return;
    }
    // A row that has not been bound yet has no record, so its tap is ignored as well.
    if (pos < kFirstWife || pos >= kSlots || row._genCls == nullptr) return;
    auto par = std::make_shared<ModPar_GeneralInfoMod>();
    par->genId = row._genCls->id;
    par->genList = list;
    par->tabIndex = ModPar_GeneralInfoMod::kTabWives;
    UIClass::OpenUIMod(ModPar_GeneralInfoMod::kModName, par, opener, true);
}

// The flag is set before the lookups, so a slot missing from the prefab stays null and is not
// searched again. Users of viceHeads must therefore test for null.
void GenItem3Control::Find() {
    if (found_) return;
    found_ = true;
    for (int i = 0; i < kSlots; ++i)
        viceHeads[static_cast<size_t>(i)] =
            GetComponentByObjName<GenViceHeadControl>("GenViceHead|" + std::to_string(i));
    PreText_ForbitWife = GetObjByName("PreText_ForbitWife");
}

void GenItem3Control::ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH) {
    if (genCls != nullptr) {
        Find();
        const std::string& id = genCls->id;
        const TezJson::JsonData vices = RGenerals::GetViceList(genCls.get());
        const bool isVice = RWorkGens::GetMainGenData(id) != nullptr;
        const std::string official = RGenerals::GetGenOfficialId(id);
        for (int pos = 0; pos < kSlots; ++pos) {
            GenViceHeadControl* slot = viceHeads[static_cast<size_t>(pos)];
            if (slot == nullptr) continue;
            // The row may have hidden its wife slots for the general shown before, so each slot is
            // made visible again first.
            Show(slot->gameObject, true);
            // The list may be shorter than six: with two entries, positions 2 to 5 get an empty id
            // and are drawn as empty.
            const std::string viceId = pos < vices.Count() ? vices[pos].ToText() : std::string();
            if (!viceId.empty()) {
                slot->ShowGen(viceId);
            } else if (pos < kFirstWife) {
                // The argument is the locked state. A general who is himself a vice of another has
                // all his empty vice slots locked, whatever his office would open.
                slot->ShowEmpty(isVice || !OfficialCFG::IsGenViceOpen(id, official, pos));
            } else {
                slot->ShowEmpty(!ModOpen::CanModOpenRep(OwnerName(), "rep_unlock_wives",
                                                        ModOpen::GetRep("", id), false, true));
            }
        }
        // Gender 1 has no wife slots. This must follow the loop, which has just made them visible;
        // the notice is set on each bind, so it disappears again for the next general.
        const bool noWives = GenCFG::GetGender(id) == 1;
        if (noWives)
            for (int pos = kFirstWife; pos < kSlots; ++pos)
                if (GenViceHeadControl* slot = viceHeads[static_cast<size_t>(pos)])
                    Show(slot->gameObject, false);
        Show(PreText_ForbitWife, noWives);
    }
    // Stores the record that a later tap reads through row._genCls, and adjusts the layout once
    // the slots are filled.
    GenItemBaseControl::ShowGen(genCls, isH);
}

// Dropping the list releases this row's shared hold on the records; a tap needs the list set
// again.
void GenItem3Control::ClearControl(bool clearChildren) {
    genList.clear();
    GenItemBaseControl::ClearControl(clearChildren);
}

void GenItem3Control::GenViceHead_ClickFun(const std::any&, const std::string& posKey) {
    OpenWivesPane(*this, genList, posKey, OwnerName());
}

// Same one-time lookup as in GenItem3Control, with null kept for whatever is not found.
void GenItem4Control::Find() {
    if (found_) return;
    found_ = true;
    for (int i = 0; i < kSlots; ++i)
        equipPos[static_cast<size_t>(i)] =
            GetComponentByObjName<GenEquipPosControl>("EquipPos|" + std::to_string(i));
    PreText_Info = GetObjByName("PreText_Info");
    Canvas_EquipList = GetObjByName("Canvas_EquipList");
}

void GenItem4Control::ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH) {
    if (genCls != nullptr) {
        Find();
        const std::string& id = genCls->id;
        for (int pos = 0; pos < kSlots; ++pos) {
            GenEquipPosControl* slot = equipPos[static_cast<size_t>(pos)];
            if (slot == nullptr) continue;
            // An empty key means that nothing is worn at this position.
            const std::string key = RWorkEquips::GetWorkEquipKeyByPos(id, pos, false);
            if (!key.empty())
                slot->ShowEquipInfo(id, key);
            else
                slot->ShowEmpty(pos, id, true);
        }
    }
    GenItemBaseControl::ShowGen(genCls, isH);
    if (genCls != nullptr) {
        // Generals with affair value 1 get the text instead of the equipment list. Both elements
        // are set on each bind, so a reused row switches back.
        const bool affair = GenCFG::GetAffair(genCls->id) == 1;
        Show(PreText_Info, affair);
        Show(Canvas_EquipList, !affair);
    }
}

void GenItem4Control::ClearControl(bool clearChildren) {
    genList.clear();
    GenItemBaseControl::ClearControl(clearChildren);
}

void GenItem4Control::GenViceHead_ClickFun(const std::any&, const std::string& posKey) {
    GenItem3Control::OpenWivesPane(*this, genList, posKey, OwnerName());
}

}  // namespace tez
