// The roster window: every general of the player as a row of a virtual grid, in five tabs
// (attributes, combat values, skills, vices and wives, equipment; four in the landscape layout,
// whose template sets isH). A column title sorts by its column, higher first, a second tap
// reverses; a tab change goes back to the default roster order. The filter button edits the
// window's filter, the combo button starts the combo feature's story, a general's row opens the
// information window on the pane of the tab. With one to three generals the information window
// opens in its place. It rebuilds its list at start and at each activation. Main thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "generals/roster/base/GenFilter.h"
#include "platform/frame/Routine.h"
#include "roledata/GenDicCls.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

class ScrollViewControl;
class TabListBase;

class GenListMod : public TezModBase {
  public:
    static constexpr const char* kModName = "GenListMod";
    static constexpr int MAXTAB = 6;
    // Column titles per tab, portrait and landscape.
    static constexpr std::array<int, 5> titleNameArr{7, 6, 5, 4, 8};
    static constexpr std::array<int, 5> titleNameArr1{11, 5, 4, 8, 0};
    static inline const std::vector<std::string> titleAtrNameArr0{"lv",  "qlt", "frc", "iq",
                                                                  "cmd", "pol", "cha"};
    static inline const std::vector<std::string> titleAtrNameArr00{
        "lv", "qlt", "frc", "iq", "cmd", "pol", "cha", "atk0", "def0", "atk1", "def1"};
    static inline const std::vector<std::string> titleAtrNameArr1{"lv",   "qlt",  "atk0",
                                                                  "def0", "atk1", "def1"};
    static inline const std::vector<std::string> titleAtrNameArr2{"lv", "qlt"};
    static inline const std::vector<std::string> titleAtrNameArr3{"lv", "qlt"};
    static inline const std::vector<std::string> titleAtrNameArr4{"lv", "qlt", "0", "1", "2",
                                                                  "3",  "4",   "5", "6"};
    // Landscape items are this share of their width high.
    static constexpr float kLandscapeItemHeight = 0.1004872f;

    // The drag lock of the team-head slots, which sit in the teams subsystem; installed by its
    // registration. Default: nothing, as no slot can be locked yet.
    static inline ServiceHook<void()> clearTeamHeadDragLock{"GenListMod.clearTeamHeadDragLock", [] {}};

    GenListMod() : TezModBase(kModName) {}

    bool isH = false;
    std::vector<std::shared_ptr<GenDicCls>> genList;
    std::shared_ptr<std::vector<std::shared_ptr<TezUIParBase>>> itemParList;
    int showType = 0;
    std::shared_ptr<GenFilter> genFilterClass;
    bool isInit = false;
    bool itemSetting = false;
    float itemWidth = 0, itemHeight = 0, gapX = 0, gapY = 0;
    int ColNum = 1;
    bool isSubSort = false;
    // -1 and 1 at start, as a tab change leaves them, so that every first tap sorts higher first.
    int subSortIndex = -1;
    std::string atrName;
    int atrType = 1;
    TabListBase* TabList = nullptr;
    ScrollViewControl* scrollViewCtrl = nullptr;
    platform::SceneObject* scrollContentTransfrom = nullptr;
    platform::SceneObject* Btn_SelectType = nullptr;
    platform::SceneObject* Text_Empty = nullptr;
    platform::SceneObject* PreText_SortIntro = nullptr;

    bool NeedFullFPS() override { return true; }
    bool IsBlockMod() override { return true; }
    void Activation() override;

    // The row templates, the head and the equipment cell, loaded with the window's.
    static std::vector<std::string> GetResPathList(const std::string& name);
    // The base check, then the shortcut: one to three generals open the information window on
    // the first of them instead.
    static bool BeforeSerialization(const std::shared_ptr<ModPar>& par, const std::string& name);

    void RebuildList();
    void RefreshUI();
    void SortAndFill();
    // The tab's row template.
    std::string ItemPath() const;
    // The information pane a row's tap opens on this tab.
    int InfoPane() const;

    bool TabList_TabClickFun(const std::any& evt, const std::string& par, int tabIndex);
    void Canvas_Title0_ClickFun(const std::any& evt, const std::string& par) { TitleClick(par); }
    void Canvas_Title1_ClickFun(const std::any& evt, const std::string& par) { TitleClick(par); }
    void Canvas_Title2_ClickFun(const std::any& evt, const std::string& par) { TitleClick(par); }
    void Canvas_Title3_ClickFun(const std::any& evt, const std::string& par) { TitleClick(par); }
    void Canvas_Title4_ClickFun(const std::any& evt, const std::string& par) { TitleClick(par); }
    void Btn_SelectType_ClickFun(const std::any& evt, const std::string& par);
    void BtnComboList_ClickFun(const std::any& evt, const std::string& par);
    void Btn_Close_ClickFun(const std::any& evt, const std::string& par);
    void GenItem_ClickFun(const std::any& evt, const std::string& genId);

    static void BindClickFuns(ClickFunBinder<GenListMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenListMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string GenListMod::*>(&GenListMod::MODNAME))
            .Field("isH", &GenListMod::isH);
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static platform::Routine StartIE(std::weak_ptr<platform::SceneObject> life, GenListMod* self);
    void SetElements();
    void TitleClick(const std::string& par);
    // The tab of the portrait table the current tab stands for (landscape tab n is portrait n + 1,
    // but for 0).
    int PortraitTab() const;
    int TitleCount() const;
    void BindItem(TezUIBase& element, const std::any& param) const;

    platform::RoutineHandle startCor_;
};

}  // namespace tez
