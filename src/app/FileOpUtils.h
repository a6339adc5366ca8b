// Path helpers and the "safe" file operations: the Safe... calls never let an error escape,
// they log one line on the engine's error console and return false or no value. Paths are
// full paths with "/" as the separator. Every file written here is replaced whole (temporary
// file, flush, rename), so a failed write leaves the old file intact.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tez {

class FileOpUtils {
  public:
    static constexpr const char* AssetsFolderName = "Assets";

    static std::string FormatToSlashPath(const std::string& path);
    static std::string FormatToSysFilePath(const std::string& path);
    // The path with the application's data (asset) folder replaced by "Assets"; none when the
    // path lies elsewhere.
    static std::optional<std::string> FullPathToAssetPath(const std::string& full_path);
    // The extension with its dot, in lower case; "" when there is none.
    static std::string GetFileExtension(const std::string& path);

    // Files under `path` at any depth, sorted; none for an empty path. With `extensions`
    // (lower case, with the dot) only those whose extension is in it, or with `exclude` not in it.
    static std::optional<std::vector<std::string>> GetSpecifyFilesInFolder(
        const std::string& path, const std::optional<std::vector<std::string>>& extensions, bool exclude);
    // Files under `path` at any depth whose name matches the wildcard `pattern` ("*", "?").
    static std::optional<std::vector<std::string>> GetSpecifyFilesInFolder(const std::string& path,
                                                                           const std::string& pattern);
    static std::optional<std::vector<std::string>> GetAllFilesInFolder(const std::string& path);
    static std::optional<std::vector<std::string>> GetAllDirsInFolder(const std::string& path);

    static void CheckFileAndCreateDirWhenNeeded(const std::string& filePath);
    static void CheckDirAndCreateWhenNeeded(const std::string& folderPath);
    // Deletes a folder tree depth-first, clearing read-only files first; links are removed, not
    // followed. Throws on error.
    static void DeleteDirectory(const std::string& dirPath);

    static bool SafeWriteAllBytes(const std::string& outFile, const std::vector<uint8_t>& outBytes);
    static bool SafeWriteAllLines(const std::string& outFile, const std::vector<std::string>& outLines);
    // The new file gets the permission bits `mode`.
    static bool SafeWriteAllText(const std::string& outFile, const std::string& text, unsigned mode = 0644);
    static std::optional<std::vector<uint8_t>> SafeReadAllBytes(const std::string& inFile);
    static std::optional<std::vector<std::string>> SafeReadAllLines(const std::string& inFile);
    // UTF-8; a leading byte-order mark is dropped.
    static std::optional<std::string> SafeReadAllText(const std::string& inFile);
    static bool SafeClearDir(const std::string& folderPath);
    static bool SafeDeleteDir(const std::string& folderPath);
    static bool SafeDeleteFile(const std::string& filePath);
    static bool SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName);
    static bool SafeCopyFile(const std::string& fromFile, const std::string& toFile);
    // For a `sourcePath` given without a trailing "/".
    static void SafeCopyDir(const std::string& sourcePath, const std::string& distPath);
    // For a `sourcePath` given with a trailing "/".
    static void SafeCopyDirect(const std::string& sourcePath, const std::string& distPath);

    // Shared by the file classes: makes an existing file writable by its owner, as clearing a
    // read-only attribute does.
    static void ResetAttributes(const std::string& path);
    // Reads a whole file; throws when it cannot be opened or read.
    static std::string ReadAll(const std::string& path);
    // A folder (not a link to one) standing where the file `filePath` belongs is removed, with
    // a warning, so that the file can be written again; true when one was removed. A folder
    // that cannot be removed throws std::filesystem::filesystem_error.
    static bool RemoveFolderInPlaceOf(const std::string& filePath);
    // The file's size when it is a regular file; none when it is missing or anything else.
    static std::optional<uint64_t> RegularFileSize(const std::string& path);
    // Drops a leading UTF-8 byte-order mark.
    static std::string StripBom(std::string text);
};

}  // namespace tez
