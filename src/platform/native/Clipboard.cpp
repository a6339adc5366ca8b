/*
 * Replaces the current text and appends it to the history, repeats included.
 */
#include "platform/native/Clipboard.h"

namespace tez::platform {

void Clipboard::SetText(std::string_view text) {
    text_ = std::string(text);
    written_.push_back(text_);
}

}  // namespace tez::platform
