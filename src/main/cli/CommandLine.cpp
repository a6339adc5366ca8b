#include "main/cli/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace tez::cli {

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine::CommandLine(std::string program, std::function<void(std::ostream&)> usage)
    : program_(std::move(program)), usage_(std::move(usage)) {}

CommandLine& CommandLine::Flag(const std::string& name) {
    flags_.push_back(name);
    return *this;
}

CommandLine& CommandLine::Valued(const std::string& name) {
    valued_.push_back(name);
    return *this;
}

int CommandLine::Fail(std::ostream& err, const std::string& message) const {
    err << program_ << ": " << message << " (see " << program_ << " --help)\n";
    return kExitUsage;
}

std::optional<int> CommandLine::Parse(int argc, char** argv, int first, std::ostream& out, std::ostream& err) {
    args_.clear();
    // Help and version win over anything else on the line, as users expect when a line is wrong.
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            usage_(out);
            return 0;
        }
        if (arg == "--version") {
            out << program_ << " " << kVersion << "\n";
            return 0;
        }
        // Skip the value of a valued option given apart, so that a value spelt "--help" stays one.
        if (Has(valued_, arg)) ++i;
    }
    size_t positionals = 0;
    bool optionsEnded = false;
    for (int i = first; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            if (++positionals > mostPositionals_)
                return Fail(err, mostPositionals_ == 0 ? "unexpected argument '" + arg + "'"
                                                       : "too many arguments: '" + arg + "'");
            args_.push_back({"", arg});
            continue;
        }
        const size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        if (Has(flags_, name)) {
            if (eq != std::string::npos) return Fail(err, name + " takes no value");
            args_.push_back({name, ""});
        } else if (Has(valued_, name)) {
            std::string value;
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
            } else if (i + 1 < argc) {
                value = argv[++i];
            }
            if (value.empty()) return Fail(err, name + " needs a value");
            args_.push_back({name, value});
        } else {
            return Fail(err, "unknown option '" + arg + "'");
        }
    }
    return std::nullopt;
}

int FinishOutput(const std::string& program, int code) {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout)) return code;
    std::cerr << program << ": the output cannot be written: "
              << (!flushed && error != 0 ? std::strerror(error) : "a write to stdout failed") << "\n";
    return code == 0 ? kExitOutput : code;
}

}  // namespace tez::cli
