#include "core/json/JsonData.h"
#include "core/json/JsonFind.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/Utf16.h"
#include "core/json/JsonContainers.h"
#include "core/json/JsonException.h"
#include "core/json/JsonWriter.h"

namespace TezJson {

using tez::ArgumentException;
using tez::ArgumentOutOfRangeException;
using tez::InvalidCastException;
using tez::InvalidOperationException;
using tez::KeyNotFoundException;
using tez::core::internal::ArrayStore;
using tez::core::internal::JsonNode;
using tez::core::internal::NewNode;
using tez::core::internal::ObjectStore;

namespace {

constexpr uint32_t kInitialCapacity = 30;
// Only a tree that contains itself nests this deep: writing it stops with an error.
constexpr std::size_t kMaxWriteDepth = 100000;
// The write buffer a thread keeps between ToJson calls, at most.
constexpr std::size_t kMaxKeptScratch = 8u << 20;

constexpr const char* kNotDictionary = "Instance of JsonData is not a dictionary";
constexpr const char* kNotList = "Instance of JsonData is not a list";
constexpr const char* kNotInitialized = "The JsonData instance has to be initialized first";
constexpr const char* kIndexRange =
    "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter "
    "'index')";

// The key instance for a new member. Keys repeat across thousands of objects, so short ones
// come from a small per-thread cache instead of a new allocation each time (bounded: a slot
// keeps the last key that hashed to it).
JsonString KeyText(std::string_view key) {
    if (key.size() > 32) return JsonString(key);
    thread_local std::array<JsonString, 1024> cache;  // kept: a thread_local cache of key texts
    JsonString& slot = cache[tez::core::internal::HashKey(key) & 1023];
    if (!(slot == key)) slot = JsonString(key);
    return slot;
}

}  // namespace

}  // namespace TezJson

namespace tez::core::internal {

using TezJson::JsonData;
using TezJson::JsonMember;
using TezJson::JsonType;

namespace {

// The containers of values that are of another kind now (see JsonNode). Values leave a
// container kind rarely, so one locked table serves the trees of every thread.
struct KeptContainers {
    ObjectStore* object = nullptr;
    ArrayStore* array = nullptr;
};
struct KeptTable {
    std::mutex lock;
    std::unordered_map<const JsonNode*, KeptContainers> byNode;
};

// Never destroyed: values freed while the process ends still look here.
KeptTable& Kept() {
    static auto* table = new KeptTable;  // kept: the containers of values alive, which a reset does not end
    return *table;
}

// All that the node keeps, taken out of the table.
KeptContainers TakeAllKept(JsonNode* n) noexcept {
    KeptTable& t = Kept();
    std::lock_guard<std::mutex> guard(t.lock);
    const auto it = t.byNode.find(n);
    const KeptContainers kept = it->second;
    t.byNode.erase(it);
    n->hasKept = false;
    return kept;
}

// A node whose count reached 0 waits for the walk with the link in its header, where the count
// and the kind were: the low bits of the link (nodes are 16-aligned) keep what the walk needs.
constexpr uintptr_t kQueuedObject = 1;
constexpr uintptr_t kQueuedArray = 2;
constexpr uintptr_t kQueuedKept = 4;
constexpr uintptr_t kQueuedBits = 7;
// The nodes of a container lie apart in memory: each is fetched this many entries before its turn.
constexpr uint32_t kPrefetchAhead = 16;

// A parse makes a container's nested containers before the container itself (it closes the
// innermost first, and the pool cuts blocks one after the other), so they lie just below its
// node, a level or so a line: a walk down a tree fetches those lines ahead of its descent.
[[gnu::always_inline]] inline void FetchBelow(const JsonNode* n) {
    const char* p = reinterpret_cast<const char*>(n);
    __builtin_prefetch(p - 3 * 64);
    __builtin_prefetch(p - 4 * 64);
    __builtin_prefetch(p - 5 * 64);
}

// One container block being emptied, from its last entry to its first.
struct EmptyingStore {
    void* store;
    bool object;
    uint32_t left;
};
// Containers open at once in the walk; those nested deeper wait on the list through their nodes.
constexpr int kWalkFrames = 64;

// The walk's frames, the innermost apart (its store is null while no frame is open), and the
// list of containers waiting for a frame.
struct Walk {
    EmptyingStore frames[kWalkFrames];
    int top = 0;
    EmptyingStore inner{nullptr, false, 0};
    JsonNode* pending = nullptr;

