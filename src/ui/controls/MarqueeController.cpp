/*
 * Scrolls queued lines across the banner with a single routine. AddText puts a line into the queue
 * and starts ScrollIE only when none is running; ScrollIE then takes lines from the front until
 * the queue is empty. Init has to run first, since the start position and the speed both come from
 * the width it stores. The routine only sets the target alpha of the background, and FixedUpdate
 * moves the shown alpha towards it in its own rhythm.
 */
#include "ui/controls/MarqueeController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/assets/AssetObject.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/RichText.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

namespace {

constexpr float kEdgeFade = 0.15f;
// The background starts fading this long before the last line has left.
constexpr float kFadeLead = 0.8f;
constexpr float kStartGapCm = 0.1f;

}  // namespace

// Can be called again whenever the width changes. ScrollIE reads canvasWidth at the start of a
// line, so a line already on its way keeps its old path and speed.
void MarqueeController::Init(float width) {
    canvasWidth = width;
    tmpText = Object() != nullptr ? Object()->GetComponent<platform::RichText>() : nullptr;
    if (tmpText == nullptr) return;
    const float screenWidth = static_cast<float>(TezSceneBase::screenWidth);
    // An unset screen width counts as a banner over the whole screen, which also avoids a division
    // by zero.
    const float share = screenWidth > 0 ? canvasWidth / screenWidth : 1;
    const auto fade = [share](platform::Material& material) {
        material.SetFloat("_ActualWidth", share);
        material.SetFloat("_EdgeFade", kEdgeFade);
    };
    // Copies, so the banner's edge fade never reaches other texts sharing the font or the sprites.
    const platform::SpriteSheetAsset* sprites = tmpText->SpriteAssetInUse();
    if (auto shader = platform::Shader::Find(platform::GameShaders::kMarqueeSprite);
        sprites != nullptr && shader) {
        auto own = sprites->Clone();
        // A sheet without a material gets a new one here, because the shader and the fade values
        // need a material to be set on.
        if (own->material == nullptr) own->material = std::make_shared<platform::Material>(shader);
        own->material->SetShader(shader);
        fade(*own->material);
        tmpText->SetSpriteAsset(std::move(own));
    }
    if (const auto shared = tmpText->fontSharedMaterial()) {
        auto own = platform::Material::Copy(*shared);
        own->SetShader(platform::Shader::Find(platform::GameShaders::kMarqueeText));
        fade(*own);
        own->SetColor("_OutlineColor", platform::Color{0, 0, 0, 1});
        own->SetFloat("_OutlineWidth", 0.2f);
        own->SetFloat("_OutlineSoftness", 0.8f);
        tmpText->SetFontSharedMaterial(std::move(own));
    }
}

void MarqueeController::SetBackImage(platform::Image* image) {
    backImage = image;
    if (backImage == nullptr) return;
    backColor = backImage->GetColor();
    // Only the alpha is replaced, so the image keeps its tint and takes up the fade where it
    // stands now.
    backColor.a = nowBackAlpha;
    backImage->SetColor(backColor);
}

void MarqueeController::FixedUpdate() {
    if (destBackAlpha == nowBackAlpha) return;
    // Closes in by shares of what is left: from 0 towards 1 it goes 0.1, 0.19, 0.271.
    nowBackAlpha += (destBackAlpha - nowBackAlpha) * 0.1f;
    if (backImage != nullptr) {
        backColor.a = nowBackAlpha;
        backImage->SetColor(backColor);
    }
}

// The immediate flag wins over jumpQueue: it drops the waiting lines and cuts off the running one.
// A jumping line goes ahead of the waiting ones but lets the current line finish.
void MarqueeController::AddText(const std::string& text, bool jumpQueue, bool immediate) {
    if (immediate) {
        msgQueue.clear();
        // The old routine must end before StartScroll, or two routines would move the same rect.
        currentCoroutine.Stop();
        msgQueue.push_back(text);
        StartScroll();
        return;
    }
    if (jumpQueue) {
        msgQueue.push_front(text);
    } else {
        msgQueue.push_back(text);
    }
    if (!currentCoroutine.IsRunning()) StartScroll();
}

void MarqueeController::StartScroll() {
    if (Object() == nullptr) return;
    currentCoroutine = platform::RoutineHost::OnObject(Object()).Start(ScrollIE());
}

platform::Routine MarqueeController::ScrollIE() {
    if (tmpText != nullptr) tmpText->ForceMeshUpdate();
    destBackAlpha = 1;
    while (!msgQueue.empty()) {
        // Copied, because pop_front destroys the string in the queue.
        const std::string line = msgQueue.front();
        msgQueue.pop_front();
        float w = 0;
        if (tmpText != nullptr) {
            tmpText->SetText(line);
            w = tmpText->PreferredWidth();
        }
        platform::RectTransform& rect = platform::RectTransform::Of(*Object());
        rect.SetSizeDelta({w, rect.SizeDelta().y});
        const platform::Vector2 start{canvasWidth + UiConfig::TranslateCmToPx(kStartGapCm), 0};
        const platform::Vector2 end{-w, 0};
        rect.SetAnchoredPosition(start);
        const float speed = canvasWidth * scrollSpeed;
        // With a width of 1000, a gap of 12 and a text of 188, the way is 1200 and the speed 200,
        // so the line takes 6 seconds. A speed of 0 gives a duration of 0 and the loop below is
        // skipped.
        const float duration = speed > 0 ? std::abs(start.x - end.x) / speed : 0;
        float elapsed = 0;
        while (elapsed < duration) {
            elapsed += static_cast<float>(platform::Engine::DeltaTime());
            // The clamp makes the last step land exactly on the end, however long the frame was.
            rect.SetAnchoredPosition(start + (end - start) * std::clamp(elapsed / duration, 0.f, 1.f));
            // Decided anew each frame, so a line queued during the last 0.8 seconds turns the
            // background back on.
            destBackAlpha = !msgQueue.empty() || duration - elapsed >= kFadeLead ? 1.f : 0.f;
            co_await platform::NextFrame();
        }
    }
    if (tmpText != nullptr) tmpText->SetText(" ");
    destBackAlpha = 0;
}

}  // namespace tez
