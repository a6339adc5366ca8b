// The 3D scene utilities' registration: the component types templates name, and the engine's
// sinking clear-up of special objects (SlowDis). Start-up calls RegisterBattleScene3d once, in
// layer order (main/Startup.h); the one reset of program state (ProgramStateBase::ResetAllForTests)
// takes it out again.
#pragma once

namespace tez {

void RegisterBattleScene3d();
}  // namespace tez