    void Push(void* s, bool isObject, uint32_t size) {
        if (inner.store != nullptr) frames[top++] = inner;
        inner = EmptyingStore{s, isObject, size};
    }
};

// A container whose count reached 0: its node goes at once (the blocks of its containers are
// known by then), its containers become frames, the own one innermost.
void OpenContainer(Walk& w, JsonNode* c, uintptr_t what) noexcept {
    const KeptContainers kept = (what & kQueuedKept) ? TakeAllKept(c) : KeptContainers{};
    ObjectStore* own = (what & kQueuedObject) ? c->inst_object : nullptr;
    ArrayStore* array = (what & kQueuedArray) ? c->inst_array : nullptr;
    JsonBlockPool::Free(c, sizeof(JsonNode));  // the text is gone, the containers taken: no destructor
    if (kept.array != nullptr) w.Push(kept.array, false, kept.array->size);
    if (kept.object != nullptr) w.Push(kept.object, true, kept.object->size);
    if (array != nullptr) w.Push(array, false, array->size);
    if (own != nullptr) w.Push(own, true, own->size);
}

// Any node whose count reached 0: freed, opened, or queued while the frames are full.
void ReleaseNode(Walk& w, JsonNode* c) noexcept {
    c->DropString();
    const uintptr_t what = (c->type == JsonType::Object ? kQueuedObject : 0) |
                           (c->type == JsonType::Array ? kQueuedArray : 0) | (c->hasKept ? kQueuedKept : 0);
    if (what == 0) {
        JsonBlockPool::Free(c, sizeof(JsonNode));  // the text is gone: nothing else to end
    } else if (w.top + 4 <= kWalkFrames) {
        OpenContainer(w, c, what);
    } else {
        const uintptr_t link = reinterpret_cast<uintptr_t>(w.pending) | what;
        std::memcpy(static_cast<void*>(c), &link, sizeof link);
        w.pending = c;
    }
}

}  // namespace

// Frees the node and, without recursion, every node that only it kept alive: a long chain
// of nested values must not exhaust the stack. The walk goes depth first from the last entry
// to the first, which gives the blocks back in the reverse of the order a parse took them: the
// next parse of that shape gets them in the same order, so a container's nodes stay side by side.
// Containers nested beyond its frames wait on a list threaded through the nodes themselves, so
// the walk needs no memory but its frames.
void DestroyNode(JsonNode* node) noexcept {
    Walk w;
    ReleaseNode(w, node);
    // The innermost frame and the depth live in locals that nothing else sees, so that they
    // stay in registers; the rare steps get them through the walk and give them back.
    int top = w.top;
    void* store = w.inner.store;
    bool object = w.inner.object;
    uint32_t left = w.inner.left;
    auto rare = [&](auto step) __attribute__((always_inline)) {
        w.top = top;
        w.inner = EmptyingStore{store, object, left};
        step();
        top = w.top;
        store = w.inner.store;
        object = w.inner.object;
        left = w.inner.left;
    };
    auto push = [&](void* s, bool isObject, uint32_t size) __attribute__((always_inline)) {
        if (store != nullptr) w.frames[top++] = EmptyingStore{store, object, left};
        store = s;
        object = isObject;
        left = size;
    };
    // Most nodes that go are containers with their own block alone, or texts, taken here in line.
    auto drop = [&](JsonData & child) __attribute__((always_inline)) {
        // A value held in the handle has nothing to free.
        if (!child.HoldsNode() || --child.Shared()->refs != 0) return;
        JsonNode* c = child.Shared();
        if (!c->hasKept) {
            if (c->type == JsonType::Object) {
                if (top + 4 <= kWalkFrames) {
                    ObjectStore* s = c->inst_object;
                    JsonBlockPool::Free(c, sizeof(JsonNode));
                    push(s, true, s->size);
                    return;
                }
            } else if (c->type == JsonType::Array) {
                if (top + 4 <= kWalkFrames) {
                    ArrayStore* a = c->inst_array;
                    JsonBlockPool::Free(c, sizeof(JsonNode));
                    push(a, false, a->size);
                    return;
                }
            } else {
                c->DropString();
                JsonBlockPool::Free(c, sizeof(JsonNode));
                return;
            }
        }
        rare([&] { ReleaseNode(w, c); });
    };
    // Fetches the node ahead; a value held in its handle has none.
    auto fetch = [](const JsonData& ahead) {
        if (ahead.HoldsNode()) __builtin_prefetch(ahead.Shared(), 1);
    };
    // The members and elements are released here one by one and their blocks freed as raw
    // memory: running their destructors would come back into this function.
    for (;;) {
        while (store != nullptr) {
            if (left == 0) {
                if (object) {
                    auto* o = static_cast<ObjectStore*>(store);
                    if (o->index == nullptr) {
                        JsonBlockPool::Free(o, ObjectStore::Bytes(o->capacity, 0));
                    } else {
                        ObjectStore::Delete(o);
                    }
                } else {
                    ArrayStore::Delete(static_cast<ArrayStore*>(store));
                }
                if (top > 0) {
                    const EmptyingStore& f = w.frames[--top];
                    store = f.store;
                    object = f.object;
                    left = f.left;
                } else {
                    store = nullptr;
                }
                continue;
            }
            const uint32_t i = --left;
            if (object) {
                JsonMember* members = static_cast<ObjectStore*>(store)->Members();
                if (i >= kPrefetchAhead) fetch(members[i - kPrefetchAhead].value);
                members[i].key.~JsonString();
                drop(members[i].value);
            } else {
                JsonData* elements = static_cast<ArrayStore*>(store)->Elements();
                if (i >= kPrefetchAhead) fetch(elements[i - kPrefetchAhead]);
                drop(elements[i]);
            }
        }
        if (w.pending == nullptr) return;
        JsonNode* n = w.pending;
        uintptr_t link;
        std::memcpy(&link, static_cast<const void*>(n), sizeof link);
        w.pending = reinterpret_cast<JsonNode*>(link & ~kQueuedBits);
        rare([&] { OpenContainer(w, n, link & kQueuedBits); });
    }
}

}  // namespace tez::core::internal

