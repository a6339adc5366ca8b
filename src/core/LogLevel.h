#pragma once

#include <cstdint>

namespace tez {

// Level bits; a set of them says which levels are written.
enum class LogLevel : int32_t { NONE = 0, DEBUG = 1, INFO = 2, WARNING = 4, ERROR = 8 };

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr LogLevel operator&(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr LogLevel operator~(LogLevel a) {
    return static_cast<LogLevel>(~static_cast<int32_t>(a));
}

}  // namespace tez
