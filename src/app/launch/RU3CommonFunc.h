// The shell's one-call commands that features anywhere use: notices of features not open yet, a
// story for a locked feature, the check-and-reconnect before a request to the game server,
// quitting, the login notice, the players' group chat and the device-information text. The story
// player is reached through a hook. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"

namespace tez {

class RU3CommonFunc {
  public:
    // The opener name of its windows.
    static constexpr std::string_view NAME = "RU3CommonFunc";

    // True while the game link is up. Otherwise logs the error, stops the heartbeat wait, starts
    // a forced reconnection and returns false at once, without waiting for it; callers send their
    // request only on true, and the reconnection does not resend it.
    static bool ChkNetOkReConnect();

    // --- notices and locked features
    static void ReportUpdateApp();
    static void ReportModNotOpenPleaseWait(const std::string& msgKey);
    // Plays the story mission `mid` of "P_Nor_Miss" from its first story and paragraph.
    static void ReportModNotOpenPleaseWaitStory(const std::string& mid);
    // RunMissionManager.TryRunMission(opener, area, missId, defStoryIndex, parIndex, forcePlay).
    // Default: no story player, false.
    static inline ServiceHook<bool(const std::string& opener, const std::string& area,
                                   const std::string& missId, int defStoryIndex, int parIndex,
                                   bool forcePlay)>
        tryRunMission{
            "RU3CommonFunc.tryRunMission",
            [](const std::string&, const std::string&, const std::string&, int, int, bool) { return false; }};

    // --- quitting
    // The platform's exit path (SDKManager.OnExit(false)).
    static void TryQuitToMini();
    // Nothing during a tutorial; quits at once, or after a confirm window with askConfirm.
    static void TryQuit(bool askConfirm);
    static void ConfirmQuit();

    // --- login notice: the app-information form posted to the notice server. A reply object
    // whose "result" is 0 shows "msg" under "title"; a transport error is logged, and a reply
    // that does not parse or has members of other kinds shows nothing (logged).
    static void GetNoticeMsg();
    static void OnNoticeReply(bool isError, const std::string& text);
    // Notices the notice server has sent in this run of the application.
    static inline ProgramState<int> noticeCount{"RU3CommonFunc.noticeCount", 0};

    // --- the players' group chat
    // Desktop, debug builds and iOS open the address in the browser (https only); Android hands
    // the key to the SDK.
    static void OpenQqGroup();
    // "qqgroup"/"qUrl_" + channel of the "basic" table, else "qqgroup"/"qUrl".
    static std::string GetPCQKey();
    // "qqgroup"/prefix + "_" + channel, else "qqgroup"/prefix; the prefix is "ioskey" on iOS,
    // else "andkey".
    static std::string GetQKey();

    // --- the device-information window, for a debug command
    static void ShowAppInfo();
    // Its text: "name = value" lines under " 设备信息:", ending with " end".
    static std::string AppInfoText();
};

}  // namespace tez
