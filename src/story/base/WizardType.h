// The kinds of events that the tutorial filters and records. The click router uses ObjClick to
// ObjLongPress; the values are the tutorial data's own.
#pragma once

#include <cstdint>

namespace tez {

enum class WizardType : int32_t {
    ObjClick = 0,
    ObjDown = 1,
    ObjUp = 2,
    TabClick = 3,
    CheckBoxClick = 4,
    ObjLongPress = 5,
    GridClick = 6,
    WizardID = 100,
    WizardSkip = 999,
};

}  // namespace tez