namespace TezJson {

// Internal access to the node for the helpers below.
class JsonDataAccess {
  public:
    // A value held in its handle, of kind None, Boolean, Int, Long, Double or String (an
    // immortal text): no node to look at.
    static bool InHandle(const JsonData& d) noexcept { return (d.bits_ & JsonData::kInHandle) != 0; }
    static JsonString HeldText(const JsonData& d) noexcept { return d.HeldText(); }
    static JsonType HeldType(const JsonData& d) noexcept { return d.HeldType(); }
    static int32_t HeldInt(const JsonData& d) noexcept { return d.HeldInt(); }
    static double HeldDouble(const JsonData& d) noexcept { return d.HeldDouble(); }
    static int64_t HeldLong(const JsonData& d) noexcept { return d.HeldLongValue(); }
    static bool HoldsNode(const JsonData& d) noexcept { return d.HoldsNode(); }
    // The node of a handle that holds none of its values itself; null when absent.
    static JsonNode* Raw(const JsonData& d) noexcept { return d.Shared(); }
    // The node, made for a value held in the handle; raises for the absent value.
    static JsonNode* NodeOf(const JsonData& d) { return d.Node(); }
};

namespace {

// Ends the payload of the node's kind: the text is released, a container goes to the kept table.
void Vacate(JsonNode* n) {
    if (n->type != JsonType::Object && n->type != JsonType::Array) {
        n->DropString();
        return;
    }
    tez::core::internal::KeptTable& t = tez::core::internal::Kept();
    std::lock_guard<std::mutex> guard(t.lock);
    tez::core::internal::KeptContainers& kept = t.byNode[n];
    if (n->type == JsonType::Object) {
        kept.object = n->inst_object;
    } else {
        kept.array = n->inst_array;
    }
    n->hasKept = true;
    n->inst_long = 0;
    n->type = JsonType::None;
}

// The node's kept container of the kind, taken out of the kept table; null when it has none.
template <class Store>
Store* TakeKept(JsonNode* n, Store* tez::core::internal::KeptContainers::*which) {
    if (!n->hasKept) return nullptr;
    tez::core::internal::KeptTable& t = tez::core::internal::Kept();
    std::lock_guard<std::mutex> guard(t.lock);
    const auto it = t.byNode.find(n);
    Store* s = std::exchange(it->second.*which, nullptr);
    if (it->second.object == nullptr && it->second.array == nullptr) {
        t.byNode.erase(it);
        n->hasKept = false;
    }
    return s;
}

// The kept container comes back emptied; a new one has the capacity 30.
template <class Store, class MakeNew>
Store* Reuse(JsonNode* n, Store* tez::core::internal::KeptContainers::*which, MakeNew makeNew) {
    Vacate(n);
    if (Store* s = TakeKept(n, which)) {
        s->Clear();  // outside the table's lock: releasing the entries may free kept ones too
        return s;
    }
    return makeNew();
}

void MakeObject(JsonNode* n) {
    ObjectStore* s = Reuse(n, &tez::core::internal::KeptContainers::object,
                           [] { return ObjectStore::New(kInitialCapacity, false); });
    n->inst_object = s;
    n->type = JsonType::Object;
}

void MakeArray(JsonNode* n) {
    ArrayStore* a = Reuse(n, &tez::core::internal::KeptContainers::array,
                          [] { return ArrayStore::New(kInitialCapacity); });
    n->inst_array = a;
    n->type = JsonType::Array;
}

// The text payload, started when the kind was another one.
void PutString(JsonNode* n, JsonString text) {
    if (n->type == JsonType::String) {
        n->inst_string = std::move(text);
        return;
    }
    Vacate(n);
    new (&n->inst_string) JsonString(std::move(text));
    n->type = JsonType::String;
}

// The node's store pointer itself, which a growing container replaces.
ObjectStore*& EnsureDictionary(JsonNode* n) {
    if (n->type != JsonType::Object) {
        if (n->type != JsonType::None) throw InvalidOperationException(kNotDictionary);
        MakeObject(n);
    }
    return n->inst_object;
}

ArrayStore*& EnsureList(JsonNode* n) {
    if (n->type != JsonType::Array) {
        if (n->type != JsonType::None) throw InvalidOperationException(kNotList);
        MakeArray(n);
    }
    return n->inst_array;
}

void EnsureCollection(const JsonNode* n) {
    if (n->type != JsonType::Object && n->type != JsonType::Array)
        throw InvalidOperationException(kNotInitialized);
}

void CheckIndex(int index, std::size_t size) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) throw ArgumentOutOfRangeException(kIndexRange);
}

// Keyed write on an Object: an existing key keeps its position.
template <class Key>
void StoreMember(ObjectStore*& store, const Key& key, JsonData value) {
    const int pos = store->Find(key);
    if (pos >= 0) {
        store->Members()[pos].value = std::move(value);
    } else if constexpr (std::is_same_v<Key, JsonString>) {
        ObjectStore::Append(store, key, std::move(value));
    } else {
        ObjectStore::Append(store, KeyText(key), std::move(value));
    }
}

