// The general growth subsystem's windows and widgets, registered by name for the window manager
// and the templates. Start-up calls it after the roster's.
#pragma once

namespace tez {

void RegisterGeneralsGrowth();

}  // namespace tez
