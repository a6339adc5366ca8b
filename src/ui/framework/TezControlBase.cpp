#include "ui/framework/TezControlBase.h"

namespace tez {

ListenerFun TezControlBase::FindListenerFun(std::string_view) {
    return {};
}

}  // namespace tez
