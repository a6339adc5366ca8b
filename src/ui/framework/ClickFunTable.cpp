/*
 * Keeps a class's click handlers under their names and rejects bad declarations as they are added.
 * The binder feeds Add, first with inherited handlers and then with the class's own; lookups go
 * through Find, and each finished table enters one process-wide list.
 */
#include "ui/framework/ClickFunTable.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tez {

namespace {

// The underscore belongs to the suffix, so "Tab_TabClickFun" does not end in "_ClickFun".
constexpr std::array<std::string_view, 4> kPlainSuffixes = {"_ClickFun", "_MouseDownFun", "_MouseUpFun",
                                                            "_LongPressFun"};
constexpr std::array<std::string_view, 3> kBoolSuffixes = {"_TabClickFun", "_CheckboxClickFun",
                                                           "_DropSelectFun"};

bool EndsWith(std::string_view name, std::string_view suffix) {
    // The size test must come first: for a name shorter than the suffix the unsigned subtraction
    // would wrap and substr would throw.
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

bool IsBoolForm(ClickFunForm form) {
    return form == ClickFunForm::Bool || form == ClickFunForm::ScriptBool;
}

}  // namespace

bool ClickFunTable::IsBoolSuffix(std::string_view suffix) {
    return std::find(kBoolSuffixes.begin(), kBoolSuffixes.end(), suffix) != kBoolSuffixes.end();
}

// The view returned points at a constant, not into name, so it outlives the name.
std::string_view ClickFunTable::SuffixOf(std::string_view name) {
    // "_TabClickFun" also ends in "ClickFun": the bool suffixes are tried first.
    for (std::string_view s : kBoolSuffixes)
        if (EndsWith(name, s)) return s;
    for (std::string_view s : kPlainSuffixes)
        if (EndsWith(name, s)) return s;
    return {};
}

const ClickFunTable::Entry* ClickFunTable::Find(std::string_view name, ClickFunForm form) const {
    // Add keeps names unique, so the first match settles the answer, even when its form differs.
    for (const Entry& e : entries_)
        if (e.name == name) return e.form == form ? &e : nullptr;
    return nullptr;
}

void ClickFunTable::Add(std::string name, ClickFunForm form, Call call, bool inherited) {
    const std::string_view suffix = SuffixOf(name);
    if (suffix.empty() || suffix.size() == name.size())
        throw std::invalid_argument(className_ + " declares the handler \"" + name +
                                    "\" without a name before a handler suffix");
    if (IsBoolSuffix(suffix) != IsBoolForm(form))
        throw std::invalid_argument(className_ + " declares the handler \"" + name +
                                    "\" with a result that does not fit its suffix");
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name != name) continue;
        // Only a class's own declaration may replace an inherited entry. Inheriting a name already
        // present throws, so Inherit has to precede Fun. Clearing the flag makes a second
        // redeclaration throw.
        if (!inherited_[i] || inherited)
            throw std::invalid_argument(className_ + " declares the handler \"" + name + "\" twice");
        entries_[i] = Entry{std::move(name), form, std::move(call)};
        inherited_[i] = false;
        return;
    }
    entries_.push_back(Entry{std::move(name), form, std::move(call)});
    inherited_.push_back(inherited);
}

namespace {
std::vector<const ClickFunTable*>& Tables() {
    static std::vector<const ClickFunTable*> tables;  // kept: every table, listed once by itself when made
    return tables;
}
}  // namespace

void ClickFunTable::Listed(const ClickFunTable* table) {
    Tables().push_back(table);
}

const std::vector<const ClickFunTable*>& ClickFunTable::All() {
    return Tables();
}

}  // namespace tez
