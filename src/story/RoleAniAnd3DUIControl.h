// A speaking role on a window: a skeletal animation (style 0), the general's live 3D model
// rendered into "roleRaw" (style 1) or a video (style 2), on the left or the right, mirrored on
// demand. Only one live 3D view runs at a time: a display whose window is not on top gives up its
// studio two frames after another display starts one, and builds it again two frames after its
// window is back on top. Main thread only.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez::platform {
class CanvasGroup;
}

namespace tez {

class GenSkeletonUIControl;
class RawImageControlBase;
class StoryGen3DRenderControl;
class StoryVideoUIControl;

class RoleAniAnd3DUIControl : public TezCtrlExtend {
  public:
    static constexpr std::string_view ClassName = "RoleAniAnd3DUIControl";
    static constexpr std::string_view EVT_OTHER_SHOWING = "EVT_OTHER_SHOWING";
    static constexpr std::string_view kModChange = "MOD_CHANGE";

    int style = 0;
    bool hf = false;
    bool hr = false;
    float skeletonX_Left = 0;
    float skeletonX_Right = 0;
    float gen3DX_Left = 0;
    float gen3DX_Right = 0;
    std::string genID;
    int adapt = 0;
    std::string skeletonUrl;
    int skeletonResStyle = 0;
    TezJson::JsonData videoObj{nullptr};
    GenSkeletonUIControl* roleAniDisplay = nullptr;
    RawImageControlBase* roleRaw = nullptr;
    platform::CanvasGroup* CG_roleRaw = nullptr;
    platform::CanvasGroup* CG_roleAni = nullptr;
    StoryGen3DRenderControl* gen3DCtrl = nullptr;
    StoryVideoUIControl* RoleVideo = nullptr;
    bool caseAutoHide = false;

    static const std::array<std::string, 2> resPathList;
    static constexpr double waitSeconds = 0.1;

    void SetSkeletonNormal(const std::string& skeletonUrl, int skeletonResStyle);
    // The skeleton when the id has one, else the 3D model.
    void SetGenSkeleton(const std::string& genID);
    void SetGen3D(const std::string& genID, int adapt);
    void SetVideoJson(TezJson::JsonData videoObj);
    void SetVideo(const std::string& url, bool loop);
    void SetDefault();
    void ClearUICtrl() override;
    void RefreshUi() override;
    // Destroys the studio, if any.
    void DisGen3D();
    bool HasLiveStudio() const;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("skeletonX_Left", &RoleAniAnd3DUIControl::skeletonX_Left)
            .Field("skeletonX_Right", &RoleAniAnd3DUIControl::skeletonX_Right)
            .Field("gen3DX_Left", &RoleAniAnd3DUIControl::gen3DX_Left)
            .Field("gen3DX_Right", &RoleAniAnd3DUIControl::gen3DX_Right);
    }

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    void IntEvtFunc() override;
    void DisEvtFunc() override;

  private:
    static platform::Routine IERefresh(RoleAniAnd3DUIControl* self);
    static platform::Routine IEHideLater(RoleAniAnd3DUIControl* self);
    static platform::Routine IERebuildLater(RoleAniAnd3DUIControl* self);
    void OnOtherShowing(const std::string& eventType, const std::any& data);
    void OnModChange(const std::string& eventType, const std::any& data);
    bool WindowOnTop() const;
    void Place();

    std::weak_ptr<platform::SceneObject> studioLife_;
    platform::RoutineHandle refreshCor_;
    platform::RoutineHandle laterCor_;
    NoticeSubscription otherShowingSub_;
    NoticeSubscription modChangeSub_;
};

}  // namespace tez
