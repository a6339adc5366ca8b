// The names of the basic clips of a general's model; the mounted variants end in "_h". Weapons
// show only during these clips.
#pragma once

#include <array>
#include <string_view>

namespace tez {

// The names are views of string literals, which last as long as the program, so copies of them can
// be kept freely.
class GenAniName {
  public:
    static constexpr std::string_view READY = "ready";
    static constexpr std::string_view READY_H = "ready_h";
    static constexpr std::string_view WALK = "walk";
    static constexpr std::string_view WALK_H = "walk_h";
    static constexpr std::string_view RUN = "run";
    static constexpr std::string_view RUN_H = "run_h";
    static constexpr std::string_view ATK = "atk";
    static constexpr std::string_view ATK_READY = "atk_ready";
    static constexpr std::string_view ATS = "ats";
    static constexpr std::string_view ATS_READY = "ats_ready";
    static constexpr std::string_view BEATEN = "beaten";
    static constexpr std::string_view DIE = "die";
    static constexpr std::string_view VERTIGO = "vertigo";
    static constexpr std::string_view WIN = "win";
    static constexpr std::string_view RATK = "ratk";
    static constexpr std::string_view RATK_READY = "ratk_ready";

    // IsBasicAni knows only what is listed here, so a new constant must be added and the size
    // raised. A size larger than the list would leave empty views at the end, and an empty clip
    // name would then match.
    static constexpr std::array<std::string_view, 16> all{READY,   READY_H,   WALK, WALK_H,    RUN,    RUN_H,
                                                          ATK,     ATK_READY, ATS,  ATS_READY, BEATEN, DIE,
                                                          VERTIGO, WIN,       RATK, RATK_READY};

    // The whole name must match, case included: "walk_h" is basic, "Walk" and "atk_h" are not.
    static constexpr bool IsBasicAni(std::string_view clip) {
        for (std::string_view name : all)
            if (name == clip) return true;
        return false;
    }
};

}  // namespace tez
