// The refresh operations of a window or control class that a change listener may call by name
// with the value it found in the role data. A class declares them once, in its own file:
//     class BagMod : public TezModBase {
//       public:
//         void RefreshProps(const DataValue& value);
//         static void BindListenerFuns(ListenerFunTable<BagMod>& t) {
//             t.Class("BagMod").Fun("RefreshProps", &BagMod::RefreshProps);
//         }
//         ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name);
//         }
//     };
// Strict: a name declared twice raises std::invalid_argument naming the class; a name the class
// does not declare is found as none, and the caller says so.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "roledata/DataProperty.h"

namespace tez {

// A refresh operation bound to its object; empty when the class has none of that name. The second
// argument is the operation name in the script-hook form ("LuaListenerFun"), else empty.
using ListenerFun = std::function<void(const DataValue&, std::string_view)>;

template <class T>
class ListenerFunTable {
  public:
    using PlainFun = void (T::*)(const DataValue&);
    // The script-hook form, which also takes the operation name.
    using NamedFun = void (T::*)(const DataValue&, std::string_view);
    using Call = std::function<void(T&, const DataValue&, std::string_view)>;

    ListenerFunTable& Class(std::string name) {
        className_ = std::move(name);
        return *this;
    }
    ListenerFunTable& Fun(std::string name, PlainFun fun) {
        return Add(std::move(name), [fun](T& t, const DataValue& v, std::string_view) { (t.*fun)(v); });
    }
    ListenerFunTable& Fun(std::string name, NamedFun fun) {
        return Add(std::move(name), [fun](T& t, const DataValue& v, std::string_view n) { (t.*fun)(v, n); });
    }
    // Takes the operations of a base class too.
    template <class Base>
    ListenerFunTable& Inherit() {
        for (const auto& entry : ListenerFunTable<Base>::Of().entries_) {
            typename ListenerFunTable<Base>::Call call = entry.second;
            Add(entry.first,
                [call](T& t, const DataValue& v, std::string_view n) { call(static_cast<Base&>(t), v, n); });
        }
        return *this;
    }

    const std::string& ClassName() const { return className_; }
    // The operation of that name, or null.
    const Call* Find(std::string_view name) const {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [name](const auto& e) { return e.first == name; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    // The operation bound to `target`; empty when the class declares none of that name.
    ListenerFun Bind(T& target, std::string_view name) const {
        const Call* call = Find(name);
        if (call == nullptr) return {};
        return [&target, call](const DataValue& value, std::string_view n) { (*call)(target, value, n); };
    }

    // T's table, read from T::BindListenerFuns once.
    static const ListenerFunTable& Of() {
        static const ListenerFunTable table = [] {
            ListenerFunTable t;
            T::BindListenerFuns(t);
            return t;
        }();
        return table;
    }

  private:
    template <class>
    friend class ListenerFunTable;

    ListenerFunTable& Add(std::string name, Call call) {
        if (Find(name) != nullptr)
            throw std::invalid_argument(className_ + " declares the refresh operation \"" + name +
                                        "\" twice");
        entries_.emplace_back(std::move(name), std::move(call));
        return *this;
    }

    std::string className_ = "a window class";
    // Entries never move once the table is built, so bound operations may point at them.
    std::vector<std::pair<std::string, Call>> entries_;
};

// The refresh operation `name` of the object's own class table.
template <class T>
ListenerFun BindListenerFun(T& target, std::string_view name) {
    return ListenerFunTable<T>::Of().Bind(target, name);
}

}  // namespace tez
