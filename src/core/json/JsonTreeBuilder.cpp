#include "core/json/JsonTreeBuilder.h"

#include <array>
#include <cstring>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "core/json/JsonContainers.h"
#include "core/json/JsonDigits.h"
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
inline JsonData ScalarOf(JsonReader& reader) {
    switch (reader.token) {
        case JsonToken::String:
            return JsonData::ReadText(std::move(reader.token_value));
        case JsonToken::Int:
            return JsonData(reader.token_int);
        case JsonToken::Long:
            return JsonData::ReadLong(reader.token_long);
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

// Entries of the open containers. Unlike a vector it ends the entries of a closed container
// without running their destructors: the container took everything out of them, and an empty
// handle owns nothing. `kLead` bytes before the entries leave room for a container's header, so
// a large container can take the whole block instead of a copy.
template <class T, std::size_t kLead = 0>
class EntryStack {
  public:
    EntryStack() = default;
    EntryStack(const EntryStack&) = delete;
    EntryStack& operator=(const EntryStack&) = delete;
    ~EntryStack() {
        clear();
        if (block_ != nullptr) tez::core::internal::JsonBlockPool::Free(block_, Bytes(capacity_));
    }
    std::size_t size() const noexcept { return size_; }
    std::size_t capacity() const noexcept { return capacity_; }
    T& back() noexcept { return data_[size_ - 1]; }
    template <class... Args>
    void emplace_back(Args&&... args) {
        if (size_ == capacity_) Grow();
        new (data_ + size_) T(std::forward<Args>(args)...);
        ++size_;
    }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    std::span<T> From(std::size_t start) noexcept { return {data_ + start, size_ - start}; }
    // Ends the entries from `start` on, which must all be empty.
    void DropEmptied(std::size_t start) noexcept { size_ = start; }
    // The block (from the JSON block pool, Bytes(capacity()) long, `kLead` bytes before the
    // first entry).
    void* Block() const noexcept { return block_; }
    // The block and its entries now belong to another owner; the stack starts again empty.
    void GiveUpBlock() noexcept {
        block_ = nullptr;
        data_ = nullptr;
        size_ = capacity_ = 0;
    }
    void clear() noexcept {
        for (std::size_t i = 0; i < size_; ++i) data_[i].~T();
        size_ = 0;
    }

  private:
    void Grow() {
        const std::size_t capacity = capacity_ == 0 ? 256 : capacity_ * 2;
        char* block = static_cast<char*>(tez::core::internal::JsonBlockPool::Allocate(Bytes(capacity)));
        T* bigger = reinterpret_cast<T*>(block + kLead);
        for (std::size_t i = 0; i < size_; ++i) {
            new (bigger + i) T(std::move(data_[i]));
            data_[i].~T();
        }
        if (block_ != nullptr) tez::core::internal::JsonBlockPool::Free(block_, Bytes(capacity_));
        block_ = block;
        data_ = bigger;
        capacity_ = capacity;
    }

    static std::size_t Bytes(std::size_t capacity) noexcept { return kLead + capacity * sizeof(T); }

    char* block_ = nullptr;
    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// The members and elements of the open containers, kept between parses (under the parse lock).
struct BuildStacks {
    EntryStack<JsonMember, sizeof(tez::core::internal::ObjectStore)> members;
    EntryStack<JsonData> elements;
};

using MemberStack = decltype(BuildStacks::members);

// An object of at least this many members that fills at least half the stack takes the
// stack's block (the first tree of one large record would otherwise hold both at its end).
constexpr std::size_t kOwnBlockMembers = 1024;

// The stacks for one build. A failed build leaves entries behind: they go before the lock is
// released.
struct StacksLease {
    BuildStacks& s = Stacks();
    ~StacksLease() {
        s.members.clear();
        s.elements.clear();
    }
    static BuildStacks& Stacks() {
        static BuildStacks stacks;  // kept: scratch of the build under the parse lock, emptied after each
        return stacks;
    }
};

struct Frame {
    bool object;
    std::size_t start;  // this container's first entry on its stack
};

Frame OpenFrame(const BuildStacks& s, bool object) {
    return Frame{object, object ? s.members.size() : s.elements.size()};
}

// The container of the innermost frame, made at its final size; its entries leave the stack.
[[gnu::always_inline]] inline JsonData CloseFrame(BuildStacks& s, const Frame& f) {
    if (f.object) {
        // The keys of one parse are the reader's interned instances (or unshared ones).
        const std::size_t n = s.members.size() - f.start;
        if (f.start == 0 && n >= kOwnBlockMembers && 2 * n >= s.members.capacity()) {
            JsonData done =
                JsonData::BuildObjectInBlock(s.members.Block(), static_cast<uint32_t>(s.members.capacity()),
                                             static_cast<uint32_t>(n), true);
            s.members.GiveUpBlock();
            return done;
        }
        JsonData done = JsonData::BuildObject(s.members.From(f.start), true);
        s.members.DropEmptied(f.start);
        return done;
    }
    JsonData done = JsonData::BuildArray(s.elements.From(f.start));
    s.elements.DropEmptied(f.start);
    return done;
}

// A closed container into its place in the frame around it.
[[gnu::always_inline]] inline void PlaceInParent(BuildStacks& s, const Frame& parent, JsonData done) {
    if (parent.object) {
        s.members.back().value = std::move(done);
    } else {
        s.elements.back() = std::move(done);
    }
}

}  // namespace

JsonData JsonTreeBuilder::BuildTree(JsonReader& reader) {
    reader.Read();
    if (!Opens(reader.token)) {
        if (reader.token == JsonToken::ArrayEnd || reader.token == JsonToken::Null) return JsonData(nullptr);
        return ScalarOf(reader);
    }
    StacksLease lease;
    MemberStack& members = lease.s.members;
    EntryStack<JsonData>& elements = lease.s.elements;
    // The reader allows 24 open containers; the frames keep to that on their own as well.
    constexpr int kMaxFrames = 64;
    Frame frames[kMaxFrames];
    int depth = 0;
    auto open = [&](JsonToken t) {
        if (depth == kMaxFrames) ThrowReadError("JSON text nested too deeply");
        frames[depth++] = OpenFrame(lease.s, t == JsonToken::ObjectStart);
    };
    open(reader.token);
    for (;;) {
        const Frame& f = frames[depth - 1];
        if (!reader.Read()) ThrowEndsInside();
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
        } else if (reader.token != JsonToken::ArrayEnd) {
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
        JsonData done = CloseFrame(lease.s, f);
        if (--depth == 0) return done;
        PlaceInParent(lease.s, frames[depth - 1], std::move(done));
    }
}

namespace {

// Texts nested deeper than this take the reader's path, which knows the exact limits.
constexpr int kStrictDepth = 21;

}  // namespace

bool JsonTreeBuilder::BuildStrictTree(JsonReader& reader, JsonData& out) {
    Lexer& lexer = *reader.lexer;
    const char* const text = lexer.readerChar;
    const char* const end = text + lexer.readerCharLen;
    const char* p = text;
    auto white = [&] {
        // Tables are mostly written without white space: a byte above ' ' is none.
        if (p != end && static_cast<unsigned char>(*p) > ' ') return true;
        while (p != end && tez::core::internal::IsJsonWhite(static_cast<unsigned char>(*p))) ++p;
        return p != end;
    };
    if (!white() || (*p != '{' && *p != '[')) return false;
    StacksLease lease;
    MemberStack& members = lease.s.members;
    EntryStack<JsonData>& elements = lease.s.elements;
    Frame frames[kStrictDepth + 1];
    int depth = 0;
    bool object = false;  // the kind of the innermost open container

    // A string's text (null where it fails) and its UTF-16 length, p at its opening quote; p moves
    // past the closing one. The text is returned, not stored: a view stored in two halves and
    // loaded whole would wait for the stores to retire.
    int units = 0;
    auto readString = [&]() __attribute__((always_inline))->std::string_view {
        const auto* s = reinterpret_cast<const unsigned char*>(p + 1);
        const auto* stop = reinterpret_cast<const unsigned char*>(end);
        const std::size_t run = Lexer::PlainRun(s, stop, '"');
        if (run < static_cast<std::size_t>(stop - s) && s[run] == '"') {
            const std::string_view body(p + 1, run);
            units = static_cast<int>(run);
            p += run + 2;
            return body;
        }
        // Escapes and other than ASCII: the lexer's own scan from there, which leaves the
        // closing quote next.
        if (!lexer.LexStringFrom('"', static_cast<std::size_t>(p + 1 - text), run)) return {};
        units = lexer.sbBuffBackUnits;
        p = text + lexer.readerCharIndex + 1;
        const std::string_view body = lexer.TokenText();
        return body.data() != nullptr ? body : std::string_view(text, 0);
    };
    // A value that is not a container into `value` (left absent for null); p moves past it.
    auto readScalar = [&](JsonData & value) __attribute__((always_inline))->bool {
        switch (*p) {
            case '"': {
                const std::string_view body = readString();
                if (body.data() == nullptr) return false;
                JsonString s;
                JsonStringIntern::Intern(body, units, s);
                value = JsonData::ReadText(std::move(s));
                return true;
            }
            case 't':
                if (end - p < 4 || std::memcmp(p, "true", 4) != 0) return false;
                value = JsonData(true);
                p += 4;
                return true;
            case 'f':
                if (end - p < 5 || std::memcmp(p, "false", 5) != 0) return false;
                value = JsonData(false);
                p += 5;
                return true;
            case 'n':
                if (end - p < 4 || std::memcmp(p, "null", 4) != 0) return false;
                p += 4;
                return true;
            default: {
                if (*p != '-' && (*p < '0' || *p > '9')) return false;
                const tez::core::internal::ShortNumber n = tez::core::internal::ReadShortNumber(
                    reinterpret_cast<const unsigned char*>(p), reinterpret_cast<const unsigned char*>(end));
                if (n.length != 0) {
                    // Most fractions have few digits: held as their decimal, without a node.
                    if (!n.isDouble) {
                        value = JsonData(n.asInt);
                    } else if (n.digits <= UINT32_MAX) {
                        value = JsonData::ShortDecimal(static_cast<uint32_t>(n.digits), n.places, n.negative);
                    } else {
                        value = JsonData(n.Value());
                    }
                    p += n.length;
                    return true;
                }
                const tez::core::internal::WholeNumber whole = tez::core::internal::ReadWholeNumber(
                    reinterpret_cast<const unsigned char*>(p), reinterpret_cast<const unsigned char*>(end));
                if (whole.length != 0) {
                    value = whole.isLong ? JsonData::ReadLong(whole.value)
                                         : JsonData(static_cast<int32_t>(whole.value));
                    p += whole.length;
                    return true;
                }
                const auto start = static_cast<std::size_t>(p - text);
                lexer.readerCharIndex = start + 1;
                if (!lexer.LexNumber(start, static_cast<unsigned char>(*p))) return false;
                p = text + lexer.readerCharIndex;
                reader.TakeNumber();
                // Most numbers: without a second dispatch.
                if (reader.token == JsonToken::Int) {
                    value = JsonData(reader.token_int);
                } else if (reader.token == JsonToken::Double) {
                    value = JsonData(reader.token_db);
                } else if (reader.token == JsonToken::Long) {
                    value = JsonData::ReadLong(reader.token_long);
                } else {
                    value = ScalarOf(reader);
                }
                return true;
            }
        }
    };

    try {
    open:
        if (depth == kStrictDepth) return false;
        {
            object = *p == '{';
            frames[depth++] = OpenFrame(lease.s, object);
            JsonReader::memberPosition[depth] = 0;
            ++p;
            if (!white()) return false;
            if (*p == (object ? '}' : ']')) goto close;
            if (!object) goto element;
        }
    member:
        if (*p != '"') return false;
        {
            const char* const at = p + 1;
            members.push_back(JsonMember{JsonString(), JsonData(nullptr)});
            JsonString& key = members.back().key;
            // Most names repeat the one met at their place before, quote and all: taken as they
            // stand in the text.
            if (std::endian::native == std::endian::little && end - at >= 9) {
                if (const uint32_t n =
                        JsonReader::NameInText(depth, tez::core::internal::Word8(at), at, key)) {
                    p = at + n + 1;
                    goto named;
                }
            }
            const std::string_view body = readString();
            if (body.data() == nullptr) return false;
            // A name read in place far from the end: its first word straight from the text, the
            // bytes from the closing quote on masked off.
            uint64_t head;
            if (body.data() == at && end - at >= 8) {
                head = tez::core::internal::Word8(at);
                if (body.size() < 8) head &= (uint64_t{1} << (8 * body.size())) - 1;
            } else {
                head = TextHead(body.data(), body.size());
            }
            JsonReader::InternNameAt(depth, body, units, head, key);
        }
    named:
        if (!white() || *p != ':') return false;
        ++p;
        if (!white()) return false;
        if (*p == '{' || *p == '[') goto open;
        if (!readScalar(members.back().value)) return false;
        goto after;
    element:
        elements.emplace_back(nullptr);
        if (*p == '{' || *p == '[') goto open;
        if (!readScalar(elements.back())) return false;
    after:
        if (!white()) return false;
        if (*p == ',') {
            ++p;
            if (!white()) return false;
            if (object) goto member;
            goto element;
        }
        if (*p != (object ? '}' : ']')) return false;
    close:
        ++p;
        {
            JsonData done = CloseFrame(lease.s, frames[depth - 1]);
            if (--depth == 0) {
                // The reader reads one token past the top-level value: only white space is
                // certain to give nothing there.
                if (white()) return false;
                out = std::move(done);
                return true;
            }
            object = frames[depth - 1].object;
            PlaceInParent(lease.s, frames[depth - 1], std::move(done));
        }
        goto after;
    } catch (const JsonException&) {
        return false;
    }
}

std::mutex& JsonTreeBuilder::ParseLock() {
    static std::mutex lock;  // kept: a mutex
    return lock;
}

void JsonTreeBuilder::ThrowEndsInside() {
    ThrowReadError(JsonReader::kEndsInside);
}

JsonData JsonMapper::ToObject(std::string_view json) {
    std::lock_guard<std::mutex> guard(JsonTreeBuilder::ParseLock());
    {
        JsonReader reader(json);
        JsonData tree(nullptr);
        if (JsonTreeBuilder::BuildStrictTree(reader, tree)) return tree;
    }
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
