#include "core/json/JsonMapper.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/state/ProgramState.h"

namespace TezJson {

namespace {

struct ExporterTable {
    std::mutex lock;
    std::unordered_map<std::type_index, std::shared_ptr<const ExporterFunc>> custom;
};

ExporterTable& Exporters() {
    static ExporterTable table;  // kept: the lock and the exporters; emptied below under the lock
    return table;
}

// At namespace scope, so it is made on the main thread though the writers run on any thread.
tez::StateReset exportersReset{"JsonMapper.exporters", [] { JsonMapper::UnregisterExporters(); }};

}  // namespace

std::mutex JsonMapper::static_writer_lock;  // kept: a mutex

JsonWriter& JsonMapper::static_writer() {
    static JsonWriter writer;  // kept: one writer under its lock, emptied at each use
    return writer;
}

std::string JsonMapper::ToJson(const JsonData& obj) {
    std::lock_guard<std::mutex> guard(static_writer_lock);
    JsonWriter& writer = static_writer();
    writer.Reset();
    WriteJsonData(obj, writer, true, 0);
    return writer.ToString();
}

void JsonMapper::WriteJsonData(const JsonData& obj, JsonWriter& writer, bool writer_is_private, int depth) {
    if (obj.IsNull()) {
        writer.Write(static_cast<const char*>(nullptr));
    } else if (writer_is_private && depth == 0) {
        writer.TextWriter() += obj.ToJson();
    } else {
        // Inside a list or a record the value goes through the writer, so separators and the
        // writer's state stay right (its raw text would run into its neighbours).
        obj.ToJson(writer);
    }
}

void JsonMapper::WriteRecord(const void* obj, std::type_index type, JsonWriter& writer,
                             bool writer_is_private, int depth) {
    const JsonTypeFields* fields = JsonFieldRegistry::Find(type);
    if (!fields) throw JsonException("No JSON fields are registered for type " + TypeName(type));
    writer.WriteObjectStart();
    for (const JsonFieldInfo& field : fields->fields) {
        writer.WritePropertyName(field.name);
        field.write(obj, writer, writer_is_private, depth + 1);
    }
    writer.WriteObjectEnd();
}

std::string JsonMapper::TypeName(std::type_index type) {
    if (const JsonTypeFields* fields = JsonFieldRegistry::Find(type)) return fields->typeName;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

std::shared_ptr<const ExporterFunc> JsonMapper::FindExporter(std::type_index type) {
    ExporterTable& t = Exporters();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.custom.find(type);
    return it == t.custom.end() ? nullptr : it->second;
}

void JsonMapper::AddExporter(std::type_index type, ExporterFunc exporter) {
    ExporterTable& t = Exporters();
    std::lock_guard<std::mutex> guard(t.lock);
    t.custom[type] = std::make_shared<const ExporterFunc>(std::move(exporter));
}

void JsonMapper::UnregisterExporters() {
    ExporterTable& t = Exporters();
    std::lock_guard<std::mutex> guard(t.lock);
    t.custom.clear();
}

}  // namespace TezJson
