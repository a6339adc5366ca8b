#include "main/standin/LoopbackHttpServer.h"

#include <utility>  // boost 1.74 asio needs it under C++20

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <cctype>

namespace tez::standin {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {
// Decodes form text: "+" becomes a space and "%" with two hex digits becomes that byte. A "%"
// without two hex digits after it stays as it is, so "a+b%21%4" gives "a b!%4".
std::string UrlDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out.push_back(' ');
        } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            // Both characters were checked to be hex digits, so stoi cannot throw and the value
            // fits a byte.
            out.push_back(static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// A signal that the process handles without SA_RESTART (libFuzzer's watchdog alarm) ends a
// blocking socket call with "interrupted" on whichever thread it lands: the call is made again.
// The reads and writes resume where they stopped (the parser and serializer keep their place).
template <class Call>
void Uninterrupted(beast::error_code& ec, Call&& call) {
    // The code is cleared before each try, so the loop judges the latest one only. An error other
    // than an interruption ends the loop and stays in ec for the caller.
    do {
        ec = {};
        call(ec);
    } while (ec == asio::error::interrupted);
}

}  // namespace

struct LoopbackHttpServer::Runtime {
    // Declared before the acceptor, which is built on it and must be destroyed first. Its run() is
    // not called here, as the socket calls block.
    asio::io_context io;
    tcp::acceptor acceptor{io};
};

std::vector<std::pair<std::string, std::string>> HttpExchange::FormFields() const {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    // An empty body gives no fields, but an empty piece between separators gives a pair of empty
    // texts: "a=1&&b" yields ("a","1"), ("","") and ("b","").
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string_view pair(body.data() + start, end - start);
        // The split comes before the decoding, so an encoded "&" or "=" stays inside its value.
        // The first "=" separates: "k=a=b" is the field "k" with the value "a=b".
        std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos)
            fields.emplace_back(UrlDecode(pair), "");
        else
            fields.emplace_back(UrlDecode(pair.substr(0, eq)), UrlDecode(pair.substr(eq + 1)));
        start = end + 1;
    }
    return fields;
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler, uint16_t port) : handler_(std::move(handler)) {
    rt_ = std::make_unique<Runtime>();
    Runtime* rt = rt_.get();
    tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), port);
    rt->acceptor.open(ep.protocol());
    // Lets a fixed port be bound again while old connections on it are still in TIME_WAIT.
    rt->acceptor.set_option(tcp::acceptor::reuse_address(true));
    rt->acceptor.bind(ep);
    rt->acceptor.listen();
    // Read back from the socket because port 0 leaves the choice to the system, and set before the
    // thread starts.
    port_ = rt->acceptor.local_endpoint().port();
    thread_ = std::thread([this, rt] {
        Runtime* owned = rt;
        while (!stopping_) {
            tcp::socket socket(owned->io);
            beast::error_code ec;
            Uninterrupted(ec, [&](beast::error_code& e) { owned->acceptor.accept(socket, e); });
            // The destructor's own connection ends up here: accept succeeds, the flag is already
            // set, and the loop ends without serving it.
            if (ec || stopping_) break;
            std::lock_guard lock(mutex_);
            // The thread takes over the socket. Finished threads stay in the list until the
            // destructor joins them.
            connections_.emplace_back([this, s = std::move(socket)]() mutable {
                beast::error_code rec;
                beast::flat_buffer buffer;
                http::request_parser<http::string_body> parser;
                Uninterrupted(rec, [&](beast::error_code& e) { http::read(s, buffer, parser, e); });
                // A request that breaks off or cannot be parsed is neither recorded nor answered.
                if (rec) return;
                const http::request<http::string_body> req = parser.release();
                HttpExchange ex;
                ex.method = std::string(req.method_string());
                ex.target = std::string(req.target());
                for (const auto& f : req) {
                    std::string name(f.name_string());
                    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    // When a header is repeated, the last value stays.
                    ex.headers[name] = std::string(f.value());
                }
                ex.body = req.body();
                Handler h;
                {
                    // The request is recorded before it is answered, so a client that has its
                    // answer finds the request in Received(). The handler is copied here and
                    // called without the lock, so it may be slow, or call SetHandler or Received,
                    // without a deadlock.
                    std::lock_guard l(mutex_);
                    received_.push_back(ex);
                    h = handler_;
                }
                HttpAnswer answer = h ? h(ex) : HttpAnswer{404, "", "text/plain", {}};
                auto until = std::chrono::steady_clock::now() + answer.delay;
                // Sleeps in short slices so that the destructor need not wait for a long delay to
                // pass.
                while (!stopping_ && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (stopping_ || answer.cut) return;
                http::response<http::string_body> res{static_cast<http::status>(answer.status),
                                                      req.version()};
                res.set(http::field::content_type, answer.contentType);
                // set replaces a header of the same name, so the handler can override the content
                // type.
                for (const auto& [name, value] : answer.headers) res.set(name, value);
                res.keep_alive(false);
                res.body() = answer.body;
                // Fills in Content-Length from the body, so it must come after the body is
                // assigned.
                res.prepare_payload();
                http::response_serializer<http::string_body> serializer(res);
                Uninterrupted(rec, [&](beast::error_code& e) { http::write(s, serializer, e); });
                s.shutdown(tcp::socket::shutdown_send, rec);
            });
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Must be set before the wake-up connection; otherwise the accept thread would take that for a
    // client and block again.
    stopping_ = true;
    // Wake the blocking accept with a connection of our own.
    asio::io_context io;
    tcp::socket s(io);
    beast::error_code ec;
    Uninterrupted(ec, [&](beast::error_code& e) {
        // An interrupted connect may have left the socket half-way: each try starts afresh.
        if (s.is_open()) s.close(e);
        s.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_), e);
    });
    // Joined first, so that no connection thread can be added after the list is taken below.
    if (thread_.joinable()) thread_.join();
    std::vector<std::thread> conns;
    {
        // The list is taken out under the lock but joined without it, since a connection thread
        // needs the same mutex to record its request.
        std::lock_guard lock(mutex_);
        conns.swap(connections_);
    }
    for (auto& t : conns)
        if (t.joinable()) t.join();
}

void LoopbackHttpServer::SetHandler(Handler handler) {
    // A request that has already copied the old handler is still answered by it.
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<HttpExchange> LoopbackHttpServer::Received() const {
    // Returns a copy, as connection threads may append at the same time.
    std::lock_guard lock(mutex_);
    return received_;
}

}  // namespace tez::standin
