// The properties shared by the barracks' conscription (RedifDtCls) and that of each soldier type
// (RedifFactoryDicCls); readers reach both by property name.
#pragma once

#include <cstdint>
#include <memory>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/RedifDicCls.h"

namespace tez {

template <class T>
class ConscriptionNode : public DataNode<T> {
  public:
    // Time (seconds) from which the remaining batches count
    int32_t last_time = 0;
    // Running batches, keyed by batch key; conscription is running while the map is not empty
    std::shared_ptr<DataDictionary> redif_list;
    // Soldiers ordered in the current conscription
    float all_amount = 0.0f;

    static void BindProperties(DataPropertyBuilder<T>& t) {
        t.template Add<&T::last_time>("last_time")
            .template Map<&T::redif_list, RedifDicCls>("redif_list")
            .template Add<&T::all_amount>("all_amount");
    }
};

}  // namespace tez
