// Pictures as PNG files: written atomically (AtomicFile) after their folder is checked, read
// back into pixels, and compared pixel by pixel within a tolerance, for the golden pictures of
// the tests (TEZ_UPDATE_GOLDEN=1 rewrites a golden picture instead of comparing). Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/graphics/PixelBuffer.h"

namespace tez::platform::render {

class PictureFile {
  public:
    // Throws std::runtime_error with the path and the reason (AtomicFile::CanWrite's, or the
    // write's) when the file cannot be written; a file there before stays whole.
    static void WritePng(const std::string& path, const PixelBuffer& picture);
    // Nothing, with the reason in `error`, for a file that is missing or not a sound picture.
    static std::optional<PixelBuffer> ReadPng(const std::string& path, std::string* error = nullptr);

    struct Difference {
        bool sameSize = true;
        // Pixels whose largest channel difference is above the tolerance, and the largest one.
        int64_t pixels = 0;
        int largest = 0;
    };
    // By the RGBA bytes of both pictures.
    static Difference Compare(const PixelBuffer& a, const PixelBuffer& b, int tolerance);

    // Per channel, out of 255, and how many pixels may be past it: room for the rounding of
    // anti-aliased edges between cairo versions, none for a changed layout.
    static constexpr int kGoldenTolerance = 8;
    static constexpr double kGoldenPixelShare = 0.0005;
    // Empty when the picture matches the golden file; else what differs. With TEZ_UPDATE_GOLDEN=1
    // the golden file is written instead (empty unless that fails).
    static std::string MatchGolden(const PixelBuffer& picture, const std::string& goldenPath);
};

}  // namespace tez::platform::render
