// libjpeg reports errors through error_exit, which must not return: ours records the message
// and jumps back to the setjmp of the running call. As for PNG, the codec's structures, the
// pixels and the message live in a context owned by the caller, so the jump skips no C++
// object. libjpeg only warns about data that ends early or is corrupt (and fills the rest with
// grey); such a picture is refused here, since it comes from outside.
#include <cstdio>  // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/graphics/internal/PictureCodecs.h"

namespace tez::platform::internal {

namespace {

struct JpegError {
    jpeg_error_mgr manager;  // first, so the codec's error pointer is also ours
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    int warnings = 0;
};

struct JpegReadContext {
    jpeg_decompress_struct codec;
    JpegError error;
    bool created = false;
    std::string refused;
    PixelBuffer pixels;
    bool outOfMemory = false;
};

struct JpegWriteContext {
    jpeg_compress_struct codec;
    JpegError error;
    bool created = false;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

[[noreturn]] void OnErrorExit(j_common_ptr codec) {
    auto* e = reinterpret_cast<JpegError*>(codec->err);
    (*codec->err->format_message)(codec, e->message);
    std::longjmp(e->jump, 1);
}

void OnMessage(j_common_ptr codec, int level) {
    if (level >= 0) return;  // trace output
    auto* e = reinterpret_cast<JpegError*>(codec->err);
    if (e->warnings++ == 0) (*codec->err->format_message)(codec, e->message);
}

void UseErrors(JpegError& e) {
    jpeg_std_error(&e.manager);
    e.manager.error_exit = OnErrorExit;
    e.manager.emit_message = OnMessage;
}

bool ReadJpg(JpegReadContext& c, std::span<const uint8_t> bytes, const PictureLimits& limits) {
    c.codec.err = &c.error.manager;
    UseErrors(c.error);
    if (setjmp(c.error.jump)) {
        if (c.created) jpeg_destroy_decompress(&c.codec);
        return false;
    }
    jpeg_create_decompress(&c.codec);
    c.created = true;
    jpeg_mem_src(&c.codec, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&c.codec, TRUE) != JPEG_HEADER_OK || c.error.warnings > 0) {
        if (c.error.warnings == 0)
            std::snprintf(c.error.message, sizeof c.error.message, "no picture in the data");
        jpeg_destroy_decompress(&c.codec);
        return false;
    }
    c.refused = CheckPictureSize(c.codec.image_width, c.codec.image_height, limits);
    if (!c.refused.empty()) {
        std::snprintf(c.error.message, sizeof c.error.message, "%s", c.refused.c_str());
        jpeg_destroy_decompress(&c.codec);
        return false;
    }
    c.codec.out_color_space = JCS_RGB;
    jpeg_start_decompress(&c.codec);
    const JDIMENSION width = c.codec.output_width;
    const JDIMENSION height = c.codec.output_height;
    if (c.codec.output_components != 3 || width != c.codec.image_width || height != c.codec.image_height) {
        std::snprintf(c.error.message, sizeof c.error.message, "unexpected output layout");
        jpeg_destroy_decompress(&c.codec);
        return false;
    }
    try {
        c.pixels = PixelBuffer(static_cast<int>(width), static_cast<int>(height), TextureFormat::RGB24);
    } catch (const std::bad_alloc&) {
        c.outOfMemory = true;
    }
    if (c.outOfMemory) {
        std::snprintf(c.error.message, sizeof c.error.message, "out of memory for the picture's pixels");
        jpeg_destroy_decompress(&c.codec);
        return false;
    }
    while (c.codec.output_scanline < height) {
        // The file's first row is the picture's top, our last.
        JSAMPROW row = c.pixels.bytes().data() +
                       static_cast<std::size_t>(height - 1 - c.codec.output_scanline) * width * 3;
        jpeg_read_scanlines(&c.codec, &row, 1);
    }
    jpeg_finish_decompress(&c.codec);
    jpeg_destroy_decompress(&c.codec);
    return c.error.warnings == 0;
}

bool WriteJpg(JpegWriteContext& c, const Rows8& rows, int quality) {
    c.codec.err = &c.error.manager;
    UseErrors(c.error);
    if (setjmp(c.error.jump)) {
        if (c.created) jpeg_destroy_compress(&c.codec);
        return false;
    }
    jpeg_create_compress(&c.codec);
    c.created = true;
    jpeg_mem_dest(&c.codec, &c.buffer, &c.size);
    c.codec.image_width = static_cast<JDIMENSION>(rows.width);
    c.codec.image_height = static_cast<JDIMENSION>(rows.height);
    c.codec.input_components = 3;
    c.codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c.codec);
    jpeg_set_quality(&c.codec, quality, TRUE);
    jpeg_start_compress(&c.codec, TRUE);
    const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * 3;
    while (c.codec.next_scanline < c.codec.image_height) {
        // libjpeg's row type is not const; it only reads the rows it compresses.
        JSAMPROW row = const_cast<JSAMPROW>(rows.data.data()) + rowBytes * c.codec.next_scanline;
        jpeg_write_scanlines(&c.codec, &row, 1);
    }
    jpeg_finish_compress(&c.codec);
    jpeg_destroy_compress(&c.codec);
    return true;
}

}  // namespace

bool DecodeJpg(std::span<const uint8_t> bytes, const PictureLimits& limits, PixelBuffer& out,
               std::string& error) {
    JpegReadContext c;
    if (!ReadJpg(c, bytes, limits)) {
        error = std::string("JPG: ") + c.error.message;
        return false;
    }
    out = std::move(c.pixels);
    return true;
}

bool EncodeJpg(const Rows8& rows, int quality, std::vector<uint8_t>& out, std::string& error) {
    JpegWriteContext c;
    const bool done = WriteJpg(c, rows, quality);
    // libjpeg allocated the buffer with malloc, also when it failed half-way.
    const std::unique_ptr<unsigned char, decltype(&std::free)> buffer(c.buffer, &std::free);
    if (!done) {
        error = std::string("JPG: ") + c.error.message;
        return false;
    }
    out.assign(buffer.get(), buffer.get() + c.size);
    return true;
}

}  // namespace tez::platform::internal
