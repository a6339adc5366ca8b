// A general's skeletal animation on a window: the general and the style it was asked to show.
// So far it only keeps them; drawing the general's skeleton comes with the story player's role
// display. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace tez {

class GenSkeletonUIControl : public platform::Component {
  public:
    static constexpr std::string_view ClassName = "GenSkeletonUIControl";

    // The general shown, empty before the first call; the style (-1 the login screens').
    std::string genId;
    int resStyle = 0;

    void SetGenSkeleton(const std::string& genId, int resStyle);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("genId", &GenSkeletonUIControl::genId).Field("resStyle", &GenSkeletonUIControl::resStyle);
    }
};

}  // namespace tez
