// The three pages of the server list, each on its page element: the account's roles, the
// recommended servers, and all servers of one period (season) behind a period tab strip. A page
// lays its entries out itself (explicit pixel rectangles) and hands them to its virtualised
// scroll list; each selection marks the entries, refreshes only those whose flag changed and
// records the choice in the window's record. Entries point into the account model and own
// nothing. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

class ModPar_LoginServerListMod;
struct SrvCls;
class TabListBase;
class TezUIParNormal;

// Rectangles of a two-column grid of n items filling the width W exactly: w = W / (2 + 0.08 r),
// h = r w, gap g = 0.08 h; item i at x = (i odd) (w + g), y = -floor(i / 2) (h + g).
struct SrvGridRect {
    float x, y, w, h;
};
SrvGridRect SrvGridRectAt(int i, float W, float r);

// The part the two server pages share: the entries, the grid, the selection by id or position.
class SrvListServerPage : public TezCtrlExtend {
  public:
    std::shared_ptr<ModPar_LoginServerListMod> curPar;
    std::shared_ptr<ScrollItemList> itemParList;

    void ClearUICtrl() override;

  protected:
    ScrollViewControl* scroll_ = nullptr;

    // One entry per server of the list that passes the filter, laid out on the grid.
    void BuildEntries(const char* itemPath, float r, const std::function<bool(const SrvCls&)>& keep);
    // From the last entry down: the one with that id or at that position (-1: none), else the
    // recommended one of the highest position, else position 0. False for an empty list.
    bool SelectServer(int position, int server_id);
    ScrollViewControl* Scroll(std::string_view name);
};

class SrvListRoleListUIControl : public TezCtrlExtend {
  public:
    static constexpr std::string_view ClassName = "SrvListRoleListUIControl";
    static constexpr float Item_H_div_W = 0.106383f;
    static constexpr float Item_Dis_div_H = 0.08f;
    static constexpr float ItemWidthScale = 1.0f;

    std::shared_ptr<ModPar_LoginServerListMod> curPar;
    std::shared_ptr<ScrollItemList> itemParList;

    void SetRoleListUI(std::shared_ptr<ModPar_LoginServerListMod> par);
    // The parameter is the item's position.
    void RoleItem_ClickFun(const std::any& eventData, const std::string& par);
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<SrvListRoleListUIControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<SrvListRoleListUIControl>(); }

  private:
    void Select(int position);
    ScrollViewControl* scroll_ = nullptr;
};

class SrvListReCmdSrvUIControl : public SrvListServerPage {
  public:
    static constexpr std::string_view ClassName = "SrvListReCmdSrvUIControl";
    static constexpr float Item_H_div_W = 0.2112676f;
    static constexpr float Item_Dis_div_H = 0.08f;
    // An item click gives no server id.
    static constexpr int kNoServerId = -1;

    void SetReCmdServerListUI(std::shared_ptr<ModPar_LoginServerListMod> par);
    void SrvInfoItem_ClickFun(const std::any& eventData, const std::string& par);

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<SrvListReCmdSrvUIControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<SrvListReCmdSrvUIControl>(); }

  private:
    void Select(int position, int server_id);
};

class SrvListAllSrvUIControl : public SrvListServerPage {
  public:
    static constexpr std::string_view ClassName = "SrvListAllSrvUIControl";
    static constexpr float Item_H_div_W = 0.280748695f;
    static constexpr float Item_Dis_div_H = 0.08f;
    // An item click gives no server id.
    static constexpr int kNoServerId = -1000;

    bool isFirst = true;
    // The period tab shown; -1 before the first refresh.
    int tabIndex = -1;
    // The period of each period tab, ascending.
    static inline ProgramState<std::vector<int32_t>> tabValList{"SrvListAllSrvUIControl.tabValList"};

    void SetServerListUI(std::shared_ptr<ModPar_LoginServerListMod> par);
    bool TabListPeriod_TabClickFun(const std::any& eventData, const std::string& par, int index);
    void SrvInfoItem_ClickFun(const std::any& eventData, const std::string& par);
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<SrvListAllSrvUIControl>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<SrvListAllSrvUIControl>(); }

  private:
    void ShowPeriod(int tab, bool forced);
    void Select(int position, int server_id);
    TabListBase* tabListPeriod_ = nullptr;
};

}  // namespace tez
