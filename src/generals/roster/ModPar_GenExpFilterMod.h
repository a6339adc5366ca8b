// The record of the experience-inheritance filter's window "GenExpFilterMod": the opener's own
// filter, edited in place on confirmation, and what the opener wants done after it. Main thread
// only.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "generals/growth/base/GenExpFilter.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_GenExpFilterMod : public ModPar {
  public:
    std::function<void()> selectCompFunc;
    std::shared_ptr<GenExpFilter> genFilterClass;

    void Dispose() override {
        ModPar::Dispose();
        selectCompFunc = nullptr;
    }
    // Takes the action out before running it, so that it runs at most once.
    void DoConfirmSelectFunc() {
        std::function<void()> action = std::move(selectCompFunc);
        selectCompFunc = nullptr;
        if (action) action();
    }
};

}  // namespace tez
