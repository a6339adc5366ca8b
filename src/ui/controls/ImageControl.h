// The sprite element used in templates; the base does everything.
#pragma once

#include "ui/controls/ImageControlBase.h"

namespace tez {

class ImageControl : public ImageControlBase {
  public:
    void UpdateImage() override { ImageControlBase::UpdateImage(); }
};

}  // namespace tez
