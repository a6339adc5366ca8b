/*
 * Turns a marked-up text into an ordered list of text, picture and reward blocks. Parse cuts the
 * text at newlines and feeds each line to a Parser, which either collects it as text, changes the
 * caller's settings, or closes the collected text and appends a block. Finish must come last,
 * since it closes the text still being collected. Names and attributes are views into the input
 * while parsing; the blocks receive their own copies.
 */
#include "ui/controls/InfoScrollViewMarkup.h"

#include <charconv>
#include <optional>
#include <utility>

#include "core/Logger.h"

namespace tez {

namespace {

using Attrs = std::vector<std::pair<std::string_view, std::string_view>>;

// Returns the first match. A key with an empty value, as in "w=", gives an empty view, which
// differs from nullopt for a missing key.
std::optional<std::string_view> Attr(const Attrs& attrs, std::string_view key) {
    for (const auto& [k, v] : attrs) {
        if (k == key) return v;
    }
    return std::nullopt;
}

// Invariant number text; 0 when it does not parse.
template <class T>
T Number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "5.5" read as int stops at the dot and gives 0, read as
    // float it gives 5.5. A value out of range gives 0 too.
    return ec == std::errc() && end == text.data() + text.size() ? value : T{};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Parser {
  public:
    explicit Parser(InfoMarkupSettings& settings) : settings_(settings) {}

    void Line(std::string_view line) {
        // A tag line: longer than 3 characters, "<" first, its first ">" at 2 or later.
        const size_t gt = line.find('>');
        // The length test comes first, so an empty line never reaches line[0]; it is kept as an
        // empty text line.
        if (line.size() <= 3 || line[0] != '<' || gt == std::string_view::npos || gt < 2) {
            Text(line);
            return;
        }
        size_t nameEnd = gt;
        const size_t eq = line.find('=');
        // The name ends at the first of '>', '=' and blank. In "<img url=a.png>" the blank at 4
        // beats the '=' at 8, giving "img"; in "<rwd>a=b" the '=' lies behind the '>' and does not
        // count.
        if (eq != std::string_view::npos && eq >= 2 && eq < nameEnd) nameEnd = eq;
        const size_t blank = line.find(' ');
        if (blank != std::string_view::npos && blank >= 2 && blank < nameEnd) nameEnd = blank;
        const std::string_view name = line.substr(1, nameEnd - 1);
        // The tag's name is part of the cut text, so "<bgcolor=#102030>" yields the attribute
        // "bgcolor" itself, while the bare "img" of a picture tag has no '=' and is dropped.
        const Attrs attrs = Attributes(line.substr(1, gt - 1));
        const std::string_view rest = line.substr(gt + 1);
        if (name == "bgcolor") {
            Color(attrs, "bgcolor", settings_.bgColor, "背景颜色：");
        } else if (name == "txcolor") {
            Color(attrs, "txcolor", settings_.defTxtColor, "文本颜色：");
        } else if (name == "txtsize") {
            if (const auto v = Attr(attrs, "txtsize")) {
                settings_.defTxtSize = Number<float>(*v);
                Logger::Warning("文本大小：" + std::string(*v));
            }
        } else if (name == "img") {
            const auto url = Attr(attrs, "url");
            if (!url) {
                // The rest of the line goes with the broken tag.
                Logger::Error("img标签没有找到url字段");
                return;
            }
            // The text so far must become a block before the picture is appended, or the order of
            // the blocks would change.
            EndText();
            InfoBlock block;
            block.kind = InfoBlock::Kind::Image;
            block.url = *url;
            if (const auto w = Attr(attrs, "w")) block.w = Number<int>(*w);
            if (const auto link = Attr(attrs, "OpenUrl")) block.openUrl = *link;
            blocks_.push_back(std::move(block));
        } else if (name == "rwd") {
            EndText();
            InfoBlock block;
            block.kind = InfoBlock::Kind::Rwd;
            // An id wins: base64 is read only when there is no id.
            if (const auto id = Attr(attrs, "id")) {
                block.rwdId = *id;
            } else if (const auto b64 = Attr(attrs, "base64")) {
                block.base64 = *b64;
            }
            if (const auto w = Attr(attrs, "w")) block.w = Number<int>(*w);
            if (const auto k = Attr(attrs, "k")) block.k = Number<float>(*k);
            blocks_.push_back(std::move(block));
        } else {
            // The whole line becomes text, so a known tag further along in it is not acted on.
            Text(line);
            return;
        }
        // Several tags may share a line; an empty rest adds no line.
        if (!rest.empty()) Line(rest);
    }

    std::vector<InfoBlock> Finish() {
        EndText();
        return std::move(blocks_);
    }

  private:
    static Attrs Attributes(std::string_view inner) {
        Attrs attrs;
        size_t start = 0;
        // At the last item end equals the size, and start moves one past it, which ends the loop.
        // A trailing blank gives one more, empty item, which is dropped.
        while (start <= inner.size()) {
            size_t end = inner.find(' ', start);
            if (end == std::string_view::npos) end = inner.size();
            const std::string_view item = inner.substr(start, end - start);
            const size_t eq = item.find('=');
            // Only the first '=' splits an item, so a link keeps its later ones. A repeated key is
            // ignored.
            if (eq != std::string_view::npos && eq >= 1 && !Attr(attrs, item.substr(0, eq))) {
                attrs.emplace_back(item.substr(0, eq), item.substr(eq + 1));
            }
            start = end + 1;
        }
        return attrs;
    }

    void Color(const Attrs& attrs, std::string_view key, platform::Color& color, const char* warning) {
        const auto v = Attr(attrs, key);
        if (v && InfoScrollViewMarkup::ReadColor(*v, color)) Logger::Warning(warning + std::string(*v));
    }

    void Text(std::string_view line) {
        text_.append(line);
        text_.push_back('\n');
    }

    // Setting tags do not end a text, so a block has one colour and size: with a txcolor line
    // between "a" and "b", both lines take the new colour.
    void EndText() {
        if (text_.empty()) return;
        InfoBlock block;
        block.text = std::move(text_);
        block.txtColor = settings_.defTxtColor;
        block.txtSize = settings_.defTxtSize;
        blocks_.push_back(std::move(block));
        // A moved-from string has no promised content; clearing it makes the empty test above
        // reliable for the next text.
        text_.clear();
    }

    InfoMarkupSettings& settings_;
    std::string text_;
    std::vector<InfoBlock> blocks_;
};

}  // namespace

std::string InfoScrollViewMarkup::FoldEmptyLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        // Skips the second newline of a pair, so three in a row become two and four also become
        // two.
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

bool InfoScrollViewMarkup::ReadColor(std::string_view value, platform::Color& color) {
    if (value.size() < 7) return false;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(value[1 + 2 * i]);
        const int lo = HexDigit(value[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        rgb[i] = hi * 16 + lo;
    }
    // Written only after all six digits were read, so a bad last digit cannot leave a half-changed
    // colour. "#ff8000" gives 255, 128 and 0, each divided by 255.
    color.r = static_cast<float>(rgb[0]) / 255.0f;
    color.g = static_cast<float>(rgb[1]) / 255.0f;
    color.b = static_cast<float>(rgb[2]) / 255.0f;
    return true;
}

std::vector<InfoBlock> InfoScrollViewMarkup::Parse(std::string_view text, InfoMarkupSettings& settings) {
    Parser parser(settings);
    size_t start = 0;
    // The piece behind the last newline is a line too, even when empty: "a\n" gives the text
    // "a\n\n", and an empty input gives one block holding "\n".
    while (true) {
        const size_t end = text.find('\n', start);
        parser.Line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parser.Finish();
}

}  // namespace tez
