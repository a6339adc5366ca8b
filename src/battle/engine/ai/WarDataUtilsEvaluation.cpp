// The forecast entry points of WarDataUtils. They start the whole-battle evaluation, which sits
// above the board and the engine, so they live in the AI library, not with the rest of
// WarDataUtils in the engine.
#include <string>
#include <utility>

#include "battle/engine/WarDataUtils.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "config/LanguageCFG.h"

namespace tez {

void WarDataUtils::WarResultEvaluationStart(const std::shared_ptr<WarData>& warData,
                                            std::function<void(WarDataResultEvalutionValue&)> reportCall) {
    WarChessCombatEvaluation::CombatEvaluation_Start(
        warData, [reportCall = std::move(reportCall)](int grade) {
            WarDataResultEvalutionValue& report = WarDataResultEvalutionValue::instace;
            report.result = grade;
            report.reportMsg = LanguageCFG::GetText("WarChess_Evalution_Result" + std::to_string(grade));
            if (reportCall) reportCall(report);
        });
}

void WarDataUtils::WarResultEvaluationStop() {
    WarChessCombatEvaluation::CombatEvaluation_Stop();
}

}  // namespace tez
