/*
 * Moves a save record between its fields and a JSON archive file. Loading normalizes whatever was
 * read to an object and then fills the fields from the main data or seeds the main data from the
 * fields; saving merges the fields back into that same object and writes it whole, which is how
 * foreign keys survive. Hence a load must come before a save.
 */
#include "app/SaveDataBase.h"

#include "app/FileDir.h"
#include "app/FileManager.h"
#include "app/GameInfoBase.h"
#include "app/SaveDataFields.h"
#include "core/CoreExceptions.h"
#include "core/Logger.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

namespace {

// The keys of the build's game facts, or their defaults before the facts are made.
std::string MainDataKey() {
    // Without game facts a temporary is built just to read its default key.
    return GameInfoBase::gameInfo ? GameInfoBase::gameInfo->mainSaveDataStr : GameInfoBase().mainSaveDataStr;
}
std::string VersionKey() {
    return GameInfoBase::gameInfo ? GameInfoBase::gameInfo->saveDataVersionStr
                                  : GameInfoBase().saveDataVersionStr;
}

}  // namespace

// The explicit length 3 keeps the NUL in the set; as a plain C string the set would end before it.
bool SaveDataBase::IsArchiveName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::string SaveDataBase::ArchiveName(const std::string& _archiveName) const {
    std::string name = _archiveName.empty() ? GetSaveDataName() : _archiveName;
    // The name is a file of the persistent folder, never a way out of it.
    if (!IsArchiveName(name)) throw ArgumentException("[SaveDataBase] not an archive name: " + name);
    return name;
}

bool SaveDataBase::CaseData(const std::string& _archiveName) {
    return FileManager::IsFileExist(FileDir::PERSISTENT_DATA_PATH_DIR(), ArchiveName(_archiveName));
}

// Ends in the virtual overload for JSON, so a record overriding that one also sees loads from
// files.
void SaveDataBase::LoadData(const std::string& _archiveName) {
    objParData =
        FileManager::ReadJson(FileDir::PERSISTENT_DATA_PATH_DIR(), ArchiveName(_archiveName), nullptr);
    if (objParData.IsNull() || !objParData.IsObject()) objParData = JsonData(JsonType::Object);
    LoadData(objParData);
}

void SaveDataBase::LoadData(const JsonData& _jsonData) {
    objParData = _jsonData.IsNull() || !_jsonData.IsObject() ? JsonData(JsonType::Object) : _jsonData;
    const std::string key = MainDataKey();
    // Main data already in the archive wins over the fields' current values.
    if (objParData.ContainsKey(key))
        SetData(objParData[key]);
    else
        objParData.SetJsonData(key, GetData());
}

std::string SaveDataBase::SaveData(const std::string& _archiveName) {
    const std::string name = ArchiveName(_archiveName);
    if (objParData.IsNull())
        throw InvalidOperationException("[SaveDataBase] SaveData before LoadData: " + name);
    const std::string key = MainDataKey();
    // Existing main data is passed in to be updated, not replaced by a new object.
    objParData.SetJsonData(key, GetData(objParData.ContainsKey(key) ? objParData[key] : nullptr));
    objParData.SetString(VersionKey(), SAVE_DATA_VERSION);
    Logger::Warning("[SaveDataBase] WriteJson 00 " + name);
    FileManager::WriteJson(FileDir::PERSISTENT_DATA_PATH_DIR(), name, objParData);
    Logger::Warning("[SaveDataBase] WriteJson 01 " + name);
    return FileDir::PERSISTENT_DATA_PATH_DIR() + name;
}

void SaveDataBase::SetData(const JsonData& _data) {
    // typeid names the most derived type, and the cast to void* gives the address of that same
    // complete object, so the two match.
    SaveDataFields::Read(typeid(*this), dynamic_cast<void*>(this), _data, false);
}

JsonData SaveDataBase::GetData(JsonData _data) const {
    return SaveDataFields::Write(typeid(*this), dynamic_cast<const void*>(this), std::move(_data), false);
}

SaveDataBase::ValType SaveDataBase::GetJsonValType(const JsonData& jsVal) {
    if (jsVal.IsNull()) return ValType::None;
    if (jsVal.IsInt()) return ValType::Int;
    if (jsVal.IsBoolean()) return ValType::Bool;
    if (jsVal.IsString()) return ValType::String;
    if (jsVal.IsDouble()) return ValType::Float;
    if (jsVal.IsLong()) return ValType::Long;
    return ValType::None;
}

}  // namespace tez
