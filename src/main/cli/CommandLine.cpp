/*
 * Turns a program's argument list into an ordered list of options and positional arguments, and
 * runs the program's main so that a failed write to stdout changes its exit code. Flag and Valued
 * fill the name lists that Parse reads, so they must be called before it. Parse goes over the line
 * twice, first for help and version, then to collect and check. RunWithOutput puts a KeptErrorBuf
 * under std::cout while main runs and takes the kept error before flushing stdout itself.
 */
#include "main/cli/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <type_traits>

namespace tez::cli {

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Hands everything to stdout's own buffer and keeps the error of the first write that fails: by
// the final flush, errno says nothing about it any more.
class KeptErrorBuf : public std::streambuf {
  public:
    // rdbuf(this) installs this buffer and returns the former one, so target_ is the buffer that
    // still does the writing. The stream must outlive this object, whose destructor puts target_
    // back.
    explicit KeptErrorBuf(std::ostream& stream) : stream_(stream), target_(stream.rdbuf(this)) {}
    ~KeptErrorBuf() override { stream_.rdbuf(target_); }
    KeptErrorBuf(const KeptErrorBuf&) = delete;
    KeptErrorBuf& operator=(const KeptErrorBuf&) = delete;
    int error() const { return error_; }

  protected:
    // No put area is ever set, so each single character arrives here. An eof argument carries no
    // character and only asks for a flush.
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof()))
            return sync() == 0 ? traits_type::not_eof(ch) : ch;
        return Forward([&] { return target_->sputc(traits_type::to_char_type(ch)); },
                       [](int_type r) { return traits_type::eq_int_type(r, traits_type::eof()); });
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        // A count below n is a failure, even when part of the text was taken.
        return Forward([&] { return target_->sputn(s, n); }, [n](std::streamsize r) { return r < n; });
    }
    int sync() override {
        return Forward([&] { return target_->pubsync(); }, [](int r) { return r != 0; });
    }

  private:
    // The target's result, keeping its errno when it failed first.
    template <typename Call, typename Failed>
    std::invoke_result_t<Call> Forward(Call call, Failed failed) {
        const int before = errno;
        // Cleared so that an old errno is not taken for this call's; a failure that sets none is
        // kept as kUnknown.
        errno = 0;
        const auto result = call();
        if (failed(result) && error_ == 0) error_ = errno != 0 ? errno : kUnknown;
        // A call that left errno alone gives the caller its former value back.
        if (errno == 0) errno = before;
        return result;
    }

    static constexpr int kUnknown = -1;
    std::ostream& stream_;
    std::streambuf* target_;
    int error_ = 0;
};

}  // namespace

CommandLine::CommandLine(std::string program, std::function<void(std::ostream&)> usage)
    : program_(std::move(program)), usage_(std::move(usage)) {}

// The name is stored with its dashes, because Parse compares it with all the text before '='.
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

// The 0 for help or version is a value too, so a caller must test whether the optional holds one,
// not whether the number is zero.
std::optional<int> CommandLine::Parse(int argc, char** argv, int first, std::ostream& out,
                                      std::ostream& err) {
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
        // A lone "-" and an empty argument count as positional, as does everything after "--".
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            if (++positionals > mostPositionals_)
                return Fail(err, mostPositionals_ == 0 ? "unexpected argument '" + arg + "'"
                                                       : "too many arguments: '" + arg + "'");
            args_.push_back({"", arg});
            continue;
        }
        // Only the first '=' splits: "--opt=a=b" gives the value "a=b".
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
            // "--opt=" ends here without trying the next argument, as does "--opt" at the end of
            // the line.
            if (value.empty()) return Fail(err, name + " needs a value");
            args_.push_back({name, value});
        } else {
            return Fail(err, "unknown option '" + arg + "'");
        }
    }
    return std::nullopt;
}

int RunWithOutput(const std::string& program, const std::function<int()>& main) {
    int code = 0;
    int error = 0;
    {
        KeptErrorBuf kept(std::cout);
        code = main();
        std::cout.flush();
        // Read inside the block, since kept is gone after it.
        error = kept.error();
    }
    errno = 0;
    // std::cout's flush may leave text in stdout's own buffer, so a full disk can first show here.
    const bool flushed = std::fflush(stdout) == 0;
    if (error == 0 && !flushed) error = errno;
    if (flushed && error == 0 && !std::ferror(stdout)) return code;
    std::cerr << program << ": the output cannot be written: "
              << (error > 0 ? std::strerror(error) : "a write to stdout failed") << "\n";
    // A main that failed with 2 still exits with 2; only 0 becomes kExitOutput.
    return code == 0 ? kExitOutput : code;
}

}  // namespace tez::cli
