// JsonData: the one dynamic JSON value of the system, a handle to a shared, reference-counted
// node. Copying a handle shares the value (no copy of it); a default-constructed JsonData is a
// new value of kind None, JsonData(nullptr) is the absent value (JSON null).
// A None, Boolean or Int value that no second handle shares yet lives in its handle itself (most
// values of a parsed table are such numbers): it costs no node and nothing to free. Sharing it
// (a copy, its identity, a container or text change) first moves it into a node, so every handle
// sees one value as before; this is why the const copy and identity may change `bits_`.
// A tree is used by one thread at a time (counts are not atomic): hand a tree to another
// thread only through a synchronised queue. A tree that contains itself is never freed.
//
// Builder API for the reader (no shape checks per member): NewObject() / NewArray() make an
// empty container value; BuildMember(key, value) is the keyed write with an already shared key
// instance (a repeated key replaces in place); BuildElement(value) appends to an array;
// BuildObject(members) / BuildArray(elements) make a container of exactly the given entries.
// Values, containers and texts come from per-thread free lists (JsonBlockPool), so a tree may
// be freed on another thread than the one that built it, after the synchronised hand-over.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/json/JsonBlockPool.h"
#include "core/json/JsonDigits.h"
#include "core/json/JsonString.h"
#include "core/json/JsonType.h"

namespace TezJson {

class JsonData;
class JsonWriter;
struct JsonMember;
class JsonKeyView;

}  // namespace TezJson

namespace tez::core::internal {

struct ObjectStore;
struct ArrayStore;

// A JsonType held in one byte, so that a node fits in 16 bytes.
struct NodeKind {
    uint8_t value = 0;
    NodeKind() = default;
    NodeKind(TezJson::JsonType t) : value(static_cast<uint8_t>(t)) {}
    operator TezJson::JsonType() const { return static_cast<TezJson::JsonType>(value); }
};

// The shared value: a count, the kind and one payload, 16 bytes. The payload is the scalar, the
// text, or the container of an Object or Array (inst_object and object_list in one: members in
// insertion order with a lazy key index; the elements in one block). A container outlives a
// change of kind, to be emptied and reused when the value becomes that kind again; since the
// payload then holds the new kind's value, such a container waits in a side table (hasKept).
// The text exists only while the kind is String: every change of kind away from String ends it
// first (DropString).
struct JsonNode {
    uint32_t refs = 1;
    NodeKind type = TezJson::JsonType::None;
    bool noClear = false;
    bool hasKept = false;
    union {
        bool inst_boolean;
        int32_t inst_int;
        int64_t inst_long = 0;
        double inst_double;
        TezJson::JsonString inst_string;
        ObjectStore* inst_object;  // while the kind is Object
        ArrayStore* inst_array;    // while the kind is Array
        JsonNode* nextToFree;      // only while the node is being freed
    };

    JsonNode() noexcept {}
    JsonNode(const JsonNode&) = delete;
    JsonNode& operator=(const JsonNode&) = delete;
    ~JsonNode() { DropString(); }
    void DropString() noexcept {
        if (type == TezJson::JsonType::String) {
            inst_string.~JsonString();
            inst_long = 0;
            type = TezJson::JsonType::None;
        }
    }
};
static_assert(sizeof(JsonNode) == 16);

inline JsonNode* NewNode() {
    return new (JsonBlockPool::Allocate(sizeof(JsonNode))) JsonNode;
}

void DestroyNode(JsonNode* node) noexcept;

template <class T>
concept TextLike = std::same_as<std::remove_cvref_t<T>, std::string> ||
                   std::same_as<std::remove_cvref_t<T>, std::string_view> || std::same_as < std::decay_t<T>,
const char* > || std::same_as<std::decay_t<T>, char*>;

template <class T>
concept JsonInteger = std::integral<T> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
                      !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

}  // namespace tez::core::internal

namespace TezJson {

class JsonData {
  public:
    // ---- construction (the implicit ones are the value conversions of bool, numbers and text)
    JsonData();
    JsonData(std::nullptr_t) noexcept {}
    explicit JsonData(JsonType type);
    // bool gives Boolean; integers up to 32 bits give Int, wider ones Long (uint64 gives Double).
    template <tez::core::internal::JsonInteger T>
    JsonData(T v);
    JsonData(double v);
    JsonData(float v) : JsonData(static_cast<double>(v)) {}
    // String holding the text unchanged, never interned; a null pointer stores a null text.
    JsonData(const char* str);
    JsonData(std::string_view str);
    JsonData(const std::string& str) : JsonData(std::string_view(str)) {}
    // String holding this very text instance.
    JsonData(JsonString str);

