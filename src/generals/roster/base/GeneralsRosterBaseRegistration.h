// The general roster's low part: nothing to install; the roster readers to reset. Start-up calls
// RegisterGeneralsRosterBase once, in layer order (main/Startup.h); a test that needs it calls
// ResetGeneralsRosterBaseForTests first.
#pragma once

namespace tez {

void RegisterGeneralsRosterBase();
// The library's static services back to their start, and what RegisterGeneralsRosterBase installed or
// registered taken out again.
void ResetGeneralsRosterBaseForTests();

}  // namespace tez
