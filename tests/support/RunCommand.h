// Runs a shell command line for the tests of the built programs and collects what it prints.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace tez::test {

struct CommandResult {
    int code = -1;  // the exit code; -1 when it did not exit normally
    std::string out;
};

// In single quotes, for the shell.
inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    q += '\'';
    return q;
}

// The program and its arguments, each quoted.
inline std::string CommandLine(const std::string& program, const std::vector<std::string>& args) {
    std::string line = ShellQuote(program);
    for (const std::string& a : args) {
        line += ' ';
        line += ShellQuote(a);
    }
    return line;
}

inline CommandResult RunCommand(const std::string& commandLine) {
    CommandResult r;
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (pipe == nullptr) return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace tez::test
