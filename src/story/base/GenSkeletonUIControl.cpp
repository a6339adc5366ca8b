/*
 * Stores the general's id and style; nothing is drawn here.
 */
#include "story/base/GenSkeletonUIControl.h"

namespace tez {

void GenSkeletonUIControl::SetGenSkeleton(const std::string& id, int style) {
    genId = id;
    resStyle = style;
}

}  // namespace tez
