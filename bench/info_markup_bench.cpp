// The info view's markup on a long mail: a 50 KB text of Chinese and Latin lines with 100 tags
// (colours, sizes, pictures and rewards spread through it, some lines holding two tags), folded
// and cut into blocks as ShowInfo does before it takes blocks from the pool.
#include <benchmark/benchmark.h>

#include <string>

#include "ui/controls/InfoScrollViewMarkup.h"

namespace {

std::string LongMail() {
    static const char* const kTags[] = {
        "<txcolor=#a8a599>", "<txtsize=6.5>", "<img url=https://img.example/img/n.jpg w=90>",
        "<rwd id=rwd_mail_01 w=80 k=0.2>", "<bgcolor=#202020><txcolor=#ffffff>"};
    std::string text;
    int tags = 0;
    for (int line = 0; text.size() < 50 * 1024; ++line) {
        if (line % 4 == 0 && tags < 100) {
            text += kTags[tags % 5];
            ++tags;
        }
        text += line % 2 == 0 ? "主公，城中粮草已足，将士请战。<color=#ff0000>三日</color>后出征。"
                              : "The scouts report no enemy near the pass.";
        text += line % 7 == 0 ? "\n\n" : "\n";
    }
    return text;
}

void BM_InfoMarkupLongMail(benchmark::State& state) {
    const std::string mail = LongMail();
    size_t blocks = 0;
    for (auto _ : state) {
        tez::InfoMarkupSettings settings;
        const auto parsed =
            tez::InfoScrollViewMarkup::Parse(tez::InfoScrollViewMarkup::FoldEmptyLines(mail), settings);
        blocks = parsed.size();
        benchmark::DoNotOptimize(parsed.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(mail.size()));
    state.SetLabel(std::to_string(mail.size()) + " bytes, " + std::to_string(blocks) + " blocks");
}
BENCHMARK(BM_InfoMarkupLongMail);

}  // namespace
