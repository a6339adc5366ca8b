// One stack of a prop (root "props", keyed by the entry's own key); `num` below 1 is empty.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/IntDicCls.h"
#include "roledata/StringDicCls.h"

namespace tez {

class PropDicCls : public DataNode<PropDicCls> {
  public:
    // Prop configuration id
    std::string id;
    // Count in the stack; an entry with `num` below 1 is empty
    int32_t num = 0;
    int32_t timestamp = 0;
    // Named values of the stack
    std::shared_ptr<DataDictionary> ints;
    // Named texts of the stack; no feature reads them
    std::shared_ptr<DataDictionary> strings;

    static void BindProperties(DataPropertyBuilder<PropDicCls>& t) {
        t.Add<&PropDicCls::id>("id")
            .Add<&PropDicCls::num>("num")
            .Add<&PropDicCls::timestamp>("timestamp")
            .Map<&PropDicCls::ints, IntDicCls>("ints")
            .Map<&PropDicCls::strings, StringDicCls>("strings");
    }
};

}  // namespace tez
