// The record with which a listing window opens the general filter window: the filter it owns,
// the rows to show, the options it fixes and what to do once the player confirms.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "generals/roster/base/GenFilter.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_GenFilterMod : public ModPar {
  public:
    // Row n ("Content" + n) is shown when entry n is 1; row 0 holds the quality boxes.
    std::vector<int> contentInts{1, 1, 1, 1, 1};
    // An entry that is not 1 fixes that option to the entry's value (grey, not tickable).
    GenFilter::Always alwaysQualitys;
    GenFilter::Always alwaysCamps;
    GenFilter::Always alwaysAdaptIndex;
    GenFilter::Always alwaysRoleTypes;
    GenFilter::Always alwaysGenders;
    std::function<void()> selectCompFunc;
    std::shared_ptr<GenFilter> genFilterClass;

    void Dispose() override {
        ModPar::Dispose();
        selectCompFunc = nullptr;
    }
    // The callback, taken out before it runs: it runs at most once.
    void DoConfirmSelectFunc() {
        std::function<void()> done = std::move(selectCompFunc);
        selectCompFunc = nullptr;
        if (done) done();
    }
};

}  // namespace tez
