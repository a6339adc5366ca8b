// The player's stock of materials (root "materials"): each property is one material, named
// like the material's id in reward and cost entries.
#pragma once

#include <cstdint>

#include "roledata/DataBase.h"

namespace tez {

class MaterialsDtCls : public DataNode<MaterialsDtCls> {
  public:
    int32_t jade = 0;
    int32_t gold = 0;
    // Copper; its cap comes from `BasicDataLogic.GetCopperNumLimit`
    int32_t copper = 0;
    // Material "book"; its cap is the gain "bookTopNum"
    int32_t book = 0;
    // Food; capped by the gain "resourceTop"
    int32_t food = 0;
    // Wood; capped by "resourceTop"
    int32_t wood = 0;
    // Iron; capped by "resourceTop"
    int32_t iron = 0;
    // Stone; capped by "resourceTop"
    int32_t stone = 0;
    // Soldiers of the barracks (conscription type −1)
    int32_t redif = 0;
    int32_t skills = 0;
    // VIP points: the VIP level is the highest level whose threshold of the "public" constant "vip_LvNum" is
    // at most `vips`
    int32_t vips = 0;
    // Soldiers of conscription type 0
    int32_t redif0 = 0;
    // Soldiers of conscription type 1
    int32_t redif1 = 0;
    // Soldiers of conscription type 2
    int32_t redif2 = 0;
    // Soldiers of conscription type 3
    int32_t redif3 = 0;

    static void BindProperties(DataPropertyBuilder<MaterialsDtCls>& t) {
        t.Add<&MaterialsDtCls::jade>("jade")
            .Add<&MaterialsDtCls::gold>("gold")
            .Add<&MaterialsDtCls::copper>("copper")
            .Add<&MaterialsDtCls::book>("book")
            .Add<&MaterialsDtCls::food>("food")
            .Add<&MaterialsDtCls::wood>("wood")
            .Add<&MaterialsDtCls::iron>("iron")
            .Add<&MaterialsDtCls::stone>("stone")
            .Add<&MaterialsDtCls::redif>("redif")
            .Add<&MaterialsDtCls::skills>("skills")
            .Add<&MaterialsDtCls::vips>("vips")
            .Add<&MaterialsDtCls::redif0>("redif0")
            .Add<&MaterialsDtCls::redif1>("redif1")
            .Add<&MaterialsDtCls::redif2>("redif2")
            .Add<&MaterialsDtCls::redif3>("redif3");
    }
};

}  // namespace tez
