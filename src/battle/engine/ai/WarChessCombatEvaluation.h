// The whole-battle evaluation. What the battle records read of it: whether it is building its
// review data, during which every battle copy is a full one. The evaluation itself comes with
// the battle AI.
#pragma once

namespace tez {

class WarChessCombatEvaluation {
  public:
    static inline bool creatReviewData = false;

    static void ResetForTests() { creatReviewData = false; }
};

}  // namespace tez
