// One question about a battle's server context.
#pragma once

namespace tez {

class WarData;

class WarDataAdditional {
  public:
    // A demo stage, or a context whose "extParObj"/"skipJudgeInfo" is 1: the battle window skips
    // its end-rule dialog.
    static bool CaseSkipJudgeInfo(const WarData& warData);
};

}  // namespace tez
