// The authoring tools' low part: registers the stage map component. Start-up calls
// RegisterToolsBase once, in layer order (main/Startup.h); its state goes back after each test on
// its own.
#pragma once

namespace tez {

void RegisterToolsBase();

}  // namespace tez
