// Makes and disposes the children of role-data maps. Children are never pooled: a new child is a
// new object, not started (its first SetData starts it).
#pragma once

#include <memory>

namespace tez {

class DataBase;

class CacheCustomCls {
  public:
    template <class Child>
    static std::shared_ptr<DataBase> GetCustDicCls() {
        return std::make_shared<Child>();
    }
    // Disposes the node (none does nothing); the node is then dropped.
    static void DisCustDicCls(const std::shared_ptr<DataBase>& node);
};

}  // namespace tez
