// The login low part's registration: nothing to install; the account and the SDK layer to
// reset. Start-up calls RegisterLoginBase once, in layer order (main/Startup.h); a test that
// needs it calls ResetLoginBaseForTests first.
#pragma once

namespace tez {

void RegisterLoginBase();
// The library's static services back to their start, and what RegisterLoginBase installed or
// registered taken out again.
void ResetLoginBaseForTests();

}  // namespace tez
