// A life bar: the back bar is life plus wounded, the front bar life, coloured by side, and a
// segment that pulses over the previewed change of life. Used by the general panels, the general
// tooltip and the unit tips. Main thread only.
#pragma once

#include <string>

#include "battle/engine/GenData.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class TezUIBase;
namespace platform {
class CanvasGroup;
}

class VSBloodBarControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSBloodBarControl";
    static constexpr float ALPHA_START = 0.5f;
    static constexpr float ALPHA_END = 1.0f;
    static constexpr float loopCircle = 1.0f;
    static constexpr const char* kAtlas = "Image/UI/Other/WarChessBattle";

    // From the layout: 0 current and maximum life, else current life alone.
    int numStyle = 0;
    int curNum = 0;
    int curNumBK = 0;
    int maxNum = 0;
    int changeNum = 0;
    bool myTeam = false;
    bool afterAct = false;
    bool isFriend = false;
    int tid = 0;

    TezUIBase* Blood1 = nullptr;
    TezUIBase* Blood2 = nullptr;
    TezUIBase* Blood2PreView = nullptr;
    platform::CanvasGroup* PreViewCanvasGroup = nullptr;

    // Nothing for no general.
    void SetBlood(const GenDataPtr& genData, bool afterAct);
    void SetBlood(bool _myTeam, int _curNum, int _curNumBK, int _maxNum, int _changeNum, bool _afterAct,
                  int _aiType, int _tid);
    // changeNum is the previewed life minus the life now, 0 without a preview.
    static void CalcBloodNum(const GenDataPtr& _genData, int& curNum, int& curNumIncludeBK, int& maxNum,
                             int& changeNum, bool afterAct);
    std::string GetBloodText(int curNum, int maxNum) const;
    // Layout-editor hook.
    void SetDefault();
    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("numStyle", &VSBloodBarControl::numStyle);
    }

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void FixedUpdate() override;

  private:
    static platform::Routine TintIE(std::weak_ptr<platform::SceneObject> life, VSBloodBarControl* self);
    platform::RoutineHandle tintCor_;
};

}  // namespace tez
