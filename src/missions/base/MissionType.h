// The mission types of the "type" key of a mission's configuration (19, 22 and 23 are unused).
#pragma once

namespace tez {

// Names the integer codes of mission types as compile-time constants, usable as case labels
// without an object of the class. They are plain ints, so a number read from a configuration
// compares with them without a cast, and the compiler does not reject a number that has no name
// here. Changing a value changes which configured missions match that name.
class MissionType {
  public:
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_MINQING = 1;
    static constexpr int TYPE_GOV_AFFAIR = 2;
    static constexpr int TYPE_QIECUO = 3;
    static constexpr int TYPE_BAIFANG = 4;
    static constexpr int TYPE_RI_CHANG = 5;
    static constexpr int TYPE_YING_XIONG_PEI_YANG = 6;
    static constexpr int TYPE_JI_DI_JIAN_SHE = 7;
    static constexpr int TYPE_SHA_CHANG_DIAN_BING = 8;
    static constexpr int TYPE_JIA_GUAN_JIN_JUE = 9;
    static constexpr int TYPE_ZI_YUAN_DIAN = 10;
    static constexpr int TYPE_MO_NI = 11;
    static constexpr int TYPE_EXTEND_ATV = 12;
    static constexpr int TYPE_COUNTRY = 13;
    static constexpr int TYPE_INNER_BUILD = 14;
    static constexpr int TYPE_WIZARD = 15;
    static constexpr int TYPE_MAIN_LINE = 16;
    static constexpr int TYPE_ACTIVE = 17;
    static constexpr int TYPE_SUB_ACTIVE = 18;
    static constexpr int TYPE_SEVEN_ACTIVE_TAB = 20;
    static constexpr int TYPE_SEVEN_ACTIVE_ITEM = 21;
    static constexpr int TYPE_MAIN_LINE_COMPLETE = 24;
    static constexpr int TYPE_BRUSH_MON = 25;
};

}  // namespace tez
