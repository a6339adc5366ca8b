#include "main/standin/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tez::standin {
namespace {

using namespace std::chrono_literals;

// A raw client, so that a test can stop half-way through a request or leave the answer unread.
// Every wait is bounded.
class RawClient {
  public:
    explicit RawClient(uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawClient() { ::close(fd_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return connected_; }

    bool Send(const std::string& text) {
        size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // Everything until the server closes, or what came before the deadline.
    std::string ReadAll(std::chrono::milliseconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        std::string text;
        char chunk[65536];
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left <= 0ms) return text;
            pollfd p{fd_, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) return text;
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return text;
            text.append(chunk, static_cast<size_t>(n));
        }
    }

  private:
    int fd_ = -1;
    bool connected_ = false;
};

std::string Post(const std::string& body) {
    return "POST /sync HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

std::string BodyOf(const std::string& response) {
    const size_t at = response.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : response.substr(at + 4);
}

void Ignore(int) {}

// A handler installed without SA_RESTART, as libFuzzer installs its watchdog alarm: a blocking
// call on a thread the signal lands on ends with EINTR.
class LoopbackHttpServerSignalTest : public ::testing::Test {
  protected:
    LoopbackHttpServerSignalTest() {
        struct sigaction action {};
        action.sa_handler = Ignore;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGALRM, &action, &previous_);
    }
    ~LoopbackHttpServerSignalTest() override { ::sigaction(SIGALRM, &previous_, nullptr); }

    // The alarm to every other thread of the process (the server's among them), a few times.
    static void SignalOtherThreads() {
        const pid_t self = static_cast<pid_t>(::syscall(SYS_gettid));
        for (int round = 0; round < 3; ++round) {
            if (DIR* tasks = ::opendir("/proc/self/task")) {
                while (const dirent* entry = ::readdir(tasks)) {
                    const pid_t tid = static_cast<pid_t>(std::atoi(entry->d_name));
                    if (tid > 0 && tid != self) ::syscall(SYS_tgkill, ::getpid(), tid, SIGALRM);
                }
                ::closedir(tasks);
            }
            std::this_thread::sleep_for(5ms);
        }
    }

    struct sigaction previous_ {};
};

// Each case signals the server's threads while one of its blocking calls waits: between
// requests (accept), in the middle of a request (read), with an answer larger than the socket
// buffers left unread (write). The server must go on and answer whole.
TEST_F(LoopbackHttpServerSignalTest, ASignalDuringAcceptReadOrWriteLosesNothing) {
    const std::string big(16 << 20, 'x');
    struct Case {
        const char* name;
        std::string body;
        // Connected before the signal, and how much of the request sent by then.
        bool connectFirst;
        size_t sentFirst;
        std::chrono::milliseconds settle;  // for the server to reach its blocking call
        std::string answer;
    };
    const Case cases[] = {
        {"accept", "one", false, 0, 20ms, "echo:one"},
        {"read", "two", true, 20, 50ms, "echo:two"},
        {"write", "big", true, std::string::npos, 100ms, big},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server([&big](const HttpExchange& ex) {
            return HttpAnswer{200, ex.body == "big" ? big : "echo:" + ex.body};
        });
        const std::string request = Post(c.body);
        const size_t first = std::min(c.sentFirst, request.size());
        std::optional<RawClient> client;
        if (c.connectFirst) {
            client.emplace(server.Port());
            ASSERT_TRUE(client->Send(request.substr(0, first)));
        }
        std::this_thread::sleep_for(c.settle);
        SignalOtherThreads();
        if (!client) client.emplace(server.Port());
        ASSERT_TRUE(client->Connected());
        ASSERT_TRUE(client->Send(request.substr(first)));
        const std::string body = BodyOf(client->ReadAll(10s));
        EXPECT_EQ(body.size(), c.answer.size());
        EXPECT_TRUE(body == c.answer);
        const std::vector<HttpExchange> received = server.Received();
        EXPECT_EQ(received.size(), 1u);
        if (!received.empty()) {
            EXPECT_EQ(received[0].body, c.body);
        }
    }
}

}  // namespace
}  // namespace tez::standin
