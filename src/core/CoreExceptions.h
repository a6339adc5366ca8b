// Error kinds raised with fixed messages. Each what() is the message exactly as given,
// so callers and tests can compare it; the class tells the kind of failure.
#pragma once

#include <stdexcept>
#include <string>

namespace tez {

class TezException : public std::runtime_error {
  public:
    explicit TezException(const std::string& message) : std::runtime_error(message) {}
};

class InvalidOperationException : public TezException {
  public:
    using TezException::TezException;
};

class InvalidCastException : public TezException {
  public:
    using TezException::TezException;
};

class ArgumentException : public TezException {
  public:
    using TezException::TezException;
};

class ArgumentOutOfRangeException : public ArgumentException {
  public:
    using ArgumentException::ArgumentException;
};

class KeyNotFoundException : public TezException {
  public:
    using TezException::TezException;
};

class FormatException : public TezException {
  public:
    using TezException::TezException;
};

}  // namespace tez