bool IsWhite(char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

// Drops one leading '+' when a digit or a '.' follows (from_chars takes no '+').
bool StripPlus(std::string_view& s) {
    if (s.empty() || s.front() != '+') return true;
    s.remove_prefix(1);
    return !s.empty() && s.front() != '-' && s.front() != '+';
}

// Decimal integer with surrounding white space and a leading sign; false when it does not parse
// or does not fit.
bool ParseInt(std::string_view text, int32_t& out) {
    std::string_view s = Trim(text);
    if (!StripPlus(s) || s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// A decimal text past the double range: like the original's parser, overflow gives an
// infinity and underflow zero, told apart by the order of magnitude.
double OutOfRange(std::string_view s) {
    bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    std::size_t e = s.find_first_of("eE");
    std::string_view mantissa = s.substr(0, e);
    int64_t order = 0;
    if (e != std::string_view::npos) {
        std::string_view exp = s.substr(e + 1);
        if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
        auto r = std::from_chars(exp.data(), exp.data() + exp.size(), order);
        if (r.ec != std::errc()) order = (!exp.empty() && exp.front() == '-') ? INT32_MIN : INT32_MAX;
    }
    std::size_t dot = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, dot);
    std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        order += static_cast<int64_t>(whole.size() - firstWhole);
    } else if (dot != std::string_view::npos) {
        std::string_view frac = mantissa.substr(dot + 1);
        order -= static_cast<int64_t>(std::min(frac.find_first_not_of('0'), frac.size()));
    }
    double v = order > 0 ? HUGE_VAL : 0.0;
    return negative ? -v : v;
}

double ParseDouble(std::string_view text) {
    std::string_view s = Trim(text);
    double v = 0;
    if (StripPlus(s) && !s.empty()) {
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return v;
        if (r.ec == std::errc::result_out_of_range && r.ptr == s.data() + s.size()) return OutOfRange(s);
    }
    throw tez::FormatException("Input string was not in a correct format.");
}

// The compact text of ToJson(): the same text as the writer gives without validation or
// indentation, written straight into a per-thread buffer that keeps its capacity between calls
// (the hot path of every upload and log line); the result is copied out once at its size.
class CompactText {
  public:
    CompactText() {
        Buffer& b = buffer();
        if (!b.data) Reserve(b, 4096);
        begin_ = p_ = b.data.get();
        end_ = begin_ + b.capacity;
    }
    ~CompactText() {
        Buffer& b = buffer();
        if (b.capacity > kMaxKeptScratch) b = Buffer{};
    }
    char* Room(std::size_t n) {
        if (static_cast<std::size_t>(end_ - p_) < n) Grow(n);
        return p_;
    }
    void Done(char* end) { p_ = end; }
    void Put(char c) { *Room(1) = c, ++p_; }
    void Quoted(std::string_view text) { p_ = JsonWriter::FormatQuoted(Room(2 * text.size() + 2), text); }
    std::string Take() const { return std::string(begin_, p_); }

  private:
    struct Buffer {
        std::unique_ptr<char[]> data;
        std::size_t capacity = 0;
    };
    static Buffer& buffer() {
        thread_local Buffer b;  // kept: the thread's writing buffer, emptied at each use
        return b;
    }
    static void Reserve(Buffer& b, std::size_t capacity) {
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        b.data = std::move(bigger);
        b.capacity = capacity;
    }
    [[gnu::noinline]] void Grow(std::size_t n) {
        Buffer& b = buffer();
        std::size_t used = static_cast<std::size_t>(p_ - begin_);
        std::size_t capacity = std::max(b.capacity * 2, used + n + 4096);
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(bigger.get(), begin_, used);
        b.data = std::move(bigger);
        b.capacity = capacity;
        begin_ = b.data.get();
        p_ = begin_ + used;
        end_ = begin_ + capacity;
    }

    char* begin_;
    char* p_;
    char* end_;
};

// The nodes of a container lie apart in memory: each is fetched this many entries before its
// turn, and a container's block half as many, once its node has come.
constexpr std::size_t kWritePrefetchAhead = 8;

// The walk of a tree behind both ToJson forms, without recursion. `emit` writes: Held(kind,
// payload) a value held in its handle, Scalar(node) one in a node (absent: null) and gives false
// for a container, which Open / Close then bracket; Name(key, notFirst) comes before each
// member, Element(notFirst) before each element.
template <class Emit>
void WalkTree(const JsonData& root, Emit& emit) {
    struct Frame {
        JsonNode* node;
        std::size_t next;
    };
    std::vector<Frame> stack;
    auto visit = [&](const JsonData& d) __attribute__((always_inline)) {
        if (JsonDataAccess::InHandle(d)) {
            if (JsonDataAccess::HeldType(d) == JsonType::Double) {
                emit.Double(JsonDataAccess::HeldDouble(d));
            } else if (JsonDataAccess::HeldType(d) == JsonType::Long) {
                emit.Long(JsonDataAccess::HeldLong(d));
            } else if (JsonDataAccess::HeldType(d) == JsonType::String) {
                emit.Text(JsonDataAccess::HeldText(d));
            } else {
                emit.Held(JsonDataAccess::HeldType(d), JsonDataAccess::HeldInt(d));
            }
            return;
        }
        JsonNode* n = JsonDataAccess::Raw(d);
        if (emit.Scalar(n)) return;
        if (stack.size() >= kMaxWriteDepth)
            throw JsonException("Max allowed object depth reached while trying to export from type JsonData");
        emit.Open(n->type == JsonType::Array);
        tez::core::internal::FetchBelow(n);
        stack.push_back(Frame{n, 0});
    };
    visit(root);
    while (!stack.empty()) {
        Frame& f = stack.back();
        const bool isArray = f.node->type == JsonType::Array;
        const std::size_t size = isArray ? f.node->inst_array->size : f.node->inst_object->size;
        if (f.next == size) {
            emit.Close(isArray);
            stack.pop_back();
            continue;
        }
        const bool notFirst = f.next > 0;
        // The nodes of a container lie apart in memory: each is fetched a few entries before its turn.
        const std::size_t ahead = f.next + kWritePrefetchAhead;
        const std::size_t nearer = f.next + kWritePrefetchAhead / 2;
        auto fetch = [](const JsonData& d) {
            if (JsonDataAccess::HoldsNode(d)) __builtin_prefetch(JsonDataAccess::Raw(d));
        };
        auto fetchBlock = [](const JsonData& d) {
            if (!JsonDataAccess::HoldsNode(d)) return;
            const JsonNode* n = JsonDataAccess::Raw(d);
            if (n->type == JsonType::Array) __builtin_prefetch(n->inst_array);
            if (n->type == JsonType::Object) __builtin_prefetch(n->inst_object);
        };
        const JsonData* child;
        if (isArray) {
            emit.Element(notFirst);
            const JsonData* elements = f.node->inst_array->Elements();
            if (ahead < size) fetch(elements[ahead]);
            if (nearer < size) fetchBlock(elements[nearer]);
            child = &elements[f.next++];
        } else {
            const JsonMember* members = f.node->inst_object->Members();
            if (ahead < size) fetch(members[ahead].value);
            if (nearer < size) fetchBlock(members[nearer].value);

            const JsonMember& m = members[f.next++];
            emit.Name(m.key.View(), notFirst);
            child = &m.value;
        }
        visit(*child);  // may grow the stack: `f` is not used after this
    }
}

// Through a JsonWriter (which places the separators itself). None writes null.
struct WriterEmit {
    JsonWriter& writer;
    void Held(JsonType type, int32_t v) {
        if (type == JsonType::Int) {
            writer.Write(v);
        } else if (type == JsonType::Boolean) {
            writer.Write(v != 0);
        } else {
            writer.Write(static_cast<const char*>(nullptr));
        }
    }
    bool Scalar(const JsonNode* n) {
        switch (n ? JsonType(n->type) : JsonType::None) {
            case JsonType::String:
                writer.Write(n->inst_string);
                break;
            case JsonType::Boolean:
                writer.Write(n->inst_boolean);
                break;
            case JsonType::Double:
                Double(n->inst_double);
                break;
            case JsonType::Int:
                writer.Write(n->inst_int);
                break;
            case JsonType::Long:
                Long(n->inst_long);
                break;
            case JsonType::None:
                writer.Write(static_cast<const char*>(nullptr));
                break;
            case JsonType::Object:
            case JsonType::Array:
                return false;
        }
        return true;
    }
    void Double(double v) { writer.Write(v); }
    void Long(int64_t v) { writer.Write(v); }
    void Text(const JsonString& s) { writer.Write(s); }
    void Open(bool isArray) { isArray ? writer.WriteArrayStart() : writer.WriteObjectStart(); }
    void Close(bool isArray) { isArray ? writer.WriteArrayEnd() : writer.WriteObjectEnd(); }
    void Element(bool) {}
    void Name(std::string_view key, bool) { writer.WritePropertyName(key); }
};

// Straight into the compact text, the same text the writer gives without validation or indentation.
struct CompactEmit {
    CompactText& text;
    void Held(JsonType type, int32_t v) {
        if (type == JsonType::Int) {
            Number(v);
        } else if (type == JsonType::Boolean) {
            v != 0 ? Put("true") : Put("false");
        } else {
            Put("null");
        }
    }
    bool Scalar(const JsonNode* n) {
        switch (n ? JsonType(n->type) : JsonType::None) {
            case JsonType::String:
                if (n->inst_string.IsNull()) return Put("null");
                Text(n->inst_string);
                return true;
            case JsonType::Boolean:
                return n->inst_boolean ? Put("true") : Put("false");
            case JsonType::Double:
                Double(n->inst_double);
                return true;
            case JsonType::Int:
                return Number(n->inst_int);
            case JsonType::Long:
                Long(n->inst_long);
                return true;
            case JsonType::None:
                return Put("null");
            case JsonType::Object:
            case JsonType::Array:
                return false;
        }
        return true;
    }
    void Double(double v) { text.Done(JsonWriter::FormatDouble(text.Room(JsonWriter::kMaxNumberText), v)); }
    void Long(int64_t v) { Number(v); }
    void Text(const JsonString& s) { text.Quoted(s.View()); }
    void Open(bool isArray) { text.Put(isArray ? '[' : '{'); }
    void Close(bool isArray) { text.Put(isArray ? ']' : '}'); }
    void Element(bool notFirst) {
        if (notFirst) text.Put(',');
    }
    void Name(std::string_view key, bool notFirst) {
        char* p = text.Room(2 * key.size() + 4);
        if (notFirst) *p++ = ',';
        p = JsonWriter::FormatQuoted(p, key);
        *p++ = ':';
        text.Done(p);
    }
    bool Put(std::string_view word) {
        text.Done(std::copy(word.begin(), word.end(), text.Room(word.size())));
        return true;
    }
    bool Number(int64_t v) {
        text.Done(JsonWriter::FormatInteger(text.Room(JsonWriter::kMaxNumberText), v));
        return true;
    }
};

}  // namespace

