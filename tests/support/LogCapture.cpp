/*
 * Registers a receiver with the engine log that appends each message to messages_, which Count and
 * Contains then search. The console's earlier state is saved before it is silenced and put back on
 * destruction.
 */
#include "tests/support/LogCapture.h"

namespace tez::test {

LogCapture::LogCapture() : consoleWas_(platform::EngineLog::ConsoleEnabled()) {
    platform::EngineLog::SetConsoleEnabled(false);
    hook_ = platform::EngineLog::AddLogMessageReceived(
        [this](const std::string& m, const std::string& s, platform::LogType t) {
            messages_.push_back({m, s, t});
        });
}

LogCapture::~LogCapture() {
    hook_.Reset();
    platform::EngineLog::SetConsoleEnabled(consoleWas_);
}

// Leaves consoleWas_ alone, so the destructor still restores the state found at construction, not
// the one after the log's reset.
void LogCapture::Reattach() {
    hook_.Reset();
    platform::EngineLog::SetConsoleEnabled(false);
    hook_ = platform::EngineLog::AddLogMessageReceived(
        [this](const std::string& m, const std::string& s, platform::LogType t) {
            messages_.push_back({m, s, t});
        });
}

int LogCapture::Count(platform::LogType type, const std::string& containing) const {
    int n = 0;
    for (const auto& m : messages_)
        if (m.type == type && (containing.empty() || m.message.find(containing) != std::string::npos)) ++n;
    return n;
}

bool LogCapture::Contains(const std::string& text) const {
    for (const auto& m : messages_)
        if (m.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace tez::test
