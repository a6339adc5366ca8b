// The definition of one general, as the table "genCon" gives it. Fields are filled by member
// name from the table; a member the table lacks keeps the start value (texts empty, numbers 0,
// hColor -1). The record is shared by the general-table cache: GenCFG::GetGenhColor writes the
// chosen head colour into it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class GenCfgClass {
  public:
    std::string xing;
    std::string ming;
    // "hide": not shown.
    std::string zi;
    std::string intro;
    int32_t gender = 0;
    int32_t ageType = 0;
    int32_t roleType = 0;
    int32_t kingSign = 0;
    int32_t quality = 0;
    std::vector<int32_t> adapt;
    int32_t adaptIndex = 0;
    int32_t cmdLmt = 0;
    int32_t frcLmt = 0;
    int32_t iqLmt = 0;
    int32_t agiLmt = 0;
    int32_t polLmt = 0;
    int32_t chaLmt = 0;
    std::vector<int32_t> w0TypeList;
    std::string iconId;
    std::string spineId;
    int32_t doctor = 0;
    int32_t camp = 0;
    std::string skillId;
    int32_t affair = 0;
    std::string modelId;
    // -1: not chosen yet.
    int32_t hColor = -1;

    // The fields by JSON name, in declaration order: the one list that both the JSON field
    // registry (writing) and Fill (reading) walk.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("xing", &GenCfgClass::xing)
            .Field("ming", &GenCfgClass::ming)
            .Field("zi", &GenCfgClass::zi)
            .Field("intro", &GenCfgClass::intro)
            .Field("gender", &GenCfgClass::gender)
            .Field("ageType", &GenCfgClass::ageType)
            .Field("roleType", &GenCfgClass::roleType)
            .Field("kingSign", &GenCfgClass::kingSign)
            .Field("quality", &GenCfgClass::quality)
            .Field("adapt", &GenCfgClass::adapt)
            .Field("adaptIndex", &GenCfgClass::adaptIndex)
            .Field("cmdLmt", &GenCfgClass::cmdLmt)
            .Field("frcLmt", &GenCfgClass::frcLmt)
            .Field("iqLmt", &GenCfgClass::iqLmt)
            .Field("agiLmt", &GenCfgClass::agiLmt)
            .Field("polLmt", &GenCfgClass::polLmt)
            .Field("chaLmt", &GenCfgClass::chaLmt)
            .Field("w0TypeList", &GenCfgClass::w0TypeList)
            .Field("iconId", &GenCfgClass::iconId)
            .Field("spineId", &GenCfgClass::spineId)
            .Field("doctor", &GenCfgClass::doctor)
            .Field("camp", &GenCfgClass::camp)
            .Field("skillId", &GenCfgClass::skillId)
            .Field("affair", &GenCfgClass::affair)
            .Field("modelId", &GenCfgClass::modelId)
            .Field("hColor", &GenCfgClass::hColor);
    }

    // Copies each member of the object js into the field of the same name; members that name no
    // field, and null members, are passed over. Throws FormatException naming the member when a
    // value does not fit its field (a text where a number belongs, a fraction, an object).
    static void Fill(const TezJson::JsonData& js, GenCfgClass& record);
};

}  // namespace tez
