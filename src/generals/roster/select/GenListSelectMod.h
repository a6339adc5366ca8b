// The general selection window: a caller's generals as cards in a grid and a fixed number of
// slots that taps on the cards fill and free; confirm hands the slots, empty ones as nulls, to
// the caller's callback, which accepts (the window closes) or refuses (it stays). A filter of its
// own narrows the grid, and a long press on a card opens the general's information. The grid is
// sorted once, at set-up, so that cards keep their places while the player picks. Main thread
// only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "generals/roster/base/GenFilter.h"
#include "generals/roster/select/ModPar_GenListSelectMod.h"
#include "platform/frame/Routine.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

class TezUIBase;
class TezUIParNormal;

class GenListSelectMod : public TezModExtend {
  public:
    using GenPtr = ModPar_GenListSelectMod::GenPtr;
    using GenList = ModPar_GenListSelectMod::GenList;
    static constexpr const char* kModName = "GenListSelectMod";
    static constexpr const char* kCardPrefix = "GenCard|";
    static constexpr float kLongPressSeconds = 1;
    // The slot template and the cards of styles 0 and 1.
    static const std::array<std::string, 3> preLoadPathList;

    GenListSelectMod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_GenListSelectMod> curPar;
    std::shared_ptr<GenFilter> genFilterClass;
    // Exactly selectNum entries, a general or null.
    GenList slectedList;
    // The caller's list itself.
    std::shared_ptr<GenList> genList;
    std::shared_ptr<ScrollItemList> itemParList;
    // Redraw at the next fixed step (the filter window confirmed).
    bool rfNextFrame = false;
    bool itemSetting = false;
    float itemWidth = 0, itemHeight = 0, gapX = 0, gapY = 0;
    int ColNum = 1;
    ScrollViewControl* GenListScroll = nullptr;
    platform::RectTransform* GenListScrollContent = nullptr;
    platform::SceneObject* PreText_TitleName = nullptr;
    platform::SceneObject* ProText_DownText = nullptr;
    platform::SceneObject* PreText_TopObj = nullptr;
    platform::SceneObject* Btn_SelectType = nullptr;
    platform::SceneObject* Go_Empty = nullptr;

    static std::vector<std::string> GetResPathList(const std::string& modname);
    bool IsBlockMod() override { return true; }
    // No record gives an empty one.
    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    void RefreshUi() override;
    // Fills the grid with the shown generals, in genList's order.
    void RefreshGenList();
    // Frees the general's slot, or puts it into the first free one.
    void ToggleGen(const GenPtr& gen);
    // The general of the card at that grid position, or null.
    GenPtr CardGen(const std::string& position) const;

    void GenCard_ClickFun(const std::any& evt, const std::string& position);
    void GenCard_LongPressFun(const std::any& evt, const std::string& position);
    void BtnConfirm_ClickFun(const std::any& evt, const std::string& par);
    void Btn_SelectType_ClickFun(const std::any& evt, const std::string& par);
    void Btn_Close_ClickFun(const std::any& evt, const std::string& par);

    static void BindClickFuns(ClickFunBinder<GenListSelectMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenListSelectMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string GenListSelectMod::*>(&GenListSelectMod::MODNAME));
    }

  protected:
    void Start() override;
    void FixedUpdate() override;
    void IntUiFunc() override;
    void DisUiFunc() override;

  private:
    static platform::Routine StartIE(std::weak_ptr<platform::SceneObject> life, GenListSelectMod* self);
    void SetUpSlots();
    void BindCard(TezUIBase& element, TezUIParNormal& record);
    int FilledCount() const;

    platform::RoutineHandle startCor_;
};

}  // namespace tez
