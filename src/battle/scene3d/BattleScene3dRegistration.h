// The 3D scene utilities' registration: the component types templates name, and the engine's
// sinking clear-up of special objects (SlowDis). Start-up calls RegisterBattleScene3d once, in
// layer order (main/Startup.h); a test that needs it calls ResetBattleScene3dForTests first.
#pragma once

namespace tez {

void RegisterBattleScene3d();
// What RegisterBattleScene3d installed taken out again (the component types go with the
// platform's reset).
void ResetBattleScene3dForTests();

}  // namespace tez
