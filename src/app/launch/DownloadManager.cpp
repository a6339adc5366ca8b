/*
 * Downloads a package into a temporary file and gives it its final name after checking size and
 * digest. DownloadFile wraps the run and turns an exception into a failure report. IsResume goes
 * first, choosing between continuing and starting over and leaving fileFullSize for the progress
 * figures. HttpDownload::Get then drives two lambdas: onHead appends, rewrites or refuses, and
 * onData writes the bytes. They note why they stopped in local flags, which are examined once Get
 * returns.
 */
#include "app/launch/DownloadManager.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace tez {

namespace fs = std::filesystem;
using platform::HttpDownload;
using platform::HttpResponseHead;

namespace {

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A missing or unreadable file counts as 0 bytes, so there is nothing to continue from.
int64_t FileLength(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? 0 : static_cast<int64_t>(size);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace

DownloadManager::DownloadManager(platform::BackgroundWorker& bgWorker) : _bgWorker(bgWorker) {}

// Call this before the download starts, as the fields are unsynchronised. With a size of 0, the
// default, neither size nor digest is checked and only kMaxPackageBytes limits the body. The
// digest is compared as text with lower-case hex, so it must be lower-case too.
void DownloadManager::SetExpected(int64_t size, std::string sha256Hex) {
    expectedSize_ = size;
    expectedSha256_ = std::move(sha256Hex);
}

// A missing header counts as yes; onHead still verifies the answer to the ranged request.
bool DownloadManager::GetAcceptRanges(const HttpResponseHead& response) {
    return response.Header("accept-ranges") != "none";
}

std::optional<std::string> DownloadManager::GetEtag(const HttpResponseHead& response) {
    return response.Header("etag");
}

// The whole text must parse as a number: "123" gives 123, while "12a" or a missing header gives 0.
double DownloadManager::GetContentLength(const HttpResponseHead& response) {
    auto text = response.Header("content-length");
    if (!text) return 0;
    double value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    return ec == std::errc() && end == text->data() + text->size() ? value : 0;
}

void DownloadManager::DownloadingStatusChanged(const DownloadInfo* info) {
    if (info != nullptr) _bgWorker.ReportProgress(*info);
}

bool DownloadManager::DownloadFile(const std::string& url, const std::string& fileName) {
    try {
        // The result is dropped: a refused status, a cancel or a mismatch still returns true here,
        // and only an exception leads to false.
        WebClientDownloadInstallerFile(url, fileName);
        return true;
    } catch (...) {
        DownloadInfo info{0, DownloadInfo::kFailed};
        DownloadingStatusChanged(&info);
        return false;
    }
}

bool DownloadManager::IsResume(const std::string& url, const std::string& fileName) {
    const std::string temp = fileName + ".temp";
    const std::string info = fileName + ".temp.info";
    try {
        platform::HttpDownloadResult probe = HttpDownload::Probe(url);
        // A failed probe does not end the download; it only means starting from the first byte.
        if (!probe.ok) return false;
        fileFullSize = static_cast<int64_t>(GetContentLength(probe.head));
        if (!GetAcceptRanges(probe.head)) return false;
        std::string tag = GetEtag(probe.head).value_or("");
        if (Exists(temp) && Exists(info)) {
            std::string kept = ReadWhole(info).value_or("");
            // Two empty tags are equal but prove nothing about the content, so both must be
            // non-empty.
            return !kept.empty() && !tag.empty() && kept == tag;
        }
        // Without a complete pair of files a new partial file begins, and its tag is kept now so
        // that a later run can continue it. With no ETag nothing is written, and a later run
        // starts over.
        if (!tag.empty()) {
            std::ofstream out(info, std::ios::binary | std::ios::trunc);
            out << tag;
        }
        return false;
    } catch (...) {
        return false;
    }
}

bool DownloadManager::WebClientDownloadInstallerFile(const std::string& url, const std::string& fileName) {
    bool resume = IsResume(url, fileName);
    const std::string temp = fileName + ".temp";
    // Starting the watch here holds back the first progress report until more than a second has
    // passed.
    _downloadStopWatch = std::chrono::steady_clock::now();
    int64_t partial = resume ? FileLength(temp) : 0;
    // A partial file already past the published size cannot be the package.
    if (expectedSize_ > 0 && partial > expectedSize_) {
        resume = false;
        partial = 0;
    }
    bool result = false;
    // Two attempts: a ranged answer that does not continue our file is dropped, and the whole
    // body asked for once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::ofstream out;
        double length = 0;
        // Counts this answer's bytes only; partial holds what the file already had, so their sum
        // is the file's length.
        int64_t read = 0;
        bool cancelled = false, restart = false, tooLong = false;
        auto onHead = [&](const HttpResponseHead& head) {
            length = GetContentLength(head);
            // Appending is sound only onto a 206 that starts exactly where our file ends; any
            // other answer begins the file again.
            const bool append =
                resume && head.status == 206 &&
                HttpDownload::ContentRangeStart(head.Header("content-range").value_or("")) == partial;
            // Refused before the file is opened, so the partial data stays untouched. The second
            // attempt runs with resume false, so an unasked 206 there ends the download.
            if (head.status == 206 && !append) {
                restart = resume;
                return false;
            }
            // This must precede the open, which could truncate: an error page would otherwise wipe
            // the partial file.
            if (head.status < 200 || head.status >= 300) return false;
            // A 200 to a ranged request carries the whole body, so the file is truncated and the
            // length bound counts from 0.
            if (!append) partial = 0;
            out.open(temp, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
            return static_cast<bool>(out);
        };
        auto onData = [&](std::string_view bytes) {
            // Checked for each block before it is written; what the file already holds stays for a
            // later resume.
            if (Cancelled()) {
                cancelled = true;
                return false;
            }
            const int64_t bound =
                expectedSize_ > 0 ? std::min(expectedSize_, kMaxPackageBytes) : kMaxPackageBytes;
            // Tested before writing, so the file never passes the bound. With 149000 expected and
            // 40000 held, the block that takes read past 109000 stops the transfer.
            if (partial + read + static_cast<int64_t>(bytes.size()) > bound) {
                tooLong = true;
                return false;
            }
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) return false;
            read += static_cast<int64_t>(bytes.size());
            auto now = std::chrono::steady_clock::now();
            if (now - _downloadStopWatch > std::chrono::milliseconds(1000)) {
                _downloadStopWatch = now;
                // The part not covered by this answer. With a full size of 150000 and a ranged
                // answer of 110000, already is 40000, and after 35000 bytes read the progress is
                // 75000/150000, reported as 50.
                const double already = static_cast<double>(fileFullSize) - length;
                double progress = length > 0 ? (already + static_cast<double>(read)) / (length + already) : 0;
                if (progress > 1) progress = 1;
                DownloadInfo info{
                    static_cast<int32_t>(progress * 100),
                    std::to_string(read) + "/" + std::to_string(static_cast<int64_t>(length + already))};
                DownloadingStatusChanged(&info);
            }
            return true;
        };
        platform::HttpDownloadResult r = HttpDownload::Get(url, resume ? partial : -1, onHead, onData);
        // Closed before the checks below, which reopen the file by its path and would miss bytes
        // still buffered.
        if (out.is_open()) {
            out.flush();
            out.close();
        }
        // The flags come before r.ok, since a lambda that returned false has a cause of its own to
        // handle.
        if (cancelled) {
            DownloadInfo info{100, DownloadInfo::kCancelled};
            DownloadingStatusChanged(&info);
            return false;
        }
        if (restart) {
            resume = false;
            partial = 0;
            continue;
        }
        if (tooLong) {
            std::error_code ec;
            fs::remove(temp, ec);
            DownloadInfo info{0, DownloadInfo::kMismatch};
            DownloadingStatusChanged(&info);
            return false;
        }
        result = r.ok;
        break;
    }
    if (!result) return false;
    // The cheap length test goes first, so a file of the wrong length is never hashed. The digest
    // is taken from disk over the whole file, which also covers the part kept from an earlier run.
    if (expectedSize_ > 0 && (FileLength(temp) != expectedSize_ || Sha256OfFile(temp) != expectedSha256_)) {
        std::error_code ec;
        fs::remove(temp, ec);
        DownloadInfo info{0, DownloadInfo::kMismatch};
        DownloadingStatusChanged(&info);
        return false;
    }
    DownloadInfo done{100, DownloadInfo::kFinished};
    DownloadingStatusChanged(&done);
    // The tag file stays behind. With the temporary file gone, the next IsResume finds no pair and
    // writes the tag afresh.
    fs::rename(temp, fileName);  // an error here escapes to DownloadFile
    return true;
}

namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Gives a null context when allocation or initialisation fails, so callers test it before use.
DigestContext StartSha256() {
    DigestContext ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) ctx.reset();
    return ctx;
}

std::string FinishHex(EVP_MD_CTX* ctx) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(ctx, digest, &size) != 1) return "";
    static const char* kHex = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // High four bits first: the byte 0xba becomes "ba".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 15]);
    }
    return hex;
}

}  // namespace

std::string DownloadManager::Sha256OfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    DigestContext ctx = StartSha256();
    if (!in || !ctx) return "";
    // Reading in 64 KiB blocks keeps a large package out of memory.
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read is usually short and sets the stream's fail state, yet its bytes count;
        // gcount decides, not the stream.
        if (in.gcount() > 0 &&
            EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<size_t>(in.gcount())) != 1)
            return "";
    }
    // The loop ends on a read error as well as at the end of the file; without this test a cut-off
    // read would yield a digest.
    if (in.bad()) return "";
    return FinishHex(ctx.get());
}

std::string DownloadManager::Sha256Of(std::string_view bytes) {
    DigestContext ctx = StartSha256();
    if (!ctx || EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1) return "";
    return FinishHex(ctx.get());
}

}  // namespace tez
