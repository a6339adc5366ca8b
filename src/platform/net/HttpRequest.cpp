/*
 * Sends HTTP requests from one background thread, using a single curl multi handle for all running
 * transfers. Send checks the address, counts the request and queues it; the worker loop takes the
 * queue, starts a curl easy handle for each entry and collects finished ones. Results are written
 * into the request first and published by the atomic done_, which is what lets the caller read
 * them without a lock. A shared pointer held by the queue or the transfer keeps the request alive
 * until then. Once stopped, the worker fails new requests at once.
 */
#include "platform/net/HttpRequest.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/net/HttpTransfers.h"
#include "platform/net/UrlPolicy.h"

namespace tez::platform {

// One background thread drives every transfer through a curl multi handle.
class HttpWorker {
  public:
    // Added before a request reaches the worker, taken when it is done.
    static inline std::atomic<int64_t> unfinished{0};  // kept: counts what the worker holds, whoever asks

    static HttpWorker& Get() {
        static HttpWorker worker;  // kept: the process's one transfer thread; requests keep their state
        return worker;
    }

    void Add(std::shared_ptr<HttpRequest> request) {
        {
            // The stop check, the push and the thread start share one lock. A request is thus
            // either queued before stopping_ is set, and then finished by Run, or failed right
            // here.
            std::lock_guard lock(mutex_);
            if (stopping_) {
                Finish(*request, true, 0, "http worker stopped");
                return;
            }
            pending_.push_back(std::move(request));
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        // Both signals are needed: the worker sleeps in curl_multi_poll while transfers are active
        // and on cv_ when it is idle.
        if (multi_) curl_multi_wakeup(multi_);
        cv_.notify_all();
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        if (multi_) curl_multi_wakeup(multi_);
        cv_.notify_all();
        // The thread starts with the first Add, so there may be none to join. After a join it is
        // no longer joinable, which lets the destructor call Stop again after Shutdown.
        if (thread_.joinable()) thread_.join();
    }

    ~HttpWorker() { Stop(); }

  private:
    // What must outlive the curl handle. Curl keeps bare pointers to the header list and the error
    // buffer, so the struct lives on the heap and its address stays the same when its owner moves
    // into active_.
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        curl_slist* headers = nullptr;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    HttpWorker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        HttpRequest& r = *static_cast<HttpRequest*>(user);
        const size_t n = size * count;
        // A body of exactly the limit passes: with a limit of 5000, 4000 bytes held plus 1000 new
        // are kept, while 1001 new end the transfer. The chunk that goes over is dropped whole, so
        // body_ stays within the limit. Zero or less means no limit.
        if (r.maxBodyBytes_ > 0 && r.body_.size() + n > static_cast<size_t>(r.maxBodyBytes_)) {
            // Returning less than given makes curl end the transfer.
            r.bodyTooLong_ = true;
            return 0;
        }
        r.body_.append(data, n);
        return n;
    }

    static void Finish(HttpRequest& r, bool networkError, long code, std::string error) {
        r.networkError_ = networkError;
        r.responseCode_ = code;
        r.error_ = std::move(error);
        // The release store must follow the three writes above: a thread that sees done_ through
        // IsDone then also sees them. The count drops last, so a request can be done and still be
        // counted for a moment.
        r.done_.store(true, std::memory_order_release);
        unfinished.fetch_sub(1, std::memory_order_acq_rel);
    }

    void Start(std::shared_ptr<HttpRequest> request) {
        CURL* easy = curl_easy_init();
        auto transfer = std::make_unique<Transfer>();
        HttpRequest& r = *request;
        transfer->request = std::move(request);
        curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
        // Keeps curl from using signals for time-outs, which is unsuitable in a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutMs_));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.totalTimeoutMs_));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpWorker::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        // Redirects are not followed: a server could send the request (and its form) past the
        // address rule. A redirect answer fails, naming where it pointed.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        if (r.method_ == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // Curl doesn't copy these bytes. requestBody_ must stay unchanged until the transfer
            // ends, and the transfer's shared pointer keeps it alive. The explicit size lets a
            // body contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.requestBody_.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(r.requestBody_.size()));
        }
        // No "Expect: 100-continue" round trip for larger bodies.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        for (const auto& [name, value] : r.headers_)
            transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_multi_add_handle(multi_, easy);
        active_.emplace(easy, std::move(transfer));
    }

