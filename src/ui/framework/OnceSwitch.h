// The build-once and tear-down-once guard of the widget bases: a hook runs only when its flag
// changes, and the flag changes before the hook runs, so a hook that reaches its own guard again
// finds it already switched.
#pragma once

#include <utility>

namespace tez {

template <class Hook>
void SwitchOnce(bool& flag, bool to, Hook&& hook) {
    if (flag == to) return;
    flag = to;
    std::forward<Hook>(hook)();
}

}  // namespace tez
