// The general roster's low part: nothing to install; the roster readers to reset. Start-up calls
// RegisterGeneralsRosterBase once, in layer order (main/Startup.h); its state goes back after each
// test on its own.
#pragma once

namespace tez {

void RegisterGeneralsRosterBase();

}  // namespace tez
