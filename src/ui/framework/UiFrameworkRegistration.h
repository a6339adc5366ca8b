// The window framework's registration: its record classes, window classes and component types,
// and the hooks of the lower libraries it answers. Start-up calls RegisterUiFramework once, in
// layer order; its states reset themselves.
#pragma once

namespace tez {

void RegisterUiFramework();

}  // namespace tez
