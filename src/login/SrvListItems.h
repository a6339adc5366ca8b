// The items of the server list: a server (its state image, number and name, the "near" and
// "new" marks, the selection frame) and a role (icon, nick, map progress and its server's
// texts). Each shows the payload it is given; the payload belongs to the account model.
// Main thread only.
#pragma once

#include <string_view>

#include "ui/controls/TezCtrlExtend.h"
#include "ui/framework/ClickFunTable.h"

namespace tez {

struct SrvCls;
struct RoleCls;

class SrvInfoItemUIControl : public TezCtrlExtend {
  public:
    static constexpr std::string_view ClassName = "SrvInfoItemUIControl";
    // The all-servers page's item, and the recommended page's.
    static constexpr const char* ItemPathShort = "Prefab/Main/Login/Comp/SrvInfoItemNormal.prefab";
    static constexpr const char* ItemPathLong = "Prefab/Main/Login/Comp/SrvInfoItemReCmd.prefab";

    const SrvCls* srvCls = nullptr;
    bool selected = false;

    void SetRole(const SrvCls* _srvCls, bool _selected);
    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<SrvInfoItemUIControl>& t) {
        t.Class("SrvInfoItemUIControl").Inherit<TezControlBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<SrvInfoItemUIControl>(); }
};

class SrvRoleInfoItemControl : public TezCtrlExtend {
  public:
    static constexpr std::string_view ClassName = "SrvRoleInfoItemControl";
    static constexpr const char* ItemPath = "Prefab/Main/Login/Comp/SrvRoleInfoItem.prefab";

    const RoleCls* roleCls = nullptr;
    bool selected = false;

    void SetRole(const RoleCls* _roleCls, bool _selected);
    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}
    static void BindClickFuns(ClickFunBinder<SrvRoleInfoItemControl>& t) {
        t.Class("SrvRoleInfoItemControl").Inherit<TezControlBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<SrvRoleInfoItemControl>(); }
};

// The server's texts, state image and "near" mark of an item (a server item or a role item's
// server); an unknown server shows state 0 and no marks.
void ShowServerOfItem(const TezCtrlExtend& item, int server_id);

}  // namespace tez
