// A role-data node read as its record class, for the walks that ask it of every node of a map.
#pragma once

#include <typeindex>
#include <typeinfo>

#include "roledata/DataBase.h"

namespace tez {

// The node as T; null for none or another class. The exact class is told by the class its Init
// noted, without a cast; a class derived from T still takes the cast.
template <class T>
const T* NodeAs(const DataBase* node) {
    if (node == nullptr) return nullptr;
    return node->myType == std::type_index(typeid(T)) ? static_cast<const T*>(node)
                                                      : dynamic_cast<const T*>(node);
}

}  // namespace tez
