#include "platform/render/BoardPainter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "core/Utf16.h"
#include "platform/render/internal/CairoPicture.h"

namespace tez::platform::render {

namespace {

struct Rgb {
    double r, g, b;
};

constexpr Rgb kBackground{0.12, 0.13, 0.15};
constexpr Rgb kCell{0.80, 0.74, 0.60};
constexpr Rgb kBlocked{0.30, 0.30, 0.32};
constexpr Rgb kLine{0.45, 0.40, 0.32};
constexpr Rgb kRoute{1.0, 0.85, 0.2};
constexpr Rgb kSides[] = {{0.20, 0.45, 0.90}, {0.85, 0.22, 0.20}, {0.25, 0.70, 0.35}, {0.65, 0.35, 0.80}};
constexpr Rgb kMarkers[] = {{0.10, 0.60, 0.95}, {0.95, 0.30, 0.25}, {0.95, 0.60, 0.10}, {0.30, 0.80, 0.40},
                            {0.70, 0.40, 0.90}, {0.10, 0.80, 0.80}, {0.90, 0.40, 0.70}, {0.60, 0.60, 0.20}};

// One colour per template: the plan's templates in name order take the palette in turn, so that
// up to eight read apart and the same plan always gets the same colours.
std::map<std::string, Rgb> MarkerColors(const std::vector<BoardPlan::Marker>& markers) {
    std::set<std::string> kinds;
    for (const auto& m : markers) kinds.insert(m.kind);
    std::map<std::string, Rgb> colors;
    size_t i = 0;
    for (const std::string& kind : kinds) colors.emplace(kind, kMarkers[i++ % std::size(kMarkers)]);
    return colors;
}

void Source(cairo_t* cr, Rgb c, double a = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

struct Caption {
    std::vector<std::string> lines;
    double size = 0;
};

// Lines of at most `width` at `size`, broken after the last space that fits, else between
// characters (Chinese breaks anywhere).
std::vector<std::string> Wrap(cairo_t* cr, const TextPainter& text, const std::u32string& chars, double width,
                              double size) {
    std::vector<std::string> lines;
    std::u32string line;
    double lineWidth = 0;
    auto utf8 = [](const std::u32string& s) {
        std::string out;
        for (char32_t c : s) Utf16::AppendUtf8(out, c);
        return out;
    };
    for (char32_t c : chars) {
        const double w = text.LineWidth(cr, utf8(std::u32string(1, c)), size);
        if (!line.empty() && lineWidth + w > width) {
            const size_t space = line.rfind(U' ');
            std::u32string rest;
            if (space != std::u32string::npos) rest = line.substr(space + 1), line.resize(space);
            if (!line.empty()) lines.push_back(utf8(line));
            line = rest;
            lineWidth = text.LineWidth(cr, utf8(line), size);
        }
        if (line.empty() && c == U' ') continue;
        line += c;
        lineWidth += w;
    }
    if (!line.empty()) lines.push_back(utf8(line));
    return lines;
}

// The title within `width`: on one line, scaled down to fit as far as it still reads, else
// wrapped at that size onto a few lines, smaller still when those are not enough.
Caption FitCaption(cairo_t* cr, const TextPainter& text, const std::string& caption, double width,
                   double size) {
    constexpr double kSmallest = 0.6;
    constexpr size_t kMostLines = 3;
    const double full = text.LineWidth(cr, caption, size);
    if (full <= width) return {{caption}, size};
    if (full * kSmallest <= width) return {{caption}, size * width / full};
    const std::u32string chars = TextPainter::Decode(caption);
    Caption fit{{}, size * kSmallest};
    for (;;) {
        fit.lines = Wrap(cr, text, chars, width, fit.size);
        if (fit.lines.size() <= kMostLines || fit.size < 1) return fit;
        fit.size *= 0.8;
    }
}

}  // namespace

PixelBuffer BoardPainter::Draw(const BoardPlan& plan, const TextPainter& text, int cellPixels) {
    const double cell = std::clamp(cellPixels, 8, 512);
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    auto include = [&](int x, int y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
        maxY = std::max(maxY, y);
    };
    for (const auto& c : plan.cells) include(c.x, c.y);
    for (const auto& g : plan.generals) include(g.x, g.y);
    for (const auto& m : plan.markers) include(m.x, m.y);
    if (minX > maxX) minX = maxX = minY = maxY = 0;
    // A board is a few dozen cells across; a plan far beyond that is cut, not allocated.
    constexpr int kMaxCells = 200;
    maxX = std::min(maxX, minX + kMaxCells - 1), maxY = std::min(maxY, minY + kMaxCells - 1);
    const double margin = cell * 0.5;
    const int width = static_cast<int>(2 * margin + (maxX - minX + 1) * cell);
    // The title is fitted before the picture is made: its lines decide the picture's height.
    Caption caption;
    if (!plan.caption.empty()) {
        CairoPicture measure(1, 1);
        caption = FitCaption(measure.cr(), text, plan.caption, width - margin, cell * 0.35);
    }
    const double captionLine = caption.size * TextMetrics::kLineHeightFactor;
    const double captionHeight =
        caption.lines.empty() ? 0 : cell * 0.6 + captionLine * static_cast<double>(caption.lines.size() - 1);
    const double keyHeight = plan.sideNames.empty() ? 0 : cell * 0.5;
    const int height = static_cast<int>(2 * margin + captionHeight + (maxY - minY + 1) * cell + keyHeight);

    CairoPicture picture(width, height);
    cairo_t* cr = picture.cr();
    Source(cr, kBackground);
    cairo_paint(cr);
    // The top-left corner of cell (x, y), and its centre.
    auto left = [&](double x) { return margin + (x - minX) * cell; };
    auto top = [&](double y) { return margin + captionHeight + (maxY - y) * cell; };
    auto inside = [&](int x, int y) { return x >= minX && x <= maxX && y >= minY && y <= maxY; };

    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    for (size_t i = 0; i < caption.lines.size(); ++i) {
        // A line scaled down keeps the middle of the full-size line.
        const double top = margin * 0.5 + (cell * 0.35 - caption.size) * TextMetrics::kLineHeightFactor * 0.5;
        text.DrawLine(cr, caption.lines[i], width * 0.5, top + captionLine * static_cast<double>(i),
                      caption.size);
    }
    // Cell coordinates on the margins, as the console gives cells: x under the columns, y beside
    // the rows.
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    const double labelSize = std::min(cell * 0.22, margin * 0.6);
    for (int x = minX; x <= maxX; ++x)
        text.DrawLine(cr, std::to_string(x), left(x) + cell / 2, top(minY) + cell + (margin - labelSize) / 2,
                      labelSize);
    for (int y = minY; y <= maxY; ++y)
        text.DrawLine(cr, std::to_string(y), margin / 2, top(y) + (cell - labelSize) / 2, labelSize);
    cairo_set_line_width(cr, std::max(1.0, cell / 32));
    for (const auto& c : plan.cells) {
        if (!inside(c.x, c.y)) continue;
        const double x = left(c.x), y = top(c.y);
        Source(cr, c.blocked ? kBlocked : kCell);
        cairo_rectangle(cr, x, y, cell, cell);
        cairo_fill_preserve(cr);
        Source(cr, kLine);
        cairo_stroke(cr);
        if (c.blocked) {
            Source(cr, kBackground, 0.8);
            cairo_move_to(cr, x + cell * 0.2, y + cell * 0.2);
            cairo_line_to(cr, x + cell * 0.8, y + cell * 0.8);
            cairo_move_to(cr, x + cell * 0.8, y + cell * 0.2);
            cairo_line_to(cr, x + cell * 0.2, y + cell * 0.8);
            cairo_stroke(cr);
        }
    }
    const std::map<std::string, Rgb> markerColors = MarkerColors(plan.markers);
    for (const auto& m : plan.markers) {
        if (!inside(m.x, m.y)) continue;
        const Rgb c = markerColors.at(m.kind);
        const double inset = cell * 0.08;
        cairo_rectangle(cr, left(m.x) + inset, top(m.y) + inset, cell - 2 * inset, cell - 2 * inset);
        Source(cr, c, 0.35);
        cairo_fill_preserve(cr);
        Source(cr, c);
        cairo_stroke(cr);
    }
    if (plan.route.size() >= 2) {
        Source(cr, kRoute);
        cairo_set_line_width(cr, cell * 0.08);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (size_t i = 0; i < plan.route.size(); ++i) {
            const double x = left(plan.route[i].x) + cell / 2, y = top(plan.route[i].y) + cell / 2;
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
        const auto& end = plan.route.back();
        cairo_arc(cr, left(end.x) + cell / 2, top(end.y) + cell / 2, cell * 0.12, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
    // The fallen first, so that one standing on the same cell is drawn over them.
    std::vector<const BoardPlan::General*> order;
    for (const auto& g : plan.generals)
        if (g.fallen) order.push_back(&g);
    for (const auto& g : plan.generals)
        if (!g.fallen) order.push_back(&g);
    for (const BoardPlan::General* general : order) {
        const BoardPlan::General& g = *general;
        if (!inside(g.x, g.y)) continue;
        // (y grows upwards on the picture)
        const double cx = left(g.x) + cell / 2 + g.dx * cell, cy = top(g.y) + cell * 0.42 - g.dy * cell;
        const Rgb side = kSides[static_cast<size_t>(std::abs(g.side)) % std::size(kSides)];
        cairo_arc(cr, cx, cy, cell * 0.3, 0, 2 * std::numbers::pi);
        Source(cr, side, g.fallen ? 0.45 : 1.0);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, std::max(1.0, cell / 32));
        cairo_stroke(cr);
        if (g.fallen) {
            Source(cr, kBackground);
            cairo_set_line_width(cr, std::max(1.0, cell / 16));
            const double r = cell * 0.2;
            cairo_move_to(cr, cx - r, cy - r);
            cairo_line_to(cr, cx + r, cy + r);
            cairo_move_to(cr, cx + r, cy - r);
            cairo_line_to(cr, cx - r, cy + r);
            cairo_stroke(cr);
            cairo_set_line_width(cr, std::max(1.0, cell / 32));
        }
        if (!g.name.empty()) {
            // The name under the disc, on a dark band so that it reads on any cell.
            const double size = cell * 0.22;
            const double bandWidth = std::min(cell, text.LineWidth(cr, g.name, size) + size * 0.4);
            Source(cr, kBackground, 0.75);
            const double bandTop = cy + cell * 0.3;
            cairo_rectangle(cr, cx - bandWidth / 2, bandTop, bandWidth, size * 1.2);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            text.DrawLine(cr, g.name, cx, bandTop, size);
        }
    }
    // The key: each side's colour and name, in a row under the coordinates.
    const double keySize = cell * 0.25;
    double keyX = margin;
    const double keyTop = top(minY) + cell + margin;
    for (size_t side = 0; side < plan.sideNames.size(); ++side) {
        cairo_arc(cr, keyX + keySize / 2, keyTop + keySize / 2, keySize / 2, 0, 2 * std::numbers::pi);
        Source(cr, kSides[side % std::size(kSides)]);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        const double nameWidth = text.LineWidth(cr, plan.sideNames[side], keySize);
        text.DrawLine(cr, plan.sideNames[side], keyX + keySize * 1.5 + nameWidth / 2, keyTop, keySize);
        keyX += keySize * 2.5 + nameWidth;
    }
    PixelBuffer out(width, height, TextureFormat::RGBA32);
    picture.CopyTo(out);
    return out;
}

}  // namespace tez::platform::render
