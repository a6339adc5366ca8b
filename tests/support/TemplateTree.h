// Finding an element in a template's JSON tree by its name, depth first (windows group their
// parts in containers that may move).
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez::test {

// The first element named `name` below `node` (itself included); null when none is.
inline TezJson::JsonData FindTemplateNode(const TezJson::JsonData& node, std::string_view name) {
    if (!node.IsObject()) return TezJson::JsonData(nullptr);
    if (node.ContainsKey("name") && node["name"].ToText() == name) return node;
    if (!node.ContainsKey("children") || !node["children"].IsArray()) return TezJson::JsonData(nullptr);
    for (int i = 0; i < node["children"].Count(); ++i) {
        TezJson::JsonData found = FindTemplateNode(node["children"][i], name);
        if (!found.IsNull()) return found;
    }
    return TezJson::JsonData(nullptr);
}

}  // namespace tez::test
