#include "main/Interrupts.h"

#include <csignal>

namespace tez {

namespace {

// Read and written by the signal handler, so plain volatile flags.
volatile std::sig_atomic_t deferSignals = 0;   // kept: a signal handler's flag
volatile std::sig_atomic_t pendingSignal = 0;  // kept: a signal handler's flag

void EndAs(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnSignal(int signal) {
    if (deferSignals != 0) {
        pendingSignal = signal;
        return;
    }
    EndAs(signal);
}

}  // namespace

void Interrupts::Install() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

void Interrupts::SafePoint() {
    if (const int signal = pendingSignal; signal != 0) EndAs(signal);
}

SignalsDeferred::SignalsDeferred() : outer_(deferSignals) {
    deferSignals = 1;
}

SignalsDeferred::~SignalsDeferred() {
    deferSignals = outer_;
    if (outer_ != 0) return;
    Interrupts::SafePoint();
}

}  // namespace tez
