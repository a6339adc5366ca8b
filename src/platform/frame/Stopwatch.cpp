/*
 * Sums finished runs in accumulatedNs_ and adds the current run, measured from startNs_, only
 * while running_ is true, so reading never changes state.
 */
#include "platform/frame/Stopwatch.h"

#include "platform/frame/Engine.h"

namespace tez::platform {

namespace {
int64_t Now() {
    return Engine::Clock().MonotonicNanoseconds();
}
}  // namespace

void Stopwatch::Start() {
    // A second Start keeps the first startNs_, so time already run is not lost.
    if (running_) return;
    running_ = true;
    startNs_ = Now();
}

void Stopwatch::Stop() {
    if (!running_) return;
    accumulatedNs_ += Now() - startNs_;
    running_ = false;
}

void Stopwatch::Reset() {
    running_ = false;
    accumulatedNs_ = 0;
}

void Stopwatch::Restart() {
    accumulatedNs_ = 0;
    running_ = true;
    startNs_ = Now();
}

int64_t Stopwatch::ElapsedNanoseconds() const {
    return accumulatedNs_ + (running_ ? Now() - startNs_ : 0);
}

int64_t Stopwatch::ElapsedMilliseconds() const {
    return ElapsedNanoseconds() / 1'000'000;
}

}  // namespace tez::platform
