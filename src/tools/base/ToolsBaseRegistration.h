// The authoring tools' low part: registers the stage map component. Start-up calls
// RegisterToolsBase once, in layer order (main/Startup.h); a test that needs it calls
// ResetToolsBaseForTests first.
#pragma once

namespace tez {

void RegisterToolsBase();
// The library's static services back to their start, and what RegisterToolsBase installed or
// registered taken out again.
void ResetToolsBaseForTests();

}  // namespace tez
