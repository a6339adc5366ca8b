// The name of a program state of a class template's instantiation: "Template<type>.member",
// with the type's own name, so that each instantiation registers its own. The texts live for
// the whole run, as a state keeps a view of its name.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tez {

inline std::string_view TypeStateName(std::string_view templateName, const std::type_info& type,
                                      std::string_view member) {
    static std::list<std::string> names;  // kept: the texts that the states' names view
    std::string& name = names.emplace_back(templateName);
    name.append("<").append(type.name()).append(">.").append(member);
    return name;
}

}  // namespace tez
