// Start-up registration of the login library: the builder of the start-up scenes' "Login" with
// its root, and the root's component type for the scene's template.
#pragma once

namespace tez {

void RegisterLogin();

}  // namespace tez
