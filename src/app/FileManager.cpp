#include "app/FileManager.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "app/FileOpUtils.h"
#include "app/FileReader.h"
#include "app/FileWriter.h"
#include "core/LogMask.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AtomicFile.h"

namespace tez {

namespace fs = std::filesystem;
using TezJson::JsonData;

namespace {

void LogError(const std::string& text) {
    platform::EngineLog::LogError(text);
}

// The 7-bit encoded length of a length-prefixed text, checked against what follows.
size_t Read7BitLength(const std::string& data, size_t& pos) {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        if (pos >= data.size()) throw InvalidDataException("Unable to read beyond the end of the stream.");
        auto b = static_cast<uint8_t>(data[pos++]);
        value |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            if (value > data.size() - pos)
                throw InvalidDataException("text length " + std::to_string(value) +
                                           " runs past the end of the file");
            return value;
        }
    }
    throw FormatException("Too many bytes in what should have been a 7 bit encoded Int32.");
}

}  // namespace

bool FileManager::IsFileExist(const std::string& dir, const std::string& fName) {
    std::error_code ec;
    return fs::exists(dir + fName, ec);
}

void FileManager::TryDeleteDir(const std::string& _dir) {
    std::error_code ec;
    if (fs::is_directory(_dir, ec)) FileOpUtils::SafeDeleteDir(_dir);
}

void FileManager::CopyFiles(const std::string& sourcePath, const std::string& destPath) {
    std::error_code ec;
    if (!fs::exists(sourcePath, ec)) {
        platform::EngineLog::Log("目录不存在:" + sourcePath);
        return;
    }
    if (fs::exists(destPath, ec)) return;
    fs::create_directories(destPath, ec);
    if (ec) platform::EngineLog::Log("创建目标目录失败");
    std::vector<fs::path> dirs;
    for (const auto& e : fs::directory_iterator(sourcePath)) {
        std::string to = (fs::path(destPath) / e.path().filename()).string();
        if (e.is_directory() && !e.is_symlink()) {
            dirs.push_back(e.path());
        } else if (e.is_regular_file()) {
            platform::AtomicFile::Copy(e.path().string(), to);
        }
    }
    for (const auto& d : dirs) CopyFiles(d.string(), (fs::path(destPath) / d.filename()).string());
}

JsonData FileManager::ReadJsonData(const std::string& dir, const std::string& fName) {
    if (!IsFileExist(dir, fName)) return nullptr;
    std::string data = FileOpUtils::ReadAll(dir + fName);
    size_t pos = 0;
    size_t len = Read7BitLength(data, pos);
    return TezJson::JsonMapper::ToObject(std::string_view(data).substr(pos, len));
}

void FileManager::WriteFile(const std::string& dir, const std::string& fName, const JsonData& jsObj) {
    FileWriter::WriteString(dir, fName, jsObj.ToJson(), FileMode::Create);
}

void FileManager::WriteFile(const std::string& dir, const std::string& fName,
                            const std::vector<uint8_t>& dataBytes) {
    FileWriter::WriteString(
        dir, fName, std::string_view(reinterpret_cast<const char*>(dataBytes.data()), dataBytes.size()),
        FileMode::Create);
}

void FileManager::WriteJson(const std::string& dir, const std::string& fName, const JsonData& js) {
    WriteJsonString(dir, fName, js.ToJson());
}

void FileManager::WriteJsonString(const std::string& dir, const std::string& fName,
                                  std::string_view jsonStr) {
    FileWriter::WriteString(dir, fName, jsonStr, FileMode::Create);
    if (bugly) FileWriter::WriteString(dir, fName + "_json", jsonStr, FileMode::Create);
}

JsonData FileManager::ReadJson(const std::string& dir, const std::string& fName,
                               const JsonCallback& callBackJsonFun) {
    auto text = ReadJsonString(dir, fName);
    if (!text || text->empty()) {
        if (callBackJsonFun) callBackJsonFun(dir, fName, nullptr);
        return nullptr;
    }
    JsonData value;
    try {
        value = TezJson::JsonMapper::ToObject(*text);
    } catch (const std::exception& e) {
        LogError(std::string("_e = ") + e.what());
        // The text may be a settings or account file: secrets in it stay out of the log.
        LogError(LogMask::Mask("json解码出错 " + dir + fName + " " + *text));
        return nullptr;
    }
    if (callBackJsonFun) callBackJsonFun(dir, fName, value);
    return value;
}

std::optional<std::string> FileManager::ReadJsonString(const std::string& dir, const std::string& fName) {
    try {
        return FileReader::ReadString(dir, fName);
    } catch (const std::exception& e) {
        LogError(std::string("_e = ") + e.what());
        LogError("读取压缩json错误 " + dir + fName);
        return std::nullopt;
    }
}

}  // namespace tez