// ---- construction

JsonData::JsonData() : bits_(Held(JsonType::None, 0)) {}

JsonData::JsonData(JsonType type) : bits_(Held(JsonType::None, 0)) {
    SetJsonType(type);
}

JsonData::JsonData(double v) : JsonData(NewNode()) {
    Shared()->type = JsonType::Double;
    Shared()->inst_double = v;
}

JsonData::JsonData(const char* str) : JsonData(NewNode()) {
    PutString(Shared(), str ? JsonString(std::string_view(str)) : JsonString());
}

JsonData::JsonData(std::string_view str) : JsonData(NewNode()) {
    PutString(Shared(), JsonString(str));
}

JsonData::JsonData(JsonString str) : JsonData(NewNode()) {
    PutString(Shared(), std::move(str));
}

JsonNode* JsonData::MoveIntoNode() const {
    JsonNode* n = NewNode();
    if (HeldType() == JsonType::String) {
        PutString(n, HeldText());
        bits_ = reinterpret_cast<uintptr_t>(n);
        return n;
    }
    n->type = HeldType();
    if (n->type == JsonType::Boolean) {
        n->inst_boolean = HeldInt() != 0;
    } else if (n->type == JsonType::Double) {
        n->inst_double = HeldDouble();
    } else if (n->type == JsonType::Long) {
        n->inst_long = HeldLongValue();
    } else {
        n->inst_int = HeldInt();
    }
    bits_ = reinterpret_cast<uintptr_t>(n);
    return n;
}

JsonData JsonData::WrapText(std::string_view text) {
    // At most 10 UTF-16 units: 10 bytes always are, more than 40 never.
    bool shortText = text.size() <= 10 || (text.size() <= 40 && tez::Utf16::Length(text) <= 10);
    return JsonData(shortText ? JsonString::Intern(text) : JsonString(text));
}

void JsonData::ThrowUnwrappable() {
    throw ArgumentException("Unable to wrap the given object with JsonData");
}

void JsonData::ThrowAbsent() {
    throw InvalidOperationException("Object reference not set to an instance of an object.");
}

// ---- kind and shape

