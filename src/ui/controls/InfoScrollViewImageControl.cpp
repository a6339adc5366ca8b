/*
 * Shows one picture through one of two child elements, a sprite or a raw texture, and sizes it
 * once it has real dimensions. SetImage picks the source from the form of the address, switches
 * the matching element on and the other off, and starts the load. A picture that arrives goes
 * through DownImageDone, which starts the SizeIE routine; that waits frame by frame, sets the
 * aspect, calls AdjustInfo on the element and its parent, and then runs the stored callback.
 * nearUrl and openUrl remember the last request, so a repeated one loads nothing.
 */
#include "ui/controls/InfoScrollViewImageControl.h"

#include "app/ResManager.h"
#include "core/Logger.h"
#include "core/json/JsonData.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/Image.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/RawImageControl.h"
#include "ui/framework/ExtendFUNC.h"

namespace tez {

namespace {

// The size of what the element draws; zero while it draws nothing.
platform::Vector2 PictureSize(ImageBase* element) {
    if (auto* sprite = dynamic_cast<ImageControl*>(element)) {
        if (platform::Image* image = sprite->image(); image != nullptr && image->GetSprite() != nullptr) {
            const platform::TextureRect r = image->GetSprite()->rect();
            return {r.width, r.height};
        }
        return {};
    }
    if (auto* raw = dynamic_cast<RawImageControl*>(element)) {
        if (platform::RawImage* image = raw->rawImage(); image != nullptr && image->GetTexture() != nullptr) {
            return {static_cast<float>(image->GetTexture()->width()),
                    static_cast<float>(image->GetTexture()->height())};
        }
    }
    return {};
}

// A block may hold just one of the two picture elements, so a null one is skipped.
void Show(TezUIBase* element, bool on) {
    if (element != nullptr) element->Object()->SetActive(on);
}

}  // namespace

// SetImage deactivates one of the two picture elements, so the search has to take in inactive
// children as well. Null when the block has no such element.
ImageControl* InfoScrollViewImageControl::SpriteElement() const {
    const auto all = Object()->GetComponentsInChildren<ImageControl>(true);
    return all.empty() ? nullptr : all.front();
}

RawImageControl* InfoScrollViewImageControl::RawElement() const {
    const auto all = Object()->GetComponentsInChildren<RawImageControl>(true);
    return all.empty() ? nullptr : all.front();
}

void InfoScrollViewImageControl::SetImage(const std::string& url, std::function<void()> callBack_,
                                          float width, const std::string& openUrl_) {
    gameObject = Object();
    // For a repeated request the new callback runs at once and does not replace the stored one.
    if (url == nearUrl && openUrl_ == openUrl) {
        if (callBack_) callBack_();
        return;
    }
    nearUrl = url;
    callBack = std::move(callBack_);
    openUrl = openUrl_;
    ImageControl* sprite = SpriteElement();
    RawImageControl* raw = RawElement();
    if (sprite != nullptr) {
        if (platform::Image* image = sprite->image()) image->SetColor(zeroColor);
        sprite->Width.val = width;
    }
    if (raw != nullptr) raw->Width.val = width;
    std::string name = url;
    // The stem ends at the first dot behind the prefix: "a/b.1.jpg" there becomes
    // "Image/SinglePic/a/b.png". If the catalogue lacks that file, name stays the web address and
    // is downloaded below.
    if (url.size() > caseLocalUrl.size() && url.starts_with(caseLocalUrl)) {
        const std::string rest = url.substr(caseLocalUrl.size());
        const std::string local = "Image/SinglePic/" + rest.substr(0, rest.find('.')) + ".png";
        if (ResManager::ResExists(local, platform::AssetType::Texture)) name = local;
    }
    if (name.starts_with("http")) {
        Show(raw, false);
        Show(sprite, true);
        if (!ExtendFUNC::IsWebUrl(name)) {
            // A picture of data comes only from the web.
            Logger::Error("InfoScrollViewImageControl shows only http and https pictures, refused: " + name);
            return;
        }
        if (sprite == nullptr) return;
        // The download may end after the block is destroyed. The lambda holds a bare this, so it
        // asks the weak handle before it touches the block.
        const std::weak_ptr<platform::SceneObject> life = Object()->Handle();
        sprite->SetImageURL(
            name,
            [life, this](bool ok, ImageControlBase* element) {
                if (ok && !life.expired()) DownImageDone(true, element);
            },
            true);
        return;
    }
    // A name with brackets behind at least one character, such as "Icons[sword]" ('[' at 5, ']' at
    // 11), goes to the sprite element; any other name goes to the raw one as a texture.
    const size_t open = name.find('[');
    const size_t close = name.find(']');
    ImageBase* shown = nullptr;
    if (open != std::string::npos && open >= 1 && close != std::string::npos && close >= 1) {
        Show(sprite, true);
        Show(raw, false);
        if (sprite != nullptr) sprite->SetImageName(name);
        shown = sprite;
    } else {
        Show(raw, true);
        Show(sprite, false);
        if (raw != nullptr) raw->SetImageName(name);
        shown = raw;
    }
    if (shown == nullptr) return;
    shown->AdjustInfo(false);
    DownImageDone(true, shown);
}

// Stopping the earlier routine first leaves one sizing routine per block, so a replaced picture
// does not run the callback a second time.
void InfoScrollViewImageControl::DownImageDone(bool done, ImageBase* element) {
    if (!done || element == nullptr) return;
    downImageDoneCor.Stop();
    downImageDoneCor =
        platform::RoutineHost::OnObject(Object()).Start(SizeIE(Object()->Handle(), this, element));
}

platform::Routine InfoScrollViewImageControl::SizeIE(std::weak_ptr<platform::SceneObject> block,
                                                     InfoScrollViewImageControl* self, ImageBase* element) {
    // Nothing real is shown while both sides are 4 pixels or less.
    while (true) {
        // self and element are bare pointers, so the handle is checked on each pass, also after
        // each frame's wait, before either is used.
        if (block.expired()) co_return;
        const platform::Vector2 size = PictureSize(element);
        // One side above 4 is enough: 5 by 3 goes on, 4 by 4 waits for another frame.
        if (size.x > 4 || size.y > 4) break;
        co_await platform::NextFrame();
    }
    const platform::Vector2 size = PictureSize(element);
    element->mouseEvent = !self->openUrl.empty();
    // Height over width: a picture 200 wide and 100 high gives 0.5. The test keeps a zero width
    // out of the division.
    if (size.x > 0) element->KeepValue = size.y / size.x;
    element->AdjustInfo(false);
    if (platform::SceneObject* parent = element->Object()->Parent()) {
        if (auto* parentUi = parent->GetComponent<TezUIBase>()) parentUi->AdjustInfo(true);
    }
    // The routine ends here: the callback may start the next one.
    std::function<void()> done = self->callBack;
    // The call goes through a local copy, because the callback may call SetImage or ClearControl,
    // which overwrite self->callBack while it is still running.
    if (done) done();
}

void InfoScrollViewImageControl::InfoScrollViewImg_ClickFun(const std::any& /*eventData*/,
                                                            const std::string& /*par*/) {
    TezJson::JsonData json(TezJson::JsonType::Object);
    json.SetString("func", "OpenUrl");
    json.SetString("url", openUrl);
    ExtendFUNC::OpenUrl(json);
}

// The routine stops first, so no callback runs for a pooled block. With nearUrl empty, the next
// SetImage loads its picture even if the address is the one shown before.
void InfoScrollViewImageControl::ClearControl() {
    downImageDoneCor.Stop();
    nearUrl.clear();
    openUrl.clear();
    callBack = nullptr;
}

}  // namespace tez
