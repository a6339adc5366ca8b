#pragma once

namespace tez {

// Twin of DebugUtils::CaseEditor kept for callers that ask it here.
class CompileUtils {
  public:
    static constexpr bool CaseEditor() { return false; }
};

}  // namespace tez
