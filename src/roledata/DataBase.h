// The base of every role-data record: a running flag with initialise and dispose hooks that run
// once per Init / Dispose pair. This is the part the battle engine's merged team records build
// on; the typed node tree and its synchronisation come with the role data itself.
#pragma once

#include <cstdint>
#include <optional>
#include <typeindex>

namespace tez {

class DataBase {
  public:
    DataBase() = default;
    virtual ~DataBase() = default;
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    // When not running: marks it running, notes the hook, records the type, runs InitFun.
    void Init();
    // When running: marks it not running, check index 0, notes the hook, runs DisposeFun and
    // forgets the type.
    void Dispose();

    bool IsRunning() const { return running_; }
    int32_t CheckIndex() const { return checkIndex_; }
    bool InitFunRan() const { return initFunRan_; }
    bool DisposeFunRan() const { return disposeFunRan_; }
    std::optional<std::type_index> DataType() const { return dataType_; }

  protected:
    virtual void InitFun() {}
    virtual void DisposeFun() {}

  private:
    bool running_ = false;
    int32_t checkIndex_ = 0;
    bool initFunRan_ = false;
    bool disposeFunRan_ = false;
    std::optional<std::type_index> dataType_;
};

}  // namespace tez
