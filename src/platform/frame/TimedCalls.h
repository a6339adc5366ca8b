// Timed and repeating calls of a component method by name, on scaled time:
//     TimedCalls::InvokeRepeating(this, "InvokeRefreshUi", 0, 1);  // now-ish, then every second
//     TimedCalls::CancelInvoke(this, "InvokeRefreshUi");
// The name must be one that the target's class declares in its MethodTable (MethodTable.h),
// looked up on the class the call is written in; any other raises std::invalid_argument, also for
// a cancel or a question. A call runs in the pass that Engine.h names, from the next frame on:
// in the first frame whose scaled time has reached it (a delay stands still while the time
// scale is 0).
// It is dropped with its object or its component, and held while the object is inactive in the
// hierarchy: then it runs in the first frame the object is active again, and a repeating call
// goes on at its interval from there (missed turns are not caught up). A disabled component
// still gets its calls. An exception from a call is reported (FaultReport); a repeating call
// goes on. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/frame/MethodTable.h"

namespace tez::platform {

class Component;

class TimedCalls {
  public:
    // Once, `delaySeconds` from now (0 or less: in the next frame). A component without an
    // object gets no call (a warning says so).
    template <class T>
    static void Invoke(T* target, std::string_view method, double delaySeconds) {
        Add(target, Bind(target, method), delaySeconds, 0);
    }
    // First `delaySeconds` from now, then every `intervalSeconds` (above 0, else it raises).
    template <class T>
    static void InvokeRepeating(T* target, std::string_view method, double delaySeconds,
                                double intervalSeconds) {
        Bound bound = Bind(target, method);
        if (!(intervalSeconds > 0)) {
            throw std::invalid_argument(bound.where + ": the interval must be above 0 seconds");
        }
        Add(target, std::move(bound), delaySeconds, intervalSeconds);
    }
    // The target's pending calls of that method, or of any.
    template <class T>
    static void CancelInvoke(T* target, std::string_view method) {
        MethodTable<T>::Of().Find(method);
        Cancel(target, &method);
    }
    static void CancelInvoke(const Component* target) { Cancel(target, nullptr); }
    template <class T>
    static bool IsInvoking(const T* target, std::string_view method) {
        MethodTable<T>::Of().Find(method);
        return Pending(target, &method);
    }
    static bool IsInvoking(const Component* target) { return Pending(target, nullptr); }

    // The engine's pass: runs the calls that are due.
    static void RunPass();
    // Calls waiting, dropped ones that the last pass has not swept included.
    static std::size_t Count();
    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests();

  private:
    struct Bound {
        std::string method;
        std::string where;  // names the call in a fault report
        std::function<void()> call;
    };
    template <class T>
    static Bound Bind(T* target, std::string_view method) {
        const MethodTable<T>& table = MethodTable<T>::Of();
        const auto* call = &table.Find(method);  // the table lives for the whole run
        return Bound{std::string(method), "timed call " + table.ClassName() + "." + std::string(method),
                     [target, call] { (*call)(*target); }};
    }
    static void Add(Component* target, Bound bound, double delaySeconds, double intervalSeconds);
    static void Cancel(const Component* target, const std::string_view* method);
    static bool Pending(const Component* target, const std::string_view* method);
};

}  // namespace tez::platform