    // JsonData(object) of the original: bool, int, long, double, float (as Double) and text
    // (interned when at most 10 UTF-16 units); a null text raises ArgumentException
    // "Unable to wrap the given object with JsonData".
    template <class T>
    static JsonData Wrap(const T& obj);
    // null stays null, a JsonData is returned itself, anything else goes through Wrap.
    template <class T>
    static JsonData ToJsonData(T&& obj);

    // Copies share the value; a value still held in the source handle moves into a node first.
    JsonData(const JsonData& other) : bits_(other.Share()) {}
    JsonData(JsonData&& other) noexcept : bits_(other.bits_) { other.bits_ = 0; }
    // Lvalues only: `js["k"] = v` on a returned handle would silently do nothing.
    JsonData& operator=(const JsonData& other) & {
        const uintptr_t shared = other.Share();
        Release();
        bits_ = shared;
        return *this;
    }
    // Inline always: the reader stores every value it reads through here.
    [[gnu::always_inline]] JsonData& operator=(JsonData&& other) & noexcept {
        if (this != &other) {
            Release();
            bits_ = other.bits_;
            other.bits_ = 0;
        }
        return *this;
    }
    ~JsonData() { Release(); }

    // ---- identity (the platform-level equality: same value, not same content)
    bool IsNull() const noexcept { return bits_ == 0; }
    explicit operator bool() const noexcept { return bits_ != 0; }
    // A value held in its handle is shared by no other handle: it is only this very handle.
    friend bool operator==(const JsonData& a, const JsonData& b) noexcept {
        return ((a.bits_ | b.bits_) & kInHandle) ? &a == &b : a.bits_ == b.bits_;
    }
    friend bool operator==(const JsonData& a, std::nullptr_t) noexcept { return a.bits_ == 0; }
    const void* Identity() const { return bits_ == 0 ? nullptr : Node(); }

    // ---- kind tests and shape (every call on an absent value raises InvalidOperationException)
    bool IsArray() const { return GetJsonType() == JsonType::Array; }
    bool IsBoolean() const { return GetJsonType() == JsonType::Boolean; }
    bool IsDouble() const { return GetJsonType() == JsonType::Double; }
    bool IsInt() const { return GetJsonType() == JsonType::Int; }
    bool IsLong() const { return GetJsonType() == JsonType::Long; }
    bool IsObject() const { return GetJsonType() == JsonType::Object; }
    bool IsString() const { return GetJsonType() == JsonType::String; }
    JsonType GetJsonType() const {
        if (bits_ & kInHandle) return HeldType();
        return Node()->type;
    }
    void SetJsonType(JsonType type);

    // Members of an Object or elements of an Array; other kinds raise.
    int Count() const;
    // The keys in insertion order (None becomes an empty Object first).
    JsonKeyView Keys() const;
    // The values in key order, as a new list.
    std::vector<JsonData> Values() const;
    // The members in insertion order (None becomes an empty Object first). The span is valid
    // until the object is next changed.
    std::span<const JsonMember> Members() const;
    // The elements of an Array (None becomes an empty Array first); valid until the next change.
    std::span<const JsonData> Elements() const;
    bool ContainsKey(std::string_view key) const;

    // ---- keyed and positional access
    // Reads; a missing key raises KeyNotFoundException, a bad index ArgumentOutOfRangeException.
    JsonData operator[](std::string_view prop_name) const;
    JsonData operator[](int index) const;
    JsonData Get(int index) const { return (*this)[index]; }
    JsonData Get(std::string_view key) const { return (*this)[key]; }
    // Writes: the keyed write keeps an existing key's position; the positional write replaces
    // the element (Array) or the value of the index-th key (Object). The value is stored itself.
    void SetJsonData(std::string_view key, JsonData value);
    void SetJsonData(int key, JsonData value);
    // Stores ToJsonData(value) under the key and returns the stored child.
    template <class V>
    JsonData AddThis(std::string_view key, V&& value);

