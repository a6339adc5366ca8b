// Builds a value tree from the reader's tokens: the body of JsonMapper::ToObject, ToWrapper and
// ReadSkip. The reader's state is process-wide, so every parse holds the parse lock from the
// creation of the reader to the completion of the tree; errors pass after it is released.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "core/json/JsonData.h"
#include "core/json/JsonReader.h"

namespace TezJson {

class JsonWriter;

// A value that keeps nothing: a text read into it is consumed and nothing is stored.
class JsonMockWrapper {
  public:
    bool IsArray() const { return false; }
    bool IsBoolean() const { return false; }
    bool IsDouble() const { return false; }
    bool IsInt() const { return false; }
    bool IsLong() const { return false; }
    bool IsObject() const { return false; }
    bool IsString() const { return false; }
    bool GetBoolean() const { return false; }
    double GetDouble() const { return 0.0; }
    int32_t GetInt() const { return 0; }
    JsonType GetJsonType() const { return JsonType::None; }
    int64_t GetLong() const { return 0; }
    std::string GetString() const { return {}; }
    void SetBoolean(bool) {}
    void SetDouble(double) {}
    void SetInt(int32_t) {}
    void SetJsonType(JsonType) {}
    void SetLong(int64_t) {}
    void SetString(const JsonString&) {}
    std::string ToJson() const { return {}; }
    void ToJson(JsonWriter&) const {}
    int Count() const { return 0; }
};

// A function without arguments that returns a new value of a wrapper kind; the tree builder
// calls it once per present value.
template <class F>
concept WrapperFactory = requires(F f) {
    f();
};

// How the tree builder stores into a wrapper kind: the absent value, members and elements.
template <class W>
struct WrapperTraits;

template <class W>
struct DefaultWrapperTraits {
    // An empty object or array: the factory's value given its kind (containers of capacity 30).
    template <class Factory>
    static W NewContainer(Factory& factory, JsonType type) {
        W value = factory();
        value.SetJsonType(type);
        return value;
    }
};

template <>
struct WrapperTraits<JsonData> : DefaultWrapperTraits<JsonData> {
    static JsonData Absent() { return JsonData(nullptr); }
    static void AddMember(JsonData& obj, JsonString key, JsonData value) {
        obj.BuildMember(std::move(key), std::move(value));
    }
    static void AddElement(JsonData& arr, JsonData value) { arr.BuildElement(std::move(value)); }
};

template <>
struct WrapperTraits<JsonMockWrapper> : DefaultWrapperTraits<JsonMockWrapper> {
    static JsonMockWrapper Absent() { return {}; }
    static void AddMember(JsonMockWrapper&, JsonString, JsonMockWrapper) {}
    static void AddElement(JsonMockWrapper&, JsonMockWrapper) {}
};

class JsonTreeBuilder {
  public:
    // The parse lock (JsonMapper::_parseLock).
    static std::mutex& ParseLock();

    // Parses under the lock; `factory` makes each value (called once per value, absent ones
    // excepted). The empty text gives the factory's value of kind None.
    template <WrapperFactory Factory>
    static auto ToWrapper(Factory&& factory, std::string_view json) {
        using W = decltype(factory());
        std::lock_guard<std::mutex> guard(ParseLock());
        JsonReader reader(json);
        W value = WrapperTraits<W>::Absent();
        ReadValue(factory, reader, false, value);
        return value;
    }

    // One value from the reader into `out` (recursive). False, with `out` left absent, for
    // `null` and for the ']' that ends an array (reader.token then tells which).
    template <class Factory, class W>
    static bool ReadValue(Factory& factory, JsonReader& reader, bool nested, W& out) {
        using T = WrapperTraits<W>;
        if (!reader.Read() && nested) ThrowEndsInside();
        switch (reader.token) {
            case JsonToken::ArrayEnd:
            case JsonToken::Null:
                return false;
            case JsonToken::ObjectStart:
                out = T::NewContainer(factory, JsonType::Object);
                for (;;) {
                    if (!reader.Read()) ThrowEndsInside();
                    if (reader.token == JsonToken::ObjectEnd) break;
                    JsonString name = std::move(reader.token_value);
                    W member = T::Absent();
                    ReadValue(factory, reader, true, member);
                    T::AddMember(out, std::move(name), std::move(member));
                }
                return true;
            case JsonToken::ArrayStart:
                out = T::NewContainer(factory, JsonType::Array);
                for (;;) {
                    W element = T::Absent();
                    if (!ReadValue(factory, reader, true, element) && reader.token == JsonToken::ArrayEnd)
                        break;
                    T::AddElement(out, std::move(element));
                }
                return true;
            default:
                break;
        }
        out = factory();
        switch (reader.token) {
            case JsonToken::String:
                out.SetString(reader.token_value);
                break;
            case JsonToken::Int:
                out.SetInt(reader.token_int);
                break;
            case JsonToken::Long:
                out.SetLong(reader.token_long);
                break;
            case JsonToken::Double:
                out.SetDouble(reader.token_db);
                break;
            case JsonToken::Boolean:
                out.SetBoolean(reader.token_bool);
                break;
            default:
                break;  // no value at all: the factory's value stays of kind None
        }
        return true;
    }

    // The tree of ToObject: what ReadValue gives with a factory of new values, but each
    // container is made once, at its final size, when it closes.
    static JsonData BuildTree(JsonReader& reader);
    // The same tree in one loop over the text, for strict JSON, on a reader that has not read
    // yet. False where the text needs more than that (the lenient grammar, nesting near the
    // limit, an error): a new reader's BuildTree then gives the tree or the error.
    static bool BuildStrictTree(JsonReader& reader, JsonData& out);

    [[noreturn]] static void ThrowEndsInside();
};

}  // namespace TezJson
