#include "platform/frame/EngineLog.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace tez::platform {

namespace {
struct Subscriber {
    EngineLog::HandlerId id;
    EngineLog::Handler handler;
};

struct State {
    std::vector<Subscriber> subscribers;
    EngineLog::HandlerId nextId = 1;
    std::function<std::string(LogType)> stackProvider;
    EngineLog::Filter filter;
    bool console = true;
    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex consoleMutex;
};

State& S() {
    static State state;
    return state;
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
    const std::string_view message = s.filter ? std::string_view(filtered) : raw;
    if (s.console) {
        std::lock_guard lock(s.consoleMutex);
        std::fprintf(stderr, "[%s] %.*s\n", ConsoleTag(type), static_cast<int>(message.size()),
                     message.data());
    }
    if (std::this_thread::get_id() != s.mainThread || s.subscribers.empty()) return;
    std::string text(message);
    std::string stack = (type != LogType::Log && s.stackProvider) ? s.stackProvider(type) : std::string();
    // A handler may unsubscribe itself: walk a copy.
    std::vector<Subscriber> current = s.subscribers;
    for (auto& sub : current) sub.handler(text, stack, type);
}

EngineLog::HandlerId EngineLog::AddLogMessageReceived(Handler handler) {
    State& s = S();
    HandlerId id = s.nextId++;
    s.subscribers.push_back({id, std::move(handler)});
    return id;
}

void EngineLog::RemoveLogMessageReceived(HandlerId id) {
    auto& subs = S().subscribers;
    std::erase_if(subs, [id](const Subscriber& sub) { return sub.id == id; });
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

void EngineLog::ResetForTests() {
    State& s = S();
    s.subscribers.clear();
    s.stackProvider = nullptr;
    s.filter = nullptr;
}

}  // namespace tez::platform
