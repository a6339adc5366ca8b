/*
 * Connects the battle board to the layers that call it through hooks: battle orders, board state,
 * markers, team requests and graphics settings are answered by MapLogic, ServerToClient and
 * SkillShowGridFunction. It also registers the component types that templates refer to by name.
 * Nothing is computed here; the installed functions run later, when the hook's owner calls them.
 */
#include "battle/board/BattleBoardRegistration.h"

#include "app/audio/ZRGameSetting.h"
#include "battle/board/AlphaInGrid.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/SkillShow.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/board/WarGenCon.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/GenData.h"
#include "net/requests/ReqFightTeam.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/media/ParticleSystem.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// The render quality changed: every general on the board takes the battle shaders again and
// adds or drops its blob shadow.
void CaseGenShadows() {
    // A quality change can arrive with no battle on the board, and then there is nothing to
    // update.
    if (MapLogic::warData == nullptr) return;
    for (const TeamDataPtr& team : MapLogic::warData->teamList) {
        if (team == nullptr) continue;
        for (const GenDataPtr& gen : team->genList) {
            // Entries can be null and a model's object may already be gone, so both cases yield
            // null and are skipped.
            platform::SceneObject* object = gen != nullptr ? AliveObject(gen->itemObj) : nullptr;
            if (object == nullptr) continue;
            MapLogic::SetShader(object);
            // The shader is set even on an object without a live WarGenCon; the shadow step needs
            // that component.
            if (WarGenCon* model = gen->warGenCon.Get()) model->CaseShadow();
        }
    }
}

}  // namespace

void RegisterBattleBoard() {
    ClientToServer::boardTakeOrders.Install(&ServerToClient::TakeOrders);
    ClientToServer::boardDispatchOrders.Install(&ServerToClient::DispatchOrders);
    ClientToServer::boardClearEntrance.Install(&MapLogic::ClearEntrance);
    ClientToServer::boardGetUserTeamXY.Install(&MapLogic::GetUserTeamXY);
    ClientToServer::boardHighlightGen.Install(&MapLogic::HighlightGen);
    ClientToServer::boardGenDie.Install(&MapLogic::GenDie);
    // The lambdas read MapLogic at each call, so the hook's owner sees the battle of that moment
    // and not the one at registration.
    BattleServices::boardWarData.Install([] { return MapLogic::warData.Get(); });
    BattleServices::boardIsLose.Install([] { return MapLogic::isLose.Get(); });
    BattleServices::boardRoot.Install([] { return AliveObject(MapLogic::mapRootTr); });
    BoardObjectCache::instantiate.Install(&UIClass::GetUIComp);
    // Adapts the three-argument hook to MapLogic::SetGenPos, whose fourth argument is fixed at 0
    // here.
    BattleServices::setGenPos.Install([](GenData& gen, int x, int y) { MapLogic::SetGenPos(gen, x, y, 0); });
    // MapLogic::View() is asked for at each call too, so the marker comes from the view in use at
    // that time.
    GenData::takeCanSelMarker.Install([] { return MapLogic::View().TakeMarker(MapLogic::P_CanSel); });
    GenData::placeBoardMarker.Install([](int marker, int x, int y) { MapLogic::InitGridObj(marker, x, y); });
    GenData::returnBoardMarker.Install([](int marker) { MapLogic::View().ReturnMarker(marker); });
    ReqFightTeam::isLose.Install([] { return MapLogic::isLose.Get(); });
    MapLogic::skipEnemyAnimator.Install(&ZRGameSetting::GetSkipEnemyAnimator);
    MapLogic::RegisterShaders();
    // The new value is stored before SetLightShadows is called, so that call already finds it in
    // place.
    ZRGameSetting::setShowShadows.Install([](bool on) {
        MapLogic::showShadows = on;
        MapLogic::SetLightShadows();
    });
    ZRGameSetting::setPostProcess.Install(&MapLogic::SetPostProcess);
    // The text is the lookup key: ComponentTypes::Find("AlphaInGrid") returns this type, so
    // renaming the class must leave the text alone.
    platform::ComponentTypes::RegisterOnce<AlphaInGrid>("AlphaInGrid");
    GenData::showDefAction.Install(&SkillShowGridFunction::ShowDefAction);
    GenData::refreshPlaySpeed.Install(&SkillShowGridFunction::RefreshPlaySpeedOf);
    ZRGameSetting::caseGenShadows.Install(&CaseGenShadows);
    // The general models' templates: the model component, the horse's saddle binding, and the
    // engine's renderers and particles they carry.
    platform::ComponentTypes::RegisterOnce<WarGenCon>("WarGenCon");
    platform::ComponentTypes::RegisterOnce<SaddleBinding>("SaddleBinding");
    platform::ComponentTypes::RegisterOnce<platform::SkinnedMeshRenderer>("SkinnedMeshRenderer");
    platform::ComponentTypes::RegisterOnce<platform::ParticleSystem>("ParticleSystem");
}

}  // namespace tez
