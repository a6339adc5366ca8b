// Base of plain singletons: `T::instance()` creates T with its parameterless constructor on first
// access and returns the same object for the whole run. Main thread only. A T with a private
// constructor declares `friend class Singleton<T>;`.
#pragma once

#include <memory>

namespace tez {

template <class T>
class Singleton {
  public:
    static T* instance() {
        if (!_instance) _instance.reset(new T());
        return _instance.get();
    }
    // Tests only: the run-long object goes, the next access creates a new one.
    static void ResetForTests() { _instance.reset(); }

  protected:
    Singleton() = default;
    static inline std::unique_ptr<T> _instance;
};

}  // namespace tez
