// A scratch library's header for the statics check: what it must refuse and what it must let by.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"

namespace scratch {

class Scratch {
  public:
    static inline ProgramState<int> listed{"Scratch.listed", 0};
    static inline StateReset pool{"Scratch.pool", [] {}};
    static inline ServiceHook<bool()> hook{"Scratch.hook", [] { return false; }};
    static constexpr int kLimit = 4;
    static inline const std::string kName = "scratch";
    static std::vector<int> Sorted(const std::vector<int>& values);
    static inline std::function<void()> MakeLater() { return {}; }
    static inline std::vector<Scratch*> instances;  // kept: every instance, made at static initialisation
    int member = 0;

    static inline int unlisted = 0;
    static inline std::vector<std::string> unlistedNames{"a", "b"};
    static std::function<void(int)> unlistedCallback;
};

inline int unlistedCounter = 0;

// Braces of default arguments open no scope: the body after them is not a statement of its own.
inline void Note(std::vector<int> first, std::vector<int> second = {}, std::vector<int> third = {}) {
    first.swap(third);
}

}  // namespace scratch
