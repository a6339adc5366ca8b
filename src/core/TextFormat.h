// Composite formatting in the style the log calls use: "{0}", "{1,8}", "{0:F2}", "{{" and "}}".
// Arguments are taken as values (numbers, texts, bools, or anything with a ToString()).
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tez {

class FormatArg {
  public:
    FormatArg(bool v) : value_(v) {}
    FormatArg(char v) : value_(std::string(1, v)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    template <std::signed_integral T>
    FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T v) : value_(static_cast<uint64_t>(v)) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const std::string& v) : value_(v) {}
    template <typename T>
    requires requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    }
    FormatArg(const T& v) : value_(std::string(v.ToString())) {}

    // Text of the value under a format string such as "F2", "N0", "D3", "X" or "P1"; an empty
    // or unknown format gives the default text (shortest round-trip form for floating point).
    std::string ToText(std::string_view format = {}) const;

  private:
    std::variant<std::string, int64_t, uint64_t, double, float, bool> value_;
};

class TextFormat {
  public:
    // Throws FormatException("Input string was not in a correct format.") on a malformed
    // format or an index past the arguments.
    static std::string Format(std::string_view format, std::span<const FormatArg> args);

    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg(false)};
        return Format(format, std::span<const FormatArg>(list, sizeof...(Args)));
    }

    // Default texts, as the logs and texts of the game show numbers.
    static std::string DoubleToText(double v);
    static std::string FloatToText(float v);
};

}  // namespace tez
