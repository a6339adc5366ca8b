// The click names that story windows report to the story player, the special term of term
// checks, and the story widgets' shared timing.
#pragma once

#include <string>
#include <string_view>

namespace tez {

class StoryParSpecialTerm {
  public:
    // In a term check this term passes at once and ends the check with success.
    static constexpr std::string_view LEGAL = "legal";
};

class StoryPubKey {
  public:
    static constexpr std::string_view btnConfirm = "btnConfirm";
    static constexpr std::string_view btnCancel = "btnCancel";
    static constexpr std::string_view MaskBack = "MaskBack";
    static constexpr std::string_view DialogueBack = "DialogueBack";
    static constexpr std::string_view BTN_0 = "btn_0";
    static constexpr std::string_view BTN_1 = "btn_1";
    static constexpr std::string_view BTN_2 = "btn_2";
    static constexpr std::string_view BTN_3 = "btn_3";
    static constexpr std::string_view TAB_0 = "tab_0";
    static constexpr std::string_view TAB_1 = "tab_1";
    static constexpr std::string_view TAB_2 = "tab_2";
    static constexpr std::string_view TAB_3 = "tab_3";

    // "btn_" + index; the constants for 0..3.
    static std::string GetBtnKey(int index);
    // 0..3 for the four constants; any other key (also "btn_4" and later) -1.
    static int GetBtnIndex(std::string_view key);
    static std::string GetTabKey(int index);
    static int GetTabIndex(std::string_view key);
};

class StoryPubValue {
  public:
    // Seconds between a tab click and its report in the story tab list.
    static constexpr double tab_waiting_interval = 0.3;
};

}  // namespace tez
