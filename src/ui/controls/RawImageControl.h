// The raw-texture element used in templates: shows the designer's texture (loaded at run time
// by the last part of `textureGUID`) until code chooses a picture. Main thread only.
#pragma once

#include <string>

#include "ui/controls/RawImageControlBase.h"

namespace tez {

class RawImageControl : public RawImageControlBase {
  public:
    // The designer's asset reference: its identity, empty for none.
    std::string texture;

    void UpdateImage() override;

  protected:
    void Start() override;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        RawImageControlBase::BindJsonFields(t);
        t.Field("texture", &RawImageControl::texture);
    }
};

}  // namespace tez
