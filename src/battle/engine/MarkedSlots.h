// A general's fixed row of slots (skill, buff, immunity and enchantment ids, equipment). Reads
// through a const row are plain array reads; any access through a non-const row marks it as
// possibly written, so that a tried copy of a general puts back only the rows a try may have
// changed (GenData::TakeBackFrom). Read through a const reference where nothing is written.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

namespace tez {

template <class Text, std::size_t N>
class MarkedSlots {
  public:
    using Array = std::array<Text, N>;
    using value_type = Text;

    MarkedSlots() = default;
    MarkedSlots(const Array& slots) : slots_(slots) {}
    MarkedSlots(const MarkedSlots& other) : slots_(other.slots_) {}
    MarkedSlots& operator=(const MarkedSlots& other) {
        slots_ = other.slots_;
        written_ = true;
        return *this;
    }

    // As an array's aggregate assignment: the slots not given are empty.
    MarkedSlots& operator=(std::initializer_list<Text> texts) {
        slots_ = Array{};
        std::copy_n(texts.begin(), std::min(texts.size(), N), slots_.begin());
        written_ = true;
        return *this;
    }

    const Text& operator[](std::size_t i) const { return slots_[i]; }
    Text& operator[](std::size_t i) {
        written_ = true;
        return slots_[i];
    }
    static constexpr std::size_t size() { return N; }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }
    auto begin() {
        written_ = true;
        return slots_.begin();
    }
    auto end() {
        written_ = true;
        return slots_.end();
    }
    void fill(const Text& text) {
        written_ = true;
        slots_.fill(text);
    }
    const Array& Get() const { return slots_; }
    operator const Array&() const { return slots_; }
    Array& Edit() {
        written_ = true;
        return slots_;
    }
    bool operator==(const MarkedSlots& other) const { return slots_ == other.slots_; }
    bool operator==(const Array& other) const { return slots_ == other; }

    // Whether the row may differ from what it was at the last ClearWritten.
    bool Written() const { return written_; }
    // The row is known equal to the copy it is compared with (a fresh copy, a put-back).
    void ClearWritten() { written_ = false; }

  private:
    Array slots_{};
    // A new row may hold anything: it counts as written.
    bool written_ = true;
};

}  // namespace tez
