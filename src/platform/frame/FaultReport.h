// How the engine reports an exception thrown by a hook, a listener or a routine: the one call
// ends, the run goes on, and one line is written. The line goes to the engine log as an
// exception until the game installs its own sink (its logger, which masks secrets) at start-up.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tez::platform {

class FaultReport {
  public:
    using Sink = std::function<void(const std::string& text)>;

    // An empty sink puts the engine log back.
    static void SetSink(Sink sink);
    // Writes "<where>: <the exception's text>".
    static void Exception(std::string_view where, const std::exception_ptr& error);

    // Calls f; an exception it throws is reported and swallowed. True when f returned normally.
    template <class F, class... Args>
    static bool Guard(std::string_view where, F&& f, Args&&... args) noexcept {
        try {
            std::forward<F>(f)(std::forward<Args>(args)...);
            return true;
        } catch (...) {
            Exception(where, std::current_exception());
            return false;
        }
    }

    static std::string Describe(const std::exception_ptr& error);
    // The number of faults reported so far and the text of the last one: whoever drives work on
    // the frames can tell that it stopped on a fault, and which.
    static uint64_t Count();
    static std::string LastText();
};

}  // namespace tez::platform
