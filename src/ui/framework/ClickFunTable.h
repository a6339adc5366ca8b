// The handlers by name of a window or control class, which the click router calls for element
// names: each class declares them once, in its own file, and takes its base's first:
//     class BagMod : public TezModBase {
//       public:
//         void Btn_Finish_ClickFun(const std::any& eventData, const std::string& par);
//         static void BindClickFuns(ClickFunBinder<BagMod>& t) {
//             t.Class("BagMod").Inherit<TezModBase>().Fun("Btn_Finish_ClickFun",
//             &BagMod::Btn_Finish_ClickFun);
//         }
//         const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<BagMod>(); }
//     };
// A name ends in one of the router's suffixes and its form fits it (click, down, up and long
// press handlers return nothing; tab, checkbox and drop-down handlers return whether they accept).
// The script forms also take the full handler name and answer whether they handled the event.
// Strict: a name declared twice in one class, an unknown suffix or a form that does not fit
// raises std::invalid_argument naming the class; a class may redeclare an inherited name.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace tez {

enum class ClickFunForm {
    Plain,        // void (eventData, par)
    Bool,         // bool (eventData, par, index)
    ScriptPlain,  // bool (eventData, par, fullName)
    ScriptBool,   // bool (eventData, par, index, fullName)
};

class ClickFunTable {
  public:
    using Call = std::function<bool(platform::Component& self, const std::any& eventData,
                                    const std::string& par, int index, const std::string& fullName)>;
    struct Entry {
        std::string name;
        ClickFunForm form;
        Call call;
    };

    // The prefix of script handlers: "Script" and the suffix alone ("Script_ClickFun").
    static constexpr std::string_view kScriptPrefix = "Script";
    // Handler suffixes whose handlers answer with a bool.
    static bool IsBoolSuffix(std::string_view suffix);
    // The router's suffix that ends the name, or empty.
    static std::string_view SuffixOf(std::string_view name);

    const std::string& ClassName() const { return className_; }
    // The handler of that name and form, or null (a handler of another form is not the one
    // asked for).
    const Entry* Find(std::string_view name, ClickFunForm form) const;
    const std::vector<Entry>& Entries() const { return entries_; }

    // T's table, read from T::BindClickFuns once.
    template <class T>
    static const ClickFunTable& Of();
    // Every table read so far, in the order they were read.
    static const std::vector<const ClickFunTable*>& All();

  private:
    template <class>
    friend class ClickFunBinder;

    void Add(std::string name, ClickFunForm form, Call call, bool inherited);
    static void Listed(const ClickFunTable* table);

    std::string className_ = "a handler class";
    std::vector<Entry> entries_;
    // Entries taken from a base, which the class may redeclare.
    std::vector<bool> inherited_;
};

template <class T>
class ClickFunBinder {
  public:
    using PlainFun = void (T::*)(const std::any&, const std::string&);
    using BoolFun = bool (T::*)(const std::any&, const std::string&, int);
    using ScriptPlainFun = bool (T::*)(const std::any&, const std::string&, const std::string&);
    using ScriptBoolFun = bool (T::*)(const std::any&, const std::string&, int, const std::string&);

    explicit ClickFunBinder(ClickFunTable& table) : table_(table) {}

    ClickFunBinder& Class(std::string name) {
        table_.className_ = std::move(name);
        return *this;
    }
    // Takes the handlers of a base class.
    template <class Base>
    ClickFunBinder& Inherit() {
        static_assert(std::is_base_of_v<Base, T>, "a class inherits the handlers of its own bases");
        for (const ClickFunTable::Entry& e : ClickFunTable::Of<Base>().Entries())
            table_.Add(e.name, e.form, e.call, true);
        return *this;
    }
    ClickFunBinder& Fun(std::string name, PlainFun fun) {
        return Add(
            std::move(name), ClickFunForm::Plain,
            [fun](platform::Component& c, const std::any& e, const std::string& p, int, const std::string&) {
                (static_cast<T&>(c).*fun)(e, p);
                return true;
            });
    }
    ClickFunBinder& Fun(std::string name, BoolFun fun) {
        return Add(std::move(name), ClickFunForm::Bool,
                   [fun](platform::Component& c, const std::any& e, const std::string& p, int i,
                         const std::string&) { return (static_cast<T&>(c).*fun)(e, p, i); });
    }
    ClickFunBinder& Fun(std::string name, ScriptPlainFun fun) {
        return Add(std::move(name), ClickFunForm::ScriptPlain,
                   [fun](platform::Component& c, const std::any& e, const std::string& p, int,
                         const std::string& f) { return (static_cast<T&>(c).*fun)(e, p, f); });
    }
    ClickFunBinder& Fun(std::string name, ScriptBoolFun fun) {
        return Add(std::move(name), ClickFunForm::ScriptBool,
                   [fun](platform::Component& c, const std::any& e, const std::string& p, int i,
                         const std::string& f) { return (static_cast<T&>(c).*fun)(e, p, i, f); });
    }

  private:
    ClickFunBinder& Add(std::string name, ClickFunForm form, ClickFunTable::Call call) {
        table_.Add(std::move(name), form, std::move(call), false);
        return *this;
    }

    ClickFunTable& table_;
};

template <class T>
const ClickFunTable& ClickFunTable::Of() {
    static const ClickFunTable table = [] {
        ClickFunTable t;
        ClickFunBinder<T> binder(t);
        T::BindClickFuns(binder);
        return t;
    }();
    static const bool listed = (Listed(&table), true);
    (void)listed;
    return table;
}

}  // namespace tez
