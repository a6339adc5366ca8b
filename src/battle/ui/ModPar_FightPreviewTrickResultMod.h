// The record of the stratagem result window "FightPreviewTrickResultMod": the outcome, a copy of
// the server's answer and the completion told which button closed it (1 back to the preview,
// 0 another stratagem, -1 closed otherwise). Disposing it empties and drops the answer and
// drops the completion. Main thread only.
#pragma once

#include <functional>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_FightPreviewTrickResultMod : public ModPar {
  public:
    // 1 success.
    int success = 0;
    TezJson::JsonData resultJs{nullptr};
    std::function<bool(int button)> completeFunc;

    void Dispose() override {
        ModPar::Dispose();
        if (!resultJs.IsNull() && (resultJs.IsObject() || resultJs.IsArray())) resultJs.Clear();
        resultJs = TezJson::JsonData(nullptr);
        completeFunc = nullptr;
    }

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("success", &ModPar_FightPreviewTrickResultMod::success);
    }
};

}  // namespace tez
