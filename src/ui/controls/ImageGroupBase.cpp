/*
 * Turns a list of names and an index into one shown picture. An index or list change leads to
 * Refresh, at once or through a single pending routine, and Refresh asks the derived class for the
 * picture by Request. The answer comes back through Placed, which gives the old picture back
 * before putting the new one up. nowImageName ties these steps together: it holds the name last
 * asked for, so repeats are skipped and late answers can be recognised.
 */
#include "ui/controls/ImageGroupBase.h"

#include "core/StringUtils.h"
#include "core/state/ProgramState.h"
#include "platform/assets/BuiltinResources.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

std::vector<std::string> SplitNames(const std::string& text) {
    return *StringUtils::GetSplitArr(text, ",", false);
}

const std::shared_ptr<platform::Material>& GrapMaterial() {
    static ProgramState<std::shared_ptr<platform::Material>> fallback{"ImageGroupBase.grapMaterialFallback"};
    const auto builtin = platform::BuiltinResources::Load<platform::MaterialAsset>(
        ImageGroupBase::kGrapMaterial, platform::AssetType::Material);
    if (builtin != nullptr && builtin->material != nullptr) return builtin->material;
    // Created only when no built-in material is found, then kept, so later calls share one
    // fallback.
    if (fallback == nullptr) fallback = platform::Material::Create("UI/Grap");
    return fallback;
}

}  // namespace

void ImageGroupBase::SetImageIndex(int index, bool forceReset, bool delayRef) {
    if (!forceReset && index == imageIndex) return;
    imageIndex = index;
    const int count = static_cast<int>(imageNameList.size());
    // Only the upper end wraps: index 4 of 3 names becomes 1. A negative index stays and yields an
    // empty name, and the count check avoids a division by zero.
    if (count > 0 && imageIndex >= count) imageIndex %= count;
    if (!delayRef) {
        tmpCor.Stop();
        tmpCor = {};
        Refresh();
    } else if (!tmpCor.IsRunning()) {
        // A routine already waiting is left alone, since it reads the index only when it runs and
        // so picks up the last one set.
        tmpCor = UIClass::StartRoutine(RefreshIE(life_, this));
    }
}

platform::Routine ImageGroupBase::RefreshIE(std::weak_ptr<int> life, ImageGroupBase* self) {
    co_await platform::NextFrame();
    // The element may be gone after the wait, so its life token is checked before self is touched.
    if (life.expired()) co_return;
    self->tmpCor.Detach();
    self->tmpCor = {};
    if (!self->isDestroy) self->Refresh();
}

std::string ImageGroupBase::GetImageName() {
    if (imageIndex < 0 || imageIndex >= static_cast<int>(imageNameList.size())) return "";
    return imageNameList[imageIndex];
}

void ImageGroupBase::Refresh() {
    const std::string wanted = GetImageName();
    if (wanted == nowImageName) return;
    // Set before Request, because Wanted compares the answer with it, even when the answer comes
    // within the call.
    nowImageName = wanted;
    if (wanted.empty()) {
        Placed(nullptr);
        return;
    }
    Request(wanted);
}

void ImageGroupBase::Placed(const std::shared_ptr<platform::AssetObject>& picture) {
    // Has to come before PutPicture, which overwrites the record of the old picture.
    if (isSpriteObtainedByLoading) GiveBackShown();
    PutPicture(picture);
    if (platform::MaskableGraphic* graphic = groupGraphic())
        graphic->SetColor(picture != nullptr ? platform::Color::White() : platform::Color::Clear());
    AdjustInfo(true);
}

void ImageGroupBase::RebuildList() {
    if (nowImageGroupName == ImageName && nowImageIndex == imageIndex) return;
    nowImageGroupName = ImageName;
    nowImageIndex = imageIndex;
    imageNameList = SplitNames(ImageName);
    // Forced because the index itself may be unchanged while the name behind it is new.
    SetImageIndex(imageIndex, true, true);
}

void ImageGroupBase::SetGrap(bool on) {
    if (platform::MaskableGraphic* graphic = groupGraphic())
        graphic->SetMaterial(on ? GrapMaterial() : nullptr);
}

void ImageGroupBase::SelfAdaption() {
    int w = 0, h = 0;
    if (!TextureSize(w, h)) return;
    SizeToPixels(w, h);
}

void ImageGroupBase::CorrInfo() {
    float a = 0, b = 0;
    if (ImageName.empty() || sizeLockType == LockType::free || !PictureSize(a, b)) return;
    LockSize(sizeLockType, a, b);
}

void ImageGroupBase::AdjustOtherInfoLast() {
    if (platform::MaskableGraphic* graphic = groupGraphic())
        graphic->SetRaycastTarget(!objName.empty() && mouseEvent);
}

void ImageGroupBase::ClearUI() {
    // Only a loaded picture is cleared, on the next frame; a designer's own stays.
    if (isSpriteObtainedByLoading) SetImageIndex(-1, false, true);
    ImageBase::ClearUI();
}

void ImageGroupBase::OnDestroy() {
    if (isSpriteObtainedByLoading) GiveBackShown();
    tmpCor.Stop();
    tmpCor = {};
    ImageBase::OnDestroy();
}

}  // namespace tez
