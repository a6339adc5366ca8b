// Server messages ("s2c_msg_box") by "msgType": a message box (at once, or once the world map
// is the top window), a fly-up notice, or a common window whose buttons the window framework
// binds to its own action kinds. Boxes that wait do so in a routine holding the value.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "net/CmdCommon.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class CmdMsgBox final : public CmdBase {
  public:
    static constexpr std::string_view NAME = "CmdMsgBox";
    static constexpr int MSG_TYPE_MSG_BOX = CmdCommon::MSG_TYPE_MSG_BOX;
    static constexpr int MSG_TYPE_MSG_TIP = CmdCommon::MSG_TYPE_MSG_TIP;
    static constexpr int MSG_TYPE_MSG_TIP_AND_CMD_INFO = CmdCommon::MSG_TYPE_MSG_TIP_AND_CMD_INFO;
    static constexpr int MSG_TYPE_CONFIRM_INFO = CmdCommon::MSG_TYPE_CONFIRM_INFO;

    // MessageManager.ShowMsg(opener, msg) with no action, title or button name, a Common window.
    // Default: noted.
    static inline ServiceHook<void(const std::string& opener, const std::string& msg)> showMsg{
        "CmdMsgBox.showMsg",
        [](const std::string&, const std::string& msg) { NoteUnwired("CmdMsgBox.showMsg", msg); }};
    // FlyUpText.AddFlyUpText(text) with no icon, border 0, text background, no shift or sound.
    // Default: noted.
    static inline ServiceHook<void(const std::string& text)> addFlyUpText{
        "CmdMsgBox.addFlyUpText",
        [](const std::string& text) { NoteUnwired("CmdMsgBox.addFlyUpText", text); }};
    // Whether the window "WorldMapPVEMod" is open and the top window (ModManage.GetModBaseByName
    // and its isTopMod). Default: false, as while no window framework is there (not noted: it is
    // asked every frame).
    static inline ServiceHook<bool()> worldMapOnTop{"CmdMsgBox.worldMapOnTop", [] { return false; }};

    static CmdMsgBox& Instance();
    bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                const TezJson::JsonData& value) override;
};

}  // namespace tez