    // ---- typed setters: Wrap of the value through the keyed or positional write
    void SetInt(std::string_view key, int32_t value) { SetJsonData(key, Wrap(value)); }
    void SetInt64(std::string_view key, int64_t value) { SetJsonData(key, Wrap(value)); }
    void SetDouble(std::string_view key, double value) { SetJsonData(key, Wrap(value)); }
    void SetBool(std::string_view key, bool value) { SetJsonData(key, Wrap(value)); }
    void SetString(std::string_view key, std::string_view value) { SetJsonData(key, Wrap(value)); }
    void SetString(std::string_view key, const char* value) { SetJsonData(key, Wrap(value)); }
    void SetString(std::string_view key, const JsonString& value) { SetJsonData(key, Wrap(value)); }
    void SetInt(int key, int32_t value) { SetJsonData(key, Wrap(value)); }
    void SetInt64(int key, int64_t value) { SetJsonData(key, Wrap(value)); }
    void SetDouble(int key, double value) { SetJsonData(key, Wrap(value)); }
    void SetBool(int key, bool value) { SetJsonData(key, Wrap(value)); }
    void SetString(int key, std::string_view value) { SetJsonData(key, Wrap(value)); }
    void SetString(int key, const char* value) { SetJsonData(key, Wrap(value)); }
    void SetString(int key, const JsonString& value) { SetJsonData(key, Wrap(value)); }
    template <class T>
    void Set(std::string_view key, const T& value) {
        SetJsonData(key, Wrap(value));
    }
    template <class T>
    void Set(int key, const T& value) {
        SetJsonData(key, Wrap(value));
    }

    // ---- array building (None becomes an empty Array; other kinds raise); each returns the index
    template <class T>
    int Add(T&& value) {
        return AddJsonData(ToJsonData(std::forward<T>(value)));
    }
    int AddJsonData(JsonData value);
    int AddInt(int32_t value) { return AddJsonData(Wrap(value)); }
    int AddInt64(int64_t value) { return AddJsonData(Wrap(value)); }
    int AddDouble(double value) { return AddJsonData(Wrap(value)); }
    int AddBool(bool value) { return AddJsonData(Wrap(value)); }
    int AddString(std::string_view value) { return AddJsonData(Wrap(value)); }
    int AddString(const char* value) { return AddJsonData(Wrap(value)); }
    int AddString(const JsonString& value) { return AddJsonData(Wrap(value)); }

    // ---- collection adapters
    // List protocol (list shape): membership by Equals, insertion, removal by position. On an
    // Object, RemoveAt removes the index-th member (ordered-dictionary protocol).
    bool Contains(const JsonData& value) const;
    int IndexOf(const JsonData& value) const;
    void Insert(int index, JsonData value);
    void RemoveAt(int index);
    // Ordered-dictionary insert: stores the value under the key and puts the key at `idx`, once.
    void Insert(int idx, std::string_view key, JsonData value);
    // Dictionary add: a repeated key raises ArgumentException.
    void Add(std::string_view key, JsonData value);

    // ---- readers and conversions
    // Explicit conversions; the value must be present (ToText alone accepts an absent value).
    int32_t ToInt() const;
    int64_t ToLong() const;
    double ToDouble() const;
    float ToFloat() const;
    bool ToBool() const;
    std::string ToText() const;
    // Int as is, Long's low 32 bits, Double truncated, String parsed (0 when it does not parse),
    // `_defVal` for the other kinds.
    int32_t GetInt(int32_t _defVal) const;

    // Strict getters: the payload when the kind matches exactly, else InvalidOperationException.
    bool GetBoolean() const;
    double GetDouble() const;
    int32_t GetInt() const;
    int64_t GetLong() const;
    // The text instance itself; valid while this value holds it.
    const JsonString& GetString() const;
    // Setters of the kind and the payload (old containers are kept).
    void SetBoolean(bool val);
    void SetDouble(double val);
    void SetInt(int32_t val);
    void SetLong(int64_t val);
    void SetString(std::string_view val);
    void SetString(const JsonString& val);

    std::string ToString() const;
    // Compact JSON text. A value of kind None inside a container writes null; at the top it
    // gives the empty text (which reads back as None).
    std::string ToJson() const;
    // Writes into the writer with its validation off for the walk (None writes null).
    void ToJson(JsonWriter& writer) const;

