// The JSON library's own error, raised by the writer and the mapper with a fixed message.
#pragma once

#include <string>

#include "core/CoreExceptions.h"

namespace TezJson {

class JsonException : public tez::TezException {
  public:
    JsonException() : tez::TezException("") {}
    explicit JsonException(const std::string& message) : tez::TezException(message) {}
};

}  // namespace TezJson
