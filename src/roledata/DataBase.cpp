#include "roledata/DataBase.h"

#include <typeinfo>

namespace tez {

void DataBase::Init() {
    if (running_) return;
    running_ = true;
    initFunRan_ = true;
    dataType_ = std::type_index(typeid(*this));
    InitFun();
}

void DataBase::Dispose() {
    if (!running_) return;
    running_ = false;
    checkIndex_ = 0;
    disposeFunRan_ = true;
    DisposeFun();
    dataType_.reset();
}

}  // namespace tez
