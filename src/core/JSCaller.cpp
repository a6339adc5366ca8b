#include "core/JSCaller.h"

#include "core/Logger.h"

namespace tez {

void JSCaller::CallJsFun(std::string_view funName, std::string_view param) {
    Logger::Warning("CallJsFun: {0},{1}", funName, param);
}

void JSCaller::Start() {
    if (_ins == nullptr) _ins = this;
}

void JSCaller::OnDestroy() {
    // A destroyed component must not be handed out.
    if (_ins == this) _ins = nullptr;
}

}  // namespace tez
