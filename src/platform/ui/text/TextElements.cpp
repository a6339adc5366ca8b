#include "platform/ui/text/TextElements.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

#include "core/Utf16.h"

namespace tez::platform {

std::vector<TextElement> TextElements::Split(std::string_view utf8) {
    std::vector<TextElement> out;
    // Decoded by our own reader, so broken bytes read as U+FFFD the way the rest of the game reads them.
    const std::u16string units = Utf16::ToUtf16(utf8);
    if (units.empty()) return out;
    const icu::UnicodeString text(false, units.data(), static_cast<int32_t>(units.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    auto add = [&](int32_t from, int32_t to) {
        TextElement e;
        const std::u16string_view part(units.data() + from, static_cast<size_t>(to - from));
        e.text = Utf16::ToUtf8(part);
        e.utf16Length = to - from;
        size_t pos = 0;
        while (pos < e.text.size()) e.codePoints.push_back(Utf16::DecodeOne(e.text, pos));
        out.push_back(std::move(e));
    };
    if (U_FAILURE(status) || it == nullptr) {
        // Without ICU's data every code point is an element of its own.
        int32_t i = 0;
        while (i < text.length()) {
            const int32_t next = text.moveIndex32(i, 1);
            add(i, next);
            i = next;
        }
        return out;
    }
    it->setText(text);
    int32_t from = it->first();
    for (int32_t to = it->next(); to != icu::BreakIterator::DONE; from = to, to = it->next()) add(from, to);
    return out;
}

}  // namespace tez::platform