    // ---- removal, clearing and the no-clear mark
    bool Remove(std::string_view key);
    bool Remove(const char* key) { return Remove(std::string_view(key ? key : "")); }
    bool Remove(const std::string& key) { return Remove(std::string_view(key)); }
    bool Remove(const JsonString& key) { return Remove(key.View()); }
    bool Remove(const JsonData& value);
    void Clear();
    void ClearForceNoClear();
    void SetNoClear(bool noClearBol, int level);
    bool& noClear() const { return Node()->noClear; }

    // Value equality: Int and Long compare by number; Object and Array only by identity.
    bool Equals(const JsonData& x) const;

    // ---- builder API (see the top of this file)
    static JsonData NewObject();
    static JsonData NewArray();
    void BuildMember(JsonString key, JsonData value);
    void BuildElement(JsonData value);
    // Moves the entries out of the spans into a new container of their count, leaving every
    // entry of the span empty. A repeated key keeps its first position and takes the last value. With
    // `internedKeysDistinct` the caller vouches that two immortal key instances hold the same text only when
    // they are one instance and that a key that is not immortal holds no immortal key's text (both true of
    // the keys of one parse: interning shares a text on every read or on none), which spares comparing their
    // bytes, and that it holds the parse lock (JsonTreeBuilder::ParseLock), since the check of a
    // large object marks its key instances.
    // (Both are defined in JsonContainers.h, which their callers include.)
    static JsonData BuildObject(std::span<JsonMember> members, bool internedKeysDistinct = false);
    static JsonData BuildArray(std::span<JsonData> elements);
    // BuildObject for `count` members that lie in `block` (from ::operator new, with room for
    // `capacity` members after tez::core::internal::ObjectStore's header): the block becomes the
    // container's own, so a large object is not copied. Only for more members than a pool block
    // holds; on an exception the block and its members stay the caller's.
    static JsonData BuildObjectInBlock(void* block, uint32_t capacity, uint32_t count,
                                       bool internedKeysDistinct);
    // The Double of a decimal text of `places` (1 to 15) places whose digits, the point left
    // out, make `digits`: the value digits / 10^places (negated), with no node of its own.
    // A Long read from a text, without a node of its own where it fits in 60 bits.
    static JsonData ReadLong(int64_t v) {
        if (v < kHeldLongMin || v > kHeldLongMax) return JsonData(v);
        JsonData d(static_cast<tez::core::internal::JsonNode*>(nullptr));
        d.bits_ = HeldLong(v);
        return d;
    }
    static JsonData ShortDecimal(uint32_t digits, int places, bool negative) noexcept {
        JsonData d(static_cast<tez::core::internal::JsonNode*>(nullptr));
        d.bits_ = HeldDecimal(digits, places, negative);
        return d;
    }
    // A String read from a text: an interned (immortal) instance needs no node of its own.
    static JsonData ReadText(JsonString text) {
        if (!text.IsImmortal()) return JsonData(std::move(text));
        JsonData d(static_cast<tez::core::internal::JsonNode*>(nullptr));
        d.bits_ = reinterpret_cast<uintptr_t>(text.Identity()) | Held(JsonType::String, 0);
        return d;
    }

