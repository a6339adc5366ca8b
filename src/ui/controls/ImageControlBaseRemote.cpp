// The remote and decoded pictures of the sprite element.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Base64.h"
#include "core/HashUtils.h"
#include "core/Logger.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"
#include "platform/net/HttpRequest.h"
#include "ui/controls/ImageControlBase.h"

namespace tez {

using platform::Texture2D;

namespace {

std::string ReadFile(const std::string& path, bool* ok) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends; a PNG
    // signature itself contains such bytes.
    std::ifstream in(path, std::ios::binary);
    *ok = static_cast<bool>(in);
    // A file that did not open yields an empty string, so callers look at ok before they decode.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsWebUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

std::string ImageControlBase::UrlCachePath(const std::string& url) {
    // Hashing gives a fixed 64-character name, so slashes or query text in the URL never reach the
    // path. The ending holds for JPG sources too, because downloads are encoded to PNG before they
    // are written.
    return platform::AppPaths::PersistentDataPath() + "/tmp/" + HashUtils::Sha256Hex(url) + ".png";
}

void ImageControlBase::SetImageURL(const std::string& url, LoadDone done, bool readable) {
    // Kept on the element rather than in the routine, so an answer goes to the callback stored
    // last.
    loadDone = std::move(done);
    netCor = platform::RoutineHost::OnObject(Object()).Start(SetImageURLIE(life_, this, url, readable));
}

platform::Routine ImageControlBase::SetImageURLIE(std::weak_ptr<int> life, ImageControlBase* self,
                                                  std::string url, bool readable) {
    // Reads self when called, so it may be used only while the element is known to be alive.
    const auto answer = [&](bool ok) {
        if (self->loadDone) self->loadDone(ok, self);
    };
    const std::string path = UrlCachePath(url);
    std::error_code ec;
    // The error_code form does not throw. If the folder cannot be made, no cache file is found and
    // the picture is downloaded without being kept.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (std::filesystem::exists(path, ec)) {
        bool read = false;
        const std::string bytes = ReadFile(path, &read);
        // The 8 x 8 size is a placeholder; decoding gives the texture the size of the picture.
        auto texture = Texture2D::Create(8, 8);
        if (read && texture->LoadImage(bytes)) {
            self->SetNetTexture(texture);
            answer(true);
            co_return;
        }
        // A damaged cache file would be shown broken for ever: fetch the picture again.
        Logger::Warning("SetImageURLIE cached picture does not decode, fetching again: " + url);
        std::filesystem::remove(path, ec);
    }
    if (!IsWebUrl(url)) {
        Logger::Error("SetImageURLIE 加载网络图片出错：" + url + "\n" + "not an http or https address");
        answer(false);
        co_return;
    }
    const auto request = platform::HttpRequest::Get(url);
    // Read for each request and set before Send, so a changed limit applies from the next download
    // on.
    request->SetMaxBodyBytes(maxDownloadBytes);
    request->Send();
    const auto finished = [request] { return request->IsDone(); };
    co_await platform::WaitUntil(finished);
    // The element may have gone during the wait. The life token is tested first because self must
    // not be read once it has expired; no answer is given in either case.
    if (life.expired() || self->isDestroy) co_return;
    std::string error;
    if (request->IsNetworkError() || request->IsHttpError()) {
        error = request->Error();
    } else {
        auto texture = Texture2D::Create(8, 8);
        if (texture->LoadImage(request->Text())) {
            // Encoded before the pixels may become unreadable.
            const std::vector<uint8_t> png = texture->EncodeToPNG();
            // A failed write costs only the cached copy; the picture is still shown and answered
            // with true.
            try {
                platform::AtomicFile::Write(
                    path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
            } catch (const std::exception& e) {
                Logger::Warning("SetImageURLIE picture not kept: " + path + ": " + e.what());
            }
            if (!readable) texture->Apply(false, true);
            self->SetNetTexture(texture);
            answer(true);
            co_return;
        }
        error = "the picture does not decode";
    }
    Logger::Error("SetImageURLIE 加载网络图片出错：" + url + "\n" + error);
    answer(false);
}

void ImageControlBase::SetNetTexture(std::shared_ptr<Texture2D> texture) {
    // Replaces a name still waiting for the next frame, which would otherwise take the new picture
    // away. It has to precede the assignment of netSprite, since SetImageName may drop the current
    // one.
    SetImageName(kNoRef);
    // Needed as well, because SetImageName returns before its own DisNetSprite when a request is
    // already pending.
    DisNetSprite();
    if (texture == nullptr) return;
    netSprite = std::make_shared<platform::SpriteObject>("", "", platform::Sprite::Whole(std::move(texture)));
    SetSprite(netSprite);
    StartAlphaIn(image());
}

void ImageControlBase::DisNetSprite() {
    if (netSprite == nullptr) return;
    // The graphic is emptied only if it still shows this picture, so a sprite placed since then
    // stays.
    if (platform::Image* img = image(); img != nullptr && img->GetSprite() == netSprite->sprite)
        img->SetSprite(nullptr);
    if (shown_ == netSprite) shown_ = nullptr;
    netSprite = nullptr;
}

void ImageControlBase::SetTextureBytes(std::span<const uint8_t> bytes) {
    auto texture = Texture2D::Create(4, 4);
    if (!texture->LoadImage(bytes)) Logger::Warning("SetTextureBytes: the bytes are no PNG or JPG picture");
    SetNetTexture(texture);
}

void ImageControlBase::SetTextureBase64String(const std::string& base64) {
    // Decoding comes first, so a throw leaves the shown picture untouched.
    const std::vector<uint8_t> bytes = Base64::Decode(base64);
    SetTextureBytes(bytes);
}

void ImageControlBase::SetURLORTextureBase64String(const std::string& text) {
    if (text.starts_with("http")) {
        // The pixels stay readable, which lets GetTextureBytes encode them later without a copy.
        SetImageURL(text, nullptr, true);
    } else {
        SetTextureBase64String(text);
    }
}

std::shared_ptr<Texture2D> ImageControlBase::LoadTextureFromLoadImage(const std::string& path) {
    bool read = false;
    const std::string bytes = ReadFile(path, &read);
    auto texture = Texture2D::Create(2, 2);
    if (!read || !texture->LoadImage(bytes)) return nullptr;
    return texture;
}

}  // namespace tez
