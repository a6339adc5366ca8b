/*
 * Reveals a text as a growing prefix and paints it in its colour or in the gray made from it. The
 * timed SetText starts StepSetText, which hands each prefix to the virtual SetText that takes a
 * flag. One handle holds the reveal, so starting another, setting a text without the flag or
 * destroying the element stops it.
 */
#include "ui/controls/TextBase.h"

#include "core/Logger.h"
#include "core/Utf16.h"
#include "platform/ui/Graphic.h"
#include "ui/controls/GrayCheck.h"

namespace tez {

void TextBase::SetText(const std::string&, bool dontClearCoroutine) {
    if (!dontClearCoroutine) ClearCoroutine();
}

std::vector<int> TextBase::RevealSteps(const std::string& text) {
    const std::u16string t = Utf16::ToUtf16(text);
    std::vector<int> steps;
    size_t p = 0;
    while (p < t.size()) {
        ++p;
        // One letter, a tag of three units and another letter give 1, 4, 5; an opening bracket
        // that is never closed counts as a single unit.
        if (t[p - 1] == u'<') {
            const size_t close = t.find(u'>', p);
            if (close != std::u16string::npos) p = close + 1;
        }
        steps.push_back(static_cast<int>(p));
    }
    return steps;
}

void TextBase::SetText(const std::string* text, float stepTime, std::function<void()> done) {
    std::string shown;
    if (text == nullptr) {
        Logger::Error("谁送了个空到文本里面来啊！！！不要给我空，我不要空，我很忙的。");
    } else {
        shown = *text;
    }
    ClearCoroutine();
    platform::RoutineHandle step = platform::RoutineHost::OnObject(Object()).Start(
        StepSetText(std::move(shown), stepTime, std::move(done)));
    // An empty text is done already, and its done may have started the next reveal.
    if (step.IsRunning()) stepTextCoroutine = std::move(step);
}

platform::Routine TextBase::StepSetText(std::string text, float stepTime, std::function<void()> done) {
    const std::u16string units = Utf16::ToUtf16(text);
    for (const int p : RevealSteps(text)) {
        // The flag keeps this call from stopping the very reveal it comes from.
        SetText(Utf16::ToUtf8(std::u16string_view(units).substr(0, static_cast<size_t>(p))), true);
        co_await platform::WaitSeconds(stepTime);
    }
    // The handle is this routine's own: let it end by itself rather than stop it from inside.
    stepTextCoroutine.Detach();
    stepTextCoroutine = platform::RoutineHandle();
    // Last, with the handle already cleared, so done may start a new reveal.
    if (done) done();
}

void TextBase::ClearCoroutine() {
    stepTextCoroutine.Stop();
}

void TextBase::SetColor(platform::Color c) {
    colorVal = c;
    RefGray();
}

platform::Color TextBase::GrayColor(platform::Color c) {
    // Pure red (1, 0, 0) gives a = 0.154 and the result 0.454, 0.154, 0.154.
    const float a = (0.22f * c.r + 0.707f * c.g + 0.071f * c.b) * 0.7f;
    return {0.3f * c.r + a, 0.3f * c.g + a, 0.3f * c.b + a, c.a};
}

void TextBase::RefGray() {
    if (Object() == nullptr || Object()->GetComponent<platform::Graphic>() == nullptr) return;
    // Worked out from colorVal, which keeps the true colour, so that colour returns when the gray
    // ends.
    SetTextColor(gray || grayIndex > 0 ? GrayColor(colorVal) : colorVal);
}

void TextBase::SetGrayIndex(int delta) {
    // One release too many stops at 0 and does not cancel a later request.
    grayIndex = std::max(0, grayIndex + delta);
    RefGray();
}

void TextBase::CheckGray() {
    if (CorrectGrayIndex(*this, grayIndex)) RefGray();
}

void TextBase::OnDestroy() {
    TezUIBase::OnDestroy();
    ClearCoroutine();
}

}  // namespace tez
