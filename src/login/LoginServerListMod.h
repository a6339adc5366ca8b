// The server list: three pages behind one tab strip (the account's roles, the recommended
// servers, all servers by period) from which the player picks the server, and with it the role,
// to enter. "Enter" hands the choice to the record's callback once and closes the window.
// Opened by name with a ModPar_LoginServerListMod. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame/Routine.h"
#include "ui/controls/TabGroupBase.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

namespace platform {
class SceneObject;
}

class ModPar_LoginServerListMod;
class TabListBase;

class LoginServerListMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "LoginServerListMod";
    static constexpr const char* kNoServerKey = "请选择合适的服务器~";
    static constexpr int kPageCount = 3;
    static constexpr const char* kTabTemplate = TabTextGroup1::prefabUrl;

    LoginServerListMod() : TezModExtend(kModName) {}

    std::shared_ptr<ModPar_LoginServerListMod> curPar;
    TabListBase* TabList = nullptr;
    // "CanvasTab|0" to "CanvasTab|2", in that order.
    std::vector<platform::SceneObject*> canvasTabList;
    bool isFirst = true;

    // The three item templates and the tab strips' tab, preloaded before the window opens; built
    // once.
    static std::vector<std::string> GetResPathList(const std::string& name);

    // Reads the roles and servers again and shows the page; the first time it picks the page.
    void RefreshUi() override;
    // Unless forced, the page already shown stays as it is.
    void ShowTab(int index, bool forced);

    bool TabList_TabClickFun(const std::any& eventData, const std::string& par, int index);
    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    void EnterBtn_ClickFun(const std::any& eventData, const std::string& par);

    void Dispose() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string LoginServerListMod::*>(&LoginServerListMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<LoginServerListMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<LoginServerListMod>(); }

  protected:
    void Start() override;

  private:
    platform::Routine StartLater();
    void CloseAfterClick();
    void ClearPages();
};

}  // namespace tez
