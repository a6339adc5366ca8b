// libFuzzer target for the info view's markup (mails and notices from the server): any text is
// cut into blocks without crashing; colours stay within 0 to 1 and only change through a
// well-formed "#rrggbb"; folding empty lines never lengthens the text.
#include <cstdint>
#include <string_view>

#include "ui/controls/InfoScrollViewMarkup.h"

namespace {

bool InUnitRange(const tez::platform::Color& c) {
    for (float v : {c.r, c.g, c.b, c.a})
        if (!(v >= 0 && v <= 1)) return false;
    return true;
}

[[noreturn]] void Fail() {
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (tez::InfoScrollViewMarkup::FoldEmptyLines(text).size() > text.size()) Fail();
    tez::InfoMarkupSettings settings;
    for (const tez::InfoBlock& block : tez::InfoScrollViewMarkup::Parse(text, settings)) {
        if (block.kind == tez::InfoBlock::Kind::Text && !InUnitRange(block.txtColor)) Fail();
    }
    if (!InUnitRange(settings.defTxtColor) || !InUnitRange(settings.bgColor)) Fail();
    tez::platform::Color color{0.25f, 0.5f, 0.75f, 0.5f};
    if (!tez::InfoScrollViewMarkup::ReadColor(text, color)) {
        if (color.r != 0.25f || color.g != 0.5f || color.b != 0.75f) Fail();
    } else if (!InUnitRange(color) || color.a != 0.5f) {
        Fail();
    }
    return 0;
}
