/*
 * Expands composite format strings. Format walks the text once, copies literal characters, undoes
 * doubled braces, and for each placeholder splits off index, width and format; ToText of the
 * chosen argument then produces the text, which is padded to the width. ToText picks its path by
 * the type held in the variant and the format letter, and falls back to the default number text
 * when the two do not fit. Malformed placeholders throw, whereas an unknown number format does
 * not.
 */
#include "core/TextFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/CoreExceptions.h"
#include "core/json/JsonWriter.h"

namespace tez {

namespace {
const char* const kBadFormat = "Input string was not in a correct format.";

// A comma goes in wherever the number of integer digits still to come is a multiple of three. For
// "1234567" six remain after the 1 and three after the 4, which gives "1,234,567".
std::string GroupThousands(const std::string& digits) {
    // digits may start with '-' and may hold a '.' fraction.
    std::size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    std::size_t dot = digits.find('.');
    std::size_t intEnd = dot == std::string::npos ? digits.size() : dot;
    std::string out = digits.substr(0, start);
    for (std::size_t i = start; i < intEnd; ++i) {
        out.push_back(digits[i]);
        std::size_t left = intEnd - i - 1;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    out += digits.substr(intEnd);
    return out;
}

std::string Fixed(double v, int decimals) {
    // Large enough for the longest result: a sign, 309 integer digits, the point and 99 decimals
    // make 410 characters. ToText keeps the precision below 100 for this.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // A negative value that rounds to zero loses its sign: -0.001 with two decimals prints as
    // "-0.00" and becomes "0.00".
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}
}  // namespace

std::string TextFormat::DoubleToText(double v) {
    return TezJson::JsonWriter::DefaultText(v);
}
// The value stays a float, because the shortest text of 0.1f widened to double would be
// 0.10000000149011612.
std::string TextFormat::FloatToText(float v) {
    return TezJson::JsonWriter::DefaultText(v);
}

// Texts and bools ignore the format entirely.
std::string FormatArg::ToText(std::string_view format) const {
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? "True" : "False";
    // Clearing bit 0x20 maps lowercase ASCII letters to uppercase, so "f2" and "F2" act alike. A
    // kind of '\0' selects the default text.
    char kind = format.empty() ? '\0' : static_cast<char>(format[0] & ~0x20);
    int precision = -1;
    if (format.size() > 1) {
        int p = 0;
        auto r = std::from_chars(format.data() + 1, format.data() + format.size(), p);
        // The whole rest of the format must be a number from 0 to 99. With "F2x" the kind is
        // reset, and the value prints in its default form.
        if (r.ec == std::errc() && r.ptr == format.data() + format.size() && p >= 0 && p < 100)
            precision = p;
        else
            kind = '\0';
    }
    // Used by F, N and P. D and X return to the stored integer, since a double holds every integer
    // exactly only up to 2^53.
    double asDouble = 0;
    bool integral = true;
    if (const auto* i = std::get_if<int64_t>(&value_))
        asDouble = static_cast<double>(*i);
    else if (const auto* u = std::get_if<uint64_t>(&value_))
        asDouble = static_cast<double>(*u);
    else {
        integral = false;
        asDouble =
            std::holds_alternative<double>(value_) ? std::get<double>(value_) : std::get<float>(value_);
    }
    switch (kind) {
        case 'F':
            return Fixed(asDouble, precision < 0 ? 2 : precision);
        case 'N':
            return GroupThousands(Fixed(asDouble, precision < 0 ? 2 : precision));
        case 'P':
            return Fixed(asDouble * 100.0, precision < 0 ? 2 : precision) + " %";
        case 'D':
        case 'X':
            // A floating-point value under D or X leaves the switch and gets its default text.
            if (integral) {
                bool neg = false;
                uint64_t mag;
                if (const auto* i = std::get_if<int64_t>(&value_)) {
                    neg = *i < 0 && kind == 'D';
                    // Subtracting in unsigned arithmetic gives the right magnitude even for the
                    // smallest int64_t, whose negation would overflow as a signed value.
                    mag = kind == 'D' ? (neg ? 0 - static_cast<uint64_t>(*i) : static_cast<uint64_t>(*i))
                                      : static_cast<uint64_t>(*i);
                } else {
                    mag = std::get<uint64_t>(value_);
                }
                char buf[32];
                auto r = std::to_chars(buf, buf + sizeof buf, mag, kind == 'D' ? 10 : 16);
                std::string digits(buf, r.ptr);
                // kind has already been folded to uppercase, so the original letter decides the
                // case of the hex digits.
                if (kind == 'X' && (format[0] == 'X'))
                    for (auto& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                // Zeros are added to the digits before the sign goes on, so -7 under D3 gives
                // "-007".
                if (precision > 0 && static_cast<int>(digits.size()) < precision)
                    digits.insert(0, precision - digits.size(), '0');
                return neg ? "-" + digits : digits;
            }
            break;
        default:
            break;
    }
    if (const auto* i = std::get_if<int64_t>(&value_)) return std::to_string(*i);
    if (const auto* u = std::get_if<uint64_t>(&value_)) return std::to_string(*u);
    if (const auto* d = std::get_if<double>(&value_)) return TextFormat::DoubleToText(*d);
    return TextFormat::FloatToText(std::get<float>(value_));
}

std::string TextFormat::Format(std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            throw FormatException(kBadFormat);
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        // Tested before a placeholder is parsed. In "{{{0}}}" the first two braces give "{", then
        // "{0}" is filled, and the last two give "}".
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        std::size_t close = f.find('}', i);
        if (close == std::string_view::npos) throw FormatException(kBadFormat);
        std::string_view item = f.substr(i + 1, close - i - 1);
        std::string_view fmt;
        // The format is cut off before the comma is looked for, so a comma inside the format is
        // not taken for a width.
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            fmt = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            std::string_view w = item.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            // from_chars does not skip blanks, hence the trimming above, and the text must be used
            // up completely. A minus sign is accepted and means left alignment.
            auto r = std::from_chars(w.data(), w.data() + w.size(), width);
            if (r.ec != std::errc() || r.ptr != w.data() + w.size()) throw FormatException(kBadFormat);
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        std::size_t index = 0;
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        // The index is unsigned, so "{-1}" fails to parse. The range check stands last and guards
        // the access to args below.
        if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size() || index >= args.size())
            throw FormatException(kBadFormat);
        std::string text = args[index].ToText(fmt);
        int pad = std::abs(width) - static_cast<int>(text.size());
        if (pad > 0 && width > 0) out.append(pad, ' ');
        out += text;
        if (pad > 0 && width < 0) out.append(pad, ' ');
        i = close + 1;
    }
    return out;
}

}  // namespace tez
