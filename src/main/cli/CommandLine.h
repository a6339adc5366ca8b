// The command-line convention shared by the programs (tez-client, tez-local-server, tez-snapshot,
// tez-pack): "--help" and "-h" print the usage and exit 0, "--version" prints the version,
// "--opt=value" and "--opt value" both work, "--" ends the options, and a bad argument is one
// line on stderr naming it with a hint to --help, exit 2. A program declares its options, parses,
// then walks the arguments in the order given (an option may repeat).
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tez::cli {

// The version every program prints: the client's own.
inline constexpr const char* kVersion = "1.0.0";
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOutput = 4;

// Runs a program's main, then returns its exit once everything it printed is flushed: main's
// code, or, when stdout could not be written (a full disk, a closed pipe), kExitOutput in place
// of 0 and a message on stderr with the error of the first write that failed.
int RunWithOutput(const std::string& program, const std::function<int()>& main);

class CommandLine {
  public:
    struct Arg {
        std::string name;   // "--stage"; empty for a positional argument
        std::string value;  // the option's value, or the positional argument
    };

    // `usage` writes the full help text.
    CommandLine(std::string program, std::function<void(std::ostream&)> usage);

    // A flag takes no value; a valued option needs a non-empty one.
    CommandLine& Flag(const std::string& name);
    CommandLine& Valued(const std::string& name);
    CommandLine& Positionals(size_t most) {
        mostPositionals_ = most;
        return *this;
    }

    // Parses argv[first..argc). nullopt: go on with Args(); otherwise the exit code, the usage,
    // version or error line already written.
    std::optional<int> Parse(int argc, char** argv, int first, std::ostream& out, std::ostream& err);

    const std::vector<Arg>& Args() const { return args_; }
    // Writes "<program>: <message> (see <program> --help)" to `err` and returns the usage exit.
    int Fail(std::ostream& err, const std::string& message) const;

  private:
    const std::string program_;
    const std::function<void(std::ostream&)> usage_;
    std::vector<std::string> flags_, valued_;
    size_t mostPositionals_ = 0;
    std::vector<Arg> args_;
};

}  // namespace tez::cli
