// A question that a lower library asks and a higher library answers: the hook holds the
// documented default answer, given where the hook is declared, and the answer that the higher
// library installs once at start-up (its Register<Lib>() function). Calling the hook calls the
// installed answer, else the default. Installing twice throws, naming both places. Every hook
// lists itself by name (ServiceHookBase::All) so a test can walk what start-up left on its
// default. Every hook is program state too: ProgramStateBase::ResetAllForTests puts it back on its
// default with the rest. Main thread only.
//
//     class BattleServices {
//         static inline ServiceHook<bool()> boardIsLose{"BattleServices.boardIsLose", [] { return false; }};
//     };
//     BattleServices::boardIsLose.Install([] { return MapLogic::isLose; });  // the board's registration
//     if (BattleServices::boardIsLose()) ...                                  // the engine
//
// Declare hooks as static inline members named by a text literal ("Class.member"): every
// executable that includes the header then lists them at static initialisation, whether or not
// it calls them. Places are the caller's __builtin_FILE / __builtin_LINE: the clang that builds the
// fuzz targets has no std::source_location with this standard library.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

class ServiceHookBase {
  public:
    // A file and line of the code.
    struct Place {
        const char* file = "";
        int line = 0;
    };

    ServiceHookBase(const ServiceHookBase&) = delete;
    ServiceHookBase& operator=(const ServiceHookBase&) = delete;

    std::string_view Name() const { return name_; }
    bool Installed() const { return installed_; }
    // "file:line" of the installing call; empty while the default answers.
    std::string InstalledAt() const;
    // Back to the default answer.
    virtual void ResetForTests() = 0;

    // Every hook of the process, in the order they were made.
    static const std::vector<ServiceHookBase*>& All();
    // The hook of that name, or null.
    static ServiceHookBase* Find(std::string_view name);

  protected:
    // Throws InvalidOperationException when a hook of the same name exists or the default is
    // empty.
    ServiceHookBase(std::string_view name, Place declaredAt, bool hasDefault);
    virtual ~ServiceHookBase();

    // Throws InvalidOperationException when an answer is installed already (naming both
    // places) or the new answer is empty.
    void MarkInstalled(Place where, bool hasAnswer);
    void MarkReset() { installed_ = false; }

  private:
    std::string_view name_;
    Place declaredAt_;
    Place installedAt_;
    bool installed_ = false;
    // Made once the declaration is checked, so a second declaration is refused as a hook's.
    std::optional<StateReset> state_;
};

template <class Signature>
class ServiceHook;

template <class R, class... Args>
class ServiceHook<R(Args...)> final : public ServiceHookBase {
  public:
    using Answer = std::function<R(Args...)>;

    ServiceHook(std::string_view name, Answer defaultAnswer, const char* file = __builtin_FILE(),
                int line = __builtin_LINE())
        : ServiceHookBase(name, Place{file, line}, static_cast<bool>(defaultAnswer)),
          default_(std::move(defaultAnswer)) {}

    R operator()(Args... args) const {
        return answer_ ? answer_(std::forward<Args>(args)...) : default_(std::forward<Args>(args)...);
    }

    // Throws InvalidOperationException when an answer is installed already (both places named)
    // or the answer is empty.
    void Install(Answer answer, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        MarkInstalled(Place{file, line}, static_cast<bool>(answer));
        answer_ = std::move(answer);
    }

    void ResetForTests() override {
        answer_ = nullptr;
        MarkReset();
    }

  private:
    Answer default_;
    Answer answer_;
};

}  // namespace tez
