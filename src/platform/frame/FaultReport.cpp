/*
 * Turns a caught exception into one line of text, remembers it with a running count, and hands it
 * to the installed sink or, failing that, to the engine's log.
 */
#include "platform/frame/FaultReport.h"

#include "core/state/ProgramState.h"
#include "platform/frame/EngineLog.h"

namespace tez::platform {

namespace {
FaultReport::Sink& CurrentSink() {
    static ProgramState<FaultReport::Sink> sink{"FaultReport.sink"};
    return sink;
}

struct Last {
    uint64_t count = 0;
    std::string text;
};
Last& LastFault() {
    static ProgramState<Last> last{"FaultReport.last"};
    return last;
}
}  // namespace

void FaultReport::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

std::string FaultReport::Describe(const std::exception_ptr& error) {
    if (!error) return "no exception";
    try {
        // Rethrowing is how the type behind the pointer is found: a std::exception gives its own
        // message, and a thrown 42 gives the fixed text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

uint64_t FaultReport::Count() {
    return LastFault().count;
}

std::string FaultReport::LastText() {
    return LastFault().text;
}

void FaultReport::Exception(std::string_view where, const std::exception_ptr& error) {
    std::string text(where);
    text += ": ";
    text += Describe(error);
    // Recorded before the sink is called, so the count and text stand even if it throws.
    LastFault().count += 1;
    LastFault().text = text;
    // The sink itself must not take the run down either.
    try {
        // Returns only when the sink finishes normally; with none set, or one that throws, the
        // text goes to the log below.
        if (const Sink& sink = CurrentSink()) {
            sink(text);
            return;
        }
    } catch (...) {
    }
    EngineLog::LogException(text);
}

}  // namespace tez::platform
