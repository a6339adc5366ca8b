// Program state that lists itself: a static value that keeps its default and registers by name
// when it is made, so that one call (ProgramStateBase::ResetAllForTests) puts every piece of
// static state of the process back, the last made first. A static that is not one of these is
// not reset, and the statics check refuses it (scripts/check-statics.sh). Main thread only.
//
//     class CityItemUIControl {
//         static inline ProgramState<int> serviceUsers{"CityItemUIControl.serviceUsers", 0};
//     };
//     ++CityItemUIControl::serviceUsers;                       // reads and writes as an int
//     static inline ProgramState<std::vector<Item>> items{"Bag.items"};
//     items.push_back(item);                                   // a class value is its own type
//     static inline StateReset pool{"Pool.free", [] { Pool::Clear(); }};  // state with its own reset
//
// Declare them as static inline members or namespace-scope variables named by a text literal
// ("Class.member"): the name must be unique in the process, a second one throws.
// A class value (not final) derives from its type, so its members are called as they are; any
// other value converts to a reference of its type and takes the assignment operators.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tez {

class ProgramStateBase {
  public:
    ProgramStateBase(const ProgramStateBase&) = delete;
    ProgramStateBase& operator=(const ProgramStateBase&) = delete;

    std::string_view Name() const { return name_; }
    // Back to the default.
    virtual void ResetForTests() = 0;

    // Every registered state of the process, in the order they were made.
    static const std::vector<ProgramStateBase*>& All();
    // The state of that name, or null.
    static ProgramStateBase* Find(std::string_view name);
    // Every registered state back to its default, the last made first; a state made while the
    // resets run (a reset that makes a function-local one) is reset too.
    static void ResetAllForTests();

  protected:
    // Throws std::logic_error when a state of the same name exists.
    explicit ProgramStateBase(std::string_view name);
    virtual ~ProgramStateBase();

  private:
    std::string_view name_;
};

// State whose reset is a function: a pool that must give its items back, a registry cleared in
// order. The function runs at each reset and nowhere else.
class StateReset final : public ProgramStateBase {
  public:
    StateReset(std::string_view name, std::function<void()> reset)
        : ProgramStateBase(name), reset_(std::move(reset)) {}

    void ResetForTests() override {
        if (reset_) reset_();
    }

  private:
    std::function<void()> reset_;
};

// The name a state is made with: a literal, or a text that lives as long as the program. A type of
// its own, made from neither a number nor a braced list, so that a braced list assigned to a state
// (`cells = {{0, 1}}`) never reads as the name of a new state to copy from.
class ProgramStateName {
  public:
    template <std::size_t N>
    constexpr ProgramStateName(const char (&text)[N]) : text_(text, N - 1) {}
    constexpr ProgramStateName(std::string_view text) : text_(text) {}
    constexpr std::string_view Text() const { return text_; }

  private:
    std::string_view text_;
};

namespace state_detail {

template <class T>
concept Derivable = std::is_class_v<T> && !std::is_final_v<T>;

}  // namespace state_detail

template <class T>
class ProgramState;

// A class value: derives from its type.
template <state_detail::Derivable T>
class ProgramState<T> final : public T, private ProgramStateBase {
  public:
    // The default is a new value (a type that cannot be copied takes this one), or a copy of the
    // first.
    explicit ProgramState(ProgramStateName name) : ProgramStateBase(name.Text()), make_([] { return T(); }) {}
    ProgramState(ProgramStateName name, T initial)
        : T(initial), ProgramStateBase(name.Text()), make_([first = std::move(initial)] { return first; }) {}

    // Not the type's own operators by a using-declaration: where those are ref-qualified (JSON
    // values), they would not be hidden by these, and clang finds the two ambiguous.
    ProgramState& operator=(const T& value) {
        Get() = value;
        return *this;
    }
    // Braced lists too, for types that move only.
    ProgramState& operator=(T&& value) {
        Get() = std::move(value);
        return *this;
    }
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, ProgramState> &&
             std::is_assignable_v<T&, U&&>) ProgramState&
    operator=(U&& value) {
        Get() = std::forward<U>(value);
        return *this;
    }

    T& Get() { return *this; }
    const T& Get() const { return *this; }

    void ResetForTests() override { Get() = make_(); }

  private:
    std::function<T()> make_;
};

// Any other value: converts to a reference of its type.
template <class T>
requires(!state_detail::Derivable<T>) class ProgramState<T> final : public ProgramStateBase {
  public:
    explicit ProgramState(ProgramStateName name) : ProgramStateBase(name.Text()), value_(), default_() {}
    ProgramState(ProgramStateName name, T initial)
        : ProgramStateBase(name.Text()), value_(initial), default_(initial) {}

    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& Get() { return value_; }
    const T& Get() const { return value_; }

    ProgramState& operator=(const T& value) {
        value_ = value;
        return *this;
    }
    template <class U>
    requires std::assignable_from<T&, U&&> ProgramState& operator=(U&& value) {
        value_ = std::forward<U>(value);
        return *this;
    }

    // Built-in assignments take no conversion of their left side, so they are spelled out.
    // clang-format off
    template <class U> ProgramState& operator+=(const U& v) requires requires(T a) { a += v; } { value_ += v; return *this; }
    template <class U> ProgramState& operator-=(const U& v) requires requires(T a) { a -= v; } { value_ -= v; return *this; }
    template <class U> ProgramState& operator*=(const U& v) requires requires(T a) { a *= v; } { value_ *= v; return *this; }
    template <class U> ProgramState& operator/=(const U& v) requires requires(T a) { a /= v; } { value_ /= v; return *this; }
    template <class U> ProgramState& operator%=(const U& v) requires requires(T a) { a %= v; } { value_ %= v; return *this; }
    template <class U> ProgramState& operator|=(const U& v) requires requires(T a) { a |= v; } { value_ |= v; return *this; }
    template <class U> ProgramState& operator&=(const U& v) requires requires(T a) { a &= v; } { value_ &= v; return *this; }
    template <class U> ProgramState& operator^=(const U& v) requires requires(T a) { a ^= v; } { value_ ^= v; return *this; }
    // clang-format on
    ProgramState& operator++() requires requires(T a) { ++a; }
    {
        ++value_;
        return *this;
    }
    T operator++(int) requires requires(T a) { a++; }
    { return value_++; }
    ProgramState& operator--() requires requires(T a) { --a; }
    {
        --value_;
        return *this;
    }
    T operator--(int) requires requires(T a) { a--; }
    { return value_--; }

    // A pointer's members.
    T operator->() const requires std::is_pointer_v<T> { return value_; }

    void ResetForTests() override { value_ = default_; }

  private:
    T value_;
    T default_;
};

}  // namespace tez
