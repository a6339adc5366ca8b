/*
 * Sorts a server message by its msgType and hands it to the message service or to one of the
 * hooks. ExeCom answers true whatever the value holds, so a malformed message is logged or passed
 * over but never reported as unhandled. Tips and common windows are asked for within the call. A
 * message box goes through the routine MsgBoxIE, which may outlive the call and looks at the login
 * state and the world-map hook anew in each frame it waits.
 */
#include "net/handlers/CmdMsgBox.h"

#include <vector>

#include "app/ApplicationState.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Routine.h"
#include "ui/framework/MessageManager.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

bool IsObject(const JsonData& v) {
    return v && v.IsObject();
}

// Gives a null value when obj is no object or lacks the key, so reads can be chained: with
// btnAction missing, looking up btns in it is null again.
JsonData Member(const JsonData& obj, std::string_view key) {
    return IsObject(obj) && obj.ContainsKey(key) ? obj[key] : JsonData(nullptr);
}

// The box, at once or once the world map is on top; never after the player has left the game
// server.
platform::Routine MsgBoxIE(JsonData value) {
    // The routine takes value by value: its frame must keep it across the waits, when ExeCom has
    // long returned.
    const JsonData showPmObj = Member(value, "showPmObj");
    if (IsObject(showPmObj)) {
        // A showPmObj object without world_map 1 drops the message altogether; without any
        // showPmObj the box is shown with no wait.
        if (JsonReads::IntIfNumber(showPmObj, "world_map", 0) != 1) co_return;
        co_await platform::NextFrame();
        while (true) {
            // Asked before the map in each round, so leaving the game server wins even if the map
            // comes on top in the same frame.
            if (!ApplicationState::CaseLoginedGameSrv()) co_return;
            if (CmdMsgBox::worldMapOnTop()) break;
            co_await platform::NextFrame();
        }
    }
    CmdMsgBox::showMsg(std::string(CmdMsgBox::NAME), JsonReads::TextForm(value, "msg"));
}

}  // namespace

CmdMsgBox& CmdMsgBox::Instance() {
    static CmdMsgBox instance;  // kept: no state of its own
    return instance;
}

bool CmdMsgBox::ExeCom(const std::string& /*cmd*/, const std::string& /*area*/, const std::string& /*key*/,
                       const JsonData& value) {
    if (!value) return true;
    Logger::Info("msgbox cmd " + JsonText(value));
    // Must precede ToInt below: a msgType sent as text, such as "0", is refused here.
    if (!IsObject(value) || !JsonReads::IsNumber(Member(value, "msgType"))) {
        Logger::Error("msgbox without a number msgType, not shown: " + JsonText(value));
        return true;
    }
    switch (value["msgType"].ToInt()) {
        case MSG_TYPE_MSG_BOX:
            platform::RoutineHost::Persistent().Start(MsgBoxIE(value)).Detach();
            break;
        case MSG_TYPE_MSG_TIP:
        case MSG_TYPE_MSG_TIP_AND_CMD_INFO:
            addFlyUpText(JsonReads::TextForm(value, "msg"));
            break;
        case MSG_TYPE_CONFIRM_INFO: {
            const JsonData btnAction = Member(value, "btnAction");
            const JsonData btns = Member(btnAction, "btns");
            std::vector<JsonData> buttons;
            // Anything but an array leaves the list empty, and the window is still shown.
            if (btns && btns.IsArray()) buttons.assign(btns.Elements().begin(), btns.Elements().end());
            const std::string title = value.ContainsKey("title") ? JsonReads::TextForm(value, "title") : "";
            // The actions are handed over as they came: the window framework binds only the
            // kinds it knows.
            MessageManager::ShowCommonWindow(JsonReads::TextForm(value, "msg"), title, buttons,
                                             Member(btnAction, "actions"));
            break;
        }
        default:
            break;
    }
    return true;
}

}  // namespace tez
