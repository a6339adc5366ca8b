// The piece selection window: every copy that a general record holds is one icon in a
// horizontal strip; a tap marks or unmarks one copy, and confirm hands the record's callback the
// marked counts per general. Marks live in the item records only, so each redraw starts unmarked.
// Main thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "core/state/ProgramState.h"
#include "generals/roster/select/ModPar_GenPieceSelectSimpleMod.h"
#include "platform/frame/Routine.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class TezUIParNormal;

class GenPieceSelectSimpleMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "GenPieceSelectSimpleMod";
    static constexpr const char* kItemPrefix = "GenPieceItem|";
    using CountMap = ModPar_GenPieceSelectSimpleMod::CountMap;

    // The two maps the marked counts alternate between: a map stays valid until the second
    // count after it, so a caller that keeps one longer takes a copy.
    static inline ProgramState<std::array<CountMap, 2>> cacheCloneArr{
        "GenPieceSelectSimpleMod.cacheCloneArr"};
    static inline ProgramState<int> cacheCloneIndex{"GenPieceSelectSimpleMod.cacheCloneIndex", 0};

    GenPieceSelectSimpleMod() : TezModExtend(kModName) {}

    static std::vector<std::string> GetResPathList(const std::string& modname);

    std::shared_ptr<ModPar_GenPieceSelectSimpleMod> curPar;
    ScrollViewControl* ScrollView_GenList = nullptr;
    platform::RectTransform* scrollContentTransfrom = nullptr;
    platform::SceneObject* Canvas_Empty = nullptr;
    platform::SceneObject* PreText_GenCost = nullptr;
    platform::SceneObject* PreText_Title = nullptr;
    std::shared_ptr<ScrollItemList> itemParList;

    // The marked copies per general id, in the next of the two cached maps.
    const CountMap& GetSelectedCounts() const;
    void RefreshCost();
    void RefreshStrip();
    // Marks or unmarks the copy; only marking asks the record. False when nothing changed.
    bool ToggleItem(const std::string& genIndexKey);

    void GenPieceItem_ClickFun(const std::any& evt, const std::string& genIndexKey);
    void BtnSelected_ClickFun(const std::any& evt, const std::string& par);
    void BtnClose_ClickFun(const std::any& evt, const std::string& par);
    void MaskBack_ClickFun(const std::any& evt, const std::string& par);

    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    void IntUiFunc() override;
    void DisUiFunc() override;
    void RefreshUi() override;

    static void BindClickFuns(ClickFunBinder<GenPieceSelectSimpleMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenPieceSelectSimpleMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME",
                static_cast<std::string GenPieceSelectSimpleMod::*>(&GenPieceSelectSimpleMod::MODNAME));
    }

  protected:
    void Start() override;

  private:
    static platform::Routine StartIE(std::weak_ptr<platform::SceneObject> life,
                                     GenPieceSelectSimpleMod* self);
    static void BindIcon(TezUIBase& element, TezUIParNormal& record);
    void DisposeItems();
    platform::RoutineHandle startCor_;
};

}  // namespace tez