void JsonData::SetJsonType(JsonType type) {
    if (bits_ & kInHandle) {
        if (HeldType() == type) return;
        // Nothing else shares the value: it can stay in the handle.
        if (type == JsonType::None || type == JsonType::Int || type == JsonType::Boolean) {
            bits_ = Held(type, 0);
            return;
        }
    }
    JsonNode* n = Node();
    if (n->type == type) return;
    switch (type) {
        case JsonType::Object:
            MakeObject(n);
            break;
        case JsonType::Array:
            MakeArray(n);
            break;
        case JsonType::String:
            PutString(n, JsonString());
            break;
        case JsonType::Int:
            Vacate(n);
            n->inst_int = 0;
            break;
        case JsonType::Long:
            Vacate(n);
            n->inst_long = 0;
            break;
        case JsonType::Double:
            Vacate(n);
            n->inst_double = 0;
            break;
        case JsonType::Boolean:
            Vacate(n);
            n->inst_boolean = false;
            break;
        case JsonType::None:
            Vacate(n);
            break;
    }
    n->type = type;
}

int JsonData::Count() const {
    JsonNode* n = Node();
    EnsureCollection(n);
    return static_cast<int>(n->type == JsonType::Array ? n->inst_array->size : n->inst_object->size);
}

JsonKeyView JsonData::Keys() const {
    return JsonKeyView(*this, Members());
}

std::vector<JsonData> JsonData::Values() const {
    std::vector<JsonData> values;
    for (const JsonMember& m : Members()) values.push_back(m.value);
    return values;
}

std::span<const JsonMember> JsonData::Members() const {
    return EnsureDictionary(Node())->Span();
}

std::span<const JsonData> JsonData::Elements() const {
    return EnsureList(Node())->Span();
}

bool JsonData::ContainsKey(std::string_view key) const {
    return EnsureDictionary(Node())->Find(key) >= 0;
}

JsonData MemberOrNone(const JsonData& obj, std::string_view key) {
    ObjectStore* store = EnsureDictionary(JsonDataAccess::NodeOf(obj));
    const int pos = store->Find(key);
    return pos < 0 ? JsonData(nullptr) : store->Members()[pos].value;
}

// ---- keyed and positional access

JsonData JsonData::operator[](std::string_view prop_name) const {
    ObjectStore* store = EnsureDictionary(Node());
    const int pos = store->Find(prop_name);
    if (pos < 0)
        throw KeyNotFoundException("The given key '" + std::string(prop_name) +
                                   "' was not present in the dictionary.");
    return store->Members()[pos].value;
}

JsonData JsonData::operator[](int index) const {
    JsonNode* n = Node();
    EnsureCollection(n);
    if (n->type == JsonType::Array) {
        CheckIndex(index, n->inst_array->size);
        return n->inst_array->Elements()[index];
    }
    CheckIndex(index, n->inst_object->size);
    return n->inst_object->Members()[index].value;
}

void JsonData::SetJsonData(std::string_view key, JsonData value) {
    StoreMember(EnsureDictionary(Node()), key, std::move(value));
}

void JsonData::SetJsonData(int key, JsonData value) {
    JsonNode* n = Node();
    EnsureCollection(n);
    if (n->type == JsonType::Array) {
        CheckIndex(key, n->inst_array->size);
        n->inst_array->Elements()[key] = std::move(value);
        return;
    }
    CheckIndex(key, n->inst_object->size);
    n->inst_object->Members()[key].value = std::move(value);
}

// ---- array building and collection adapters

int JsonData::AddJsonData(JsonData value) {
    ArrayStore*& list = EnsureList(Node());
    ArrayStore::Append(list, std::move(value));
    return static_cast<int>(list->size) - 1;
}

int JsonData::IndexOf(const JsonData& value) const {
    const std::span<const JsonData> list = EnsureList(Node())->Span();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const JsonData& e = list[i];
        if (e.IsNull() ? value.IsNull() : e.Equals(value)) return static_cast<int>(i);
    }
    return -1;
}

bool JsonData::Contains(const JsonData& value) const {
    return IndexOf(value) >= 0;
}

void JsonData::Insert(int index, JsonData value) {
    ArrayStore*& list = EnsureList(Node());
    if (index < 0 || static_cast<std::size_t>(index) > list->size)
        throw ArgumentOutOfRangeException(kIndexRange);
    ArrayStore::Insert(list, static_cast<std::size_t>(index), std::move(value));
}

void JsonData::RemoveAt(int index) {
    JsonNode* n = Node();
    if (n->type == JsonType::Object) {
        CheckIndex(index, n->inst_object->size);
        n->inst_object->EraseAt(static_cast<std::size_t>(index));
        return;
    }
    ArrayStore* list = EnsureList(n);
    CheckIndex(index, list->size);
    list->EraseAt(static_cast<std::size_t>(index));
}

void JsonData::Insert(int idx, std::string_view key, JsonData value) {
    ObjectStore*& store = EnsureDictionary(Node());
    const int pos = store->Find(key);
    const std::size_t size = store->size - (pos >= 0 ? 1 : 0);
    if (idx < 0 || static_cast<std::size_t>(idx) > size) throw ArgumentOutOfRangeException(kIndexRange);
    JsonString keyText = pos >= 0 ? store->Members()[pos].key : KeyText(key);
    if (pos >= 0) store->EraseAt(static_cast<std::size_t>(pos));
    ObjectStore::Insert(store, static_cast<std::size_t>(idx), std::move(keyText), std::move(value));
}

void JsonData::Add(std::string_view key, JsonData value) {
    ObjectStore*& store = EnsureDictionary(Node());
    if (store->Find(key) >= 0)
        throw ArgumentException("An item with the same key has already been added. Key: " + std::string(key));
    ObjectStore::Append(store, KeyText(key), std::move(value));
}

// ---- conversions

namespace {

// The integer conversions: Int widened, Long cut to its low bits, Double truncated.
template <class T>
T ToWhole(const JsonNode* n, const char* message) {
    switch (n->type) {
        case JsonType::Int:
            return n->inst_int;
        case JsonType::Long:
            return static_cast<T>(static_cast<std::make_unsigned_t<T>>(n->inst_long));
        case JsonType::Double:
            if constexpr (sizeof(T) == 4) {
                return tez::NumberUtils::TruncToInt(n->inst_double);
            } else {
                return tez::NumberUtils::TruncToLong(n->inst_double);
            }
        default:
            throw InvalidCastException(message);
    }
}

}  // namespace