    // Turns curl's result into the request's outcome. Status and redirect address are read before
    // the cleanup because the handle owns them, and the address is copied for the same reason. The
    // header list is freed after the handle that used it.
    void Complete(CURL* easy, CURLcode result) {
        auto it = active_.find(easy);
        if (it == active_.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        active_.erase(it);
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        char* location = nullptr;
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        const std::string redirect = location ? location : "";
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        HttpRequest& r = *transfer->request;
        // The order of the cases matters. The body limit shows up as a general write error, so it
        // is tested before the other failures. A 302 with a target counts as a network error but
        // keeps its code; a 304 without one ends as a plain success. A 500 is no network error and
        // only gets the text "HTTP/1.1 500".
        if (result == CURLE_WRITE_ERROR && r.bodyTooLong_) {
            Finish(r, true, code, "response body larger than " + std::to_string(r.maxBodyBytes_) + " bytes");
        } else if (result != CURLE_OK) {
            std::string text = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(result);
            Finish(r, true, code, std::move(text));
        } else if (code >= 300 && code < 400 && !redirect.empty()) {
            Finish(r, true, code, "redirect to " + redirect + " refused");
        } else if (code >= 400) {
            Finish(r, false, code, "HTTP/1.1 " + std::to_string(code));
        } else {
            Finish(r, false, code, "");
        }
    }

    void Run() {
        for (;;) {
            std::deque<std::shared_ptr<HttpRequest>> incoming;
            {
                std::unique_lock lock(mutex_);
                cv_.wait(lock, [&] { return stopping_ || !pending_.empty() || !active_.empty(); });
                // Leaving before the swap keeps queued requests in pending_, where the code after
                // the loop fails them.
                if (stopping_) break;
                // Taking the whole queue under the lock lets Start run without it, so callers of
                // Add don't wait for curl.
                incoming.swap(pending_);
            }
            for (auto& r : incoming) Start(std::move(r));
            int running = 0;
            curl_multi_perform(multi_, &running);
            while (CURLMsg* msg = curl_multi_info_read(multi_, &running)) {
                if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
            }
            // Sleeps until a socket is ready, a wake-up arrives or 100 ms pass. With nothing
            // active the loop goes back to cv_ instead.
            if (!active_.empty()) curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        }
        // Whatever is left fails: nobody will drive it any more.
        std::lock_guard lock(mutex_);
        for (auto& [easy, transfer] : active_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
            curl_slist_free_all(transfer->headers);
            Finish(*transfer->request, true, 0, "http worker stopped");
        }
        active_.clear();
        for (auto& r : pending_) Finish(*r, true, 0, "http worker stopped");
        pending_.clear();
    }

    // Guards pending_ and stopping_.
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::shared_ptr<HttpRequest>> pending_;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active_;  // worker thread only
    CURLM* multi_ = nullptr;
    std::thread thread_;
    // Stays true once set; the worker can't be restarted.
    bool stopping_ = false;
};

// Percent-encodes byte by byte, so UTF-8 text becomes one group per byte. '&' is 0x26: the high
// half gives '2', the low half '6', hence "%26". The unsigned char keeps bytes from 0x80 up from
// giving a negative index. The reserved size is only an estimate.
std::string HttpRequest::UrlEncode(std::string_view text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::shared_ptr<HttpRequest> HttpRequest::PostForm(std::string url, const Fields& fields) {
    std::shared_ptr<HttpRequest> r(new HttpRequest());
    r->method_ = "POST";
    r->url_ = std::move(url);
    for (const auto& [name, value] : fields) {
        // Even an empty name and value leave "=" in the body, so an empty body reliably marks the
        // first field. {"a":1} under "json" becomes json=%7B%22a%22%3A1%7D.
        if (!r->requestBody_.empty()) r->requestBody_.push_back('&');
        r->requestBody_ += UrlEncode(name) + "=" + UrlEncode(value);
    }
    r->SetHeader("Content-Type", "application/x-www-form-urlencoded");
    return r;
}

std::shared_ptr<HttpRequest> HttpRequest::PostRaw(std::string url, std::string body,
                                                  std::string contentType) {
    std::shared_ptr<HttpRequest> r(new HttpRequest());
    r->method_ = "POST";
    r->url_ = std::move(url);
    r->requestBody_ = std::move(body);
    r->SetHeader("Content-Type", std::move(contentType));
    return r;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    std::shared_ptr<HttpRequest> r(new HttpRequest());
    r->method_ = "GET";
    r->url_ = std::move(url);
    return r;
}

void HttpRequest::Send() {
    if (sent_) return;
    sent_ = true;
    // A refused request never reaches the worker or its count, so the outcome is set here rather
    // than through Finish, again with done_ last.
    if (!UrlPolicy::IsSecureOrLoopback(url_)) {
        // Callers check their addresses; this is the last line, so nothing slips past the rule.
        networkError_ = true;
        error_ = "address refused (https, or http to loopback only): " + url_;
        done_.store(true, std::memory_order_release);
        return;
    }
    // Counted before the hand-over, since the worker may finish the request, and subtract it,
    // before Add returns.
    HttpWorker::unfinished.fetch_add(1, std::memory_order_acq_rel);
    HttpWorker::Get().Add(shared_from_this());
}

int64_t UnfinishedHttpTransfers() {
    return HttpWorker::unfinished.load(std::memory_order_acquire);
}

// Call Send first: done_ is set only as a result of it, and this loop has no time limit of its
// own.
void HttpRequest::Wait() {
    while (!IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpRequest::Shutdown() {
    // Requests sent after this finish at once with "http worker stopped".
    HttpWorker::Get().Stop();
}

}  // namespace tez::platform
