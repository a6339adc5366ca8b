#include "core/json/JsonTreeBuilder.h"

#include <array>
#include <span>
#include <vector>

#include "core/json/JsonException.h"
#include "core/json/JsonMapper.h"

namespace TezJson {

namespace {

// Public members of the value type that the typed import fills or skips by name, as the record
// mapping would: the no-clear field, and the read-only properties.
constexpr std::string_view kNoClearField = "noClear";
constexpr std::array<std::string_view, 9> kReadOnlyProperties = {
    "Count", "Keys", "IsArray", "IsBoolean", "IsDouble", "IsInt", "IsLong", "IsObject", "IsString",
};

bool IsReadOnlyProperty(std::string_view name) {
    for (std::string_view p : kReadOnlyProperties) {
        if (p == name) return true;
    }
    return false;
}

std::string ValueText(const JsonReader& reader, std::string& type) {
    switch (reader.token) {
        case JsonToken::Int:
            type = "int";
            return std::to_string(reader.token_int);
        case JsonToken::Long:
            type = "long";
            return std::to_string(reader.token_long);
        case JsonToken::Double:
            type = "double";
            return JsonWriter::DefaultText(reader.token_db);
        default:
            type = "string";
            return reader.token_value.str();
    }
}

// A scalar token as its value; no value at all gives a value of kind None.
JsonData ScalarOf(JsonReader& reader) {
    switch (reader.token) {
        case JsonToken::String:
            return JsonData(std::move(reader.token_value));
        case JsonToken::Int:
            return JsonData(reader.token_int);
        case JsonToken::Long:
            return JsonData(reader.token_long);
        case JsonToken::Double:
            return JsonData(reader.token_db);
        case JsonToken::Boolean:
            return JsonData(reader.token_bool);
        default:
            return JsonData();
    }
}

JsonData ReadTyped(JsonReader& reader, bool nested);

// The no-clear field: a bool member, filled from a boolean only.
bool ReadTypedFlag(JsonReader& reader) {
    if (!reader.Read()) JsonTreeBuilder::ThrowEndsInside();
    switch (reader.token) {
        case JsonToken::Boolean:
            return reader.token_bool;
        case JsonToken::Null:
            throw JsonException("Can't assign null to an instance of type bool");
        case JsonToken::ArrayStart:
            throw JsonException("Type bool can't act as an array");
        case JsonToken::ObjectStart:
            // A new bool, whose members (it has none) are read and dropped.
            for (;;) {
                if (!reader.Read()) JsonTreeBuilder::ThrowEndsInside();
                if (reader.token == JsonToken::ObjectEnd) return false;
                ReadTyped(reader, true);
            }
        default: {
            std::string type;
            const std::string text = ValueText(reader, type);
            throw JsonException("Can't assign value '" + text + "' (type " + type + ") to type bool");
        }
    }
}

// The typed import with JsonData as the target: absent for a text without a value, and an empty
// object or array stays of kind None.
JsonData ReadTyped(JsonReader& reader, bool nested) {
    if (!reader.Read() && nested) JsonTreeBuilder::ThrowEndsInside();
    switch (reader.token) {
        case JsonToken::Int:
        case JsonToken::Long:
        case JsonToken::Double:
        case JsonToken::Boolean:
        case JsonToken::String:
            return ScalarOf(reader);
        case JsonToken::ArrayStart: {
            JsonData list;
            for (;;) {
                JsonData element = ReadTyped(reader, true);
                if (element.IsNull() && reader.token == JsonToken::ArrayEnd) break;
                list.AddJsonData(std::move(element));
            }
            return list;
        }
        case JsonToken::ObjectStart: {
            JsonData record;
            for (;;) {
                if (!reader.Read()) JsonTreeBuilder::ThrowEndsInside();
                if (reader.token == JsonToken::ObjectEnd) break;
                const JsonString name = reader.token_value;
                if (name.View() == kNoClearField) {
                    record.noClear() = ReadTypedFlag(reader);
                } else if (IsReadOnlyProperty(name.View())) {
                    ReadTyped(reader, true);
                } else {
                    record.Add(name.View(), ReadTyped(reader, true));
                }
            }
            return record;
        }
        default:
            return JsonData(nullptr);  // null, the end of an array, or no value at all
    }
}

bool Opens(JsonToken t) {
    return t == JsonToken::ObjectStart || t == JsonToken::ArrayStart;
}

// The members and elements of the open containers, kept between parses (under the parse lock).
struct BuildStacks {
    std::vector<JsonMember> members;
    std::vector<JsonData> elements;
};

BuildStacks& Stacks() {
    static BuildStacks stacks;
    return stacks;
}

}  // namespace

JsonData JsonTreeBuilder::BuildTree(JsonReader& reader) {
    reader.Read();
    if (!Opens(reader.token)) {
        if (reader.token == JsonToken::ArrayEnd || reader.token == JsonToken::Null) return JsonData(nullptr);
        return ScalarOf(reader);
    }
    BuildStacks& stacks = Stacks();
    std::vector<JsonMember>& members = stacks.members;
    std::vector<JsonData>& elements = stacks.elements;
    // A failed parse leaves entries behind: they go before the lock is released.
    struct Release {
        BuildStacks& s;
        ~Release() {
            s.members.clear();
            s.elements.clear();
        }
    } release{stacks};
    struct Frame {
        bool object;
        std::size_t start;  // this container's first entry on its stack
    };
    // The reader allows 24 open containers; the frames keep to that on their own as well.
    constexpr int kMaxFrames = 64;
    Frame frames[kMaxFrames];
    int depth = 0;
    auto open = [&](JsonToken t) {
        if (depth == kMaxFrames) ThrowReadError("JSON text nested too deeply");
        const bool object = t == JsonToken::ObjectStart;
        frames[depth++] = Frame{object, object ? members.size() : elements.size()};
    };
    open(reader.token);
    for (;;) {
        const Frame& f = frames[depth - 1];
        if (!reader.Read()) ThrowEndsInside();
        JsonData done(nullptr);
        if (f.object) {
            if (reader.token != JsonToken::ObjectEnd) {
                members.push_back(JsonMember{std::move(reader.token_value), JsonData(nullptr)});
                if (!reader.Read()) ThrowEndsInside();
                if (Opens(reader.token)) {
                    open(reader.token);
                } else if (reader.token != JsonToken::Null && reader.token != JsonToken::ArrayEnd) {
                    members.back().value = ScalarOf(reader);
                }
                continue;
            }
            // The keys of one parse are the reader's interned instances (or unshared ones).
            done = JsonData::BuildObject(std::span(members).subspan(f.start), true);
            members.resize(f.start);
        } else {
            if (reader.token != JsonToken::ArrayEnd) {
                if (Opens(reader.token)) {
                    elements.emplace_back(nullptr);
                    open(reader.token);
                } else if (reader.token == JsonToken::Null) {
                    elements.emplace_back(nullptr);
                } else {
                    elements.push_back(ScalarOf(reader));
                }
                continue;
            }
            done = JsonData::BuildArray(std::span(elements).subspan(f.start));
            elements.resize(f.start);
        }
        if (--depth == 0) return done;
        if (frames[depth - 1].object) {
            members.back().value = std::move(done);
        } else {
            elements.back() = std::move(done);
        }
    }
}

std::mutex& JsonTreeBuilder::ParseLock() {
    static std::mutex lock;
    return lock;
}

void JsonTreeBuilder::ThrowEndsInside() {
    ThrowReadError(JsonReader::kEndsInside);
}

JsonData JsonMapper::ToObject(std::string_view json) {
    std::lock_guard<std::mutex> guard(JsonTreeBuilder::ParseLock());
    JsonReader reader(json);
    return JsonTreeBuilder::BuildTree(reader);
}

template <>
JsonData JsonMapper::ToObject<JsonData>(std::string_view json) {
    std::lock_guard<std::mutex> guard(JsonTreeBuilder::ParseLock());
    JsonReader reader(json);
    return ReadTyped(reader, false);
}

void JsonMapper::ReadSkip(std::string_view readerStr) {
    JsonTreeBuilder::ToWrapper([] { return JsonMockWrapper(); }, readerStr);
}

}  // namespace TezJson
