#include "app/FileOpUtils.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/TextFormat.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"

namespace tez {

namespace fs = std::filesystem;

namespace {

template <typename... Args>
void LogFailure(std::string_view format, const Args&... args) {
    platform::EngineLog::LogError(TextFormat::Format(format, args...));
}

std::string ReplaceAll(std::string s, char from, char to) {
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool IsDir(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Lists entries under `path` at any depth as path strings; links are not followed.
template <typename Keep>
std::vector<std::string> Walk(const std::string& path, Keep&& keep) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(path)) {
        if (keep(e)) out.push_back(FileOpUtils::FormatToSlashPath(e.path().string()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The relative part never starts with "/", so the copy cannot land outside `distPath`.
std::string JoinUnder(const std::string& distPath, std::string rel) {
    while (!rel.empty() && (rel.front() == '/' || rel.front() == '\\')) rel.erase(0, 1);
    if (distPath.empty()) return rel;
    char last = distPath.back();
    return (last == '/' || last == '\\') ? distPath + rel : distPath + "/" + rel;
}

void CopyTree(const std::string& sourcePath, const std::string& distPath, size_t cut) {
    auto files = FileOpUtils::GetAllFilesInFolder(sourcePath);
    if (!files) return;
    // Listed paths are the source path, a separator when it has none, and the relative part.
    for (const auto& file : *files) {
        std::string rel = file.size() > cut ? file.substr(cut) : std::string();
        FileOpUtils::SafeCopyFile(file, FileOpUtils::FormatToSlashPath(JoinUnder(distPath, rel)));
    }
}

// Runs `work`; an error is logged with the path and turned into false.
template <typename Work>
bool Guarded(const char* failFormat, const std::string& path, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        LogFailure(failFormat, path, e.what());
        return false;
    }
}

template <typename Write>
bool SafeWrite(const std::string& outFile, const char* failFormat, Write&& write) {
    if (outFile.empty()) return false;
    return Guarded(failFormat, outFile, [&] {
        FileOpUtils::CheckFileAndCreateDirWhenNeeded(outFile);
        FileOpUtils::ResetAttributes(outFile);
        write();
    });
}

template <typename Read>
auto SafeRead(const std::string& inFile, const char* failFormat, Read&& read)
    -> std::optional<decltype(read())> {
    if (inFile.empty() || !IsFile(inFile)) return std::nullopt;
    try {
        FileOpUtils::ResetAttributes(inFile);
        return read();
    } catch (const std::exception& e) {
        LogFailure(failFormat, inFile, e.what());
        return std::nullopt;
    }
}

}  // namespace

std::string FileOpUtils::FormatToSlashPath(const std::string& path) {
    return ReplaceAll(path, '\\', '/');
}

std::string FileOpUtils::FormatToSysFilePath(const std::string& path) {
    return ReplaceAll(path, '/', '\\');
}

std::optional<std::string> FileOpUtils::FullPathToAssetPath(const std::string& full_path) {
    std::string p = FormatToSlashPath(full_path);
    const std::string& dataPath = platform::AppPaths::StreamingAssetsPath();
    if (!p.starts_with(dataPath)) return std::nullopt;
    return AssetsFolderName + p.substr(dataPath.size());
}

std::string FileOpUtils::GetFileExtension(const std::string& path) {
    std::string name = fs::path(FormatToSlashPath(path)).filename().string();
    auto dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) return "";
    return Lower(name.substr(dot));
}

std::optional<std::vector<std::string>> FileOpUtils::GetSpecifyFilesInFolder(
    const std::string& path, const std::optional<std::vector<std::string>>& extensions, bool exclude) {
    if (path.empty()) return std::nullopt;
    return Walk(path, [&](const fs::directory_entry& e) {
        if (!e.is_regular_file()) return false;
        if (!extensions) return true;
        std::string ext = GetFileExtension(e.path().string());
        bool listed = std::find(extensions->begin(), extensions->end(), ext) != extensions->end();
        return listed != exclude;
    });
}

std::optional<std::vector<std::string>> FileOpUtils::GetSpecifyFilesInFolder(const std::string& path,
                                                                             const std::string& pattern) {
    if (path.empty()) return std::nullopt;
    return Walk(path, [&](const fs::directory_entry& e) {
        return e.is_regular_file() && ::fnmatch(pattern.c_str(), e.path().filename().c_str(), 0) == 0;
    });
}

std::optional<std::vector<std::string>> FileOpUtils::GetAllFilesInFolder(const std::string& path) {
    return GetSpecifyFilesInFolder(path, std::nullopt, false);
}

std::optional<std::vector<std::string>> FileOpUtils::GetAllDirsInFolder(const std::string& path) {
    if (path.empty()) return std::nullopt;
    return Walk(path, [](const fs::directory_entry& e) { return e.is_directory() && !e.is_symlink(); });
}

void FileOpUtils::CheckFileAndCreateDirWhenNeeded(const std::string& filePath) {
    if (filePath.empty()) return;
    fs::path dir = fs::path(filePath).parent_path();
    if (!dir.empty() && !fs::exists(dir)) fs::create_directories(dir);
}

void FileOpUtils::CheckDirAndCreateWhenNeeded(const std::string& folderPath) {
    if (folderPath.empty()) return;
    if (!fs::exists(folderPath)) fs::create_directories(folderPath);
}

void FileOpUtils::DeleteDirectory(const std::string& dirPath) {
    std::vector<fs::path> dirs;
    for (const auto& e : fs::directory_iterator(dirPath)) {
        if (e.is_directory() && !e.is_symlink()) {
            dirs.push_back(e.path());
        } else {
            if (!e.is_symlink()) ResetAttributes(e.path().string());
            fs::remove(e.path());
        }
    }
    for (const auto& d : dirs) DeleteDirectory(d.string());
    fs::remove(dirPath);
}

void FileOpUtils::ResetAttributes(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if ((st.st_mode & S_IWUSR) == 0 && ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0)
        throw fs::filesystem_error("cannot make file writable", path,
                                   std::error_code(errno, std::generic_category()));
}

std::string FileOpUtils::ReadAll(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw fs::filesystem_error("cannot open file", path, std::error_code(errno, std::generic_category()));
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            throw fs::filesystem_error("cannot read file", path,
                                       std::error_code(err, std::generic_category()));
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool FileOpUtils::RemoveFolderInPlaceOf(const std::string& filePath) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(filePath, ec))) return false;
    fs::remove_all(filePath);
    platform::EngineLog::LogWarning("a folder stood where the file " + filePath + " belongs: removed");
    return true;
}

std::optional<uint64_t> FileOpUtils::RegularFileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

std::string FileOpUtils::StripBom(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

bool FileOpUtils::SafeWriteAllBytes(const std::string& outFile, const std::vector<uint8_t>& outBytes) {
    return SafeWrite(outFile, "SafeWriteAllBytes failed! path = {0} with err = {1}", [&] {
        platform::AtomicFile::Write(
            outFile, std::string_view(reinterpret_cast<const char*>(outBytes.data()), outBytes.size()));
    });
}

bool FileOpUtils::SafeWriteAllLines(const std::string& outFile, const std::vector<std::string>& outLines) {
    return SafeWrite(outFile, "SafeWriteAllLines failed! path = {0} with err = {1}", [&] {
        std::string text;
        for (const auto& line : outLines) text.append(line).push_back('\n');
        platform::AtomicFile::Write(outFile, text);
    });
}

bool FileOpUtils::SafeWriteAllText(const std::string& outFile, const std::string& text, unsigned mode) {
    return SafeWrite(outFile, "SafeWriteAllText failed! path = {0} with err = {1}",
                     [&] { platform::AtomicFile::Write(outFile, text, mode); });
}

std::optional<std::vector<uint8_t>> FileOpUtils::SafeReadAllBytes(const std::string& inFile) {
    return SafeRead(inFile, "SafeReadAllBytes failed! path = {0} with err = {1}", [&] {
        std::string all = ReadAll(inFile);
        return std::vector<uint8_t>(all.begin(), all.end());
    });
}

std::optional<std::vector<std::string>> FileOpUtils::SafeReadAllLines(const std::string& inFile) {
    return SafeRead(inFile, "SafeReadAllLines failed! path = {0} with err = {1}", [&] {
        std::string all = StripBom(ReadAll(inFile));
        std::vector<std::string> lines;
        size_t start = 0;
        // Lines end at "\n", "\r\n" or "\r"; a final line end adds no empty line.
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i] != '\n' && all[i] != '\r') continue;
            lines.push_back(all.substr(start, i - start));
            if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
            start = i + 1;
        }
        if (start < all.size()) lines.push_back(all.substr(start));
        return lines;
    });
}

