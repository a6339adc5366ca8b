// On an element: a red point for a mission whose finish terms are met, polled every refTime
// seconds. hideRP holds the keys and mission ids clicked away since the last login; the first
// RedPointPar after start or logout listens for the logout that empties it. Missions sit above
// this layer: their answers come through the hooks. Main thread only.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

class RedPointPar : public platform::Component {
  public:
    // The mission configuration has that mission in that area (ModOpen.CaseIDLegal). Default:
    // false, no missions.
    static inline ServiceHook<bool(const std::string& area, const std::string& missionId)> caseIDLegal{
        "RedPointPar.caseIDLegal", [](const std::string&, const std::string&) { return false; }};
    // The mission's finish terms hold now, without replacements (ModOpen.CanMissionCompleteRep).
    // Default: the default result.
    static inline ServiceHook<bool(const std::string& area, const std::string& missionId, bool messageIfNot,
                                   bool defaultResult)>
        canMissionCompleteRep{
            "RedPointPar.canMissionCompleteRep",
            [](const std::string&, const std::string&, bool, bool defaultResult) { return defaultResult; }};

    static inline ProgramState<std::vector<std::string>> hideRP{"RedPointPar.hideRP"};
    static inline ProgramState<bool> isInit{"RedPointPar.isInit", false};

    std::string caseAreaK = "open";
    std::string caseId;
    float refTime = 10;
    platform::Vector2 offsetVal{5, 5};
    bool ClickHide = false;

    bool CaseRedPoint();
    // The click-away: with ClickHide the mission id is hidden until logout.
    void StopRedPointAutoRef();
    void ShowRedPoint() {}
    void HideRedPoint() {}
    // The logout handler: no hidden badges, and the next RedPointPar listens again.
    static void Clear(const std::string& eventType, const std::any& data);
    static bool Hidden(const std::string& key);
    // Hides the key until logout, listening for the logout when nothing does yet.
    static void Hide(const std::string& key);

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::string area_;
};

}  // namespace tez
