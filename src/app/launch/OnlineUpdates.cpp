/*
 * Compares the installed game with a published version file and offers the update: Android
 * downloads and installs a package or opens an address, iOS only opens an address. The version
 * file's address comes from the basic configuration; a routine fetches the file, ReadVersionFile
 * puts it into the class's static fields, and the platform's run step decides from them. Init must
 * come before that step, since it sets the installed version and the download folder. On Android
 * UpdateRun is entered twice, first to start the background download and again from its completion
 * to check the file and ask the player.
 */
#include "app/launch/OnlineUpdates.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <random>
#include <vector>

#include "app/ApplicationConfigure.h"
#include "app/FileDir.h"
#include "config/tables/BasicCFG.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "missions/base/MissionCondition.h"
#include "net/Launch.h"
#include "platform/native/AppInstaller.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/UrlPolicy.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace fs = std::filesystem;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

constexpr const char* kOpener = "OnlineUpdates";
// A download address that starts with this is opened outside the game instead of being downloaded;
// OpenUpdateUrl cuts the prefix off.
constexpr std::string_view kOpenUrl = "openurl:";

// The result points into the caller's text and must not outlive it. It also drops the "\r" that
// stays on a line when a file with "\r\n" ends is split at "\n". The casts matter because isspace
// is undefined for negative char values, which UTF-8 bytes can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Stricter than from_chars, which takes a leading minus and stops quietly at the first foreign
// character: "-5", "12a" and the empty text are all refused here.
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// An address we may fetch or open: https, or plain http to loopback (tests); else logged.
bool Reachable(const std::string& url, std::string_view what) {
    if (platform::UrlPolicy::IsSecureOrLoopback(url)) return true;
    Logger::Error("[OnlineUpdates] refused " + std::string(what) + " that is not https: " + url);
    return false;
}

// A missing table, a missing entry and an entry that is not an object all come back as null data,
// so a caller tests for null alone before it looks up a key.
JsonData AndUpdateInfo() {
    JsonData basic = BasicCFG::basicCfg();
    if (basic.IsNull() || !basic.IsObject() || !basic.ContainsKey("andUpdateInfo")) return JsonData(nullptr);
    JsonData info = basic["andUpdateInfo"];
    return !info.IsNull() && info.IsObject() ? info : JsonData(nullptr);
}

// The version value, or none (logged) for a text that does not read as one.
std::optional<int64_t> VersionValue(const std::string& ver) {
    try {
        return MissionCondition::GetVersionValue(ver);
    } catch (const std::exception& e) {
        Logger::Error("[OnlineUpdates] version \"" + ver + "\" does not read: " + e.what());
        return std::nullopt;
    }
}

// The parameters are taken by value because the routine outlives the call that starts it:
// references to the caller's strings would dangle after the first wait.
platform::Routine GetWebRequestPost(std::string verUrl, std::string address,
                                    std::function<void()> caseUpdateRun) {
    std::shared_ptr<platform::HttpRequest> uwr = platform::HttpRequest::Get(address);
    uwr->Send();
    while (!uwr->IsDone()) co_await platform::NextFrame();
    if (uwr->IsNetworkError() || uwr->IsHttpError()) {
        Logger::Warning("uwr = " + uwr->Description());
        Logger::Warning("uwr.error = " + uwr->Error());
        Logger::Warning("uwr.responseCode = " + std::to_string(uwr->ResponseCode()));
        MessageManager::ShowMsg(
            kOpener, verUrl + "\n网络链接失败，无法获取基础版本信息，请检查网络后重新运行！\n" + uwr->Error(),
            {}, "错误", "", MessageManager::WindowType::Common);
        co_return;
    }
    Logger::Warning("update Text: " + Logger::Excerpt(uwr->Text(), 4096));
    // A text that is too short ends the check here, with the fields still as they were; the run
    // step is called only once they hold this file's values.
    if (!OnlineUpdates::ReadVersionFile(uwr->Text())) co_return;
    if (caseUpdateRun) caseUpdateRun();
}

}  // namespace

// One worker serves every download, made at first use, so that Busy, Cancel and DownloadGame all
// speak of the same thread.
platform::BackgroundWorker& OnlineUpdates::_BGWorker() {
    static platform::BackgroundWorker worker;  // kept: the download's thread, cancelled with the update
    return worker;
}