std::optional<std::string> FileOpUtils::SafeReadAllText(const std::string& inFile) {
    return SafeRead(inFile, "SafeReadAllText failed! path = {0} with err = {1}",
                    [&] { return StripBom(ReadAll(inFile)); });
}

bool FileOpUtils::SafeClearDir(const std::string& folderPath) {
    if (folderPath.empty()) return true;
    return Guarded("SafeClearDir failed! path = {0} with err = {1}", folderPath, [&] {
        if (IsDir(folderPath)) DeleteDirectory(folderPath);
        fs::create_directories(folderPath);
    });
}

bool FileOpUtils::SafeDeleteDir(const std::string& folderPath) {
    return Guarded("SafeDeleteDir failed! path = {0} with err: {1}", folderPath, [&] {
        if (!folderPath.empty() && IsDir(folderPath)) DeleteDirectory(folderPath);
    });
}

bool FileOpUtils::SafeDeleteFile(const std::string& filePath) {
    return Guarded("SafeDeleteFile failed! path = {0} with err: {1}", filePath, [&] {
        if (filePath.empty() || !IsFile(filePath)) return;
        ResetAttributes(filePath);
        fs::remove(filePath);
    });
}

bool FileOpUtils::SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName) {
    if (sourceFileName.empty()) return false;
    return Guarded("SafeRenameFile failed! path = {0} with err: {1}", sourceFileName, [&] {
        if (!IsFile(sourceFileName)) return;
        SafeDeleteFile(destFileName);
        ResetAttributes(sourceFileName);
        fs::rename(sourceFileName, destFileName);
    });
}

bool FileOpUtils::SafeCopyFile(const std::string& fromFile, const std::string& toFile) {
    if (fromFile.empty() || !IsFile(fromFile)) return false;
    try {
        CheckFileAndCreateDirWhenNeeded(toFile);
        platform::AtomicFile::Copy(fromFile, toFile);
        return true;
    } catch (const std::exception& e) {
        LogFailure("SafeCopyFile failed! formFile = {0}, toFile = {1}, with err = {2}", fromFile, toFile,
                   e.what());
        return false;
    }
}

void FileOpUtils::SafeCopyDir(const std::string& sourcePath, const std::string& distPath) {
    if (sourcePath.empty()) return;
    CopyTree(sourcePath, distPath, sourcePath.size() + 1);
}

void FileOpUtils::SafeCopyDirect(const std::string& sourcePath, const std::string& distPath) {
    if (sourcePath.empty()) return;
    CopyTree(sourcePath, distPath, sourcePath.size());
}

}  // namespace tez
