// Build-flag questions, answered from the build configuration (TEZ_TARGET_PLATFORM).
#pragma once

namespace tez {

// Answers are compile-time constants, so callers can use them in if constexpr. The standalone,
// Android, iOS and WebGL answers each follow their own macro, independently of the others, so the
// macros must be the same in every source file; the remaining answers are false in every build.
class DebugUtils {
  public:
    static constexpr bool CaseEditor() { return false; }
    static constexpr bool BUILD_EDITOR() { return false; }
    static constexpr bool BUILD_STANDALONE() {
#ifdef TEZ_PLATFORM_STANDALONE
        return true;
#else
        return false;
#endif
    }
    static constexpr bool BUILD_ANDROID() {
#ifdef TEZ_PLATFORM_ANDROID
        return true;
#else
        return false;
#endif
    }
    static constexpr bool BUILD_IOS() {
#ifdef TEZ_PLATFORM_IOS
        return true;
#else
        return false;
#endif
    }
    static constexpr bool BUILD_WEBGL() {
#ifdef TEZ_PLATFORM_WEBGL
        return true;
#else
        return false;
#endif
    }
    static constexpr bool WX_MINIGAME() {
        return false;
    }
    static constexpr bool WX_PORTAL() {
        return false;
    }
};

}  // namespace tez
