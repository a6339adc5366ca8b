// What the command-line targets share: the input split into argument words (at NUL and newline
// bytes; an empty word stays, as a shell's "" would give it), an argv behind them with the
// program's name first, and the check that a parse ended as the programs' convention says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzJsonInput.h"
#include "main/cli/CommandLine.h"

namespace tez::fuzz {

class FuzzArgv {
  public:
    FuzzArgv(const char* program, const uint8_t* data, size_t size) {
        words_.emplace_back(program);
        std::string word;
        for (size_t i = 0; i < size; ++i) {
            const char c = static_cast<char>(data[i]);
            if (c == '\0' || c == '\n') {
                words_.push_back(std::move(word));
                word.clear();
            } else {
                word += c;
            }
        }
        if (size > 0) words_.push_back(std::move(word));
        for (std::string& w : words_) argv_.push_back(w.data());
        argv_.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(words_.size()); }
    char** argv() { return argv_.data(); }
    const std::vector<std::string>& Words() const { return words_; }

  private:
    std::vector<std::string> words_;
    std::vector<char*> argv_;
};

// The parse's result; an exception ends the run.
template <class F>
std::optional<int> ParseNeverThrows(const char* what, F&& parse) {
    std::optional<int> stopped;
    NeverThrows(what, [&] { stopped = parse(); });
    return stopped;
}

// A parse that stopped: help and version exit 0 with their text on `out` and nothing on `err`; a
// bad line exits with the usage code and one line on `err` that names the program and points to
// --help, nothing on `out`.
inline void CheckStopped(const std::string& program, int code, const std::ostringstream& out,
                         const std::ostringstream& err) {
    const std::string o = out.str(), e = err.str();
    if (code == 0) {
        if (o.empty() || !e.empty()) Fail(program + ": a clean stop without its text, or with an error");
        return;
    }
    if (code != cli::kExitUsage) Fail(program + ": the parse stopped with exit " + std::to_string(code));
    if (!o.empty()) Fail(program + ": a bad command line wrote to stdout: " + o);
    const std::string hint = " (see " + program + " --help)\n";
    if (!e.starts_with(program + ": ") || !e.ends_with(hint) || e.find('\n') != e.size() - 1)
        Fail(program + ": the error line is not the convention's: " + e);
}

}  // namespace tez::fuzz
