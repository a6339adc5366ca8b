/*
 * Moves pictures between memory and PNG files and judges how far two pictures differ. MatchGolden
 * ties the parts together: it reads the golden file, compares within a fixed tolerance, and turns
 * the outcome into a message, or writes the file when the environment asks for it. Writing reports
 * failure by exception, reading by an empty result and a reason, and MatchGolden by a text that is
 * empty on success.
 */
#include "platform/render/PictureFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/graphics/ImageCodec.h"
#include "platform/io/AtomicFile.h"

namespace tez::platform::render {

namespace {

// Gives Compare four bytes a pixel whatever format came in; the result is a copy in either case,
// so the argument stays as it was.
PixelBuffer AsRgba(const PixelBuffer& p) {
    if (p.format() == TextureFormat::RGBA32) return p;
    PixelBuffer out(p.width(), p.height(), TextureFormat::RGBA32);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) out.Set(x, y, p.Get(x, y));
    return out;
}

}  // namespace

void PictureFile::WritePng(const std::string& path, const PixelBuffer& picture) {
    std::string why;
    // Asked before encoding, so that a path that cannot take the file fails with its own reason
    // and costs no compression.
    if (!AtomicFile::CanWrite(path, why)) throw std::runtime_error(path + ": " + why);
    const std::vector<uint8_t> png = ImageCodec::EncodePng(picture, &why);
    if (png.empty()) throw std::runtime_error(path + ": the picture does not encode: " + why);
    try {
        AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

std::optional<PixelBuffer> PictureFile::ReadPng(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error != nullptr) *error = path + " cannot be read";
        return std::nullopt;
    }
    // The extra parentheses round the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    std::optional<PixelBuffer> picture = ImageCodec::Decode(bytes, &why);
    if (!picture && error != nullptr) *error = path + ": " + why;
    return picture;
}

PictureFile::Difference PictureFile::Compare(const PixelBuffer& a, const PixelBuffer& b, int tolerance) {
    Difference d;
    if (a.width() != b.width() || a.height() != b.height()) {
        // The counts stay 0 here, so a caller must look at sameSize before it reads them as a
        // match.
        d.sameSize = false;
        return d;
    }
    const PixelBuffer x = AsRgba(a), y = AsRgba(b);
    const auto bx = x.bytes(), by = y.bytes();
    for (size_t i = 0; i + 3 < bx.size(); i += 4) {
        int largest = 0;
        for (size_t k = 0; k < 4; ++k) largest = std::max(largest, std::abs(int{bx[i + k]} - int{by[i + k]}));
        d.largest = std::max(d.largest, largest);
        // Strictly above: with a tolerance of 8, a pixel off by 8 passes and one off by 9 counts.
        // The largest difference is kept for both.
        if (largest > tolerance) ++d.pixels;
    }
    return d;
}

std::string PictureFile::MatchGolden(const PixelBuffer& picture, const std::string& goldenPath) {
    const char* update = std::getenv("TEZ_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        try {
            WritePng(goldenPath, picture);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
    std::string error;
    const std::optional<PixelBuffer> golden = ReadPng(goldenPath, &error);
    if (!golden) return error + " (TEZ_UPDATE_GOLDEN=1 writes it)";
    const Difference d = Compare(picture, *golden, kGoldenTolerance);
    if (!d.sameSize)
        return goldenPath + ": the golden picture is " + std::to_string(golden->width()) + " x " +
               std::to_string(golden->height()) + ", this one " + std::to_string(picture.width()) + " x " +
               std::to_string(picture.height());
    // Rounded down: 1000 x 800 pixels allow 400 to differ, while a 6 x 4 picture allows none.
    // Multiplying as double keeps large sizes from overflowing int.
    const auto allowed =
        static_cast<int64_t>(static_cast<double>(picture.width()) * picture.height() * kGoldenPixelShare);
    if (d.pixels > allowed)
        return goldenPath + ": " + std::to_string(d.pixels) + " pixels differ (largest channel difference " +
               std::to_string(d.largest) + ", " + std::to_string(allowed) + " allowed)";
    return {};
}

}  // namespace tez::platform::render
