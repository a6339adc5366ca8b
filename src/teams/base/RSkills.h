// The skill catalogue's role-data side, as the role-data system disposes it at logout. Its
// Dispose is an empty operation; the least form counts the calls.
#pragma once

namespace tez {

class RSkills {
  public:
    static inline int disposeCalls = 0;

    static void Dispose() { ++disposeCalls; }
    static void ResetForTests() { disposeCalls = 0; }
};

}  // namespace tez
