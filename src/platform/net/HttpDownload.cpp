#include "platform/net/HttpDownload.h"

#include <curl/curl.h>

#include <cctype>
#include <charconv>
#include <memory>
#include <mutex>

#include "platform/net/UrlPolicy.h"

namespace tez::platform {

namespace {

void InitCurlOnce() {
    static std::once_flag once;  // kept: a once_flag
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

struct Transfer {
    const HttpDownload::OnHead* onHead = nullptr;
    const HttpDownload::OnData* onData = nullptr;
    CURL* easy = nullptr;
    HttpResponseHead head;
    bool headDelivered = false;
    bool httpError = false;
    bool stopped = false;
    // A redirect answer: its head and body go to nobody; Run decides where to go next.
    bool redirecting = false;

    // False when the transfer must end here.
    bool DeliverHead() {
        if (headDelivered) return !stopped && !httpError;
        headDelivered = true;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &head.status);
        if (head.status >= 300 && head.status < 400 && head.headers.contains("location")) {
            redirecting = true;
            return true;
        }
        if (head.status >= 400) {
            httpError = true;
            return false;
        }
        if (onHead && !(*onHead)(head)) stopped = true;
        return !stopped;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::string_view line(data, size * count);
        // A new status line begins the next response of a redirect: only the last one counts.
        if (line.starts_with("HTTP/")) {
            t->head.headers.clear();
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            std::string name(Trim(line.substr(0, colon)));
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            t->head.headers[name] = std::string(Trim(line.substr(colon + 1)));
        }
        return size * count;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        if (!t->DeliverHead()) return 0;
        if (t->redirecting) return size * count;
        if (t->onData && !(*t->onData)(std::string_view(data, size * count))) {
            t->stopped = true;
            return 0;
        }
        return size * count;
    }
};

HttpDownloadResult Refused(std::string error) {
    HttpDownloadResult result;
    result.networkError = true;
    result.error = std::move(error);
    return result;
}

HttpDownloadResult RunOnce(const std::string& url, int64_t rangeFrom, const HttpDownload::OnHead* onHead,
                           const HttpDownload::OnData* onData, std::string& redirect) {
    InitCurlOnce();
    HttpDownloadResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) {
        result.networkError = true;
        result.error = "curl_easy_init failed";
        return result;
    }
    Transfer t;
    t.onHead = onHead;
    t.onData = onData;
    t.easy = easy.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(HttpDownload::connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, HttpDownload::lowSpeedBytes.Get());
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, HttpDownload::lowSpeedSeconds.Get());
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, static_cast<long>(HttpDownload::kReadSize));
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer);
    // Redirects are followed by Run, each new address through the address rule first.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // The body arrives as sent: a compressed answer would not match the sizes and ranges.
    curl_easy_setopt(e, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    std::string range;
    if (rangeFrom >= 0) {
        range = std::to_string(rangeFrom) + "-";
        curl_easy_setopt(e, CURLOPT_RANGE, range.c_str());
    }
    CURLcode code = curl_easy_perform(e);
    // An empty body never reaches the body callback: hand the head over now.
    if (code == CURLE_OK && !t.headDelivered) t.DeliverHead();
    if (code == CURLE_OK && t.redirecting) {
        // The new address resolved against the old one, as libcurl would follow it.
        char* location = nullptr;
        curl_easy_getinfo(e, CURLINFO_REDIRECT_URL, &location);
        redirect = location ? location : t.head.headers["location"];
        if (redirect.empty()) {
            result.networkError = true;
            result.error = "a redirect without a location";
        }
        return result;
    }
    result.head = std::move(t.head);
    result.stopped = t.stopped;
    if (t.httpError) {
        result.error = "HTTP/1.1 " + std::to_string(result.head.status);
    } else if (t.stopped) {
        result.error = "stopped";
    } else if (code != CURLE_OK) {
        result.networkError = true;
        result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else {
        result.ok = true;
    }
    return result;
}

HttpDownloadResult Run(const std::string& url, int64_t rangeFrom, const HttpDownload::OnHead* onHead,
                       const HttpDownload::OnData* onData) {
    if (!UrlPolicy::IsSecureOrLoopback(url))
        return Refused("address refused (https, or http to loopback only): " + url);
    std::string address = url;
    for (int redirects = 0;; ++redirects) {
        std::string redirect;
        HttpDownloadResult result = RunOnce(address, rangeFrom, onHead, onData, redirect);
        if (redirect.empty()) return result;
        if (redirects == HttpDownload::kMaxRedirects)
            return Refused("too many redirects, the last to " + redirect);
        if (!redirect.starts_with("https://") || !UrlPolicy::IsSecureOrLoopback(redirect))
            return Refused("redirect to " + redirect + " refused (https only)");
        address = std::move(redirect);
    }
}

}  // namespace

std::optional<std::string> HttpResponseHead::Header(std::string_view lowerName) const {
    auto it = headers.find(std::string(lowerName));
    if (it == headers.end()) return std::nullopt;
    return it->second;
}

HttpDownloadResult HttpDownload::Probe(const std::string& url) {
    // The head is all we want: stop at the first byte of the body.
    OnHead stopAtHead = [](const HttpResponseHead&) { return false; };
    HttpDownloadResult result = Run(url, -1, &stopAtHead, nullptr);
    if (result.stopped) {
        result.stopped = false;
        result.ok = true;
        result.error.clear();
    }
    return result;
}

HttpDownloadResult HttpDownload::Get(const std::string& url, int64_t rangeFrom, const OnHead& onHead,
                                     const OnData& onData) {
    return Run(url, rangeFrom, &onHead, &onData);
}

std::optional<int64_t> HttpDownload::ContentRangeStart(std::string_view contentRange) {
    std::string_view s = Trim(contentRange);
    if (!s.starts_with("bytes ")) return std::nullopt;
    s.remove_prefix(6);
    int64_t first = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), first);
    if (ec != std::errc() || end == s.data() || end == s.data() + s.size() || *end != '-' || first < 0)
        return std::nullopt;
    return first;
}

}  // namespace tez::platform
