#include "platform/scene/Screen.h"

namespace tez::platform {

void Screen::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

}  // namespace tez::platform
