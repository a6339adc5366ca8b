// The window framework's low part: nothing to install, and its states reset themselves. Start-up
// calls RegisterUiFrameworkBase once, in layer order (main/Startup.h).
#pragma once

namespace tez {

void RegisterUiFrameworkBase();

}  // namespace tez
