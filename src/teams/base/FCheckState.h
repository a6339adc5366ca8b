// The pre-fight check codes of a general (GenData.chk_result is a bit set of them).
#pragma once

namespace tez {

class FCheckState {
  public:
    static constexpr int state_gen_null = 0;
    static constexpr int state_life_lack = 1;
    static constexpr int state_pow_lack = 2;
    static constexpr int state_cond_illegal = 3;

    // Whether the bit of `code` is set in value.
    static constexpr bool CaseState(int value, int code) {
        return code >= 0 && code < 31 && (value & (1 << code)) != 0;
    }
};

}  // namespace tez
