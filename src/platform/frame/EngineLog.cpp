/*
 * Sends each message through one path: the filter rewrites it, the console prints it, and the
 * handlers get it if the caller is on the main thread. Settings and subscribers share one state
 * object, reached through S(). Subscribing returns a Hook tied to an id, and that id decides
 * during delivery whether a handler is still to be called.
 */
#include "platform/frame/EngineLog.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez::platform {

namespace {
struct Subscriber {
    uint64_t id;
    EngineLog::Handler handler;
};

void RemoveSubscriber(uint64_t id);
bool HasSubscriber(uint64_t id);

struct State {
    std::vector<Subscriber> subscribers;
    std::shared_ptr<HookIds> hooks = std::make_shared<HookIds>(&RemoveSubscriber, &HasSubscriber);
    std::function<std::string(LogType)> stackProvider;
    EngineLog::Filter filter;
    bool console = true;
    std::thread::id mainThread = std::this_thread::get_id();
};

// Built on the first call, so code that logs during static initialisation finds it ready. The
// thread making that first call is recorded as the main thread.
State& S() {
    static ProgramState<State> state{"EngineLog.state"};
    return state;
}

std::mutex& ConsoleMutex() {
    static std::mutex mutex;  // kept: a mutex
    return mutex;
}

void RemoveSubscriber(uint64_t id) {
    std::erase_if(S().subscribers, [id](const Subscriber& sub) { return sub.id == id; });
}

bool HasSubscriber(uint64_t id) {
    const auto& subs = S().subscribers;
    return std::any_of(subs.begin(), subs.end(), [id](const Subscriber& sub) { return sub.id == id; });
}

// Taken during static initialisation, which runs on the program's main thread.
[[maybe_unused]] const bool kMainThreadTaken = (S(), true);

const char* ConsoleTag(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Exception:
            return "Exception";
        case LogType::Log:
            break;
    }
    return "Log";
}
}  // namespace

void EngineLog::Log(LogType type, std::string_view raw) {
    State& s = S();
    const std::string filtered = s.filter ? s.filter(raw) : std::string();
    // When a filter is set this views the string above, which therefore has to stay in scope until
    // the function ends.
    const std::string_view message = s.filter ? std::string_view(filtered) : raw;
    if (s.console) {
        std::lock_guard lock(ConsoleMutex());
        // A string_view need not end in a null character, so the length is passed as the
        // precision, which printf takes as an int.
        std::fprintf(stderr, "[%s] %.*s\n", ConsoleTag(type), static_cast<int>(message.size()),
                     message.data());
    }
    // The thread test comes first, so a worker leaves before it reads the subscriber list, which
    // has no lock.
    if (std::this_thread::get_id() != s.mainThread || s.subscribers.empty()) return;
    std::string text(message);
    std::string stack = (type != LogType::Log && s.stackProvider) ? s.stackProvider(type) : std::string();
    // A handler may unsubscribe itself or another: walk a copy, skipping the ones gone since.
    std::vector<Subscriber> current = s.subscribers;
    // The copy also keeps a handler's captures alive while it unsubscribes itself. A handler added
    // during delivery is not in the copy and first hears the next message.
    for (auto& sub : current)
        if (HasSubscriber(sub.id)) sub.handler(text, stack, type);
}

Hook EngineLog::AddLogMessageReceived(Handler handler) {
    State& s = S();
    const uint64_t id = s.hooks->NextId();
    s.subscribers.push_back({id, std::move(handler)});
    return Hook(s.hooks, id);
}

void EngineLog::SetStackTraceProvider(std::function<std::string(LogType)> provider) {
    S().stackProvider = std::move(provider);
}

void EngineLog::SetMessageFilter(Filter filter) {
    S().filter = std::move(filter);
}

void EngineLog::SetConsoleEnabled(bool enabled) {
    S().console = enabled;
}
bool EngineLog::ConsoleEnabled() {
    return S().console;
}
void EngineLog::SetMainThreadToCurrent() {
    S().mainThread = std::this_thread::get_id();
}
bool EngineLog::IsMainThread() {
    return std::this_thread::get_id() == S().mainThread;
}

}  // namespace tez::platform
