// The record of the piece selection window "GenPieceSelectSimpleMod": which generals appear,
// whether one more copy may be marked, the cost line and what confirm and cancel do. Its
// disposal clears the callbacks, so the window and its opener never keep each other alive; the
// list stays the caller's. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "roledata/GenDicCls.h"
#include "ui/framework/ModPar.h"

namespace tez {

class TezModBase;

class ModPar_GenPieceSelectSimpleMod : public ModPar {
  public:
    // General id -> number of marked copies.
    using CountMap = std::map<std::string, int>;
    using GenList = std::vector<std::shared_ptr<GenDicCls>>;

    // One copy shown in the strip.
    class GenPieceSltData {
      public:
        std::shared_ptr<GenDicCls> genDic;
        // id + "_" + the copy's position in the whole strip.
        std::string genIndexKey;
        int num = 1;
    };

    std::string subTitle;
    std::function<std::string(const CountMap&)> getSubTitleTextFunc;
    std::function<bool(const CountMap&, const std::string& nextGenID, int nextGenNum, bool msgIfNot)>
        canSelectNextGenFunc;
    std::function<bool(const GenDicCls&)> chkGenFilterFunc;
    std::function<bool(const CountMap&)> confirmFunc;
    std::function<bool()> cancelFunc;
    // Null: Sort builds it from the role's generals.
    std::shared_ptr<GenList> genDicList;

    // Builds genDicList when it is null: every record with copies that chkGenFilterFunc accepts.
    void Sort();
    void TryDoCancelFunc(TezModBase& window) const;
    void TryDoConfirmFunc(TezModBase& window, const CountMap& counts) const;
    bool ChkCanSelectNextGen(const CountMap& counts, const std::string& nextGenID, int nextGenNum,
                             bool msgIfNot) const;
    std::string GetSubTitleCostText(const CountMap& counts) const;
    void Dispose() override;
};

}  // namespace tez
