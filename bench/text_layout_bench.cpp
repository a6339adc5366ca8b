// Texts as a busy window lays them out in one frame: a 2,000-character rich text (a mail or help
// page: Latin and CJK, colour and size tags, links and inline sprites, wrapped at 600 pixels),
// and 500 short texts (names, numbers, labels) each asked for its preferred size and laid out.
// The aim is well inside one frame (16 ms) for each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/Text.h"

using tez::platform::RichText;
using tez::platform::SceneObject;
using tez::platform::SpriteSheetAsset;
using tez::platform::Text;

namespace {

std::shared_ptr<SpriteSheetAsset> Sprites() {
    auto sheet = std::make_shared<SpriteSheetAsset>("Font/emoji.asset", "emoji");
    for (int i = 0; i < 64; ++i) sheet->sprites.push_back("icon_" + std::to_string(i));
    return sheet;
}

// About 2,000 visible characters in 40 paragraphs of markup.
std::string LongRichText() {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        text += "<color=#ffcc00>第" + std::to_string(i) + "章</color> 刘备 and 关羽 ride out at dawn, ";
        text += "<link=\"help&" + std::to_string(i) + "\">read more</link> <sprite name=\"icon_" +
                std::to_string(i % 64) + "\"> <size=120%>the river</size> crossing, 张飞 holds the bridge.\n";
    }
    return text;
}

void BM_LongRichText(benchmark::State& state) {
    SceneObject* object = SceneObject::Create("rich");
    auto* text = object->AddComponent<RichText>();
    text->GetRectTransform().SetSizeDelta({600, 4000});
    text->SetFontSize(24);
    text->SetSpriteAsset(Sprites());
    const std::string a = LongRichText(), b = a + " ";
    bool flip = false;
    for (auto _ : state) {
        // A new text each round, so nothing is served from the last layout.
        text->SetText((flip = !flip) ? a : b);
        text->ForceMeshUpdate();
        benchmark::DoNotOptimize(text->PreferredHeight());
    }
    state.counters["characters"] = static_cast<double>(text->textInfo().CharacterCount());
    SceneObject::ResetForTests();
}
BENCHMARK(BM_LongRichText)->Unit(benchmark::kMillisecond);

void BM_ShortTexts(benchmark::State& state) {
    constexpr int kTexts = 500;
    std::vector<Text*> texts;
    for (int i = 0; i < kTexts; ++i) {
        auto* text = SceneObject::Create("label")->AddComponent<Text>();
        text->GetRectTransform().SetSizeDelta({160, 30});
        text->SetFontSize(20);
        texts.push_back(text);
    }
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kTexts; ++i) {
            texts[i]->SetText("诸葛亮 Lv." + std::to_string(round + i));
            benchmark::DoNotOptimize(texts[i]->PreferredWidth());
            benchmark::DoNotOptimize(texts[i]->Layout().LineCount());
        }
    }
    SceneObject::ResetForTests();
}
BENCHMARK(BM_ShortTexts)->Unit(benchmark::kMillisecond);

}  // namespace