  private:
    // A value held in the handle: bit 0 set, the kind in bits 1 to 3, the payload (the Int, or
    // the Boolean as 0 or 1) in the upper half. Nodes are 16-aligned, so bit 0 of a node is 0.
    static constexpr uintptr_t kInHandle = 1;
    static_assert(sizeof(uintptr_t) == 8, "a value held in its handle needs 64-bit handles");
    static constexpr uintptr_t Held(JsonType type, uint32_t payload) noexcept {
        return kInHandle | (static_cast<uintptr_t>(type) << 1) | (static_cast<uintptr_t>(payload) << 32);
    }
    JsonType HeldType() const noexcept { return static_cast<JsonType>((bits_ >> 1) & 7); }
    int32_t HeldInt() const noexcept { return static_cast<int32_t>(static_cast<uint32_t>(bits_ >> 32)); }
    // A Double that a short decimal text gave, held as that decimal: the digits as a whole
    // number in the upper half, the places in bits 4 to 7, the sign in bit 8. Its value is the
    // one correctly rounded division the reader makes, so it is the very double.
    static constexpr uintptr_t HeldDecimal(uint32_t digits, int places, bool negative) noexcept {
        return Held(JsonType::Double, digits) | (static_cast<uintptr_t>(places) << 4) |
               (static_cast<uintptr_t>(negative) << 8);
    }
    double HeldDouble() const noexcept {
        const double v = static_cast<double>(static_cast<uint32_t>(bits_ >> 32)) /
                         tez::core::internal::kExactPow10[(bits_ >> 4) & 15];
        return (bits_ & 0x100) ? -v : v;
    }
    // A Long of at most 60 bits, held in bits 4 to 63.
    static constexpr int64_t kHeldLongMax = (int64_t{1} << 59) - 1;
    static constexpr int64_t kHeldLongMin = -(int64_t{1} << 59);
    static uintptr_t HeldLong(int64_t v) noexcept {
        return Held(JsonType::Long, 0) | (static_cast<uintptr_t>(v) << 4);
    }
    int64_t HeldLongValue() const noexcept { return static_cast<int64_t>(bits_) >> 4; }
    // An immortal text, its address (16-aligned) in bits 4 to 63: no count to keep, nothing to free.
    JsonString HeldText() const noexcept {
        return JsonString::OfImmortal(reinterpret_cast<const void*>(bits_ & ~uintptr_t{15}));
    }
    // Held and of kind None, Boolean or Int: a payload that HeldInt reads.
    bool HeldWhole() const noexcept {
        return (bits_ & kInHandle) != 0 && HeldType() != JsonType::Double && HeldType() != JsonType::Long &&
               HeldType() != JsonType::String;
    }

    explicit JsonData(tez::core::internal::JsonNode* node) noexcept
        : bits_(reinterpret_cast<uintptr_t>(node)) {}
    static JsonData WrapText(std::string_view text);
    [[noreturn]] static void ThrowUnwrappable();
    [[noreturn]] static void ThrowAbsent();

    // A node, not a value held in the handle nor the absent value.
    bool HoldsNode() const noexcept { return (bits_ & kInHandle) == 0 && bits_ != 0; }
    // The node of a handle known to hold one.
    tez::core::internal::JsonNode* Shared() const noexcept {
        return reinterpret_cast<tez::core::internal::JsonNode*>(bits_);
    }
    // The node, made for a value held in the handle.
    tez::core::internal::JsonNode* Node() const {
        if (bits_ & kInHandle) return MoveIntoNode();
        if (bits_ == 0) ThrowAbsent();
        return Shared();
    }
    tez::core::internal::JsonNode* MoveIntoNode() const;
    // The bits of a second handle to this value (counted).
    uintptr_t Share() const {
        if (bits_ & kInHandle) MoveIntoNode();
        if (bits_ != 0) ++Shared()->refs;
        return bits_;
    }
    void Release() noexcept {
        if (HoldsNode() && --Shared()->refs == 0) tez::core::internal::DestroyNode(Shared());
    }

    friend void tez::core::internal::DestroyNode(tez::core::internal::JsonNode*) noexcept;
    friend class JsonDataAccess;

    mutable uintptr_t bits_ = 0;
};

// One member of an Object: its key instance and its value (possibly absent).
struct JsonMember {
    JsonString key;
    JsonData value;
};

// The keys of an Object in insertion order, as a range of JsonString.
class JsonKeyView {
  public:
    class iterator {
      public:
        using value_type = JsonString;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(const JsonMember* p) : p_(p) {}
        const JsonString& operator*() const { return p_->key; }
        const JsonString* operator->() const { return &p_->key; }
        iterator& operator++() {
            ++p_;
            return *this;
        }
        iterator operator++(int) {
            iterator t = *this;
            ++p_;
            return t;
        }
        bool operator==(const iterator& o) const { return p_ == o.p_; }

      private:
        const JsonMember* p_ = nullptr;
    };

    // Holds the object itself, so the keys of a returned temporary stay valid for a range-for.
    JsonKeyView(JsonData owner, std::span<const JsonMember> members)
        : owner_(std::move(owner)), members_(members) {}
    iterator begin() const { return iterator(members_.data()); }
    iterator end() const { return iterator(members_.data() + members_.size()); }
    std::size_t size() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    const JsonString& operator[](std::size_t i) const { return members_[i].key; }

