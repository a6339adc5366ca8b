// An element that plays an MP4 video through the player on its object into a render target
// shown by its raw image: shipped videos (copied first from the app's "Video" folder), files of
// the persistent "Video" folder, and http(s) URLs (downloaded there under the MD5 of the URL).
// It is a raw-texture element that never loads a picture by name ("noRef"). It sizes the target
// by device memory, fits the element to the video, fades the picture in and runs its end action
// at most once per setting. Main thread only.
//
// Names from data must be one path component: separators, "..", absolute and empty names are
// refused with an error logged, so no video is read or written outside its folder. Copies and
// downloads go through a temporary file and a rename, so a file that is there is whole.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Vector.h"
#include "ui/controls/RawImageControl.h"

namespace tez::platform {
class RawImage;
class RenderTarget;
}  // namespace tez::platform

namespace tez {

class VideoControl : public RawImageControl {
  public:
    struct Size {
        int x = 0;
        int y = 0;
    };
    using Action = std::function<void()>;

    Size videoSize{1280, 720};
    std::string videoUrl;
    bool playOnStart = true;
    bool loop = true;
    bool fitVideoSize = false;
    bool clearCacheBuffIfDispose = false;
    Action CallBackFun;
    float timeout = 0;
    Action PreparedCallBackFun;
    // The player's target (the base's own target is for camera renders).
    std::shared_ptr<platform::RenderTarget> renderTexture;
    platform::VideoPlayer* videoPlayer = nullptr;
    float startPlayTime = 0;
    float sTimeBackup = -1;
    float videoSizeScale = 0;
    platform::Color tintColor;
    std::string nearUrl;
    int fixedX = -1;
    int fixedY = -1;
    bool clearBeforePlay = true;
    float aniTime = 0.2f;

    // One spare target shared by every video element.
    static inline ProgramState<std::shared_ptr<platform::RenderTarget>> renderTextureBuff{
        "VideoControl.renderTextureBuff"};
    // The shipped list "video", one file name a line; loaded once.
    static inline ProgramState<std::string> videoList{"VideoControl.videoList"};
    static inline ProgramState<bool> videoListLoaded{"VideoControl.videoListLoaded", false};
    // The download server's video prefix (a setting of the client).
    static inline ProgramState<std::string> caseLocalUrl{"VideoControl.caseLocalUrl",
                                                         "https://download.tez-client.invalid/video/"};
    // A download longer than this is stopped and the video plays from its URL.
    static inline ProgramState<int64_t> maxDownloadBytes{"VideoControl.maxDownloadBytes",
                                                         512LL * 1024 * 1024};

    void PlayVideo(const std::string& url);
    void Stop();
    void SetCallBackFun(Action callBackFun, float timeoutSeconds);
    void SetPreparedCallBackFun(Action callBackFun) { PreparedCallBackFun = std::move(callBackFun); }
    void SetFixedSize(platform::Vector2 size);
    void SetVideoAlphaColor(platform::Color key, float cutoff, float colorFeathering, float maskFeathering,
                            float sharpening, float despillStrength, float despillLuminanceAdd);
    void DisVideoAlphaColor();

    // The file name is in the shipped list (whole entries only).
    static bool VideoExists(const std::string& url);
    // Copies a shipped video into the video folder, then calls back with whether it is there.
    static void VideoExists(const std::string& url, std::function<void(bool, std::string)> callBack,
                            std::string par);
    static std::string GetVideoPath(const std::string& name) { return GetVideoPath_P(name); }
    static std::string GetVideoPath_P(const std::string& name);
    static std::string GetVideoDir_P();
    static std::string GetVideoPath_S(const std::string& name);
    static bool FileExists(const std::string& fileName, bool isNet, std::string& path);
    // One path component: not empty, no "/" or "\", not "." or "..", no drive or root.
    static bool IsSafeVideoName(std::string_view name);

    // The render-target scale for the device's memory and the fixed size.
    void CaseVideoSizeByMem();
    platform::RawImage* rawImage() const { return raw_; }

    // Mid-test, back to the start (the reset after each test does this by itself).
    static void ResetForTests();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    using PlayStep = std::function<void(const std::string& path, platform::VideoSource source)>;
    static platform::Routine CopyStreamingAssetsVideoFile(std::string fileName, PlayStep callBack, bool isNet,
                                                          platform::VideoSource videoSource);
    void PlayVideoRun(const std::string& path, platform::VideoSource videoSource);
    void OnEndReachedRun();
    void CreatRenderTexture();
    void DisRenderTexture();
    static void ClearRenderTexture(const std::shared_ptr<platform::RenderTarget>& target);
    void ApplySize(int w, int h);
    void SetPictureColor(platform::Color color);
    static platform::Routine PreparedTimeoutIE(std::weak_ptr<VideoControl*> self);
    static platform::Routine SizeIE(std::weak_ptr<VideoControl*> self, bool fit);
    static platform::Routine ShowRawImageIE(std::weak_ptr<VideoControl*> self);
    static platform::Routine TintIE(std::weak_ptr<VideoControl*> self);
    PlayStep PlayStepOfThis();

    platform::RawImage* raw_ = nullptr;
    bool timeoutReported_ = false;
    platform::RoutineHandle preparedCor_;
    platform::RoutineHandle sizeCor_;
    platform::RoutineHandle showCor_;
    platform::RoutineHandle tintCor_;
    std::shared_ptr<VideoControl*> self_ = std::make_shared<VideoControl*>(this);
};

}  // namespace tez
