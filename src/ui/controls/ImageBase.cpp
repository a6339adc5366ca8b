/*
 * Gives picture elements their gray look, alpha fades and aspect lock. The own flag and the
 * counted requests both end in RefGray, which either sets a cached material for the stored
 * saturation and brightness or removes it. Fades are routines stepping once per fixed step, held
 * in the one handle alphaCor. The size helpers turn the width and height rules into pixels for the
 * layout pass.
 */
#include "ui/controls/ImageBase.h"

#include <algorithm>
#include <charconv>

#include "core/Logger.h"
#include "platform/assets/AssetObject.h"
#include "platform/assets/BuiltinResources.h"
#include "ui/controls/GrayCheck.h"

namespace tez {

using platform::Graphic;
using platform::MaskableGraphic;
using platform::Material;

namespace {

std::string FloatText(float v) {
    char buf[32];
    // Writes the shortest text that reads back as the same float, whatever the locale, so equal
    // settings share a key: 0 and 1 give "0|1".
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

std::shared_ptr<Material> MakeGrayMaterial(float saturation, float brightness) {
    const auto builtin = platform::BuiltinResources::Load<platform::MaterialAsset>(
        ImageBase::kGrayMaterial, platform::AssetType::Material);
    // Without the built-in file the registered shader gives the same properties.
    std::shared_ptr<Material> m = builtin != nullptr && builtin->material != nullptr
                                      ? Material::Copy(*builtin->material)
                                      : Material::Create("UI/Gray");
    m->SetFloat("_Brightness", brightness);
    m->SetFloat("_Saturation", saturation);
    m->SetFloat("_Contrast", 1);
    m->SetFloat("_Alpha", 1);
    return m;
}

bool Alive(const std::weak_ptr<platform::SceneObject>& life) {
    const auto object = life.lock();
    // Another holder can keep a destroyed object in memory, so a successful lock alone does not
    // prove it is alive.
    return object != nullptr && !object->IsDestroyed();
}

}  // namespace

MaskableGraphic* ImageBase::maskableGraphic() const {
    return Object() != nullptr ? Object()->GetComponent<MaskableGraphic>() : nullptr;
}

void ImageBase::SetGray(bool on) {
    if (on == gray) return;
    gray = on;
    RefGray();
}

void ImageBase::SetGrayIndex(int delta) {
    // A surplus release is dropped, not owed: -1 at 0 stays 0, and the next +1 gives 1.
    grayIndex = std::max(0, grayIndex + delta);
    RefGray();
}

void ImageBase::RefGray() {
    // Either source is enough, so clearing the own flag leaves the element gray while a request is
    // still counted.
    if (gray || grayIndex > 0) {
        RefSaturationBrightness(graySaturation, grayBrightness);
    } else if (MaskableGraphic* graphic = maskableGraphic()) {
        graphic->SetMaterial(nullptr);
    }
}

void ImageBase::RefSaturationBrightness(float saturation, float brightness) {
    // Stored even when there is no graphic, so that a later RefGray uses the new values.
    graySaturation = saturation;
    grayBrightness = brightness;
    MaskableGraphic* graphic = maskableGraphic();
    if (saturation == 1 && brightness == 1) {
        if (graphic != nullptr) graphic->SetMaterial(nullptr);
        return;
    }
    const std::string key = FloatText(saturation) + "|" + FloatText(brightness);
    auto it = dicMaterial.find(key);
    if (it == dicMaterial.end())
        it = dicMaterial.emplace(key, MakeGrayMaterial(saturation, brightness)).first;
    // Elements with the same key share this material, so changing a property on it would change
    // them all.
    if (graphic != nullptr) graphic->SetMaterial(it->second);
}

void ImageBase::CheckGray() {
    if (CorrectGrayIndex(*this, grayIndex)) RefGray();
}

void ImageBase::SetAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    platform::Color c = graphic->GetColor();
    c.a = alpha;
    graphic->SetColor(c);
}

platform::Routine ImageBase::AlphaInColor(std::weak_ptr<platform::SceneObject> life, Graphic* graphic) {
    // Red, green and blue are read once here; a colour set during the fade is overwritten at the
    // next step.
    const platform::Color color = graphic->GetColor();
    float alpha = 0.2f;
    while (alpha < 1) {
        alpha = alpha + (1 - alpha) * 0.3f;
        // Each step covers 30% of what is left and would only creep towards 1, so the end is
        // snapped. The alphas run 0.44, 0.608, 0.7256 and so on; the eighth, about 0.954, becomes
        // 1.
        if (alpha > 0.95f) alpha = 1;
        graphic->SetColor({color.r, color.g, color.b, alpha});
        if (alpha >= 1) break;
        co_await platform::NextFixedStep();
        // The graphic is a raw pointer and may have gone during the wait, so this check must come
        // before the next SetColor.
        if (!Alive(life)) co_return;
    }
}

platform::Routine ImageBase::AlphaOutColor(std::weak_ptr<platform::SceneObject> life, Graphic* graphic) {
    const platform::Color color = graphic->GetColor();
    float alpha = 1;
    for (;;) {
        // Starts from 1 whatever the graphic's present alpha: 0.9, 0.81 and so on, until the 29th
        // step falls below 0.05 and becomes 0.
        alpha = alpha - alpha * 0.1f;
        if (alpha < 0.05f) alpha = 0;
        graphic->SetColor({color.r, color.g, color.b, alpha});
        if (alpha <= 0) break;
        co_await platform::NextFixedStep();
        if (!Alive(life)) co_return;
    }
}

void ImageBase::StartAlphaIn(Graphic* graphic) {
    if (graphic == nullptr || Object() == nullptr) return;
    // The graphic lives on the element's object or below it: the host ends the fade with it.
    alphaCor =
        platform::RoutineHost::OnObject(Object()).Start(AlphaInColor(graphic->Object()->Handle(), graphic));
}

void ImageBase::SetAlphaInColor() {
    StartAlphaIn(maskableGraphic());
}

void ImageBase::SetAlphaOutColor() {
    Graphic* graphic = maskableGraphic();
    // Covers a missing object too, since maskableGraphic then returns null.
    if (graphic == nullptr) return;
    alphaCor =
        platform::RoutineHost::OnObject(Object()).Start(AlphaOutColor(graphic->Object()->Handle(), graphic));
}

void ImageBase::LockSize(LockType lock, float a, float b) {
    // Avoids dividing by zero for a picture without a size; mW and mH keep their values.
    if (a <= 0 || b <= 0) return;
    const float c = Val2Pix(Width.val, Width.unit, 0, parentsizeDelta, 1);
    const float d = Val2Pix(Height.val, Height.unit, 1, parentsizeDelta, 1);
    // Compares the scales at which the picture would fill each side. For a 100 x 50 picture in a
    // 200 x 200 element they are 2 and 4, so width is the tighter side: byMin and byMid set mH to
    // 100 and the picture fits inside, while byMax sets mW to 400 and it covers the element.
    const bool widthScaleSmaller = c / a < d / b;
    switch (lock) {
        case LockType::free:
            return;
        case LockType::byWidth:
            mH = b * c / a;
            return;
        case LockType::byHeight:
            mW = a * d / b;
            return;
        case LockType::byMin:
        case LockType::byMid:
            if (widthScaleSmaller)
                mH = b * c / a;
            else
                mW = a * d / b;
            return;
        case LockType::byMax:
            if (widthScaleSmaller)
                mW = a * d / b;
            else
                mH = b * c / a;
            return;
    }
}

void ImageBase::SizeToPixels(int w, int h) {
    Width = ValType(static_cast<float>(w), SetType::Pixel);
    Height = ValType(static_cast<float>(h), SetType::Pixel);
    // The recorded units too, or the pass would read the pixels in the old units.
    _widthUnit = SetType::Pixel;
    _heightUnit = SetType::Pixel;
    AdjustInfo(true);
}

void ImageBase::OnDestroy() {
    // The fade is stopped before the base class cleans up, so no further step acts on the element.
    alphaCor.Stop();
    TezUIBase::OnDestroy();
}

void ImageBase::ClearUI() {
    TezUIBase::ClearUI();
    SetGray(false);
    grayIndex = 0;
    // Needed although SetGray refreshes as well: SetGray returns early when the flag was already
    // off, and otherwise it ran while grayIndex could still be above 0.
    RefGray();
}

}  // namespace tez
