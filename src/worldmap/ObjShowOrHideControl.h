// Shows or hides a window's named elements by feature unlock ("MainGameUI_show_" + name, asked of
// ModOpen.CanModOpen for the window), again on the frame after every window change ("MOD_CHANGE"),
// however many changes came in a frame. Elements that appear late are looked for every 0.2 s
// during the 2 s after their entry is made, then never again. After each refresh the rows the
// changed elements sit in are re-arranged once each, and the window's callback runs. Sits on the
// window's object (or below it). Main thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class ArrangeChildren;
class TezControlBase;
class TezModBase;

class ObjShowOrHideControl : public platform::Component {
  public:
    static constexpr const char* NAME = "ObjShowOrHideControl";
    // How long after its entry is made an element is still looked for, and how often.
    static constexpr float kFindWindow = 2;
    static constexpr float kFindInterval = 0.2f;

    // One managed element.
    class CheckVisibleCls {
      public:
        // 1: shown only while its feature is open.
        int modOpenCheck = 1;
        std::weak_ptr<platform::SceneObject> go;
        std::string objName;
        // Real time when the entry was made.
        float objChkTs = 0;
        std::string chk_open_id;
        // Carried, not read here.
        int chk_banhao = -1;
        std::string chkModName;

        // Takes the other's chk_banhao and modOpenCheck where those are not -1.
        void Set(const CheckVisibleCls& other);
    };

    // Set in the template.
    std::vector<std::string> objNames;
    std::string mIDPre = "MainGameUI_show_";
    LiveComponent<TezModBase> curModBase;
    LiveComponent<TezControlBase> curCtrlBase;
    platform::RoutineHandle corStart;
    // Run after every visibility refresh; the window sets it.
    std::function<void()> AfterRefreshFunc;
    bool evtExist = false;
    NoticeSubscription modChangeSub;
    bool uiExist = false;
    bool chkNextFrame = false;
    std::optional<InsertionOrderedMap<std::string, CheckVisibleCls>> visibleObjDict;
    bool emptyGoExist = false;
    float chkEmptyTs = 0;
    // Rows to re-arrange: scratch shared by every instance, empty between refreshes.
    static inline ProgramState<std::vector<ArrangeChildren*>> cacheNeedAdjustArr{
        "ObjShowOrHideControl.cacheNeedAdjustArr"};

    // Whether an element was newly found.
    bool RefreshObjDict();
    // The visibility refresh.
    void RefreshVisible();
    void ShowGameObjExtraForGo(platform::SceneObject* /*go*/) {}
    // Stops the red-point refresh of an element that carries a CanvasControl.
    void HideGameObjExtraForGo(platform::SceneObject* go);
    void ModChangeEvt(const std::string& eventType, const std::any& data);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("objNames", &ObjShowOrHideControl::objNames).Field("mIDPre", &ObjShowOrHideControl::mIDPre);
    }

    void Update() override;

  protected:
    void OnEnable() override { Restart(); }
    void Start() override { Restart(); }
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Restart();
    static platform::Routine StartIE(std::weak_ptr<platform::SceneObject> life, ObjShowOrHideControl* self);
    void Unregister();
};

}  // namespace tez
