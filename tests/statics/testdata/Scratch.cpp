/*
 * Mixes plain statics with ProgramState ones around a function that copies its input and appends
 * one number.
 */
#include "Scratch.h"

namespace scratch {

namespace {

constexpr int kDepth = 2;
int unlistedDepth = 0;
const char* const kLabel = "label";
ProgramState<bool> listedFlag{"Scratch.listedFlag", false};

}  // namespace

std::function<void(int)> Scratch::unlistedCallback;

std::vector<int> Scratch::Sorted(const std::vector<int>& values) {
    static std::vector<int> unlistedCache;
    static const int kSeed = 3;
    int local = kSeed + kDepth;
    std::vector<int> out = values;
    auto add = [&](int v) { out.push_back(v + local); };
    // Appends 0 + 3 + 2 while unlistedDepth is 0, so {1, 2} gives {1, 2, 5}.
    add(unlistedDepth);
    return out;
}

}  // namespace scratch
