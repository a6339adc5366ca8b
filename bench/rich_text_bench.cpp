// The rich text's rules on player texts. Measured: the emoji conversion of a 2,000-character
// chat text holding 200 emoji (a sheet of 400 sprites, a tenth of the emoji with a variation
// selector found only without it), and LimitWidth cutting a 500-character one-line text with a
// colour tag every 50 characters to half its width (counter "units cut": UTF-16 units taken off).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Utf16.h"
#include "platform/assets/AssetObject.h"
#include "platform/graphics/GameShaders.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/RichText.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RichTextControl.h"

using tez::PreRichText;
using tez::RichTextControl;
using tez::SetType;
using tez::platform::SceneObject;

namespace {

// Measures two separate text operations on generated input. For the emoji conversion, EmojiSheet
// and ChatText are built to match, so that each emoji in the text has a sprite in the sheet. For
// the width limit, a small scene of a box with a text object inside is put together by hand, and
// each iteration sets the full line and cuts it again. Both count lengths in UTF-16 units, not
// bytes.
std::shared_ptr<tez::platform::SpriteSheetAsset> EmojiSheet() {
    auto sheet = std::make_shared<tez::platform::SpriteSheetAsset>("Font/emoji.asset", "emoji");
    // Covers 400 consecutive code points from 0x1F600. ChatText steps by two, so its last emoji is
    // at offset 398, still inside the sheet.
    for (char32_t cp = 0x1F600; cp < 0x1F600 + 400; ++cp)
        sheet->sprites.push_back(RichTextControl::SpriteName({&cp, 1}));
    return sheet;
}

std::string ChatText() {
    std::string text;
    for (int i = 0; i < 200; ++i) {
        // Pads to two units short of the next multiple of ten, as an emoji here takes two units.
        // The target is absolute, so later rounds absorb the extra unit of a variation selector:
        // round 0 ends at 11 units, rounds 1 and 2 at 21 and 31, round 3 is back at 40, and the
        // whole text ends at 2,000.
        text += i % 3 == 0 ? "说得好，明天" : "see you ";
        while (tez::Utf16::Length(text) < (i + 1) * 10 - 2) text += 'x';
        tez::Utf16::AppendUtf8(text, static_cast<char32_t>(0x1F600 + i * 2));
        if (i % 10 == 0) tez::Utf16::AppendUtf8(text, 0xFE0F);
    }
    return text;
}

void BM_ConvertEmoji(benchmark::State& state) {
    const auto sheet = EmojiSheet();
    const std::string text = ChatText();
    std::vector<std::string> buffer;
    for (auto _ : state) benchmark::DoNotOptimize(RichTextControl::ConvertEmoji(text, sheet.get(), buffer));
    state.SetLabel(std::to_string(tez::Utf16::Length(text)) + " units");
}
BENCHMARK(BM_ConvertEmoji);

void BM_LimitWidth(benchmark::State& state) {
    // The comma expression gives the static a value, so registration runs once although the
    // library may call this function several times to settle the iteration count.
    static const bool shaders = (tez::platform::GameShaders::Register(), true);
    benchmark::DoNotOptimize(shaders);
    SceneObject* root = SceneObject::Create("Root");
    tez::platform::RectTransform::Of(*root).SetSizeDelta({1920, 1080});
    SceneObject* box = SceneObject::Create("Pre", root);
    tez::platform::RectTransform::Of(*box).SetSizeDelta({10, 30});
    SceneObject* textObject = SceneObject::Create("Text", box);
    tez::platform::RectTransform::Of(*textObject).SetSizeDelta({10, 30});
    auto* text = textObject->AddComponent<tez::platform::RichText>();
    text->SetFont(std::make_shared<tez::platform::FontData>(tez::platform::AssetType::FontAsset, "f", "f"));
    text->SetFontSize(10);
    text->SetOverflowMode(tez::platform::RichText::TextOverflowModes::Truncate);
    textObject->AddComponent<tez::platform::ContentSizeFitter>()->SetHorizontalFit(
        tez::platform::ContentSizeFitter::FitMode::PreferredSize);
    auto* rich = textObject->AddComponent<RichTextControl>();
    rich->Height = {30, SetType::Pixel};
    rich->_heightUnit = SetType::Pixel;
    auto* pre = box->AddComponent<PreRichText>();
    pre->Height = {30, SetType::Pixel};
    pre->_heightUnit = SetType::Pixel;

    std::string line;
    // One round has 50 visible characters and 23 units of tags, so the line is 730 units long, of
    // which 500 are visible.
    for (int i = 0; i < 10; ++i)
        line += "<color=#ff0000>" + std::string(45, 'a') + "</color>" + std::string(5, 'b');
    int cuts = 0;
    for (auto _ : state) {
        // LimitWidth shortens the text, so the full line is set again each time; otherwise later
        // iterations would start from a text already cut. This call is part of the measured time.
        rich->SetText(line, false);
        pre->LimitWidth({2500, SetType::Pixel});
        cuts += tez::Utf16::Length(line) - tez::Utf16::Length(rich->GetTextKey());
    }
    // cuts is summed over all iterations, and kAvgIterations turns it into the units taken off per
    // cut.
    state.counters["units cut"] = benchmark::Counter(cuts, benchmark::Counter::kAvgIterations);
    SceneObject::Destroy(root);
}
BENCHMARK(BM_LimitWidth)->Unit(benchmark::kMillisecond);

}  // namespace
