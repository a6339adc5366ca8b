/*
 * Keeps a table from class name to readable fields and answers lookups by two names. RegisterClass
 * must have filled the table before GetClassFieldByName can find anything. A lookup goes from
 * class to field to that field's getter, which unwraps the held object itself. Unknown names give
 * an empty result, while a repeated registration throws.
 */
#include "core/ClassUtils.h"

#include <cstdint>
#include <unordered_map>

#include "core/LogMask.h"
#include "core/state/ProgramState.h"
#include "platform/frame/EngineLog.h"

namespace tez {

namespace {
// Class name → its fields in declaration order (tables are a handful of entries).
std::unordered_map<std::string, std::vector<ClassUtils::Field>>& Classes() {
    // Built on the first call, so the table exists however early a class registers.
    static ProgramState<std::unordered_map<std::string, std::vector<ClassUtils::Field>>> classes{
        "ClassUtils.classes"};
    return classes;
}
}  // namespace

void ClassUtils::RegisterClass(std::string clsName, std::vector<Field> fields) {
    // Compares each name with those before it. This runs before the table is touched, so a throw
    // here registers nothing.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            if (fields[k].name == fields[i].name) {
                throw InvalidOperationException("ClassUtils: field " + fields[i].name + " of class " +
                                                clsName + " registered twice");
            }
        }
    }
    // emplace leaves an existing entry as it was, so the first registration stays in force when
    // the second one throws.
    if (!Classes().emplace(clsName, std::move(fields)).second) {
        throw InvalidOperationException("ClassUtils: class " + clsName + " registered twice");
    }
}

std::any ClassUtils::GetClassFieldByName(std::string_view clsName, std::string_view key,
                                         const std::any& builds) {
    if (!builds.has_value()) return {};
    const auto cls = Classes().find(std::string(clsName));
    if (cls == Classes().end()) return {};
    for (const Field& field : cls->second) {
        if (field.name != key) continue;
        try {
            // The getter throws when builds holds another type or a null pointer; the catch turns
            // that into a logged line and an empty result.
            return field.get(builds);
        } catch (const std::exception& e) {
            // The object has no text of its own here: its held type names it.
            const std::string line = "GetClassFieldByName:" + field.name + "," + std::string(clsName) + "," +
                                     std::string(key) + "," + builds.type().name() + "," + e.what();
            platform::EngineLog::Log(LogMask::Mask(line));
            return {};
        }
    }
    return {};
}

// An empty any reports typeid(void), which matches none of these.
bool ClassUtils::isJsonType(const std::any& obj) {
    const auto& t = obj.type();
    return t == typeid(std::string) || t == typeid(int32_t) || t == typeid(double) || t == typeid(int64_t) ||
           t == typeid(bool);
}

}  // namespace tez
