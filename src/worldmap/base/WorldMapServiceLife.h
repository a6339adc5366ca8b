// The recorded life of the world map's data services whose work comes with the world map:
// each step (InitFunc, InitEvt, DisEvt, DisposeFunc) goes into `calls`, with the steps' rules of
// the data-service base (every step idempotent, Dispose detaches first). Kept here because the
// base of the data services lives above this library.
#pragma once

#include <string>
#include <vector>

namespace tez {

class WorldMapServiceLife {
  public:
    std::vector<std::string> calls;

    bool IsInit() const { return init_; }
    bool IsStart() const { return start_; }
    void Init() {
        if (init_) return;
        init_ = true;
        calls.push_back("InitFunc");
    }
    void Start() {
        Init();
        if (start_) return;
        start_ = true;
        calls.push_back("InitEvt");
    }
    void Dispose() {
        if (start_) {
            start_ = false;
            calls.push_back("DisEvt");
        }
        if (!init_) return;
        init_ = false;
        calls.push_back("DisposeFunc");
    }
    void ResetForTests() { *this = WorldMapServiceLife(); }

  private:
    bool init_ = false;
    bool start_ = false;
};

}  // namespace tez
