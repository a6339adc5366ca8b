// Records what reaches the engine's log during a test, with the console silenced.
#pragma once

#include <string>
#include <vector>

#include "platform/frame/EngineLog.h"

namespace tez::test {

struct LoggedMessage {
    std::string message;
    std::string stackTrace;
    platform::LogType type;
};

class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LoggedMessage>& Messages() const { return messages_; }
    // Number of messages of the type; with `containing`, only those whose text holds it.
    int Count(platform::LogType type, const std::string& containing = {}) const;
    bool Contains(const std::string& text) const;
    void Clear() { messages_.clear(); }
    // Listens again after a reset of the engine log, which drops every receiver; what was
    // recorded is kept.
    void Reattach();

  private:
    std::vector<LoggedMessage> messages_;
    platform::Hook hook_;
    bool consoleWas_;
};

}  // namespace tez::test
