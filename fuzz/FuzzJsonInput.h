// What the JSON-fed fuzz targets share: the console log silenced once, the input parsed (false
// for text that is not JSON), a refused call told from a crash, a call that must not throw, and a
// broken rule ending the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/CoreExceptions.h"
#include "core/json/JsonException.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/EngineLog.h"

namespace tez::fuzz {

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// The call ends with the library's error for a value it cannot take, as its callers expect.
template <class F>
void Refusable(F&& call) {
    try {
        call();
    } catch (const tez::TezException&) {
    }
}

// Outside input never ends the call with an exception.
template <class F>
void NeverThrows(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Fail(std::string(what) + " threw: " + e.what());
    }
}

inline bool ParseInput(const uint8_t* data, size_t size, TezJson::JsonData& json) {
    static const bool quiet = [] {
        tez::platform::EngineLog::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    try {
        json = TezJson::JsonMapper::ToObject(std::string(reinterpret_cast<const char*>(data), size));
        return true;
    } catch (const TezJson::JsonException&) {
        return false;
    }
}

}  // namespace tez::fuzz
