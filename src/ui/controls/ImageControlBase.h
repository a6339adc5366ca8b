// The sprite element: shows a sprite chosen by image name ("" none, "noRef" keep what is shown,
// else a catalogue address, "Atlas[sprite]" for a sprite of an atlas). Name requests apply on the
// next frame, the last of a frame winning. Loaded sprites are shared by every element through
// one process-wide cache that counts uses: a name is loaded once for the whole run, and an
// element gives its use back when it shows another picture or goes. A sprite placed on an empty
// element fades in. It also shows pictures from a URL (kept in a file cache) or from encoded
// bytes, and converts textures (ImageControlBaseTextures.cpp). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/assets/AssetObject.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/Image.h"
#include "ui/controls/ImageBase.h"

namespace tez {

class ImageControlBase : public ImageBase {
  public:
    static constexpr const char* kNoRef = "noRef";
    // The sprite asset; its name is the image name it was loaded under.
    using SpriteRef = std::shared_ptr<platform::SpriteObject>;
    using SpriteCallback = std::function<void(const SpriteRef&)>;
    struct CacheSprite {
        SpriteRef sp;
        int times = 0;
    };
    using LoadDone = std::function<void(bool ok, ImageControlBase* element)>;

    std::string ImageName;
    LockType sizeLockType = LockType::free;
    // What the element shows or loads; a template stores it with its designer's sprite.
    std::string nowImageName;
    // Set once a cached sprite was shown; stays set.
    bool isSpriteObtainedByLoading = false;
    bool alphaIn = true;
    bool alphaHitTest = false;
    std::string tmpImageName;
    platform::RoutineHandle tmpCor;
    LoadDone loadDone;

    ImageControlBase() = default;
    ~ImageControlBase() override;

    // Image name to sprite; an entry without a sprite is a load under way. Entries stay for the
    // run, but a failed load's goes so that a later request tries again.
    static inline ProgramState<std::unordered_map<std::string, std::optional<CacheSprite>>> cacheSprDic{
        "ImageControlBase.cacheSprDic"};

    // The first image graphic on the element or below it; may be null.
    platform::Image* image() const;

    void SetImageName(const std::string& name) override;
    std::string GetImageName() override { return ImageName; }
    virtual void UpdateImage();
    // One use of the cached sprite; `callback` runs once, at once when it is cached, with null
    // when it cannot be loaded.
    static void CacheSprGet(const std::string& loadPath, SpriteCallback callback);
    // Gives back one use; a sprite the cache does not know goes back to the asset service.
    static void CacheSprDis(const SpriteRef& sprite);
    void SetSprite(const SpriteRef& sprite);
    void DestroySprite();
    void SelfAdaption() override;

    void CorrInfo() override;
    void AdjustOtherInfo() override { UpdateImage(); }
    void AdjustOtherInfoLast() override;
    void ClearUI() override;
    void ClearModId() override;

    // --- remote and decoded pictures (ImageControlBaseRemote.cpp)
    // A download longer than this fails.
    static inline ProgramState<int64_t> maxDownloadBytes{"ImageControlBase.maxDownloadBytes",
                                                         int64_t{8} * 1024 * 1024};
    // An http or https picture, from the file cache when it holds the URL, else downloaded
    // and kept there. `done(ok, element)` when given; `readable` keeps the pixels readable.
    void SetImageURL(const std::string& url, LoadDone done, bool readable);
    void SetNetTexture(std::shared_ptr<platform::Texture2D> texture);
    void DisNetSprite();
    // A PNG or JPG picture.
    void SetTextureBytes(std::span<const uint8_t> bytes);
    // Throws FormatException for text that is not base64.
    void SetTextureBase64String(const std::string& base64);
    // A text starting with "http" is a URL, any other base64.
    void SetURLORTextureBase64String(const std::string& text);
    // The picture of a file; null when it cannot be read or decoded.
    static std::shared_ptr<platform::Texture2D> LoadTextureFromLoadImage(const std::string& path);
    // "<persistent data>/tmp/<SHA-256 of the URL in hexadecimal>.png".
    static std::string UrlCachePath(const std::string& url);

    // --- texture conversions (ImageControlBaseTextures.cpp); sources must be readable
    // Sampled bilinearly; over the back colour when one is given. No mipmaps.
    static std::shared_ptr<platform::Texture2D> ScaleTexture(const platform::Texture2D& source,
                                                             int targetWidth, int targetHeight,
                                                             std::optional<platform::Color> backColor,
                                                             platform::TextureFormat textureFormat);
    // The source rectangle of souWidth x souHeight pixels at (startX, startY) fills the target.
    static std::shared_ptr<platform::Texture2D> ScaleTexture(const platform::Texture2D& source,
                                                             int targetWidth, int targetHeight, int startX,
                                                             int startY, int souWidth, int souHeight,
                                                             platform::TextureFormat textureFormat);
    static std::shared_ptr<platform::Texture2D> RenderTextureToTexture2D(
        const std::shared_ptr<platform::RenderTarget>& renderTarget, platform::TextureFormat textureFormat);
    static std::shared_ptr<platform::Texture2D> TextureToTexture2D(const platform::Texture& texture,
                                                                   platform::TextureFormat textureFormat);
    // PNG of the shown sprite's texture; empty without a sprite.
    std::vector<uint8_t> GetTextureBytes() const;
    // That texture scaled to the size in RGBA32: PNG for quality 100, else JPG of that quality.
    std::vector<uint8_t> GetTextureBytes(int targetWidth, int targetHeight, int quality,
                                         std::optional<platform::Color> backColor) const;
    // The same as base64; empty without a sprite.
    std::string GetTextureBase64String() const;
    std::string GetTextureBase64String(int targetWidth, int targetHeight, int quality,
                                       std::optional<platform::Color> backColor) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

    // The sprite of a remote or decoded picture; owned by the element.
    SpriteRef netSprite;
    platform::RoutineHandle netCor;

  private:
    // Requests for names whose load is under way, answered when it ends.
    static inline ProgramState<std::unordered_map<std::string, std::vector<SpriteCallback>>> waiting_{
        "ImageControlBase.waiting_"};
    // What a pending name change needs once the element may be gone.
    struct PendingName {
        ImageControlBase* self;
        std::string imageName, tmpImageName;
    };
    std::shared_ptr<PendingName> pending_;
    static platform::Routine ApplyNameIE(std::shared_ptr<PendingName> pending);
    void ApplyName();
    static platform::Routine SetImageURLIE(std::weak_ptr<int> life, ImageControlBase* self, std::string url,
                                           bool readable);
    // The sprite placed by SetSprite, while the graphic shows it.
    SpriteRef shown_;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        TezUIBase::BindJsonFields(t);
        t.Field("ImageName", &ImageControlBase::ImageName)
            .Field("sizeLockType", &ImageControlBase::sizeLockType)
            .Field("alphaIn", &ImageControlBase::alphaIn)
            .Field("alphaHitTest", &ImageControlBase::alphaHitTest);
    }
};

}  // namespace tez
