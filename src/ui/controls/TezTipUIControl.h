// The base of the detail tips that pop up on the top canvas beside a tapped object. At most one
// tip of a kind (template path) shows at a time: a second request while it shows refills it
// where it stands. The first request of a kind loads the template and shows about 0.2 s later;
// requests during that load are dropped. A tip hides on a release outside it, the back key, any
// "MOD_CHANGE" or when its anchor is gone, and goes back to the pool. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class TezTipUIControl : public TezCtrlExtend {
  public:
    using CompFunc = std::function<void(platform::SceneObject* tip)>;
    // The shared wait of the load check, in seconds.
    static constexpr double kWait = 0.2;

    std::string typeUiPath;
    bool updateAutoHide = true;

    static void ShowTipUI(const std::string& typeItemPath, platform::SceneObject* clickGo,
                          float _parentPivotX, float _parentPivotY, float _itemPivotX, float _itemPivotY,
                          CompFunc compFunc);
    static void HideTipUI(TezTipUIControl* ctrl);
    void HideUI() { HideTipUI(this); }
    // 0 not requested, 1 loading, 2 loaded.
    static int LoadState(const std::string& typeItemPath);
    // The shown tip of that kind; null when none.
    static platform::SceneObject* ShownTip(const std::string& typeItemPath);
    platform::SceneObject* Anchor() const;
    // Mid-test, empties the cache (the reset after each test does this by itself).
    static void ResetForTests() { cache_.clear(); }

    void ClearUICtrl() override;
    // The base refresh, then the placement on screen (the tip shows once placed).
    void RefreshUi() override;

  protected:
    void IntEvtFunc() override;
    void DisEvtFunc() override;
    void Update() override;

  private:
    struct Entry {
        int loadState = 0;
        std::weak_ptr<platform::SceneObject> itemUI;
    };
    struct Request {
        std::string path;
        std::weak_ptr<platform::SceneObject> anchor;
        float parentPivotX, parentPivotY, itemPivotX, itemPivotY;
        CompFunc compFunc;
    };

    static platform::Routine LoadIE(Request request);
    static platform::Routine ShowIE(Request request);
    static platform::Routine HideIE(std::string path, TezTipUIControl* ctrl);
    static platform::Routine PlaceIE(std::weak_ptr<platform::SceneObject> life, TezTipUIControl* tip);
    void OnHide(const std::string&, const std::any&) { HideUI(); }
    NoticeCallback HideCallback() { return NoticeCallback::Of<&TezTipUIControl::OnHide>(this); }

    static inline ProgramState<std::unordered_map<std::string, Entry>> cache_{"TezTipUIControl.cache_"};
    std::weak_ptr<platform::SceneObject> chkGo;
    platform::RoutineHandle placeCor_;
    platform::Hook escHook_;
    NoticeSubscription modChangeSub_;
};

}  // namespace tez
