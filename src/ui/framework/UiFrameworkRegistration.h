// The window framework's registration: nothing to install yet; its static services to reset.
// Start-up calls RegisterUiFramework once, in layer order.
#pragma once

namespace tez {

void RegisterUiFramework();
void ResetUiFrameworkForTests();

}  // namespace tez
