// The base window of the story windows: it refuses clicks for the record's lock delay after the
// window started (counted in real time from `startTs`, which a new paragraph does not reset).
// Main thread only.
#pragma once

#include "ui/framework/TezModBase.h"

namespace tez {

class StoryPlayerBaseMod : public TezModBase {
  public:
    using TezModBase::CanCLICK;
    using TezModBase::TezModBase;

    // Real time since the application started, in seconds, when the window started.
    float startTs = 0;

    bool CanCLICK() override;
    void SetModStart();

    static void BindClickFuns(ClickFunBinder<StoryPlayerBaseMod>& t) {
        t.Class("StoryPlayerBaseMod").Inherit<TezModBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<StoryPlayerBaseMod>(); }
};

}  // namespace tez