void OnlineUpdates::StartCaseUpdate() {
    CaseAndroidUpdate();
}

// The run step is called inside the request's routine, so a download it starts begins before the
// routine ends, and the answer does not drop to false between the two.
bool OnlineUpdates::Busy() {
    return request_.IsRunning() || _BGWorker().IsBusy();
}

void OnlineUpdates::Cancel() {
    // The local shared pointer keeps the manager alive during the call, whatever the worker's
    // thread stores meanwhile.
    if (std::shared_ptr<DownloadManager> manager = _manager.load()) manager->Cancel();
    // UpdateRun refuses to start a download while a manager is stored; emptying it lets a later
    // check download again.
    _manager.store(nullptr);
    // Also a download whose worker has started but not yet made its manager.
    _BGWorker().CancelAsync();
}

void OnlineUpdates::Init() {
    if (isInit) return;
    userAppDataPath = (fs::path(FileDir::PERSISTENT_DATA_PATH_DIR()) / "updates/").generic_string();
    std::error_code ec;
    fs::create_directories(userAppDataPath.Get(), ec);
    gameVer = platform::Application::version.Get();
    isInit = true;
}

std::string OnlineUpdates::GetUpdateURL(std::string_view _defID) {
    return JsonReads::TextIfText(AndUpdateInfo(), _defID);
}

void OnlineUpdates::GetWebRequest(const std::string& _verUrl, std::function<void()> _caseUpdateRun) {
    // The iOS path relies on this test, as it passes its address on unchecked; the Android path
    // has already returned by then.
    if (_verUrl.empty()) {
        Logger::Error("当前source无需判定更新：" + ApplicationConfigure::SOURCE());
        return;
    }
    if (!Reachable(_verUrl, "the version file")) return;
    static std::minstd_rand random{std::random_device{}()};  // kept: no caller counts on its sequence
    // The query defeats caches on the way.
    std::string address =
        _verUrl + "?" + std::to_string(std::uniform_int_distribution<int>(1000, 99999)(random));
    request_ =
        UIClass::StartRoutine(GetWebRequestPost(_verUrl, std::move(address), std::move(_caseUpdateRun)));
}

void OnlineUpdates::CaseAndroidUpdate() {
    std::string verUrl = GetUpdateURL("def");
    if (verUrl.empty()) {
        // A channel without a version file has nothing to update: no fault.
        Logger::Info("当前source版本无需更新：" + ApplicationConfigure::SOURCE());
        return;
    }
    // Must come before the request: the run step compares with gameVer and builds the package's
    // path from userAppDataPath.
    Init();
    GetWebRequest(verUrl, &OnlineUpdates::CaseAndroidUpdateRun);
}

bool OnlineUpdates::IsPlainVersion(std::string_view ver) {
    const auto parts = StringUtils::GetSplitArr(ver, ".", false);
    if (parts->size() > 3) return false;
    for (const std::string& part : *parts)
        if (!AllDigits(part)) return false;
    return true;
}

