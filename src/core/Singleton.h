// Base of plain singletons: `T::instance()` creates T with its parameterless constructor on first
// access and returns the same object for the whole run. Main thread only. A T with a private
// constructor declares `friend class Singleton<T>;`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/state/ProgramState.h"

namespace tez {

template <class T>
class Singleton {
  public:
    static T* instance() {
        if (!_instance) _instance.reset(new T());
        return _instance.get();
    }

  private:
    // One name per type, made once: "Singleton<" + the type's name + ">._instance".
    static std::string_view StateName() {
        static const std::string name = "Singleton<" + std::string(typeid(T).name()) + ">._instance";
        return name;
    }

  protected:
    Singleton() = default;
    // Program state: after each test the object goes, and the next access creates a new one.
    static inline ProgramState<std::unique_ptr<T>> _instance{StateName()};
};

}  // namespace tez
