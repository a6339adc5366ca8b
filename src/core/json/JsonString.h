// An immutable UTF-8 text shared by handle, for JSON keys and string values: copying a
// JsonString never copies the text, and two handles to one instance compare equal by
// SameInstance (the reader's interning hands out such instances). A default JsonString is
// the null text. Counted instances may be shared across threads; immortal ones (the interning
// tables, Intern) are never freed and cost no counting.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace TezJson {

class JsonString {
  public:
    JsonString() noexcept = default;
    // A new counted instance holding a copy of the text.
    explicit JsonString(std::string_view text);

    // A new instance that is never freed (for process-wide tables: no counting on copies).
    static JsonString Immortal(std::string_view text);
    // An immortal instance made in `memory` (16-aligned, ImmortalBytes(text.size()) long), for a
    // table that keeps its instances in memory of its own; memory of zeros reads as the empty text.
    static JsonString ImmortalAt(void* memory, std::string_view text) noexcept;
    static std::size_t ImmortalBytes(std::size_t size) noexcept {
        return (RepBytes(size) + 15) & ~std::size_t{15};
    }
    // The one process-wide instance of the text (created immortal on first use); safe from any thread.
    static JsonString Intern(std::string_view text);

    JsonString(const JsonString& other) noexcept : rep_(other.rep_) { Retain(rep_); }
    JsonString(JsonString&& other) noexcept : rep_(other.rep_) { other.rep_ = 0; }
    JsonString& operator=(const JsonString& other) noexcept {
        Retain(other.rep_);
        Release(rep_);
        rep_ = other.rep_;
        return *this;
    }
    JsonString& operator=(JsonString&& other) noexcept {
        if (this != &other) {
            Release(rep_);
            rep_ = other.rep_;
            other.rep_ = 0;
        }
        return *this;
    }
    ~JsonString() { Release(rep_); }

    bool IsNull() const noexcept { return rep_ == 0; }
    // The text; empty for the null text.
    std::string_view View() const noexcept {
        const Rep* r = RepOf(rep_);
        return r ? std::string_view(r->data, r->size) : std::string_view();
    }
    operator std::string_view() const noexcept { return View(); }
    std::string str() const { return std::string(View()); }
    const char* data() const noexcept { return rep_ ? RepOf(rep_)->data : ""; }
    std::size_t size() const noexcept { return rep_ ? RepOf(rep_)->size : 0; }
    bool empty() const noexcept { return size() == 0; }

    // True when both handles hold the very same instance (or both are null).
    bool SameInstance(const JsonString& other) const noexcept { return rep_ == other.rep_; }
    // True for an instance that is never freed (Immortal, Intern, the reader's interning).
    bool IsImmortal() const noexcept { return (rep_ & kImmortalTag) != 0; }
    const void* Identity() const noexcept { return RepOf(rep_); }
    // The handle of the immortal instance whose Identity() this is (instances are 16-aligned, so
    // a table may keep other bits beside the address).
    static JsonString OfImmortal(const void* identity) noexcept {
        JsonString s;
        s.rep_ = reinterpret_cast<uintptr_t>(identity) | kImmortalTag;
        return s;
    }

    // For an immortal instance only: marks it with `mark` (not 0) and tells whether it bore that
    // mark already. An immortal instance counts nothing, so its count's room holds the mark; the
    // reader uses it, under its lock, to find a repeated key without an index.
    bool Remark(uint32_t mark) const noexcept {
        std::atomic<uint32_t>& room = RepOf(rep_)->refs;
        // A load and a store: an exchange would be a locked instruction, which stops the next
        // instances' lines from being fetched meanwhile.
        if (room.load(std::memory_order_relaxed) == mark) return true;
        room.store(mark, std::memory_order_relaxed);
        return false;
    }

    // Text equality (ordinal); the null text equals only the null text.
    friend bool operator==(const JsonString& a, const JsonString& b) noexcept {
        if (a.rep_ == b.rep_) return true;
        if (!a.rep_ || !b.rep_) return false;
        return a.View() == b.View();
    }
    friend bool operator==(const JsonString& a, std::string_view b) noexcept {
        return a.rep_ && a.View() == b;
    }

  private:
    struct Rep {
        std::atomic<uint32_t> refs;
        uint32_t size;
        char data[1];  // size bytes and a terminating zero
    };
    // The handle: the instance's address, its low bit set for an immortal one, so that copies
    // and releases of shared texts never touch the text's memory.
    static constexpr uintptr_t kImmortalTag = 1;
    static Rep* RepOf(uintptr_t handle) noexcept { return reinterpret_cast<Rep*>(handle & ~kImmortalTag); }

    static std::size_t RepBytes(std::size_t size) noexcept { return offsetof(Rep, data) + size + 1; }
    static Rep* Allocate(std::string_view text, uint32_t refs);
    static Rep* Fill(void* mem, std::string_view text, uint32_t refs) noexcept;
    static void Free(Rep* rep) noexcept;
    static void Retain(uintptr_t handle) noexcept {
        if (handle != 0 && (handle & kImmortalTag) == 0)
            RepOf(handle)->refs.fetch_add(1, std::memory_order_relaxed);
    }
    static void Release(uintptr_t handle) noexcept {
        if (handle != 0 && (handle & kImmortalTag) == 0 &&
            RepOf(handle)->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Free(RepOf(handle));
    }

    uintptr_t rep_ = 0;
};

}  // namespace TezJson
