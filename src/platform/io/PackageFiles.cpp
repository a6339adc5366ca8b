/*
 * Reads packaged files on background threads and keeps paths inside the package folder. Start
 * launches a detached thread whose Run checks the path through InPackage, fills the text, code and
 * error, and then publishes them through done_. Resolve turns every path into the form that both
 * the check and the open use.
 */
#include "platform/io/PackageFiles.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "platform/io/AppPaths.h"

namespace tez::platform {

namespace fs = std::filesystem;

namespace {

fs::path Resolve(const std::string& path) {
    fs::path p(path);
    if (p.is_relative()) p = fs::path(AppPaths::StreamingAssetsPath()) / p;
    // weakly_canonical follows links and ".." in the part that exists, so a missing file still
    // gets a comparable path.
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : resolved;
}

}  // namespace

std::string PackageFiles::RuntimeFolder() {
    return AppPaths::StreamingAssetsPath() + "/aa";
}

bool PackageFiles::InPackage(const std::string& path) {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(fs::path(AppPaths::StreamingAssetsPath()), ec);
    if (ec) root = fs::path(AppPaths::StreamingAssetsPath()).lexically_normal();
    const fs::path target = Resolve(path);
    // With root /p, /p/aa/x gives "aa/x" and lies inside; /s.txt gives "../s.txt" and lies
    // outside.
    const fs::path relative = target.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

std::shared_ptr<PackageRead> PackageRead::Start(std::string path) {
    std::shared_ptr<PackageRead> read(new PackageRead());
    read->path_ = std::move(path);
    // The captured pointer keeps the read alive if the caller drops it early.
    std::thread([read] { read->Run(); }).detach();
    return read;
}

void PackageRead::Run() {
    if (!PackageFiles::InPackage(path_)) {
        responseCode_ = 404;
        error_ = "outside the package: " + path_;
    } else {
        std::ifstream in(Resolve(path_), std::ios::binary);
        std::error_code ec;
        // Opening a directory can succeed on some platforms, hence the separate test.
        if (!in || fs::is_directory(Resolve(path_), ec)) {
            responseCode_ = 404;
            error_ = "Cannot connect to destination host: " + path_;
        } else {
            text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            responseCode_ = in.bad() ? 404 : 200;
            if (in.bad()) error_ = "read failed: " + path_;
        }
    }
    // Must stay last: a reader that sees true also sees the results.
    done_.store(true, std::memory_order_release);
}

void PackageRead::Wait() const {
    while (!IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace tez::platform
