// A length with its unit, as layout sizes are given. Header-only, so the configuration tables
// can use it without depending on the window framework.
#pragma once

#include <cstdint>

namespace tez {

enum class SetType : int32_t { Pixel = 0, CM = 1, Percent = 2, SameScale = 3 };

class ValType {
  public:
    ValType() = default;
    ValType(float v, SetType u) : val(v), unit(u) {}

    float val = 0;
    SetType unit = SetType::Pixel;
};

}  // namespace tez
