// libFuzzer target for save archives: any bytes that parse as JSON are loaded as the archive
// object of a record with a field of every kind. Nothing may crash or throw; the archive stays an
// object with an object as its main data; and the record's fields, written out and read into a
// fresh record, write out the same again (what a load accepts, a save keeps). No file is written.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/SaveDataTestRecords.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/EngineLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tez::platform::EngineLog::SetConsoleEnabled(false);
        tez::test::RegisterSaveDataTestRecords();
        return true;
    }();
    (void)ready;
    TezJson::JsonData js;
    try {
        js = TezJson::JsonMapper::ToObject(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    tez::test::AllKinds record;
    record.LoadData(js);
    const TezJson::JsonData archive = record.GetObjParData();
    if (archive.IsNull() || !archive.IsObject() || !archive.ContainsKey("mainSaveData")) std::abort();
    const TezJson::JsonData written = record.GetData();

    tez::test::AllKinds again;
    again.LoadData(TezJson::JsonMapper::ToObject("{}"));
    again.SetData(written);
    if (again.GetData().ToJson() != written.ToJson()) std::abort();
    return 0;
}
