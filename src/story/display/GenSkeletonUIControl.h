// A skeletal animation from a resource folder, played on the skeleton element among its children
// with the animation "default", looping. The resource style says which atlas the folder holds
// (SkeletonResCheck); -1 asks the folder again. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class SkeletonControl;

class GenSkeletonUIControl : public TezCtrlExtend {
  public:
    static constexpr std::string_view ClassName = "GenSkeletonUIControl";
    static constexpr const char* kDefaultAnimation = "default";

    std::string skeletonUrl;
    int resStyle = 0;
    SkeletonControl* Skeleton = nullptr;
    std::string animationName;

    // With resStyle -1 or force the folder is tested again; a new folder (or force) redraws.
    void SetSkeletonNormal(const std::string& skeletonUrl, int resStyle, bool force);
    // The general's (or the player's) skeletal folder, not forced.
    void SetGenSkeleton(const std::string& genId, int resStyle);
    void SetDefault();
    void RefreshUi() override;
    // Plays the animation looping when it is not the one the element started with.
    void PlayAnimation(const std::string& animation);
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("skeletonUrl", &GenSkeletonUIControl::skeletonUrl)
            .Field("resStyle", &GenSkeletonUIControl::resStyle);
    }

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
};

}  // namespace tez
