#include "platform/native/Clipboard.h"

namespace tez::platform {

void Clipboard::SetText(std::string_view text) {
    text_ = std::string(text);
    written_.push_back(text_);
}

void Clipboard::ResetForTests() {
    text_.clear();
    written_.clear();
}

}  // namespace tez::platform
