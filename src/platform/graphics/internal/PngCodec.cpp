// libpng reports errors by a long jump back to the setjmp of the running call. The functions
// that set it hold only pointers and plain values; the row tables, the pixels and the message
// live in a context owned by their caller, so the jump skips no C++ object.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/graphics/internal/PictureCodecs.h"

namespace tez::platform::internal {

namespace {

// Ancillary chunks (text, profiles) may not ask for more than this each.
constexpr png_alloc_size_t kChunkMemoryLimit = png_alloc_size_t{8} << 20;

struct PngContext {
    std::span<const uint8_t> bytes;
    std::size_t at = 0;
    char message[512] = {};
    char warning[200] = {};
    std::vector<png_bytep> rows;
    PixelBuffer pixels;
    std::vector<uint8_t>* written = nullptr;
    std::string refused;
    bool outOfMemory = false;
};

PngContext& Context(png_structp png) {
    return *static_cast<PngContext*>(png_get_error_ptr(png));
}

[[noreturn]] void OnError(png_structp png, png_const_charp text) {
    PngContext& c = Context(png);
    if (c.warning[0] != '\0') {
        // libpng often says what was wrong in a warning just before a general error.
        std::snprintf(c.message, sizeof c.message, "%s (after: %s)", text, c.warning);
    } else {
        std::snprintf(c.message, sizeof c.message, "%s", text);
    }
    png_longjmp(png, 1);
}

// Warnings (a known wrong colour profile and the like) leave the picture sound; the last one is
// kept for the error that may follow.
void OnWarning(png_structp png, png_const_charp text) {
    std::snprintf(Context(png).warning, sizeof Context(png).warning, "%s", text);
}

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
    PngContext& c = *static_cast<PngContext*>(png_get_io_ptr(png));
    if (length > c.bytes.size() - c.at) png_error(png, "the picture's data ends early");
    std::memcpy(data, c.bytes.data() + c.at, length);
    c.at += length;
}

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    PngContext& c = *static_cast<PngContext*>(png_get_io_ptr(png));
    try {
        c.written->insert(c.written->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        c.outOfMemory = true;
    }
    // Outside the handler: a long jump must not leave a catch block.
    if (c.outOfMemory) png_error(png, "out of memory while writing the picture");
}

void FlushBytes(png_structp) {}

// libpng could not make its structures (out of memory): nothing was read or written.
bool NotStarted(PngContext& c) {
    std::snprintf(c.message, sizeof c.message, "libpng could not start");
    return false;
}

// Reads into c.pixels; false with c.message set.
bool ReadPng(PngContext& c, const PictureLimits& limits) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &c, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return NotStarted(c);
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &c, ReadBytes);
    png_set_user_limits(png, static_cast<png_uint_32>(limits.maxSide),
                        static_cast<png_uint_32>(limits.maxSide));
    png_set_chunk_malloc_max(png, kChunkMemoryLimit);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    c.refused = CheckPictureSize(width, height, limits);
    if (!c.refused.empty()) {
        std::snprintf(c.message, sizeof c.message, "%s", c.refused.c_str());
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Every colour type to 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
        png_error(png, "unexpected row layout");

    try {
        c.pixels = PixelBuffer(static_cast<int>(width), static_cast<int>(height), TextureFormat::RGBA32);
        c.rows.resize(height);
    } catch (const std::bad_alloc&) {
        c.outOfMemory = true;
    }
    if (c.outOfMemory) png_error(png, "out of memory for the picture's pixels");
    // The file's first row is the picture's top, our last.
    for (png_uint_32 top = 0; top < height; ++top) {
        c.rows[top] = c.pixels.bytes().data() + static_cast<std::size_t>(height - 1 - top) * width * 4;
    }
    png_read_image(png, c.rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool WritePng(PngContext& c, const Rows8& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &c, OnError, OnWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return NotStarted(c);
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &c, WriteBytes, FlushBytes);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width), static_cast<png_uint_32>(rows.height), 8,
                 rows.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Level 3 with two filters: several times faster than zlib's default with all five filters, at
    // about the same size for the game's pictures.
    png_set_compression_level(png, 3);
    png_set_filter(png, 0, PNG_FILTER_SUB | PNG_FILTER_UP);
    png_write_info(png, info);
    png_write_image(png, c.rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool DecodePng(std::span<const uint8_t> bytes, const PictureLimits& limits, PixelBuffer& out,
               std::string& error) {
    PngContext c;
    c.bytes = bytes;
    if (!ReadPng(c, limits)) {
        error = std::string("PNG: ") + c.message;
        return false;
    }
    out = std::move(c.pixels);
    return true;
}

bool EncodePng(const Rows8& rows, std::vector<uint8_t>& out, std::string& error) {
    PngContext c;
    c.written = &out;
    const std::size_t rowBytes =
        static_cast<std::size_t>(rows.width) * static_cast<std::size_t>(rows.channels);
    c.rows.resize(static_cast<std::size_t>(rows.height));
    for (int top = 0; top < rows.height; ++top) {
        // libpng's row type is not const; it only reads the rows it writes.
        c.rows[static_cast<std::size_t>(top)] =
            const_cast<png_bytep>(rows.data.data()) + rowBytes * static_cast<std::size_t>(top);
    }
    if (!WritePng(c, rows)) {
        error = std::string("PNG: ") + c.message;
        return false;
    }
    return true;
}

}  // namespace tez::platform::internal
