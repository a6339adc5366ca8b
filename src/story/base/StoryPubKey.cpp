/*
 * Converts between an index and the click name of a button or tab, using one table of four
 * constants for each kind. Both directions share the two local helpers, so buttons and tabs follow
 * the same rules.
 */
#include "story/base/StoryPubKey.h"

#include <array>

namespace tez {

namespace {

constexpr std::array<std::string_view, 4> kBtnKeys = {StoryPubKey::BTN_0, StoryPubKey::BTN_1,
                                                      StoryPubKey::BTN_2, StoryPubKey::BTN_3};
constexpr std::array<std::string_view, 4> kTabKeys = {StoryPubKey::TAB_0, StoryPubKey::TAB_1,
                                                      StoryPubKey::TAB_2, StoryPubKey::TAB_3};

// Any index is accepted: outside the table the name is put together, so 5 gives "btn_5" and -1
// gives "btn_-1".
std::string KeyOf(const std::array<std::string_view, 4>& keys, std::string_view prefix, int index) {
    if (index >= 0 && index < static_cast<int>(keys.size()))
        return std::string(keys[static_cast<size_t>(index)]);
    return std::string(prefix) + std::to_string(index);
}

// The position in the table is the index, so the constants must stay in ascending order. Only an
// exact match counts.
int IndexOf(const std::array<std::string_view, 4>& keys, std::string_view key) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::string StoryPubKey::GetBtnKey(int index) {
    return KeyOf(kBtnKeys, "btn_", index);
}
int StoryPubKey::GetBtnIndex(std::string_view key) {
    return IndexOf(kBtnKeys, key);
}
std::string StoryPubKey::GetTabKey(int index) {
    return KeyOf(kTabKeys, "tab_", index);
}
int StoryPubKey::GetTabIndex(std::string_view key) {
    return IndexOf(kTabKeys, key);
}

}  // namespace tez
