// Another player's nick on a text element, from the role-information cache. Until that cache
// comes with the chat subsystem the nick is the role id's text, and the callback runs at once.
// The nick is player-authored: it is escaped before it reaches the rich text. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class RoleNickUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "RoleNickUIControl";

    int64_t roleID = 0;
    std::string defIfNull;
    std::string colorStr;
    std::string forceNick;
    std::function<void()> callFunc;
    bool serverPlus = false;

    // Shows the nick of roleID (defIfNull for role id 0, forceNick when given), coloured by
    // colorStr when not empty; callFunc once the nick is set.
    void SetRoleID(int64_t roleID, const std::string& defIfNull, const std::string& colorStr,
                   const std::string& forceNick, std::function<void()> callFunc, bool serverPlus = false);
    // The nick of roleID (defIfNull for role id 0) on the element, its widget added on first use.
    static void On(platform::SceneObject* element, int64_t roleID, const std::string& defIfNull);
    void RefreshUi() override;
    // Empty text; the callback is dropped.
    void ClearUICtrl() override;
    void SetNickText(const std::string& v, int serverId);
    std::string GetColorStr(const std::string& v) const;

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
