// The methods of a component class that may be called by name (timed calls, TimedCalls.h). A
// class declares them once, in its own file, in a static binding function that the table reads
// on first use:
//     class ClockText : public Component {
//       public:
//         void RefreshTimeText();
//         static void BindMethods(MethodTable<ClockText>& t) {
//             t.Class("ClockText").Method("RefreshTimeText", &ClockText::RefreshTimeText);
//         }
//     };
// A subclass takes its base's names with `t.Inherit<Base>()`; a virtual method called through the
// table runs the object's own override. Strict: a name declared twice, or looked up and not
// declared, raises std::invalid_argument naming the class and the name.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tez::platform {

template <class T>
class MethodTable {
  public:
    using Call = std::function<void(T&)>;

    MethodTable& Class(std::string name) {
        className_ = std::move(name);
        return *this;
    }
    // Takes methods of T's bases too.
    MethodTable& Method(std::string name, void (T::*method)()) {
        return Add(std::move(name), [method](T& target) { (target.*method)(); });
    }
    template <class Base>
    MethodTable& Inherit() {
        for (const auto& entry : MethodTable<Base>::Of().entries_) {
            // A copy, not the structured binding: clang 14 cannot capture a binding.
            typename MethodTable<Base>::Call call = entry.second;
            Add(entry.first, [call](T& target) { call(static_cast<Base&>(target)); });
        }
        return *this;
    }

    const std::string& ClassName() const { return className_; }
    bool Declares(std::string_view name) const { return Entry(name) != nullptr; }
    // The call of the method named `name`; raises when the class does not declare it.
    const Call& Find(std::string_view name) const {
        const Call* call = Entry(name);
        if (call == nullptr) {
            throw std::invalid_argument(className_ + " declares no method \"" + std::string(name) +
                                        "\" in its method table");
        }
        return *call;
    }
    // In the order of declaration.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : entries_) names.push_back(entry.first);
        return names;
    }

    // T's table, read from T::BindMethods once; a binding that raises raises again at every use.
    static const MethodTable& Of() {
        static const MethodTable table = [] {
            MethodTable t;
            T::BindMethods(t);
            return t;
        }();
        return table;
    }

  private:
    template <class>
    friend class MethodTable;

    MethodTable& Add(std::string name, Call call) {
        if (Declares(name)) {
            throw std::invalid_argument(className_ + " declares the method \"" + name + "\" twice");
        }
        entries_.emplace_back(std::move(name), std::move(call));
        return *this;
    }
    const Call* Entry(std::string_view name) const {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [name](const auto& e) { return e.first == name; });
        return it != entries_.end() ? &it->second : nullptr;
    }

    std::string className_ = "a component class";
    std::vector<std::pair<std::string, Call>> entries_;
};

}  // namespace tez::platform