  private:
    JsonData owner_;
    std::span<const JsonMember> members_;
};

// A JSON value in the sense of the library's writable-value interface (JsonData and the
// reader's mock value both satisfy it); checked at compile time, so no virtual calls.
template <class W>
concept IJsonWrapper = requires(W w, const W cw, JsonWriter& writer) {
    { cw.IsArray() } -> std::same_as<bool>;
    { cw.IsBoolean() } -> std::same_as<bool>;
    { cw.IsDouble() } -> std::same_as<bool>;
    { cw.IsInt() } -> std::same_as<bool>;
    { cw.IsLong() } -> std::same_as<bool>;
    { cw.IsObject() } -> std::same_as<bool>;
    { cw.IsString() } -> std::same_as<bool>;
    cw.GetBoolean();
    cw.GetDouble();
    cw.GetInt();
    { cw.GetJsonType() } -> std::same_as<JsonType>;
    cw.GetLong();
    cw.GetString();
    w.SetBoolean(true);
    w.SetDouble(0.0);
    w.SetInt(int32_t{0});
    w.SetJsonType(JsonType::None);
    w.SetLong(int64_t{0});
    cw.ToJson();
    cw.ToJson(writer);
};

// ---- templates

template <tez::core::internal::JsonInteger T>
JsonData::JsonData(T v) {
    if constexpr (std::same_as<T, bool>) {
        bits_ = Held(JsonType::Boolean, v ? 1 : 0);
    } else if constexpr ((std::is_signed_v<T> && sizeof(T) <= 4) ||
                         (!std::is_signed_v<T> && sizeof(T) <= 2)) {
        bits_ = Held(JsonType::Int, static_cast<uint32_t>(static_cast<int32_t>(v)));
    } else {
        tez::core::internal::JsonNode* n = tez::core::internal::NewNode();
        if constexpr (sizeof(T) <= 8 && (std::is_signed_v<T> || sizeof(T) <= 4)) {
            n->type = JsonType::Long;
            n->inst_long = static_cast<int64_t>(v);
        } else {
            n->type = JsonType::Double;
            n->inst_double = static_cast<double>(v);
        }
        bits_ = reinterpret_cast<uintptr_t>(n);
    }
}

template <class T>
JsonData JsonData::Wrap(const T& obj) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::same_as<U, bool>) {
        return JsonData(obj);
    } else if constexpr (std::same_as<U, int32_t> ||
                         (std::is_integral_v<U> && std::is_signed_v<U> && sizeof(U) == 4)) {
        return JsonData(static_cast<int32_t>(obj));
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U> && sizeof(U) == 8) {
        return JsonData(static_cast<int64_t>(obj));
    } else if constexpr (std::same_as<U, double> || std::same_as<U, float>) {
        return JsonData(static_cast<double>(obj));
    } else if constexpr (std::same_as<U, JsonString>) {
        if (obj.IsNull()) ThrowUnwrappable();
        return WrapText(obj.View());
    } else if constexpr (std::same_as<std::decay_t<T>, const char*> || std::same_as<std::decay_t<T>, char*>) {
        if (obj == nullptr) ThrowUnwrappable();
        return WrapText(std::string_view(obj));
    } else if constexpr (std::same_as<U, std::string> || std::same_as<U, std::string_view>) {
        return WrapText(std::string_view(obj));
    } else {
        static_assert(sizeof(U) == 0, "Unable to wrap the given object with JsonData");
    }
}

template <class T>
JsonData JsonData::ToJsonData(T&& obj) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::same_as<U, JsonData>) {
        return JsonData(std::forward<T>(obj));
    } else if constexpr (std::same_as<U, std::nullptr_t>) {
        return JsonData(nullptr);
    } else {
        return Wrap(obj);
    }
}

template <class V>
JsonData JsonData::AddThis(std::string_view key, V&& value) {
    JsonData child = ToJsonData(std::forward<V>(value));
    SetJsonData(key, child);
    return child;
}

}  // namespace TezJson

template <>
struct std::hash<TezJson::JsonData> {
    std::size_t operator()(const TezJson::JsonData& d) const {
        return std::hash<const void*>()(d.Identity());
    }
};
