/*
 * Sets up account, role and scene in a fixed order, then asks for the map window. Results stay in
 * static members of AccountCls, UIClass and WorldMapPVEMod; the return values report only success.
 * Opening does not finish the map's start, so the caller steps frames afterwards through the wait.
 */
#include "main/SampleSession.h"

#include <memory>
#include <ostream>

#include "app/audio/AudioManager.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "main/PreviewJob.h"
#include "main/standin/LocalServers.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapPVEScene.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;

bool SampleSession::VerifyAccount(const std::string& tableDir, const std::string& answerDir,
                                  std::ostream& err) {
    std::string record;
    try {
        // The servers last only for this block; the record is a string declared outside it, so it
        // outlives them.
        standin::LocalServers servers(tableDir, answerDir);
        record = servers.VerifiedAccountRecord(kPhone);
    } catch (const std::exception& e) {
        err << "the stand-in does not start: " << e.what() << "\n";
        return false;
    }
    if (record.empty()) {
        err << "the stand-in has no sample account " << kPhone << "\n";
        return false;
    }
    AccountCls::ResetData(TezJson::JsonMapper::ToObject(record), true);
    return true;
}

void SampleSession::RegisterSceneRoots() {
    SceneObject* cache = SceneObject::Create("UICache");
    cache->SetActive(false);
    // The canvas is looked up, not created, so it must already exist here.
    UIClass::RegisterSceneOther(SceneObject::Find("gameCanvas"), SceneObject::Create("Object3DRoot"), nullptr,
                                cache);
}

bool SampleSession::OpenWorldMap(const std::string& tableDir, const std::string& answerDir,
                                 std::ostream& err) {
    // Short-circuiting keeps the role from loading when the account fails.
    if (!VerifyAccount(tableDir, answerDir, err) || !PreviewJob::LoadSampleRole(answerDir, err)) return false;
    if (const RoleCls* role = AccountCls::current_role()) AccountCls::current_srv_index = role->server_id;
    RegisterSceneRoots();
    WorldMapPVEScene::AddMainCamera(*SceneObject::Create("WorldMapPVE"));
    // No sound here (the sample pack has no music table).
    AudioManager::instance()->SetBGSwitch(false);
    // Must follow the role load above, which supplies the map id.
    WorldMapPVEMod::mapID = RCurMapInfo::GetMapID();
    UIClass::OpenUIMod(WorldMapPVEMod::kModName, std::make_shared<ModPar_WorldMapPVEMod>(), "sample");
    return true;
}

bool SampleSession::WaitForWorldMap(double seconds, double frame) {
    const auto started = [] {
        return WorldMapPVEMod::instance != nullptr && WorldMapPVEMod::instance->isStartDone;
    };
    // Counts simulated time: 1 second at 0.25 gives at most 4 steps. A frame of zero would never
    // advance t.
    for (double t = 0; t < seconds && !started(); t += frame) platform::Engine::StepSeconds(frame);
    // Asked again because the last step may have completed the start.
    return started();
}

}  // namespace tez
