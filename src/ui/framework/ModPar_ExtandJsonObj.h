// The base of records that carry the caller's free-form JSON and two callbacks: a click arbiter
// that a story window asks on every click, and a result callback. Dispose drops the arbiter
// only. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class TezModBase;

class ModPar_ExtandJsonObj : public ModPar {
  public:
    // Free-form parameters of the caller (mission, story and reward context).
    TezJson::JsonData extParJs = nullptr;
    // True closes the window on that click.
    std::function<bool(TezModBase* window, const TezJson::JsonData& extParJs, const std::string& objName,
                       const std::string& parIndexKey, const TezJson::JsonData& extra)>
        superClickModJsonUniqueLicense;
    // The window reports failure (false) or success (true) to the caller.
    std::function<bool(TezModBase* window, const TezJson::JsonData& extParJs, bool win)> callParWinOrFailFunc;

    void Dispose() override { superClickModJsonUniqueLicense = nullptr; }

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("extParJs", &ModPar_ExtandJsonObj::extParJs);
    }
};

}  // namespace tez
