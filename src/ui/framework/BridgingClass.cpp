/*
 * Holds the bridge's defaults that need a body outside the header. Current picks the installed
 * bridge or a bare one, whose loading routines finish without waiting.
 */
#include "ui/framework/BridgingClass.h"

#include "config/ModName.h"

namespace tez {

namespace {

platform::Routine EndsAtOnce() {
    // The lone co_return makes this function a coroutine, so callers get a real routine to wait
    // on.
    co_return;
}

}  // namespace

BridgingClass& BridgingClass::Current() {
    static BridgingClass bare;  // kept: the bare bridge holds no data
    // Tested at each call, so a bridge installed later is used from the next call on.
    return installed_ != nullptr ? *installed_ : bare;
}

void BridgingClass::ResetForTests() {
    installed_.reset();
    LastTranTexturePath.clear();
}

platform::Routine BridgingClass::LoadSceneAsync(const std::string&, platform::LoadSceneMode, bool, int) {
    return EndsAtOnce();
}
platform::Routine BridgingClass::CoPreLoadUICompAsync(std::string) {
    return EndsAtOnce();
}
platform::Routine BridgingClass::LoadWizard() {
    return EndsAtOnce();
}
platform::Routine BridgingClass::PreloadRes() {
    return EndsAtOnce();
}
platform::Routine BridgingClass::PreLoadTranTexture(std::string) {
    return EndsAtOnce();
}
platform::Routine BridgingClass::LoadCode() {
    return EndsAtOnce();
}

std::string BridgingClass::GetModPrefabPath(const std::string& modName) {
    return ModName::GetModPrefabPath(modName).value_or("");
}

}  // namespace tez
