// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#pragma once

#include "main/standin/ScratchFolder.h"

namespace tez::test {

class TempDir : public standin::ScratchFolder {
  public:
    TempDir() : ScratchFolder("tez-test") {}
};

}  // namespace tez::test
