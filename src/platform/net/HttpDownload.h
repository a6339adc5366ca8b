// Blocking HTTP downloads for a background thread (libcurl, one easy handle per call): a probe
// that reads a GET's headers without its body, and a GET, optionally ranged, whose body arrives in
// reads of at most kReadSize bytes. The caller's callbacks run on the calling thread and can stop
// the transfer between reads. A status of 400 or more fails before any body is handed over.
// Certificate and host checks stay on; the address must pass UrlPolicy, and a redirect is
// followed only to an https address that passes it too (else the download fails, naming it).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"

namespace tez::platform {

struct HttpResponseHead {
    long status = 0;
    std::map<std::string, std::string> headers;  // names in lower case, of the last response

    std::optional<std::string> Header(std::string_view lowerName) const;
};

struct HttpDownloadResult {
    bool ok = false;            // the body was read to its end
    bool stopped = false;       // a callback stopped the transfer
    bool networkError = false;  // could not connect, timed out or the connection broke
    HttpResponseHead head;
    std::string error;
};

class HttpDownload {
  public:
    static constexpr size_t kReadSize = 32768;
    static constexpr int kMaxRedirects = 5;
    // A server that does not connect in this time, or sends fewer than lowSpeedBytes a second
    // for lowSpeedSeconds, fails the transfer.
    static inline ProgramState<int64_t> connectTimeoutMs{"HttpDownload.connectTimeoutMs", 15000};
    static inline ProgramState<long> lowSpeedBytes{"HttpDownload.lowSpeedBytes", 1};
    static inline ProgramState<long> lowSpeedSeconds{"HttpDownload.lowSpeedSeconds", 30};

    // Headers of a plain GET of the address; the body is not read.
    static HttpDownloadResult Probe(const std::string& url);

    // Called once with the response head before any body; false stops the transfer.
    using OnHead = std::function<bool(const HttpResponseHead&)>;
    // Called for each read of the body; false stops the transfer.
    using OnData = std::function<bool(std::string_view bytes)>;
    // A GET of the address; rangeFrom >= 0 asks for "bytes=<rangeFrom>-".
    static HttpDownloadResult Get(const std::string& url, int64_t rangeFrom, const OnHead& onHead,
                                  const OnData& onData);

    // "bytes <first>-<last>/<size>" -> first; none for any other text.
    static std::optional<int64_t> ContentRangeStart(std::string_view contentRange);
};

}  // namespace tez::platform
