/*
 * Plays a video on a raw image, from a local file or from the net. PlayVideo chooses the source
 * and has the file copied or downloaded into the persistent Video folder if it is missing;
 * PlayVideoRun then starts the player. SizeIE waits until the player is prepared, sizes the
 * element and sets up the render target, and ShowRawImageIE fades the picture in. Update and
 * FixedUpdate watch for the end and the time-out, and both finish through OnEndReachedRun.
 * Routines that work on a control hold a weak handle and lock it again after each wait, so they
 * end when the control is gone.
 */
#include "ui/controls/VideoControl.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/audio/AudioManager.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/StringUtils.h"
#include "core/TextFormat.h"
#include "platform/assets/AssetObject.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/RawImage.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace fs = std::filesystem;
using platform::Color;
using platform::Engine;
using platform::RenderTarget;
using platform::RoutineHost;
using platform::VideoSource;

namespace {

// Videos are large; the default total time-out of requests is meant for small answers.
constexpr int64_t kDownloadTimeoutMs = 10 * 60 * 1000;
// Longest wait in seconds for the prepared action: PreparedTimeoutIE runs it then, even if the
// player never got ready.
constexpr float kPreparedTimeout = 3.6f;
// Extra frames that ShowRawImageIE lets pass before the fade, counted from when the length is
// known and only while a prepared action is set.
constexpr int kFramesAfterLength = 9;
// 720 x 480: smaller videos always render at full size.
constexpr int kSmallVideoPixels = 345600;

// Start times and checks must come from this one clock, or their differences mean nothing. As a
// float it gets coarser with time: after 131072 seconds, about 36 hours, neighbouring values are
// 1/64 second apart.
float Now() {
    return static_cast<float>(Engine::RealtimeSinceStartup());
}

// The test is case-sensitive and wants the full prefix with its slashes, so a name such as
// httpclip.mp4 is no URL.
bool IsHttpUrl(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

// --- paths and the shipped list

bool VideoControl::IsSafeVideoName(std::string_view name) {
    // The name is joined to the Video folder, so it must be a single path component. For example,
    // clip.mp4 passes, while ../clip.mp4 and a name with a drive colon do not.
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string VideoControl::GetVideoDir_P() {
    return (fs::path(platform::AppPaths::PersistentDataPath()) / "Video").string();
}

std::string VideoControl::GetVideoPath_P(const std::string& name) {
    return (fs::path(GetVideoDir_P()) / name).string();
}

std::string VideoControl::GetVideoPath_S(const std::string& name) {
    // Files under this path are only read here. Copies are written to the _P path.
    return (fs::path(platform::AppPaths::StreamingAssetsPath()) / "Video" / name).string();
}

// The path is filled in even when the answer is false, because the copy routine then uses it as
// its target. A net video is stored under the MD5 of its whole URL, so slashes and queries cannot
// disturb the file name and two URLs that end in the same name get separate files.
bool VideoControl::FileExists(const std::string& fileName, bool isNet, std::string& path) {
    path = GetVideoPath_P(isNet ? StringUtils::Md5Str(fileName) + ".mp4" : fileName);
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool VideoControl::VideoExists(const std::string& url) {
    // The flag, not the text, records that the list was read. A missing or empty asset is
    // therefore not loaded again on each call.
    if (!videoListLoaded) {
        videoListLoaded = true;
        auto list = platform::BuiltinResources::Load<platform::TextAsset>("video", platform::AssetType::Text);
        videoList = list != nullptr ? list->text : std::string();
    }
    std::string name = url;
    std::replace(name.begin(), name.end(), '\\', '/');
    if (size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    // A URL that ends in a slash leaves no name. Without this return, a blank line in the list
    // would count as a match for it.
    if (name.empty()) return false;
    // Whole entries: a name that is only part of another ("a.mp4" in "banana.mp4") is no match.
    std::string_view rest = videoList;
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        // The last line may lack its newline: nl is then npos, the line takes all that remains,
        // and the empty rest ends the loop.
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        // Windows line ends leave a carriage return on each line, which would spoil the
        // comparison. Blanks inside a name are kept.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (line == name) return true;
    }
    return false;
}

// Answers whether the video can be had as a local file, copying it first if needed. A refused or
// unlisted name is answered before this function returns and the others by the routine, so callers
// must be ready for both. The par value is handed back unchanged.
void VideoControl::VideoExists(const std::string& url, std::function<void(bool, std::string)> callBack,
                               std::string par) {
    if (!IsSafeVideoName(url)) {
        Logger::Error("VideoControl refused the video name: " + url);
        if (callBack) callBack(false, std::move(par));
        return;
    }
    if (!VideoExists(GetVideoPath(url))) {
        if (callBack) callBack(false, std::move(par));
        return;
    }
    // The lambda captures nothing and takes all it needs by value. Parameters are kept in the
    // coroutine's frame, but captures would live in the lambda object, which is gone when this
    // function returns while the routine may still be waiting.
    auto run = [](std::string name, std::function<void(bool, std::string)> cb,
                  std::string p) -> platform::Routine {
        // Without a play step this call only copies and does not say how it went, so the file
        // check afterwards decides the answer.
        co_await CopyStreamingAssetsVideoFile(name, nullptr, false, VideoSource::VideoClip);
        std::error_code ec;
        const bool there = fs::is_regular_file(GetVideoPath_P(name), ec);
        if (cb) cb(there, std::move(p));
    };
    UIClass::StartRoutine(run(url, std::move(callBack), std::move(par))).Detach();
}

// --- life cycle

void VideoControl::Awake() {
    RawImageControl::Awake();
    // Else a layout pass would show the (empty) template texture over the video.
    SetImageName(kNoRef);
    raw_ = Object()->GetComponent<platform::RawImage>();
    if (raw_ == nullptr) raw_ = Object()->AddComponent<platform::RawImage>();
    // Unlike the raw image, a missing player is not added, which is why its uses below test for
    // null.
    videoPlayer = Object()->GetComponent<platform::VideoPlayer>();
}

void VideoControl::Start() {
    RawImageControl::Start();
    if (playOnStart) PlayVideo("");
}

void VideoControl::OnDestroy() {
    // The player is stopped before its render target is given up, so that it does not go on
    // drawing into a target kept as a spare.
    if (videoPlayer != nullptr) {
        videoPlayer->Stop();
        videoPlayer->SetUrl("");
    }
    DisRenderTexture();
    preparedCor_.Stop();
    sizeCor_.Stop();
    showCor_.Stop();
    tintCor_.Stop();
    // This drops the strong end of the weak handles. A copy that is still running, which is
    // detached and not stopped here, finds its play step locked out from now on.
    self_.reset();
    RawImageControl::OnDestroy();
}

void VideoControl::ResetForTests() {
    renderTextureBuff.reset();
    videoList.clear();
    videoListLoaded = false;
    caseLocalUrl = "https://download.tez-client.invalid/video/";
    // The limit is 536870912 bytes. The LL makes the product 64 bits wide, so a larger limit
    // written the same way, such as 4096, would not overflow an int.
    maxDownloadBytes = 512LL * 1024 * 1024;
}

// --- playing

void VideoControl::PlayVideo(const std::string& urlIn) {
    // A caller that gives no URL gets the one set on the control; with neither, nothing happens.
    std::string url = urlIn.empty() ? videoUrl : urlIn;
    if (url.empty()) return;
    // An address under this prefix is played from the shipped videos if the list has it: the
    // prefix is cut off and the rest counts as a local name from here on. The size test leaves an
    // address alone that is nothing but the prefix.
    if (url.size() > caseLocalUrl.size() && url.starts_with(caseLocalUrl)) {
        std::string rest = url.substr(caseLocalUrl.size());
        if (VideoExists(rest)) url = std::move(rest);
    }
    // Asking again for the video that is already wanted does not restart it. Stop clears nearUrl,
    // after which the same video can be asked for again.
    if (url == nearUrl) return;
    const bool isNet = url.starts_with("http");
    if (isNet ? !IsHttpUrl(url) : !IsSafeVideoName(url)) {
        Logger::Error("VideoControl refused the video name: " + url);
        return;
    }
    // This is set only once the name is accepted, so a refused name leaves the current video as
    // the wanted one. It must precede PlayStepOfThis, which copies it for its later comparison.
    nearUrl = url;
    // A negative value makes Update take a new start time once the length is known. The zero below
    // keeps the time-out in FixedUpdate from counting while the file is still on its way.
    sTimeBackup = -1;
    startPlayTime = 0;
    if (!isNet) {
        std::string path = GetVideoPath_P(url);
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) {
            PlayVideoRun(path, VideoSource::VideoClip);
            return;
        }
    }
    // The routine is detached and can outlive this control, so it gets a play step with a weak
    // handle instead of the control itself.
    UIClass::StartRoutine(CopyStreamingAssetsVideoFile(url, PlayStepOfThis(), isNet,
                                                       isNet ? VideoSource::Url : VideoSource::VideoClip))
        .Detach();
}

VideoControl::PlayStep VideoControl::PlayStepOfThis() {
    std::weak_ptr<VideoControl*> self = self_;
    // A copy of the URL as it is now; nearUrl may have changed by the time the step runs.
    std::string wanted = nearUrl;
    return [self, wanted](const std::string& path, VideoSource source) {
        auto s = self.lock();
        // Gone, or another video was asked for while this one was copied: nothing to play.
        if (s == nullptr || (*s)->nearUrl != wanted) return;
        (*s)->PlayVideoRun(path, source);
    };
}

// Brings a video into the persistent folder and then hands its path to the play step, at once if
// the file is already there. The parameters are taken by value because the routine goes on after
// its caller has returned.
platform::Routine VideoControl::CopyStreamingAssetsVideoFile(std::string fileName, PlayStep callBack,
                                                             bool isNet, VideoSource videoSource) {
    std::string path;
    const bool exists = FileExists(fileName, isNet, path);
    Logger::Warning("CopyStreamingAssetsVideoFile 原始路径：" + path);
    if (exists) {
        Logger::Warning("CopyStreamingAssetsVideoFile 文件已经存在：" + path);
        if (callBack) callBack(path, videoSource);
        co_return;
    }
    const std::string source = isNet ? fileName : GetVideoPath_S(fileName);
    const std::string dir = GetVideoDir_P();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Logger::Warning("目录不存在，开始创建：" + dir);
        fs::create_directories(dir, ec);
    }
    Logger::Warning("文件不存在，开始复制，目标路径：" + path);
    std::string error;
    if (isNet) {
        auto request = platform::HttpRequest::Get(source);
        // The size limit and the longer time-out are set before Send, so that they hold for this
        // request.
        request->SetMaxBodyBytes(maxDownloadBytes);
        request->SetTimeouts(platform::HttpRequest::defaultConnectTimeoutMs, kDownloadTimeoutMs);
        request->Send();
        auto done = [request] { return request->IsDone(); };
        co_await platform::WaitUntil(done);
        if (request->IsNetworkError() || request->IsHttpError()) {
            error = request->Error();
        } else {
            Logger::Warning("开始写入文件：" + path);
            // Exceptions are turned into an error text here, so that a failed write and a failed
            // request both reach the fallback below.
            try {
                platform::AtomicFile::Write(path, request->Text());
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
    } else {
        try {
            // The throw is caught just below, which lets a missing source take the same path as a
            // failed copy.
            if (!fs::is_regular_file(source)) throw std::runtime_error("no file " + source);
            Logger::Warning("开始写入文件：" + path);
            platform::AtomicFile::Copy(source, path);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!error.empty()) {
        Logger::Warning("CopyStreamingAssetsVideoFile（" + fileName + "）" + error);
        // A failure still leads to an attempt to play, with the source in place of the copy: the
        // player gets the shipped file's path or the URL itself.
        if (callBack) callBack(source, videoSource);
        co_return;
    }
    if (callBack) callBack(path, videoSource);
}

void VideoControl::PlayVideoRun(const std::string& path, VideoSource videoSource) {
    // The scale has to be settled before SizeIE multiplies by it.
    CaseVideoSizeByMem();
    if (videoPlayer != nullptr) videoPlayer->SetSource(videoSource);
    Logger::Warning("播放视频路径：" + path);
    Logger::Warning(std::string("播放循环：") + (loop ? "True" : "False"));
    // From here on the time-out in FixedUpdate counts, and the cleared flag lets it report once
    // for this playback.
    startPlayTime = Now();
    timeoutReported_ = false;
    if (clearBeforePlay) SetPictureColor(Color::Clear());
    if (videoPlayer != nullptr) {
        videoPlayer->SetPlayOnAwake(false);
        videoPlayer->SetLooping(loop);
        videoPlayer->SetUrl(path);
        videoPlayer->Play();
        AudioManager* audio = AudioManager::instance();
        const bool on = audio != nullptr && audio->CaseSou();
        // With no audio manager, or with sound off, the video still plays, but at volume 0.
        videoPlayer->SetDirectAudioVolume(0, on ? audio->GetUIVolume() : 0.0f);
    }
    if (PreparedCallBackFun) preparedCor_ = RoutineHost::OnObject(Object()).Start(PreparedTimeoutIE(self_));
    // A routine left from the previous video could still be waiting for the player and would size
    // the element a second time.
    sizeCor_.Stop();
    sizeCor_ = RoutineHost::OnObject(Object()).Start(SizeIE(self_, fitVideoSize));
}

platform::Routine VideoControl::PreparedTimeoutIE(std::weak_ptr<VideoControl*> self) {
    co_await platform::WaitSeconds(kPreparedTimeout);
    auto s = self.lock();
    if (s == nullptr) co_return;
    // The action is taken out before it runs, so it cannot run twice and may itself set a new one.
    Action ready = std::move((*s)->PreparedCallBackFun);
    (*s)->PreparedCallBackFun = nullptr;
    if (ready) ready();
}

void VideoControl::CaseVideoSizeByMem() {
    // The scale is worked out only while it is unset; a positive value, whether given or found
    // earlier, is kept.
    if (videoSizeScale > 0) return;
    videoSizeScale = 1;
    const int mem = platform::Device::SystemMemoryMB();
    // A reading of 0 leaves the scale at 1. Otherwise 5900 MB gives 0.32, 6500 gives 0.48, 7999
    // still gives 0.6, and 8000 gives 1.
    if (mem != 0) {
        if (mem < 6000)
            videoSizeScale = 0.32f;
        else if (mem < 7000)
            videoSizeScale = 0.48f;
        else if (mem <= 7999)
            videoSizeScale = 0.6f;
        else
            videoSizeScale = 1;
    }
    // A fixed size raises the scale by 0.3 but never above 1: 0.32 becomes 0.62, 0.6 becomes 0.9,
    // and 1 stays 1.
    if (fixedX >= 1 && fixedY >= 1) videoSizeScale = std::min(1.0f, videoSizeScale + 0.3f);
}

// --- sizing and the render target

platform::Routine VideoControl::SizeIE(std::weak_ptr<VideoControl*> self, bool fit) {
    for (;;) {
        {
            // The lock lives in this inner block, so it is released before the wait for the next
            // frame and does not hold the handle meanwhile.
            auto s = self.lock();
            if (s == nullptr) co_return;
            VideoControl& c = **s;
            if (c.videoPlayer != nullptr && c.videoPlayer->isPrepared()) {
                int w = c.videoSize.x;
                int h = c.videoSize.y;
                // Without fitting, the videoSize already set on the control serves unscaled for
                // both the render target and the element.
                if (fit) {
                    w = c.videoPlayer->width();
                    h = c.videoPlayer->height();
                    // A video of 640 x 480 has 307200 pixels and gets scale 1; one of exactly 720
                    // x 480 keeps its scale. The test comes before the fixed size is put in, so it
                    // goes by the video's real size.
                    if (static_cast<int64_t>(w) * h < kSmallVideoPixels) c.videoSizeScale = 1;
                    if (c.fixedX > 0 && c.fixedY >= 1) {
                        w = c.fixedX;
                        h = c.fixedY;
                    }
                    // Only the render target shrinks, while w and h stay whole for the element. At
                    // scale 0.32 a video of 1920 x 1080 gets a target of 614 x 345, which is then
                    // shown at 1920 x 1080.
                    c.videoSize = {NumberUtils::TruncToInt(c.videoSizeScale * static_cast<float>(w)),
                                   NumberUtils::TruncToInt(c.videoSizeScale * static_cast<float>(h))};
                }
                c.CreatRenderTexture();
                c.showCor_.Stop();
                c.showCor_ = RoutineHost::OnObject(c.Object()).Start(ShowRawImageIE(self));
                if (w != 0 && h != 0) c.ApplySize(w, h);
                co_return;
            }
        }
        co_await platform::NextFrame();
    }
}

void VideoControl::ApplySize(int w, int h) {
    // Value and unit together: the pass must not read the pixels as a change of unit.
    Width = ValType(static_cast<float>(w), SetType::Pixel);
    Height = ValType(static_cast<float>(h), SetType::Pixel);
    _widthUnit = SetType::Pixel;
    _heightUnit = SetType::Pixel;
    AdjustInfo(true);
    // The parent comes second, so that its pass already meets the element's new size.
    if (platform::SceneObject* parent = Object()->Parent()) {
        if (auto* up = parent->GetComponent<TezUIBase>()) up->AdjustInfo(true);
    }
}

void VideoControl::CreatRenderTexture() {
    // With no target of its own the control takes over the spare one. The size check below then
    // decides whether it can stay or goes back to the buffer.
    if (renderTexture == nullptr && renderTextureBuff != nullptr)
        renderTexture = std::move(renderTextureBuff);
    if (renderTexture == nullptr || renderTexture->width() != videoSize.x ||
        renderTexture->height() != videoSize.y) {
        DisRenderTexture();
        if (videoSize.x < 1 || videoSize.y < 1 || videoSize.x > platform::Texture::kMaxSize ||
            videoSize.y > platform::Texture::kMaxSize) {
            Logger::Error("VideoControl has no render target for the size " + std::to_string(videoSize.x) +
                          ", " + std::to_string(videoSize.y));
            return;
        }
        renderTexture = RenderTarget::Create(videoSize.x, videoSize.y, 24);
        renderTexture->SetFilterMode(platform::FilterMode::Bilinear);
        Logger::Warning("创建视频纹理：" + std::to_string(videoSize.x) + ", " + std::to_string(videoSize.y));
    } else {
        ClearRenderTexture(renderTexture);
    }
    // The player draws into the same target that the raw image shows, so both must be given it
    // together.
    if (raw_ != nullptr) raw_->SetTexture(renderTexture);
    if (videoPlayer != nullptr) videoPlayer->SetTargetTexture(renderTexture);
}

void VideoControl::DisRenderTexture() {
    if (renderTexture != nullptr) {
        // Only one spare is kept: the older one is released before this one takes its place. The
        // new spare is cleared so that its next user does not show this video's last frame.
        if (renderTextureBuff != nullptr) renderTextureBuff->Release();
        renderTextureBuff = std::move(renderTexture);
        ClearRenderTexture(renderTextureBuff);
        renderTexture.reset();
    }
    if (clearCacheBuffIfDispose && renderTextureBuff != nullptr) {
        renderTextureBuff->Release();
        renderTextureBuff.reset();
    }
}

void VideoControl::ClearRenderTexture(const std::shared_ptr<RenderTarget>& target) {
    if (target == nullptr) return;
    // The active target is shared state. It is put back after the clearing, or later drawing would
    // land in the video's target.
    std::shared_ptr<RenderTarget> previous = RenderTarget::active();
    RenderTarget::SetActive(target);
    RenderTarget::ClearActive(true, true, Color::Clear());
    RenderTarget::SetActive(std::move(previous));
}

void VideoControl::SetPictureColor(Color color) {
    if (raw_ != nullptr) raw_->SetColor(color);
}

// --- the fade-in and the end

platform::Routine VideoControl::ShowRawImageIE(std::weak_ptr<VideoControl*> self) {
    {
        auto s = self.lock();
        if (s == nullptr) co_return;
        VideoControl& c = **s;
        c.SetPictureColor(Color::Clear());
        // The player is ready, so the time-out routine is stopped before the action runs here. The
        // action is not cleared by this call, and the routine would otherwise run it again.
        c.preparedCor_.Stop();
        if (c.PreparedCallBackFun) c.PreparedCallBackFun();
    }
    for (;;) {
        auto s = self.lock();
        if (s == nullptr) co_return;
        if ((*s)->videoPlayer != nullptr && (*s)->videoPlayer->length() > 0) break;
        s.reset();
        co_await platform::NextFrame();
    }
    bool ready = false;
    // An action called above is still set and asks for the extra frames. If the time-out has
    // already used it up, the fade starts without them.
    if (auto s = self.lock()) ready = static_cast<bool>((*s)->PreparedCallBackFun);
    if (ready) {
        for (int i = 0; i < kFramesAfterLength; ++i) co_await platform::NextFrame();
    }
    const double start = Engine::Time();
    for (;;) {
        auto s = self.lock();
        if (s == nullptr) co_return;
        const float aniTime = (*s)->aniTime;
        // A duration of zero or less skips the fade and also keeps the division below from seeing
        // zero. With 0.5 seconds, t is 0.4 after 0.2 seconds, and it goes to all four channels
        // alike.
        if (aniTime <= 0) break;
        const float t = static_cast<float>(Engine::Time() - start) / aniTime;
        if (t >= 1) break;
        (*s)->SetPictureColor({t, t, t, t});
        s.reset();
        co_await platform::NextFrame();
    }
    if (auto s = self.lock()) (*s)->SetPictureColor(Color::White());
}

void VideoControl::Update() {
    if (videoPlayer == nullptr) return;
    const double length = videoPlayer->length();
    if (length > 0) {
        // The clock starts when the length is first known, not at Play, so loading time does not
        // count. With a start at 100 and a length of 12.5, the end is reported from 112.5 on.
        if (sTimeBackup < 0) {
            sTimeBackup = Now();
            videoPlayer->SetTime(0);
            Logger::Warning("设置视频起始时间：" + TextFormat::FloatToText(sTimeBackup));
        } else if (Now() - sTimeBackup >= length) {
            OnEndReachedRun();
            return;
        }
    }
    const int64_t frame = videoPlayer->frame();
    // The count is made signed before 2 is taken away, since an unsigned 0 would wrap round to a
    // huge number.
    const int64_t count = static_cast<int64_t>(videoPlayer->frameCount());
    // With 300 frames the end is reported from frame 298 on. The first condition is needed while
    // the count is still 0: frame 0 would otherwise be past -2 and end the video before it began.
    if (frame >= 1 && frame >= count - 2) {
        Logger::Warning("视频帧数结束：" + std::to_string(frame) + ", " + std::to_string(count) + "," +
                        TextFormat::FloatToText(static_cast<float>(length)));
        OnEndReachedRun();
    }
}

void VideoControl::FixedUpdate() {
    // Once per playback: the action runs once, and the error line would repeat every step.
    if (timeoutReported_ || timeout == 0 || startPlayTime == 0 || Now() - startPlayTime < timeout) return;
    // The flag is set before the end action runs. If the action calls SetCallBackFun, which clears
    // the flag, that clearing then stays in force.
    timeoutReported_ = true;
    Logger::Error("视频超时：" + TextFormat::FloatToText(timeout));
    OnEndReachedRun();
}

void VideoControl::OnEndReachedRun() {
    // The action is emptied before it is called, so later end signals find nothing to run, and the
    // action may set the next one. The explicit null is needed because a moved-from std::function
    // has no specified state.
    Action end = std::move(CallBackFun);
    CallBackFun = nullptr;
    if (end) end();
}

void VideoControl::Stop() {
    // With the wanted name gone, a copy still under way finds no match in its play step and does
    // not start the video.
    nearUrl.clear();
    if (videoPlayer != nullptr) {
        videoPlayer->SetUrl("");
        videoPlayer->Stop();
        ClearRenderTexture(renderTexture);
    }
    sTimeBackup = -1;
    startPlayTime = 0;
}

void VideoControl::SetCallBackFun(Action callBackFun, float timeoutSeconds) {
    CallBackFun = std::move(callBackFun);
    timeout = timeoutSeconds;
    // A new limit may report again, but it counts from the start of playback: 5 seconds set 8
    // seconds into a video end it at the next fixed step.
    timeoutReported_ = false;
}

void VideoControl::SetFixedSize(platform::Vector2 size) {
    // Fractions are cut off, so 0.9 becomes 0, which counts as no fixed size. The values are read
    // when a video is started and sized, not here.
    fixedX = NumberUtils::TruncToInt(size.x);
    fixedY = NumberUtils::TruncToInt(size.y);
}

// --- the chroma key

void VideoControl::SetVideoAlphaColor(Color key, float cutoff, float colorFeathering, float maskFeathering,
                                      float sharpening, float despillStrength, float despillLuminanceAdd) {
    if (raw_ == nullptr) return;
    auto asset = platform::BuiltinResources::Load<platform::MaterialAsset>("Material/ImageToKey",
                                                                           platform::AssetType::Material);
    if (asset == nullptr || asset->material == nullptr) return;
    // Built-in loads are shared: the element keys its own copy.
    std::shared_ptr<platform::Material> mat = platform::Material::Copy(*asset->material);
    raw_->SetMaterial(mat);
    mat->SetColor("_KeyColor", key);
    mat->SetFloat("_ColorCutoff", cutoff);
    mat->SetFloat("_ColorFeathering", colorFeathering);
    mat->SetFloat("_MaskFeathering", maskFeathering);
    mat->SetFloat("_Sharpening", sharpening);
    mat->SetFloat("_Despill", despillStrength);
    mat->SetFloat("_DespillLuminanceAdd", despillLuminanceAdd);
    // The tint keeps the material's own colour and only its alpha starts from 0; TintIE raises it
    // from there.
    tintColor = mat->GetColor("_TintColor");
    tintColor.a = 0;
    mat->SetColor("_TintColor", tintColor);
    tintCor_ = RoutineHost::OnObject(Object()).Start(TintIE(self_));
}

platform::Routine VideoControl::TintIE(std::weak_ptr<VideoControl*> self) {
    co_await platform::WaitSeconds(0.5);
    for (;;) {
        auto s = self.lock();
        if (s == nullptr) co_return;
        VideoControl& c = **s;
        // The material is asked for again in each round, because DisVideoAlphaColor may have taken
        // it away in the meantime; the routine then ends.
        std::shared_ptr<platform::Material> mat =
            c.raw_ != nullptr && c.raw_->HasOwnMaterial() ? c.raw_->GetMaterial() : nullptr;
        if (mat == nullptr) co_return;
        // Ten steps of 0.1 in float fall just short of 1.
        c.tintColor.a = c.tintColor.a + 0.1f > 0.999f ? 1.0f : c.tintColor.a + 0.1f;
        // The alpha grows by one step a frame, so the length of this fade follows the frame rate:
        // ten frames are about 0.17 seconds at 60 frames a second.
        mat->SetColor("_TintColor", c.tintColor);
        if (c.tintColor.a >= 1) co_return;
        s.reset();
        co_await platform::NextFrame();
    }
}

void VideoControl::DisVideoAlphaColor() {
    // The fade is stopped first, so that it does not go on working on a material that is being
    // taken off.
    tintCor_.Stop();
    if (raw_ != nullptr) raw_->SetMaterial(nullptr);
}

}  // namespace tez