// Reads 64 hex digits, a space and the byte count, as in a digest followed by " 1048576". Both
// outputs are written only after every check has passed; on false they keep their old values.
bool OnlineUpdates::ReadPackageDigest(std::string_view line, std::string& sha256, int64_t& size) {
    line = Trim(line);
    size_t space = line.find(' ');
    // A line without a space gives npos, which differs from 64 too, so this one test covers a
    // missing size and a digest of the wrong length.
    if (space != 64) return false;
    std::string hex;
    for (char c : line.substr(0, 64)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        // Folded to lower case because PackageMatches compares the digests as plain text.
        hex.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    std::string_view bytes = Trim(line.substr(65));
    int64_t value = 0;
    // A count too large for 64 bits sets ec, and zero is refused as well, so an accepted size is
    // always positive; the callers use 0 for "no digest".
    auto [end, ec] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    if (!AllDigits(bytes) || ec != std::errc() || end != bytes.data() + bytes.size() || value <= 0)
        return false;
    sha256 = std::move(hex);
    size = value;
    return true;
}

// Lines counted from 0, after any leading markup: version, download address, force flag, update
// number, JSON of versions by source, package digest. The first three are required, and with fewer
// it returns false before any field changes.
bool OnlineUpdates::ReadVersionFile(std::string_view text) {
    const auto split = StringUtils::GetSplitArr(text, "\n", false);
    // These are views into the strings that `split` owns, so `split` has to live as long as they
    // are used.
    std::vector<std::string_view> lines(split->begin(), split->end());
    // Markup around the text (an "<html>" page) is skipped.
    size_t first = 0;
    while (first < lines.size() && lines[first].find('<') != std::string_view::npos) ++first;
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
    if (lines.size() < 3) return false;

    const std::string source = ApplicationConfigure::SOURCE();
    netGameVer = std::string(Trim(lines[0]));
    gameDownUrl = std::string(Trim(lines[1]));
    JsonData channels = AndUpdateInfo();
    if (!channels.IsNull() && channels.ContainsKey(source))
        gameDownUrl = JsonReads::TextForm(channels, source);
    // Only "0" makes the update optional; any other text, an empty line included, forces it.
    isForceUpdate = Trim(lines[2]) != "0";
    if (lines.size() > 3) {
        std::string_view number = Trim(lines[3]);
        int32_t value = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // A number that does not read counts as the installed one, so for equal versions it cannot
        // make an update due.
        netUpdateVer = AllDigits(number) && ec == std::errc() && end == number.data() + number.size()
                           ? value
                           : updateVer;
    }
    netVerJson = JsonData(nullptr);
    if (lines.size() > 4) {
        try {
            netVerJson = TezJson::JsonMapper::ToObject(lines[4]);
        } catch (const std::exception&) {
            Logger::Error("更新的json解析有问题：" + std::string(lines[4]));
            netVerJson = JsonData(nullptr);
        }
    }
    // Emptied first, so that a file without a digest line cannot leave the previous file's digest
    // in force.
    netPackageSha256.clear();
    netPackageSize = 0;
    if (lines.size() > 5 && !ReadPackageDigest(lines[5], netPackageSha256, netPackageSize)) {
        netPackageSha256.clear();
        netPackageSize = 0;
    }
    if (!netVerJson.IsNull() && netVerJson.IsObject() && netVerJson.ContainsKey(source))
        netGameVer = JsonReads::TextForm(netVerJson, source);
    return true;
}

void OnlineUpdates::CaseAndroidUpdateRun() {
    // Only a plain version enters the package's file name and the comparison.
    if (!IsPlainVersion(netGameVer)) {
        Logger::Error("[OnlineUpdates] the published version \"" + netGameVer +
                      "\" is not dotted numbers: no update");
        return;
    }
    bool due = false;
    // The update number counts only between equal versions: with "1.2.0" on both sides, 4
    // published against 3 installed is due. When the versions differ, their values alone decide,
    // and a lower published one is not due whatever its number.
    if (gameVer != netGameVer) {
        auto installed = VersionValue(gameVer);
        auto published = VersionValue(netGameVer);
        if (!installed || !published) return;
        due = *published > *installed;
    } else {
        due = netUpdateVer > updateVer;
    }
    if (!due) {
        // With nothing to install, packages left from earlier downloads are thrown away.
        ClearUserAppDataPath();
        return;
    }
    // Tested before the digest, because an address that is only opened needs none.
    if (gameDownUrl.starts_with(kOpenUrl)) {
        OpenUpdateUrl();
        return;
    }
    if (netPackageSize <= 0) {
        Logger::Error("[OnlineUpdates] the version file publishes no package digest (line 5): no download");
        return;
    }
    if (!Reachable(gameDownUrl, "the package")) return;
    UpdateRun();
}

// The cheap size test comes first, so a file is hashed only when its length is already right.
// Without a published size nothing matches.
bool OnlineUpdates::PackageMatches(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return !ec && netPackageSize > 0 && static_cast<int64_t>(size) == netPackageSize &&
           DownloadManager::Sha256OfFile(path) == netPackageSha256;
}

void OnlineUpdates::ShowUpdatePrompt(std::function<void()> confirm) {
    // Reads like "1.3.0(4)": the version, then the update number.
    const std::string version = netGameVer + "(" + std::to_string(netUpdateVer) + ")";
    if (isForceUpdate) {
        MessageManager::ShowMsg(kOpener, "发现重大更新版本 " + version + "，点击确定后立即安装更新！",
                                std::move(confirm), "游戏更新", "", MessageManager::WindowType::Strong);
    } else {
        MessageManager::ShowConfirmMsg(kOpener, "发现最新版本 " + version + "，需要安装更新吗？",
                                       std::move(confirm), {}, "游戏更新", "", "", {},
                                       MessageManager::WindowType::Strong);
    }
}

// Runs once to start the download and again when the worker completes. The file's name carries
// both version and update number, as in "game_1.3.0_4.apk", so a new upload with a higher number
// gets a file of its own.
void OnlineUpdates::UpdateRun() {
    gameDownSavePath = (fs::path(userAppDataPath.Get()) /
                        ("game_" + netGameVer + "_" + std::to_string(netUpdateVer) + ".apk"))
                           .generic_string();
    Logger::Warning("gameDownSavePath：" + gameDownSavePath);
    std::error_code ec;
    if (fs::exists(gameDownSavePath.Get(), ec) && !PackageMatches(gameDownSavePath.Get())) {
        // Not what is published (an older upload of the same name, a damaged file): fetch it again.
        Logger::Error(
            "[OnlineUpdates] the package differs from the version file's size or SHA-256: deleted " +
            gameDownSavePath);
        fs::remove(gameDownSavePath.Get(), ec);
    }
    // Asked again because the step above may just have deleted the file.
    if (!fs::exists(gameDownSavePath.Get(), ec)) {
        // The manager stays stored after its run ends, until Cancel empties it. So when a download
        // finishes without leaving a file, the completion's call stops here instead of starting
        // over endlessly.
        if (_manager.load() != nullptr) {
            Logger::Error("如果已经在下载中了");
            return;
        }
        DownloadGame();
        return;
    }
    ShowUpdatePrompt(&OnlineUpdates::InstallApps);
}

void OnlineUpdates::ClearUserAppDataPath() {
    std::error_code ec;
    fs::remove_all(userAppDataPath.Get(), ec);
    // Made anew at once, since Init creates the folder only the first time and the next download
    // needs it.
    fs::create_directories(userAppDataPath.Get(), ec);
}

void OnlineUpdates::DownloadGame() {
    platform::BackgroundWorker& worker = _BGWorker();
    worker.WorkerSupportsCancellation = true;
    worker.WorkerReportsProgress = true;
    // The worker gets its own copies: a later check on the main thread rewrites the fields.
    worker.DoWork = [job = DownloadJob{gameDownUrl, gameDownSavePath, netPackageSize, netPackageSha256}](
                        platform::BackgroundWorker& w) { _BGWorker_DoWork(w, job); };
    worker.ProgressChanged = &OnlineUpdates::_BGWorker_ProgressChanged;
    worker.RunWorkerCompleted = &OnlineUpdates::_BGWorker_RunWorkerCompleted;
    worker.RunWorkerAsync();
}

// Runs on the worker's thread and works from the job's copies, not from the class's fields.
void OnlineUpdates::_BGWorker_DoWork(platform::BackgroundWorker& worker, const DownloadJob& job) {
    auto manager = std::make_shared<DownloadManager>(worker);
    manager->SetExpected(job.size, job.sha256);
    // Stored before the download starts, so that Cancel can reach it while it runs.
    _manager.store(manager);
    manager->DownloadFile(job.url, job.savePath);
}

void OnlineUpdates::_BGWorker_ProgressChanged(const std::any& report) {
    // The pointer form of any_cast gives null for a report of another type instead of throwing.
    const auto* info = std::any_cast<DownloadInfo>(&report);
    if (info == nullptr) return;
    Logger::Warning("游戏下载中， " + std::to_string(info->Persent) + "% [" + info->Message + "]");
    if (info->Message == DownloadInfo::kCancelled) {
        Logger::Warning("下载取消");
    } else if (info->Message == DownloadInfo::kFailed) {
        Logger::Warning("下载失败");
    } else if (info->Message == DownloadInfo::kMismatch) {
        Logger::Error(
            "[OnlineUpdates] the downloaded package differs from the version file's size or SHA-256: "
            "deleted");
    }
}

// No outcome is passed on: UpdateRun learns it from the disk, where a matching package leads to
// the prompt.
void OnlineUpdates::_BGWorker_RunWorkerCompleted() {
    UpdateRun();
}

void OnlineUpdates::InstallApps() {
    try {
        // Throws when the installer's class cannot be had, so that fault gets its own message
        // before any file is hashed.
        platform::AppInstaller::RequireClass();
    } catch (const std::exception& e) {
        MessageManager::ShowMsg(kOpener, std::string("创建 AndroidJavaClass 失败：") + e.what(), {}, "", "",
                                MessageManager::WindowType::Strong);
        Logger::Error(e.what());
        return;
    }
    // The file may have changed since the prompt: only the published package is handed over.
    if (!PackageMatches(gameDownSavePath)) {
        Logger::Error(
            "[OnlineUpdates] the package differs from the version file's size or SHA-256: not installed");
        std::error_code ec;
        fs::remove(gameDownSavePath.Get(), ec);
        return;
    }
    try {
        if (!platform::AppInstaller::Install(gameDownSavePath)) {
            MessageManager::ShowMsg(kOpener, "安装失败，请检查是否权限问题！或联系客服解决。", {}, "", "",
                                    MessageManager::WindowType::Common);
        }
    } catch (const std::exception& e) {
        MessageManager::ShowMsg(kOpener, std::string("调用失败 javaClass 失败：") + e.what(), {}, "", "",
                                MessageManager::WindowType::Common);
        Logger::Error(e.what());
    }
}

void OnlineUpdates::OpenUpdateUrl() {
    // The prefix goes before the address check, which would refuse it as not https. For Android
    // this is the only check of such an address, as its run step turns here before its own.
    std::string url = gameDownUrl.starts_with(kOpenUrl) ? gameDownUrl.substr(kOpenUrl.size()) : gameDownUrl;
    if (!Reachable(url, "an address to open")) return;
    platform::Application::OpenURL(url);
}

void OnlineUpdates::CaseIOSUpdate() {
    std::string verUrl = GetUpdateURL("defIOS");
    Init();
    GetWebRequest(verUrl, &OnlineUpdates::CaseIOSUpdateRun);
}

// Needs no digest, since nothing is downloaded here: it only decides whether to ask, and the
// confirmed prompt opens the address.
void OnlineUpdates::CaseIOSUpdateRun() {
    if (!IsPlainVersion(netGameVer)) {
        Logger::Error("[OnlineUpdates] the published version \"" + netGameVer +
                      "\" is not dotted numbers: no update");
        return;
    }
    if (gameVer != netGameVer) {
        Logger::Error("CaseIOSUpdateRun - gameVer: " + gameVer);
        Logger::Error("CaseIOSUpdateRun - netGameVer: " + netGameVer);
        auto installed = VersionValue(gameVer);
        auto published = VersionValue(netGameVer);
        if (!installed || !published || *installed >= *published) return;
    } else if (updateVer >= netUpdateVer) {
        return;
    }
    // A due update still stays silent without an address to open, or while either flag is set.
    if (gameDownUrl.empty() || Launch::isInGame || noShow) return;
    ShowUpdatePrompt(&OnlineUpdates::OpenUpdateUrl);
}

void OnlineUpdates::ResetForTests() {
    Cancel();
    platform::BackgroundWorker& worker = _BGWorker();
    // The completion must not reach a later test: wait for the run, then drop its handlers.
    worker.RunWorkerCompleted = nullptr;
    worker.ProgressChanged = nullptr;
    // The fields are cleared only after the worker has stopped; the Cancel above keeps this wait
    // short.
    worker.Wait();
    request_ = platform::RoutineHandle();
    userAppDataPath.clear();
    gameVer.clear();
    gameDownUrl.clear();
    gameDownSavePath.clear();
    netGameVer.clear();
    netVerJson = JsonData(nullptr);
    isForceUpdate = false;
    // Lets the next Init read the folder and the installed version afresh.
    isInit = false;
    noShow = false;
    updateVer = 0;
    netUpdateVer = 0;
    netPackageSha256.clear();
    netPackageSize = 0;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"OnlineUpdates.ResetForTests", [] { OnlineUpdates::ResetForTests(); }};
}  // namespace

}  // namespace tez