int32_t JsonData::ToInt() const {
    constexpr const char* message = "Instance of JsonData doesn't hold an int";
    if (HeldWhole()) {
        if (HeldType() != JsonType::Int) throw InvalidCastException(message);
        return HeldInt();
    }
    return ToWhole<int32_t>(Node(), message);
}

int64_t JsonData::ToLong() const {
    constexpr const char* message = "Instance of JsonData doesn't hold a long";
    if (HeldWhole()) {
        if (HeldType() != JsonType::Int) throw InvalidCastException(message);
        return HeldInt();
    }
    return ToWhole<int64_t>(Node(), message);
}

double JsonData::ToDouble() const {
    if ((bits_ & kInHandle) && HeldType() != JsonType::String) {
        if (HeldType() == JsonType::Double) return HeldDouble();
        if (HeldType() != JsonType::Int)
            throw InvalidCastException("Instance of JsonData doesn't hold a double");
        return HeldInt();
    }
    JsonNode* n = Node();
    switch (n->type) {
        case JsonType::Int:
            return n->inst_int;
        case JsonType::Double:
            return n->inst_double;
        case JsonType::String:
            return ParseDouble(n->inst_string.View());
        default:
            throw InvalidCastException("Instance of JsonData doesn't hold a double");
    }
}

float JsonData::ToFloat() const {
    return static_cast<float>(ToDouble());
}

bool JsonData::ToBool() const {
    if (GetJsonType() != JsonType::Boolean)
        throw InvalidCastException("Instance of JsonData doesn't hold a boolean");
    return (bits_ & kInHandle) ? HeldInt() != 0 : Shared()->inst_boolean;
}

std::string JsonData::ToText() const {
    if (bits_ == 0) return std::string();
    if (GetJsonType() != JsonType::String)
        throw InvalidCastException("Instance of JsonData doesn't hold a string:" + ToJson());
    return (bits_ & kInHandle) ? HeldText().str() : Shared()->inst_string.str();
}

int32_t JsonData::GetInt(int32_t _defVal) const {
    if (HeldWhole()) return HeldType() == JsonType::Int ? HeldInt() : _defVal;
    JsonNode* n = Node();
    switch (n->type) {
        case JsonType::Int:
        case JsonType::Long:
        case JsonType::Double:
            return ToInt();
        case JsonType::String: {
            int32_t v = 0;
            return ParseInt(n->inst_string.View(), v) ? v : 0;
        }
        default:
            return _defVal;
    }
}

// ---- strict getters and setters

namespace {

// For the strict getters: the value must be of exactly the kind.
void Holding(JsonType held, JsonType type, const char* message) {
    if (held != type) throw InvalidOperationException(message);
}

}  // namespace

bool JsonData::GetBoolean() const {
    Holding(GetJsonType(), JsonType::Boolean, "JsonData instance doesn't hold a boolean");
    return (bits_ & kInHandle) ? HeldInt() != 0 : Shared()->inst_boolean;
}

double JsonData::GetDouble() const {
    Holding(GetJsonType(), JsonType::Double, "JsonData instance doesn't hold a double");
    return (bits_ & kInHandle) ? HeldDouble() : Shared()->inst_double;
}

int32_t JsonData::GetInt() const {
    Holding(GetJsonType(), JsonType::Int, "JsonData instance doesn't hold an int");
    return (bits_ & kInHandle) ? HeldInt() : Shared()->inst_int;
}

int64_t JsonData::GetLong() const {
    Holding(GetJsonType(), JsonType::Long, "JsonData instance doesn't hold a long");
    return (bits_ & kInHandle) ? HeldLongValue() : Shared()->inst_long;
}

const JsonString& JsonData::GetString() const {
    Holding(GetJsonType(), JsonType::String, "JsonData instance doesn't hold a string");
    // The reference needs a JsonString to point at: the node's.
    return Node()->inst_string;
}

void JsonData::SetBoolean(bool val) {
    // Nothing else shares a value held in the handle: it stays there.
    if (bits_ & kInHandle) {
        bits_ = Held(JsonType::Boolean, val ? 1 : 0);
        return;
    }
    JsonNode* n = Node();
    Vacate(n);
    n->type = JsonType::Boolean;
    n->inst_boolean = val;
}

void JsonData::SetDouble(double val) {
    JsonNode* n = Node();
    Vacate(n);
    n->type = JsonType::Double;
    n->inst_double = val;
}

void JsonData::SetInt(int32_t val) {
    if (bits_ & kInHandle) {
        bits_ = Held(JsonType::Int, static_cast<uint32_t>(val));
        return;
    }
    JsonNode* n = Node();
    Vacate(n);
    n->type = JsonType::Int;
    n->inst_int = val;
}

void JsonData::SetLong(int64_t val) {
    JsonNode* n = Node();
    Vacate(n);
    n->type = JsonType::Long;
    n->inst_long = val;
}

void JsonData::SetString(std::string_view val) {
    SetString(JsonString(val));
}

void JsonData::SetString(const JsonString& val) {
    PutString(Node(), val);
}

// ---- texts

std::string JsonData::ToString() const {
    if ((bits_ & kInHandle) && HeldType() == JsonType::String) return HeldText().str();
    if (HeldWhole()) {
        switch (HeldType()) {
            case JsonType::Int:
                return std::to_string(HeldInt());
            case JsonType::Boolean:
                return HeldInt() != 0 ? "True" : "False";
            default:
                return "Uninitialized JsonData";
        }
    }
    JsonNode* n = Node();
    switch (n->type) {
        case JsonType::Object:
            return "JsonData object";
        case JsonType::Array:
            return "JsonData array";
        case JsonType::String:
            return n->inst_string.str();
        case JsonType::Int:
            return std::to_string(n->inst_int);
        case JsonType::Long:
            return std::to_string(n->inst_long);
        case JsonType::Double:
            return tez::TextFormat::DoubleToText(n->inst_double);
        case JsonType::Boolean:
            return n->inst_boolean ? "True" : "False";
        case JsonType::None:
            break;
    }
    return "Uninitialized JsonData";
}

