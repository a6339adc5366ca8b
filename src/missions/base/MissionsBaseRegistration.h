// The missions' low part: nothing to install; the version value's cache to reset. Start-up calls
// RegisterMissionsBase once, in layer order (main/Startup.h); its state goes back after each test
// on its own.
#pragma once

namespace tez {

void RegisterMissionsBase();

}  // namespace tez
