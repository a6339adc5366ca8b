// Draws the sample templates' pictures: the atlas sheets of Image/UI (panels, buttons, boxes,
// item frames, tabs) and their descriptions. Self-contained; run from the repo's root:
//     c++ -std=c++20 -O2 assets/ui/Image/MakePictures.cpp -o /tmp/make_pictures && /tmp/make_pictures
//     assets/ui/Image
// and look at the pictures before committing them.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct Rgba {
    uint8_t r, g, b, a;
};

Rgba Hex(uint32_t rgb, uint8_t a = 255) {
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), a};
}

Rgba Mix(Rgba x, Rgba y, float t) {
    auto m = [t](uint8_t p, uint8_t q) { return uint8_t(std::lround(p + (q - p) * t)); };
    return {m(x.r, y.r), m(x.g, y.g), m(x.b, y.b), m(x.a, y.a)};
}

// ---------------------------------------------------------------- PNG (stored deflate blocks)

uint32_t Crc(const std::vector<uint8_t>& bytes, size_t from) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xffffffffu;
    for (size_t i = from; i < bytes.size(); ++i) c = table[(c ^ bytes[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void Be32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Be32(out, uint32_t(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Be32(out, Crc(out, start));
}

struct Sheet {
    int w, h;
    std::vector<Rgba> px;
    Sheet(int width, int height) : w(width), h(height), px(size_t(width) * height, Rgba{0, 0, 0, 0}) {}
    // y from the bottom, as atlas rectangles count.
    void Set(int x, int y, Rgba c) { px[size_t(h - 1 - y) * w + x] = c; }

    bool Write(const std::string& file) const {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
        std::vector<uint8_t> raw;
        for (int y = 0; y < h; ++y) {
            raw.push_back(0);
            for (int x = 0; x < w; ++x) {
                const Rgba& c = px[size_t(y) * w + x];
                raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
            }
        }
        std::vector<uint8_t> z{0x78, 0x01};
        for (size_t at = 0; at < raw.size() || at == 0;) {
            const size_t n = std::min<size_t>(65535, raw.size() - at);
            z.push_back(at + n == raw.size() ? 1 : 0);
            z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
            z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
            at += n;
            if (n == 0) break;
        }
        uint32_t a = 1, b = 0;
        for (uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
        Be32(z, (b << 16) | a);
        std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        std::vector<uint8_t> head;
        Be32(head, uint32_t(w));
        Be32(head, uint32_t(h));
        head.insert(head.end(), {8, 6, 0, 0, 0});
        Chunk(png, "IHDR", head);
        Chunk(png, "IDAT", z);
        Chunk(png, "IEND", {});
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        return bool(out);
    }
};

// ---------------------------------------------------------------- atlases

struct Atlas {
    std::string name;  // the description's file; the sheet is name + ".png"
    Sheet sheet;
    std::string text;
    int x = 0;  // the next free column; sprites sit in one row from the bottom

    // A sprite of w x h drawn by `at(x, y)` (from its bottom-left), with an optional border.
    void Add(const std::string& sprite, int w, int h, const std::function<Rgba(int, int)>& at,
             int border = 0) {
        for (int y = 0; y < h; ++y)
            for (int i = 0; i < w; ++i) sheet.Set(x + i, y, at(i, y));
        text += "sprite " + sprite + " " + std::to_string(x) + " 0 " + std::to_string(w) + " " +
                std::to_string(h);
        if (border > 0) {
            const std::string b = std::to_string(border);
            text += " border " + b + " " + b + " " + b + " " + b;
        }
        text += "\n";
        x += w + 2;
    }

    bool Write(const std::string& folder) const {
        if (!sheet.Write(folder + "/" + name + ".png")) return false;
        std::ofstream out(folder + "/" + name);
        out << "# Drawn by MakePictures.cpp\ntexture " << name.substr(name.rfind('/') + 1) << ".png\n"
            << text;
        return bool(out);
    }
};

int Edge(int x, int y, int w, int h) {
    return std::min(std::min(x, y), std::min(w - 1 - x, h - 1 - y));
}

// A framed panel: a light rim, a darker band inside and a vertical shade, sliced by `border`.
std::function<Rgba(int, int)> Frame(int w, int h, Rgba rim, Rgba fill, int border) {
    return [=](int x, int y) {
        const int e = Edge(x, y, w, h);
        if (e < 2) return rim;
        if (e < border - 2) return Mix(rim, fill, 0.55f);
        return Mix(fill, Hex(0xffffff, fill.a), 0.15f * y / float(h));
    };
}

// A round-cornered button face with a lighter top half.
std::function<Rgba(int, int)> Button(int w, int h, Rgba face) {
    return [=](int x, int y) {
        const int r = 8;
        const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
        const float d = std::hypot(float(x - cx), float(y - cy));
        if (d > r) return Rgba{0, 0, 0, 0};
        const Rgba dark = Mix(face, Hex(0x000000), 0.35f);
        if (d > r - 2) return dark;
        return y > h / 2 ? Mix(face, Hex(0xffffff), 0.25f) : face;
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_pictures FOLDER (assets/ui/Image)\n";
        return 2;
    }
    const std::string root = argv[1];
    bool ok = true;

    // Panels, buttons, the check box and the close cross of the common windows.
    Atlas common{"UI/Public/Common", Sheet(1280, 64), ""};
    common.Add("panel", 32, 32, Frame(32, 32, Hex(0xe8c878), Hex(0x3a2a1c), 10), 10);
    common.Add("title", 32, 32, Frame(32, 32, Hex(0xf0d890), Hex(0x8a2b1f), 8), 8);
    common.Add("btn_yellow", 40, 24, Button(40, 24, Hex(0xd8a030)), 10);
    common.Add("btn_gray", 40, 24, Button(40, 24, Hex(0x707880)), 10);
    common.Add("chk_off", 24, 24,
               [](int x, int y) { return Edge(x, y, 24, 24) < 3 ? Hex(0xe8c878) : Hex(0x241a12); });
    common.Add("chk_on", 24, 24, [](int x, int y) {
        if (Edge(x, y, 24, 24) < 3) return Hex(0xe8c878);
        // A tick: the short stroke down to (9, 6), the long one up to (19, 18).
        const bool shortStroke = x >= 4 && x <= 9 && std::abs((y - 6) - (9 - x)) <= 2;
        const bool longStroke = x >= 9 && x <= 19 && std::abs((y - 6) - (x - 9) * 12 / 10) <= 2;
        return shortStroke || longStroke ? Hex(0x60d060) : Hex(0x241a12);
    });
    common.Add("close", 24, 24, [](int x, int y) {
        const float dx = x - 11.5f, dy = y - 11.5f;
        if (dx * dx + dy * dy > 132) return Rgba{0, 0, 0, 0};
        return std::abs(std::abs(dx) - std::abs(dy)) < 2.2f && std::abs(dx) < 7 ? Hex(0xffffff)
                                                                                : Hex(0xb03020);
    });
    // Skill quality D to S (skill entries, the skill detail popup, the skill banner): a diamond
    // coloured by quality.
    const std::pair<const char*, uint32_t> skillQualities[] = {
        {"jn_D", 0x909090}, {"jn_C", 0x40a040}, {"jn_B", 0x3070d0}, {"jn_A", 0xa040d0}, {"jn_S", 0xe08020}};
    for (const auto& [name, rgb] : skillQualities) {
        common.Add(name, 24, 24, [=](int x, int y) {
            const float d = std::abs(x - 11.5f) + std::abs(y - 11.5f);
            if (d > 11.5f) return Rgba{0, 0, 0, 0};
            return d > 9 ? Hex(0xf0e0b0) : Mix(Hex(rgb), Hex(0xffffff), d < 4 ? 0.35f : 0.0f);
        });
    }
    // The story's button list: one face per button style.
    const std::pair<const char*, uint32_t> storyButtons[] = {
        {"btn_yellow0", 0xd8a030}, {"btn_white0", 0xd8d4c8}, {"btn_blue0", 0x3a70c0}, {"btn_red0", 0xc04030}};
    for (const auto& [name, rgb] : storyButtons) common.Add(name, 40, 24, Button(40, 24, Hex(rgb)), 10);
    // The map's mission bubbles by tip colour 0 to 5: a round badge with a "!" stroke.
    const uint32_t tipColours[] = {0xe8c040, 0x50b050, 0x4080e0, 0xa050e0, 0xe08020, 0xe04030};
    for (int c = 0; c < 6; ++c) {
        common.Add("icon_tishi" + std::to_string(c), 24, 24, [rgb = tipColours[c]](int x, int y) {
            const float dx = x - 11.5f, dy = y - 11.5f;
            const float d = dx * dx + dy * dy;
            if (d > 132) return Rgba{0, 0, 0, 0};
            const bool mark = std::abs(dx) < 1.6f && ((y >= 9 && y <= 19) || (y >= 4 && y <= 6));
            return d > 100 ? Hex(0xf8f0d8) : (mark ? Hex(0xffffff) : Hex(rgb));
        });
    }
    // The soldier bars of the map's team items: a full bar and one still filling.
    common.Add("blood_bar_0", 40, 24, Button(40, 24, Hex(0x48a040)), 10);
    common.Add("blood_bar_02", 40, 24, Button(40, 24, Hex(0xc06030)), 10);
    // The generals' quality frames (a ring over a clear middle), by quality colour.
    const std::pair<const char*, uint32_t> headFrames[] = {{"headback_green", 0x50b050},
                                                           {"headback_blue", 0x4080e0},
                                                           {"headback_purple", 0xa050e0},
                                                           {"headback_gold", 0xe0b040},
                                                           {"headback_red", 0xd04030}};
    for (const auto& [name, rgb] : headFrames)
        common.Add(
            name, 40, 40,
            [rgb = rgb](int x, int y) {
                return Edge(x, y, 40, 40) < 4 ? Hex(rgb) : Rgba{0, 0, 0, 0};
            },
            8);
    // The city flag's level digits 1 to 5: a dark badge with as many gold pips as the level.
    for (int lv = 1; lv <= 5; ++lv) {
        common.Add("nb_" + std::to_string(lv), 20, 24, [lv](int x, int y) {
            if (Edge(x, y, 20, 24) < 2) return Hex(0xf0d890);
            // pips stacked from the bottom, two to a row
            const int row = (y - 3) / 4, col = x < 10 ? 0 : 1;
            const bool pip =
                (y - 3) % 4 < 2 && row >= 0 && row * 2 + col < lv && (x % 10 >= 3 && x % 10 <= 6);
            return pip ? Hex(0xf0c040) : Hex(0x5a2a1a);
        });
    }
    // The marks of the cities of type 2: "xian" (a county, green) and "zei" (rebels, red), a
    // round seal with a bar across.
    const std::pair<const char*, uint32_t> seals[] = {{"text_xian", 0x3a9050}, {"text_zei", 0xb03020}};
    for (const auto& [name, rgb] : seals) {
        common.Add(name, 24, 24, [rgb = rgb](int x, int y) {
            const float dx = x - 11.5f, dy = y - 11.5f;
            const float d = dx * dx + dy * dy;
            if (d > 132) return Rgba{0, 0, 0, 0};
            if (d > 100) return Hex(0xf8f0d8);
            return std::abs(dy) < 2 ? Hex(0xf8f0d8) : Hex(rgb);
        });
    }
    // The listing windows' filter button: a funnel, gold while the filter restricts (0), grey
    // while it does not (1), on a round plate.
    for (const auto& [name, rgb] :
         {std::pair{"btn_l_shaixuan0", 0xf0c040u}, std::pair{"btn_l_shaixuan1", 0xb0b0b0u}}) {
        common.Add(name, 48, 48, [rgb = rgb](int x, int y) {
            const float d = std::hypot(x - 23.5f, y - 23.5f);
            if (d > 23) return Rgba{0, 0, 0, 0};
            // y from the bottom: the funnel's cup from 34 down to 20, its stem to 10
            const bool cup = y >= 20 && y <= 34 && std::abs(x - 23.5f) < 4 + (y - 20) * 0.9f;
            const bool stem = y >= 10 && y < 20 && std::abs(x - 23.5f) < 3;
            if (cup || stem) return Hex(rgb);
            return d > 21 ? Hex(rgb) : Hex(0x2a2018);
        });
    }
    ok = common.Write(root) && ok;

    // The generals' head backs, one per kind of general (age, post, camp), a shaded square each.
    Atlas genBack{"UI/Other/GenBack", Sheet(1200, 48), ""};
    std::vector<std::string> backs = {
        "gender1_ageType0",  "gender0_ageType0",         "doctor_quality4",          "doctor_qualityN",
        "affair_gender1",    "affair_gender0_roleType1", "affair_gender0_roleType0", "kingSign_quality34",
        "kingSign_qualityN", "gender1_ageType3",         "gender1_roleType1",        "gender1_roleType0"};
    for (int camp = 0; camp <= 3; ++camp)
        for (const char* tail : {"ageType3", "roleType1", "roleType0"})
            backs.push_back("camp" + std::to_string(camp) + "_" + tail);
    const uint32_t backColours[] = {0x5a4a3a, 0x3a5a7a, 0x7a3a3a, 0x3a6a4a};
    for (size_t i = 0; i < backs.size(); ++i) {
        const Rgba top = Hex(backColours[i % 4]);
        genBack.Add(backs[i], 48, 48, [top](int, int y) { return Mix(Hex(0x201810), top, y / 47.0f); });
    }
    ok = genBack.Write(root) && ok;

    // Item frames by quality, 0 (white) to 5 (red).
    Atlas grid{"UI/Public/Grid", Sheet(256, 40), ""};
    const uint32_t qualities[] = {0xc8c8c8, 0x50b050, 0x4080e0, 0xa050e0, 0xe0a020, 0xe04030};
    for (int q = 0; q < 6; ++q)
        grid.Add("g" + std::to_string(q), 40, 40, Frame(40, 40, Hex(qualities[q]), Hex(0x2a2420), 6), 6);
    ok = grid.Write(root) && ok;

    // The phone login's password eyes: open (the password shown) and struck through (hidden).
    Atlas login{"UI/Login/Login", Sheet(64, 32), ""};
    for (const bool open : {true, false}) {
        login.Add(open ? "eye_open" : "eye_closed", 28, 28, [open](int x, int y) {
            const float dx = (x - 13.5f) / 12.5f, dy = (y - 13.5f) / 7.5f;
            const float r = dx * dx + dy * dy;
            if (!open && std::abs((x - 13.5f) + (y - 13.5f)) < 1.8f && std::abs(x - 13.5f) < 12)
                return Hex(0xf0e0b0);
            if (r > 1) return Rgba{0, 0, 0, 0};
            if (r > 0.7f) return Hex(0xf0e0b0);
            const float px = x - 13.5f, py = y - 13.5f;
            if (px * px + py * py < 16) return open ? Hex(0x241a12) : Hex(0x5a4a3a);
            return Hex(0x8a7a60);
        });
    }
    ok = login.Write(root) && ok;

    // Tabs: "_b" selected (bright), "_a" not; a war banner, a bag and a general's helmet.
    Atlas tabs{"UI/Tabs", Sheet(640, 40), ""};
    for (const char* kind : {"war", "bag", "gen"}) {
        for (const char* state : {"_a", "_b"}) {
            const bool on = state[1] == 'b';
            const Rgba face = on ? Hex(0xc04030) : Hex(0x5a4a3a), mark = on ? Hex(0xffe0a0) : Hex(0xb0a090);
            const char k = kind[0];
            // 100 x 40, the sign on the left and room for the label on the right.
            tabs.Add(std::string(kind) + state, 100, 40, [=](int x, int y) {
                if (Edge(x, y, 100, 40) < 2) return Mix(face, Hex(0x000000), 0.4f);
                if (x >= 40) return face;
                bool sign = false;
                if (k == 'w')  // a flag on a pole
                    sign =
                        ((x == 12 || x == 13) && y > 6 && y < 34) || (x > 13 && x < 30 && y > 22 && y < 33);
                else if (k == 'b')  // a bag with its tie
                    sign =
                        std::hypot(x - 20.0f, y - 16.0f) < 10 || (std::abs(x - 20) < 4 && y > 24 && y < 31);
                else  // a helmet: a dome over a brim, a plume on top
                    sign = (y >= 14 && y < 28 && std::hypot(x - 20.0f, y - 14.0f) < 12) ||
                           (y >= 10 && y < 14 && x > 5 && x < 35) ||
                           (std::abs(x - 20) < 2 && y >= 26 && y < 34);
                return sign ? mark : face;
            });
        }
    }
    ok = tabs.Write(root) && ok;

    // The battle's heads-up display: life bars (back "1" dim, front "2" bright) by side, state
    // icons, troop kinds, the king and doctor signs, the panel switch's arrow and an empty slot.
    Atlas battle{"UI/Other/WarChessBattle", Sheet(1280, 40), ""};
    const std::pair<const char*, uint32_t> bars[] = {
        {"red", 0xd04030}, {"blue", 0x3070d0}, {"green", 0x40a040}, {"lightgreen", 0x90d060}};
    for (const auto& [name, rgb] : bars) {
        const Rgba bright = Hex(rgb), dim = Mix(Hex(rgb), Hex(0x000000), 0.55f);
        battle.Add(
            std::string("bar_") + name + "1", 12, 12, [=](int, int) { return dim; }, 3);
        battle.Add(
            std::string("bar_") + name + "2", 12, 12,
            [=](int, int y) { return y > 7 ? Mix(bright, Hex(0xffffff), 0.3f) : bright; }, 3);
    }
    // States: an up arrow (attack up), a down arrow (defence down), a drop (poison), a star (stun).
    const std::pair<const char*, uint32_t> states[] = {
        {"bi_atkUp", 0xe07020}, {"bi_defDown", 0x4070c0}, {"bi_poison", 0x50a040}, {"bi_stun", 0xd0b030}};
    for (const auto& [name, rgb] : states) {
        const char k = name[3];
        battle.Add(name, 32, 32, [=](int x, int y) {
            if (Edge(x, y, 32, 32) < 2) return Hex(0xe8c878);
            const float dx = x - 15.5f, dy = y - 15.5f;
            bool mark = false;
            if (k == 'a')
                mark = (std::abs(dx) < 3 && dy < 8) || (dy >= 2 && dy < 11 && std::abs(dx) < 11 - dy);
            else if (k == 'd')
                mark = (std::abs(dx) < 3 && dy > -8) || (dy <= -2 && dy > -11 && std::abs(dx) < 11 + dy);
            else if (k == 'p')
                mark = std::hypot(dx, dy + 3) < 8 || (dy >= 0 && std::abs(dx) < 8 - dy * 0.7f && dy < 11);
            else
                mark = std::abs(std::abs(dx) - std::abs(dy)) < 2.5f && std::hypot(dx, dy) < 12;
            return mark ? Hex(0xffffff) : Hex(rgb);
        });
    }
    // Troop kinds 0 to 3 as a letter-like sign on a round badge.
    const uint32_t kinds[] = {0xa04030, 0x3080a0, 0x608030, 0x806090};
    for (int a = 0; a < 4; ++a) {
        battle.Add("adapt" + std::to_string(a), 32, 32, [=](int x, int y) {
            const float d = std::hypot(x - 15.5f, y - 15.5f);
            if (d > 15) return Rgba{0, 0, 0, 0};
            if (d > 13) return Hex(0xe8c878);
            // 1 to 4 bars across the badge.
            const bool bar = x > 8 && x < 24 && y > 6 && y < 26 && (y - 7) % 5 < 2 && (y - 7) / 5 <= a;
            return bar ? Hex(0xffffff) : Hex(kinds[a]);
        });
    }
    battle.Add("sign_none", 32, 32,
               [](int x, int y) { return Edge(x, y, 32, 32) < 2 ? Hex(0x807060) : Hex(0x302820, 160); });
    battle.Add("sign_king", 32, 32, [](int x, int y) {  // a crown
        if (Edge(x, y, 32, 32) < 2) return Hex(0xe8c878);
        const bool crown =
            (y > 6 && y < 14 && x > 5 && x < 27) ||
            (y >= 14 && y < 25 && (std::abs(x - 8) < 3 || std::abs(x - 16) < 3 || std::abs(x - 24) < 3));
        return crown ? Hex(0xf0c030) : Hex(0x6a2018);
    });
    battle.Add("sign_doctor", 32, 32, [](int x, int y) {  // a cross
        if (Edge(x, y, 32, 32) < 2) return Hex(0xe8c878);
        const bool cross =
            (std::abs(x - 16) < 4 && y > 5 && y < 27) || (std::abs(y - 16) < 4 && x > 5 && x < 27);
        return cross ? Hex(0xf04040) : Hex(0xf0f0e0);
    });
    battle.Add("arrow", 24, 24, [](int x, int y) {  // points down; turned half round it points up
        const float dx = std::abs(x - 11.5f);
        return y > 5 && y < 19 && dx < (y - 5) * 0.8f ? Hex(0xffe0a0) : Rgba{0, 0, 0, 0};
    });
    battle.Add("empty", 32, 32,
               [](int x, int y) { return Edge(x, y, 32, 32) < 2 ? Hex(0x807060) : Hex(0x201812, 180); });
    // Skill buttons' frames: a plain skill, a skill of the stronger modes, cooling down, stand by.
    const std::pair<const char*, uint32_t> skillFrames[] = {{"skill_frame0", 0x8a5a2a},
                                                            {"skill_frame1", 0x6a3a8a},
                                                            {"skill_frame2", 0x505050},
                                                            {"skill_frame3", 0x3a7a4a}};
    for (const auto& [name, rgb] : skillFrames)
        battle.Add(name, 40, 28, Frame(40, 28, Hex(0xe8c878), Hex(rgb), 8), 8);
    // The type signs (a blade for an active skill, a ring for a passive one) and the lock.
    battle.Add("skill_type0", 20, 20, [](int x, int y) {
        const bool blade = std::abs(x - y) < 2 && x > 3 && x < 17;
        const bool guard = std::abs(x + y - 19) < 2 && std::abs(x - 6) < 4;
        return blade || guard ? Hex(0xffe0a0) : Hex(0x8a2b1f, 220);
    });
    battle.Add("skill_type1", 20, 20, [](int x, int y) {
        const float d = std::hypot(x - 9.5f, y - 9.5f);
        if (d > 9.5f) return Rgba{0, 0, 0, 0};
        return d > 4 && d < 7 ? Hex(0xfff0c0) : Hex(0x2c62b3);
    });
    battle.Add("skill_lock", 24, 24, [](int x, int y) {
        const bool body = x > 4 && x < 19 && y > 2 && y < 13;
        const float d = std::hypot(x - 11.5f, y - 13.0f);
        const bool shackle = y >= 13 && d > 4 && d < 7;
        if (body) return std::abs(x - 11.5f) < 1.5f && y > 5 && y < 10 ? Hex(0x202020) : Hex(0xd0b030);
        return shackle ? Hex(0xc0c0c0) : Rgba{0, 0, 0, 0};
    });
    // The cooldown badge.
    battle.Add("skill_badge", 24, 24, [](int x, int y) {
        const float d = std::hypot(x - 11.5f, y - 11.5f);
        if (d > 11.5f) return Rgba{0, 0, 0, 0};
        return d > 10 ? Hex(0xe8c878) : Hex(0x202830, 230);
    });
    // The area diagrams' cells: the selection area, the run area, the user's cell.
    const std::pair<const char*, uint32_t> areaCells[] = {
        {"area_sel", 0x3a8ad0}, {"area_run", 0xd04a30}, {"area_self", 0xf0c030}};
    for (const auto& [name, rgb] : areaCells)
        battle.Add(name, 16, 16,
                   [=](int x, int y) { return Edge(x, y, 16, 16) < 1 ? Hex(0xffffff, 200) : Hex(rgb); });
    // Skill quality C to S of the review build: a disc coloured by quality.
    const std::pair<const char*, uint32_t> reviewQualities[] = {
        {"BH_C", 0x40a040}, {"BH_B", 0x3070d0}, {"BH_A", 0xa040d0}, {"BH_S", 0xe08020}};
    for (const auto& [name, rgb] : reviewQualities)
        battle.Add(name, 24, 24, [=](int x, int y) {
            const float d = std::hypot(x - 11.5f, y - 11.5f);
            return d > 11.5f ? Rgba{0, 0, 0, 0} : d > 9.5f ? Hex(0xf0e0b0) : Hex(rgb);
        });
    // The unit tip's advantage mark: the selected troop type restrains this one (a bright up
    // chevron) or not (a dim down chevron).
    battle.Add("att_up", 20, 20, [](int x, int y) {
        const float dx = std::abs(x - 9.5f);
        const bool mark = y > 3 && y < 16 && std::abs(y - 3 - (9.5f - dx) * 1.2f) < 3 && dx < 9;
        return mark ? Hex(0xf04020) : Rgba{0, 0, 0, 0};
    });
    battle.Add("att_down", 20, 20, [](int x, int y) {
        const float dx = std::abs(x - 9.5f);
        const bool mark = y > 3 && y < 16 && std::abs(16 - y - (9.5f - dx) * 1.2f) < 3 && dx < 9;
        return mark ? Hex(0x7090b0) : Rgba{0, 0, 0, 0};
    });
    // The danger-area button, off (grey) and on (red): a warning triangle.
    const std::pair<const char*, uint32_t> dangerBtns[] = {{"btn_weixian0", 0x707070},
                                                           {"btn_weixian1", 0xd03020}};
    for (const auto& [name, rgb] : dangerBtns)
        battle.Add(name, 24, 24, [=](int x, int y) {
            const float dx = std::abs(x - 11.5f);
            const bool inside = y > 2 && y < 21 && dx < (21 - y) * 0.6f;
            const bool mark = dx < 1.5f && ((y > 8 && y < 16) || (y > 4 && y < 7));
            return !inside ? Rgba{0, 0, 0, 0} : mark ? Hex(0xffffff) : Hex(rgb);
        });
    ok = battle.Write(root) && ok;

    // The round counter's digits 0 to 9 (seven-segment) and its separator "/", the step banner's
    // round marks (live, replay) and the state list's backs (harmful, beneficial) and badge signs
    // (rounds, times).
    Atlas round{"UI/Other/WarChessRound", Sheet(640, 40), ""};
    // Segments a (top) .. g (middle) of each digit; y counts from the bottom.
    const int segs[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    for (int d = 0; d < 10; ++d) {
        const int m = segs[d];
        round.Add("num" + std::to_string(d), 24, 36, [=](int x, int y) {
            const bool top = y >= 31 && y < 35, mid = y >= 16 && y < 20, low = y >= 1 && y < 5;
            const bool across = x >= 5 && x < 19, left = x >= 2 && x < 6, right = x >= 18 && x < 22;
            const bool up = y >= 18 && y < 34, down = y >= 2 && y < 18;
            const bool on = ((m & 0x01) && top && across) || ((m & 0x02) && right && up) ||
                            ((m & 0x04) && right && down) || ((m & 0x08) && low && across) ||
                            ((m & 0x10) && left && down) || ((m & 0x20) && left && up) ||
                            ((m & 0x40) && mid && across);
            return on ? Hex(0xffe0a0) : Rgba{0, 0, 0, 0};
        });
    }
    round.Add("sep", 24, 36, [](int x, int y) {
        return std::abs((x - 4) * 36 / 16 - y) < 4 && x >= 3 && x < 21 ? Hex(0xffe0a0) : Rgba{0, 0, 0, 0};
    });
    round.Add("mark_live", 32, 32, [](int x, int y) {
        return std::hypot(x - 15.5f, y - 15.5f) < 13 ? Hex(0xd04030) : Rgba{0, 0, 0, 0};
    });
    round.Add("mark_replay", 32, 32, [](int x, int y) {
        return std::hypot(x - 15.5f, y - 15.5f) < 13 ? Hex(0x808890) : Rgba{0, 0, 0, 0};
    });
    round.Add("state_back0", 32, 32, Frame(32, 32, Hex(0x4a2020), Hex(0xa04030), 6), 6);
    round.Add("state_back1", 32, 32, Frame(32, 32, Hex(0x203a24), Hex(0x40a050), 6), 6);
    round.Add("sign_round", 24, 24, [](int x, int y) {  // an hourglass
        const float dx = std::abs(x - 11.5f), dy = std::abs(y - 11.5f);
        return dx < dy + 1 && dy < 10 ? Hex(0xe8c878) : Hex(0x302820, 200);
    });
    round.Add("sign_times", 24, 24, [](int x, int y) {  // a tally of three strokes
        const bool stroke = y > 4 && y < 20 && (x == 6 || x == 7 || x == 11 || x == 12 || x == 16 || x == 17);
        return stroke ? Hex(0xe8c878) : Hex(0x302820, 200);
    });
    ok = round.Write(root) && ok;

    // The login main screen's age-rating badges: a framed plate with a bar per three years,
    // green for 16+, orange for 18+.
    // (the server list's state marks join the same sheet below)
    Atlas loginOther{"UI/Other/Login", Sheet(240, 96), ""};
    for (const auto& [name, fill, bars] :
         {std::tuple{"16+", 0x3a9a48u, 5}, std::tuple{"18+", 0xd07a20u, 6}}) {
        const auto plate = Frame(72, 92, Hex(0xf4f0e0), Hex(fill), 5);
        loginOther.Add(name, 72, 92, [plate, bars = bars](int x, int y) {
            const int slot = (x - 14) / 8;
            const bool bar = y > 24 && y < 66 && x >= 14 && (x - 14) % 8 < 5 && slot < bars;
            return bar ? Hex(0xf4f0e0) : plate(x, y);
        });
    }

    // Sample head icons of the battle's panels: a face under a coloured cap on a plain ground.
    // (the sample table's generals, and the ids of the HUD tests' own)
    const std::pair<const char*, uint32_t> heads[] = {
        {"liubei", 0x30a050},   {"guanyu", 0xb03020},    {"zhangfei", 0x303030},  {"zhugeliang", 0xe0e0d0},
        {"caocao", 0x3050b0},   {"xiahoudun", 0x6a40a0}, {"zhangjiao", 0xd0b020}, {"gy", 0xb03020},
        {"zhaoyun", 0xd8d8e8},  {"huatuo", 0x508040},    {"mizhu", 0xb08030},     {"sunshangxiang", 0xc04060},
        {"diaochan", 0xe070a0}, {"lvbu", 0x802030},      {"jianyong", 0x607080},  {"zhoucang", 0x403020}};
    for (const auto& [name, cap] : heads) {
        Sheet head(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                Rgba c = Mix(Hex(0x3a3048), Hex(0x6a5a70), y / 64.0f);
                // y counts from the bottom: shoulders low, the cap on top.
                const float face = std::hypot((x - 32) / 14.0f, (y - 32) / 17.0f);
                if (y < 14 && std::abs(x - 32) < 26) c = Hex(cap);
                if (face < 1) c = Hex(0xe8c8a0);
                if (face < 1 && y > 33 && y < 38 && (std::abs(x - 26) < 3 || std::abs(x - 38) < 3))
                    c = Hex(0x302018);
                if (face < 1 && y > 21 && y < 24 && std::abs(x - 32) < 5) c = Hex(0x902020);
                if (y > 44 && y < 58 && std::abs(x - 32) < 18 - (y - 44) / 2) c = Hex(cap);
                head.Set(x, y, c);
            }
        }
        ok = head.Write(root + "/GenIcon/" + name + ".png") && ok;
        // The round icon's mini picture: the head at half size, cut round.
        Sheet mini(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                mini.Set(x, y,
                         std::hypot(x - 15.5f, y - 15.5f) < 16
                             ? head.px[size_t(63 - y * 2) * 64 + size_t(x * 2)]
                             : Rgba{0, 0, 0, 0});
        ok = mini.Write(root + "/GenIconMini/" + name + ".png") && ok;
        // The sample roles' player icons (icon ids "1" and "2" of the stand-in's roles).
        if (std::string(name) == "liubei") ok = head.Write(root + "/PlayerIcon/1.png") && ok;
        if (std::string(name) == "guanyu") ok = head.Write(root + "/PlayerIcon/2.png") && ok;
    }

    // The head window's sample heads 3 to 16 (ids of the sample table's "headIcon0" and
    // "headIcon1"; 1 and 2 are the roles' above): the same face under caps and grounds of their own.
    const uint32_t head123Caps[] = {0x303030, 0xe0e0d0, 0x3050b0, 0x6a40a0, 0xd0b020, 0x208080, 0xc05080,
                                    0x806030, 0x4080c0, 0xa0a020, 0x802020, 0x50a0a0, 0xe07040, 0x606090};
    for (int n = 0; n < 14; ++n) {
        Sheet head123(64, 64);
        const uint32_t cap = head123Caps[n];
        const Rgba ground = Mix(Hex(0x3a3048), Hex(cap), 0.25f);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                Rgba c = Mix(ground, Hex(0x6a5a70), y / 64.0f);
                const float face = std::hypot((x - 32) / 14.0f, (y - 32) / 17.0f);
                if (y < 14 && std::abs(x - 32) < 26) c = Hex(cap);
                if (face < 1) c = Hex(n >= 10 ? 0xf0d8c0 : 0xe8c8a0);
                if (face < 1 && y > 33 && y < 38 && (std::abs(x - 26) < 3 || std::abs(x - 38) < 3))
                    c = Hex(0x302018);
                if (face < 1 && y > 21 && y < 24 && std::abs(x - 32) < 5) c = Hex(0x902020);
                if (y > 44 && y < 58 && std::abs(x - 32) < 18 - (y - 44) / 2) c = Hex(cap);
                head123.Set(x, y, c);
            }
        }
        ok = head123.Write(root + "/PlayerIcon/" + std::to_string(n + 3) + ".png") && ok;
    }

    // The server list's state marks: 0 open (green), 1 normal (yellow), 2 under maintenance (gray).
    const std::pair<const char*, uint32_t> srvStates[] = {
        {"srv_state0", 0x40c050}, {"srv_state1", 0xe0b030}, {"srv_state2", 0x8a8a8a}};
    for (const auto& [name, rgb] : srvStates) {
        loginOther.Add(name, 24, 24, [=](int x, int y) {
            const float d = std::hypot(x - 11.5f, y - 11.5f);
            if (d > 11) return Rgba{0, 0, 0, 0};
            return d > 9 ? Hex(0x241a12) : Mix(Hex(rgb), Hex(0xffffff), d < 4 ? 0.3f : 0.0f);
        });
    }
    ok = loginOther.Write(root) && ok;

    // The role windows: the VIP digits 0 to 9 (seven gold segments on a dark plate) and the
    // settings' slider pictures, a bar and a knob each off (x, gray) and on (y, gold).
    Atlas roleOther{"UI/Other/Role", Sheet(384, 40), ""};
    // Segments a to g of each digit, as bits from a (top) to g (middle).
    const int roleSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    for (int digit = 0; digit < 10; ++digit) {
        roleOther.Add("vip_" + std::to_string(digit), 20, 32, [bits = roleSegments[digit]](int x, int y) {
            // y from the bottom: the top bar at 27..29, the middle at 15..17, the bottom at 3..5.
            const bool top = y >= 27 && y <= 29, mid = y >= 15 && y <= 17, low = y >= 3 && y <= 5;
            const bool left = x >= 3 && x <= 5, right = x >= 14 && x <= 16, across = x >= 4 && x <= 15;
            const bool upper = y >= 16 && y <= 28, lower = y >= 4 && y <= 16;
            const bool on = (bits & 0x01 && top && across) || (bits & 0x02 && right && upper) ||
                            (bits & 0x04 && right && lower) || (bits & 0x08 && low && across) ||
                            (bits & 0x10 && left && lower) || (bits & 0x20 && left && upper) ||
                            (bits & 0x40 && mid && across);
            return on ? Hex(0xf8d048) : Rgba{0, 0, 0, 0};
        });
    }
    for (const auto& [name, rgb] :
         {std::pair{"bar_x_tiao0", 0x707880u}, std::pair{"bar_y_tiao0", 0xe0a830u}}) {
        roleOther.Add(name, 40, 16, Frame(40, 16, Hex(0x241a12), Hex(rgb), 5), 5);
    }
    for (const auto& [name, rgb] : {std::pair{"bar_x_dian", 0x9aa0a8u}, std::pair{"bar_y_dian", 0xf8d048u}}) {
        roleOther.Add(name, 32, 32, [rgb = rgb](int x, int y) {
            const float d = std::hypot(x - 15.5f, y - 15.5f);
            if (d > 15) return Rgba{0, 0, 0, 0};
            return d > 12 ? Hex(0x241a12) : Mix(Hex(rgb), Hex(0xffffff), d < 5 ? 0.35f : 0.0f);
        });
    }
    ok = roleOther.Write(root) && ok;

    // An item's icon: a medicine gourd with a red tie.
    Sheet gourd(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float low = std::hypot(x - 32.0f, y - 22.0f), high = std::hypot(x - 32.0f, y - 44.0f);
            Rgba c{0, 0, 0, 0};
            if (low < 17 || high < 11)
                c = Mix(Hex(0xe0b050), Hex(0x805020), std::clamp((x - 20) / 30.0f, 0.0f, 1.0f));
            if (std::abs(y - 35) < 2 && std::abs(x - 32) < 9) c = Hex(0xc02020);
            if (y >= 54 && y < 60 && std::abs(x - 32) < 3) c = Hex(0x604020);
            gourd.Set(x, y, c);
        }
    }
    ok = gourd.Write(root + "/PropIcon/p_med.png") && ok;

    // The gold's icon: a round coin with a square hole.
    Sheet coin(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            Rgba c{0, 0, 0, 0};
            if (d < 26) c = Mix(Hex(0xf8d048), Hex(0xa07018), std::clamp((x + y - 24) / 80.0f, 0.0f, 1.0f));
            if (d >= 22 && d < 26) c = Hex(0x805810);
            if (std::abs(x - 31.5f) < 7 && std::abs(y - 31.5f) < 7)
                c = std::abs(x - 31.5f) < 5 && std::abs(y - 31.5f) < 5 ? Rgba{0, 0, 0, 0} : Hex(0x805810);
            coin.Set(x, y, c);
        }
    }
    ok = coin.Write(root + "/PropIcon/gold.png") && ok;

    // The sample equipment's icons and the enchantment stone, on a dark round plate each: a
    // sword, a scale armour, a jade ring and a violet gem.
    const auto plate = [](int x, int y) {
        const float d = std::hypot(x - 31.5f, y - 31.5f);
        return d < 30 ? Mix(Hex(0x3a3040), Hex(0x1c1620), d / 30.0f) : Rgba{0, 0, 0, 0};
    };
    Sheet sword(64, 64), armour(64, 64), ring(64, 64), stone(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // the blade along the rising diagonal, a guard across it, the grip below
            const float along = (x + y) / 1.414f, across = (x - y) / 1.414f;
            Rgba c = plate(x, y);
            if (std::abs(across) < 3 && along > 34 && along < 80)
                c = Mix(Hex(0xf0f4f8), Hex(0x90a0b0), across < 0 ? 0.0f : 0.5f);
            if (std::abs(along - 32) < 2.5f && std::abs(across) < 11) c = Hex(0xd0a030);
            if (std::abs(across) < 2.5f && along > 16 && along <= 30) c = Hex(0x6a3a20);
            sword.Set(x, y, c);
            // overlapping scales in rows, a collar on top
            c = plate(x, y);
            if (x > 14 && x < 50 && y > 10 && y < 50) {
                const int row = (y - 10) / 8, col = (x - 14 + (row % 2) * 4) / 8;
                const float sd =
                    std::hypot((x - 14 + (row % 2) * 4) - (col * 8 + 4.0f), (y - 10) - (row * 8 + 2.0f));
                c = sd < 4 ? Hex(0xb8c0c8) : Hex(0x707880);
            }
            if (x > 20 && x < 44 && y >= 50 && y < 54) c = Hex(0xa06030);
            armour.Set(x, y, c);
            // a jade ring with a red cord
            c = plate(x, y);
            const float rd = std::hypot(x - 31.5f, y - 28.0f);
            if (rd > 9 && rd < 17) c = Mix(Hex(0x70d0a0), Hex(0x2a8a60), (x - 15) / 34.0f);
            if (std::abs(x - 31.5f) < 1.5f && y >= 45 && y < 58) c = Hex(0xc02020);
            ring.Set(x, y, c);
            // a cut gem
            c = plate(x, y);
            const float gx = std::abs(x - 31.5f), gy = y - 31.5f;
            if (gx + std::abs(gy) * 0.8f < 18) c = Mix(Hex(0xd0a0ff), Hex(0x6030a0), (gy + 18) / 36.0f);
            stone.Set(x, y, c);
        }
    }
    ok = sword.Write(root + "/PropIcon/eq_sword.png") && ok;
    ok = armour.Write(root + "/PropIcon/eq_armour.png") && ok;
    ok = ring.Write(root + "/PropIcon/eq_ring.png") && ok;
    ok = stone.Write(root + "/PropIcon/prop_fumo.png") && ok;

    // The loading screen's backgrounds: dusk over layered mountains, a river under them, one
    // hue each, drawn top down. Small, as the screen stretches them; tall, for a phone held upright.
    const Rgba skies[3][2] = {
        {Hex(0x2a1e3a), Hex(0xd08050)}, {Hex(0x16283a), Hex(0x7aa0b0)}, {Hex(0x301810), Hex(0xc0a060)}};
    for (int n = 0; n < 3; ++n) {
        Sheet back(90, 160);
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 90; ++x) {
                Rgba c = Mix(skies[n][0], skies[n][1], y / 100.0f > 1 ? 1 : y / 100.0f);
                const float far = 78 + 10 * std::sin(x * 0.11f + n) + 5 * std::sin(x * 0.37f);
                const float near = 100 + 12 * std::sin(x * 0.07f + 2 * n + 1) + 4 * std::sin(x * 0.5f);
                if (y > far) c = Mix(skies[n][0], skies[n][1], 0.35f);
                if (y > near) c = Mix(skies[n][0], Hex(0x000000), 0.45f);
                // The river, with short bright ripples.
                if (y > 128)
                    c = Mix(Hex(0x203040), skies[n][1], (y % 5 == 0 && (x + 3 * y) % 13 < 4) ? 0.45f : 0.15f);
                back.Set(x, 159 - y, c);
            }
        }
        ok = back.Write(root + "/SinglePic/LoadingPic/Loading_" + std::to_string(n) + ".png") && ok;
    }

    // The general icon's marks: the four camps (群, 蜀, 魏, 吴 by colour), the affair badge beside
    // the battle sheet's king and doctor signs, the selection states, the lock and the "new" dot.
    Atlas genIcon{"UI/Public/GenIcon", Sheet(448, 40), ""};
    const uint32_t camps[] = {0x9a9a9a, 0x3aa050, 0x3a70d0, 0xd04a3a};
    for (int c = 0; c < 4; ++c) {
        genIcon.Add("camp" + std::to_string(c), 32, 32, [&, c](int x, int y) {
            const float d = std::hypot(x - 15.5f, y - 15.5f);
            if (d > 15.5f) return Rgba{0, 0, 0, 0};
            if (d > 13) return Hex(0xf0e0b0);
            return Hex(camps[c]);
        });
    }
    genIcon.Add("sign_affair", 32, 32, [](int x, int y) {
        const int e = Edge(x, y, 32, 32);
        if (e < 2) return Hex(0xf0e0b0);
        // a scroll: two bars over a green face
        if ((y == 9 || y == 10 || y == 21 || y == 22) && x > 7 && x < 24) return Hex(0xf0e0b0);
        return Hex(0x2f8f6f);
    });
    for (const bool on : {false, true}) {
        genIcon.Add(on ? "sel_on" : "sel_off", 32, 32, [on](int x, int y) {
            const int e = Edge(x, y, 32, 32);
            if (e < 3) return Hex(0xf0e0b0);
            if (!on) return Hex(0x000000, 120);
            // a tick
            const bool tick = (std::abs((x - 8) - (y - 14)) < 3 && x >= 7 && x <= 14) ||
                              (std::abs((x - 14) + (y - 8) - 0) < 3 && x >= 13 && x <= 25);
            return tick ? Hex(0xffffff) : Hex(0x3a9a30);
        });
    }
    genIcon.Add("lock", 28, 32, [](int x, int y) {
        const bool body = y < 18 && x > 2 && x < 25;
        const float d = std::hypot(x - 13.5f, y - 18.0f);
        const bool shackle = y >= 18 && d > 6 && d < 10;
        if (body) return (std::abs(x - 13.5f) < 2 && y > 5 && y < 12) ? Hex(0x3a2a1c) : Hex(0xe0b040);
        return shackle ? Hex(0xd0d0d0) : Rgba{0, 0, 0, 0};
    });
    genIcon.Add("new", 24, 24, [](int x, int y) {
        const float d = std::hypot(x - 11.5f, y - 11.5f);
        if (d > 11.5f) return Rgba{0, 0, 0, 0};
        return d > 9.5f ? Hex(0xffffff) : Hex(0xe03020);
    });
    genIcon.Add("num_back", 32, 20, Frame(32, 20, Hex(0x6a5a40), Hex(0x000000, 170), 4), 4);
    genIcon.Add(
        "selected", 40, 40,
        [](int x, int y) {
            const int e = Edge(x, y, 40, 40);
            return e < 4 ? Hex(0x40e060) : Rgba{0, 0, 0, 0};
        },
        6);
    // The equipment cell's marks: exclusive to a general (a gold seal) and enchanted (a violet
    // gem).
    genIcon.Add("sign_zhuan", 32, 32, [](int x, int y) {
        const int e = Edge(x, y, 32, 32);
        if (e < 2) return Hex(0x5a3a10);
        if ((y == 15 || y == 16) && x > 7 && x < 24) return Hex(0x5a3a10);
        if ((x == 15 || x == 16) && y > 7 && y < 24) return Hex(0x5a3a10);
        return Hex(0xe0b040);
    });
    genIcon.Add("sign_mo", 32, 32, [](int x, int y) {
        const float gx = std::abs(x - 15.5f), gy = std::abs(y - 15.5f);
        if (gx + gy > 15) return Rgba{0, 0, 0, 0};
        return gx + gy > 12 ? Hex(0xf0e0ff) : Mix(Hex(0xc080ff), Hex(0x6030a0), y / 31.0f);
    });
    ok = genIcon.Write(root) && ok;

    // The empty picture a refused asset key falls back to (fight preview: a player icon whose id
    // would build no safe path): one clear pixel.
    const Sheet fp104Empty(1, 1);
    ok = fp104Empty.Write(root + "/SinglePic/Other/image_empty.png") && ok;

    if (!ok) std::cerr << "make_pictures: cannot write under " << root << "\n";
    return ok ? 0 : 1;
}
