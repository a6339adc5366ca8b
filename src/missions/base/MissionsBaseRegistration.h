// The missions' low part: nothing to install; the version value's cache to reset. Start-up calls
// RegisterMissionsBase once, in layer order (main/Startup.h); a test that needs it calls
// ResetMissionsBaseForTests first.
#pragma once

namespace tez {

void RegisterMissionsBase();
// The library's static services back to their start, and what RegisterMissionsBase installed or
// registered taken out again.
void ResetMissionsBaseForTests();

}  // namespace tez
