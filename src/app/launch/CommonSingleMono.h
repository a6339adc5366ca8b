// A host component that survives scene changes, for routines that must not depend on the
// current scene (the authoring tools' configuration upload and download). Made on first use;
// when it starts it initialises the game clock. Main thread only.
#pragma once

#include <string_view>

#include "core/SingletonComponent.h"

namespace tez {

class CommonSingleMono : public SingletonComponent<CommonSingleMono> {
  public:
    static constexpr std::string_view ClassName = "CommonSingleMono";

  protected:
    void Start() override;
};

}  // namespace tez
