// The window framework's low part: nothing to install; the scene root's and the screen density's
// values to reset. Start-up calls RegisterUiFrameworkBase once, in layer order (main/Startup.h); a
// test that needs it calls ResetUiFrameworkBaseForTests first.
#pragma once

namespace tez {

void RegisterUiFrameworkBase();
// The library's static services back to their start, and what RegisterUiFrameworkBase installed or
// registered taken out again.
void ResetUiFrameworkBaseForTests();

}  // namespace tez
