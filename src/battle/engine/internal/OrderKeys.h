// Shape checks of order members: an order from the board may lack a key or carry a value of
// another kind, which must be refused, never read.
#pragma once

#include <string_view>

#include "core/Logger.h"
#include "core/json/JsonData.h"

namespace tez::battle::internal {

inline TezJson::JsonData Member(const TezJson::JsonData& order, std::string_view key) {
    if (order.IsNull() || !order.IsObject()) return TezJson::JsonData(nullptr);
    // One pass over the members (an object's keys are distinct), not a test and then a read:
    // every try's orders are read so.
    for (const TezJson::JsonMember& m : order.Members())
        if (m.key.View() == key) return m.value;
    return TezJson::JsonData(nullptr);
}

inline bool IntKey(const TezJson::JsonData& order, std::string_view key) {
    const TezJson::JsonData v = Member(order, key);
    return !v.IsNull() && v.IsInt();
}

inline bool ArrayKey(const TezJson::JsonData& order, std::string_view key) {
    const TezJson::JsonData v = Member(order, key);
    return !v.IsNull() && v.IsArray();
}

// The refusal line: the message followed by the order's JSON text.
inline void Refuse(std::string_view message, const TezJson::JsonData& order) {
    Logger::Error("{0}{1}", message, order.IsNull() ? std::string("null") : order.ToJson());
}

}  // namespace tez::battle::internal
