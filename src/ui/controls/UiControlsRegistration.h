// Start-up of the controls: the answers they give to hooks of the window framework.
#pragma once

namespace tez {

void RegisterUiControls();

}  // namespace tez