std::string JsonData::ToJson() const {
    // None at the top writes nothing, so the text reads back as None.
    if (GetJsonType() == JsonType::None) return std::string();
    CompactText text;
    CompactEmit emit{text};
    WalkTree(*this, emit);
    return text.Take();
}

void JsonData::ToJson(JsonWriter& writer) const {
    if (bits_ == 0) ThrowAbsent();
    struct Restore {
        JsonWriter& w;
        bool was;
        ~Restore() { w.Validate(was); }
    } restore{writer, writer.Validate()};
    writer.Validate(false);
    WriterEmit emit{writer};
    WalkTree(*this, emit);
}

// ---- removal and clearing

bool JsonData::Remove(std::string_view key) {
    JsonNode* n = Node();
    if (n->type == JsonType::Object) {
        int pos = n->inst_object->Find(key);
        if (pos < 0) throw KeyNotFoundException("The specified key was not found in the JsonData object.");
        n->inst_object->EraseAt(static_cast<std::size_t>(pos));
        return true;
    }
    if (n->type == JsonType::Array) return Remove(JsonData(key));
    throw InvalidOperationException("Instance of JsonData is not an object or a list.");
}

bool JsonData::Remove(const JsonData& value) {
    JsonNode* n = Node();
    if (n->type == JsonType::Object)
        throw InvalidCastException("Unable to cast object of type 'JsonData' to type 'String'.");
    if (n->type != JsonType::Array)
        throw InvalidOperationException("Instance of JsonData is not an object or a list.");
    int pos = IndexOf(value);
    if (pos < 0) return false;
    n->inst_array->EraseAt(static_cast<std::size_t>(pos));
    return true;
}

void JsonData::Clear() {
    JsonNode* n = Node();
    if (n->noClear) {
        tez::Logger::Error("禁止释放标记！！！！");
        return;
    }
    if (n->type == JsonType::Object) {
        n->inst_object->Clear();
    } else if (n->type == JsonType::Array) {
        n->inst_array->Clear();
    }
}

void JsonData::ClearForceNoClear() {
    JsonNode* n = Node();
    if (n->noClear) {
        n->noClear = false;
    } else {
        tez::Logger::Error("没有noClear标记，使用Clear方法释放！！！！");
    }
    Clear();
}

void JsonData::SetNoClear(bool noClearBol, int level) {
    JsonNode* n = Node();
    if (level >= 1) n->noClear = noClearBol;
}

// ---- equality

bool JsonData::Equals(const JsonData& x) const {
    // A held Double or Long compares as one in a node.
    if ((bits_ & kInHandle) && !HeldWhole()) Node();
    if ((x.bits_ & kInHandle) && !x.HeldWhole()) x.Node();
    if (((bits_ | x.bits_) & kInHandle) != 0) {
        const JsonType ta = GetJsonType();
        if (x.bits_ == 0) return false;
        const JsonType tb = x.GetJsonType();
        // The kinds held in a handle have no content but their number.
        auto number = [](const JsonData& d) -> int64_t {
            if (d.bits_ & kInHandle) return d.HeldInt();
            return d.Shared()->type == JsonType::Long ? d.Shared()->inst_long : d.Shared()->inst_int;
        };
        auto whole = [](JsonType t) { return t == JsonType::Int || t == JsonType::Long; };
        if (whole(ta) && whole(tb)) return number(*this) == number(x);
        if (ta != tb) return false;
        if (ta == JsonType::None) return true;
        if (ta == JsonType::Boolean) {
            auto truth = [](const JsonData& d) {
                return (d.bits_ & kInHandle) ? d.HeldInt() != 0 : d.Shared()->inst_boolean;
            };
            return truth(*this) == truth(x);
        }
        return false;  // a held value is None, Boolean or Int
    }
    JsonNode* a = Node();
    JsonNode* b = x.Shared();
    if (!b) return false;
    if (a->type != b->type) {
        if (a->type == JsonType::Int && b->type == JsonType::Long) return b->inst_long == a->inst_int;
        if (a->type == JsonType::Long && b->type == JsonType::Int) return a->inst_long == b->inst_int;
        return false;
    }
    switch (a->type) {
        case JsonType::None:
            return true;
        case JsonType::Object:
        case JsonType::Array:
            return a == b;
        case JsonType::String:
            return a->inst_string == b->inst_string;
        case JsonType::Int:
            return a->inst_int == b->inst_int;
        case JsonType::Long:
            return a->inst_long == b->inst_long;
        // As the original's double equality: NaN equals NaN.
        case JsonType::Double:
            return a->inst_double == b->inst_double ||
                   (std::isnan(a->inst_double) && std::isnan(b->inst_double));
        case JsonType::Boolean:
            return a->inst_boolean == b->inst_boolean;
    }
    return false;
}

// ---- builder API

JsonData JsonData::NewObject() {
    JsonData d(NewNode());
    d.Shared()->inst_object = ObjectStore::New(0, false);
    d.Shared()->type = JsonType::Object;
    return d;
}

JsonData JsonData::NewArray() {
    JsonData d(NewNode());
    d.Shared()->inst_array = ArrayStore::New(0);
    d.Shared()->type = JsonType::Array;
    return d;
}

void JsonData::BuildMember(JsonString key, JsonData value) {
    StoreMember(Shared()->inst_object, key, std::move(value));
}

void JsonData::BuildElement(JsonData value) {
    ArrayStore::Append(Shared()->inst_array, std::move(value));
}

}  // namespace TezJson
