#include "platform/frame/FaultReport.h"

#include "platform/frame/EngineLog.h"

namespace tez::platform {

namespace {
FaultReport::Sink& CurrentSink() {
    static FaultReport::Sink sink;
    return sink;
}
}  // namespace

void FaultReport::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

std::string FaultReport::Describe(const std::exception_ptr& error) {
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void FaultReport::Exception(std::string_view where, const std::exception_ptr& error) {
    std::string text(where);
    text += ": ";
    text += Describe(error);
    // The sink itself must not take the run down either.
    try {
        if (const Sink& sink = CurrentSink()) {
            sink(text);
            return;
        }
    } catch (...) {
    }
    EngineLog::LogException(text);
}

}  // namespace tez::platform
