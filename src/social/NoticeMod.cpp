#include "social/NoticeMod.h"

#include <memory>

#include "app/launch/RU3CommonFunc.h"
#include "config/ModName.h"
#include "ui/framework/UIClass.h"

namespace tez {

void NoticeMod::AutoRun() {
    if (autoRunDone_ || RU3CommonFunc::noticeCount <= 0) return;
    // Until the announcements come with their window there is nothing to open.
    if (!ModName::GetModPrefabPath(kModName)) return;
    autoRunDone_ = true;
    UIClass::OpenUIMod(kModName, std::make_shared<ModPar_NoticeMod>(), "");
}

}  // namespace tez
