// Decimal integer text as the original's integer parsing reads it: white space around the
// number and one leading sign allowed, nothing else.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace TezJson {

// std::errc() when the whole text is one integer that fits T; invalid_argument when it is not
// an integer; result_out_of_range when it does not fit.
template <class T>
std::errc ParseIntegerText(std::string_view text, T& out) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    if (text.empty()) return std::errc::invalid_argument;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc() && end != text.data() + text.size()) return std::errc::invalid_argument;
    return ec;
}

}  // namespace TezJson
