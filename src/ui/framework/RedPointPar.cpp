/*
 * Ties an element's badge to a mission and remembers the badges clicked away. Start resolves the
 * area and hands the element a condition, which then calls back into CaseRedPoint at every poll.
 * Awake and Hide share one logout listener, guarded by isInit, and Clear undoes both the hidden
 * list and that listener.
 */
#include "ui/framework/RedPointPar.h"

#include <algorithm>

#include "app/ApplicationEvent.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/Notice.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

namespace {

// Adding and removing both build the callback here, so that the two match.
NoticeCallback ClearCallback() {
    return NoticeCallback::Of<&RedPointPar::Clear>();
}

void ListenForLogout() {
    if (RedPointPar::isInit) return;
    RedPointPar::isInit = true;
    // A static handler, taken away by identity in Clear.
    Notice::AddListener(ApplicationEvent::LOGOUT, ClearCallback(), 0).Keep();
}

}  // namespace

// An empty key never counts as hidden.
bool RedPointPar::Hidden(const std::string& key) {
    return !key.empty() && std::find(hideRP.begin(), hideRP.end(), key) != hideRP.end();
}

void RedPointPar::Awake() {
    ListenForLogout();
}

// A badge clicked away on an element without any RedPointPar must come back after logout too.
void RedPointPar::Hide(const std::string& key) {
    ListenForLogout();
    if (!Hidden(key)) hideRP.push_back(key);
}

void RedPointPar::Start() {
    // A mission already clicked away gets no condition at all, so nothing is polled for it.
    if (caseId.empty() || (ClickHide && Hidden(caseId)) || caseAreaK.empty()) return;
    area_ = MissionCFGInfo::GetAreaFromK(caseAreaK).value_or(std::string());
    if (!caseIDLegal(area_, caseId)) return;
    auto* element = Object()->GetComponent<TezUIBase>();
    if (element == nullptr) return;
    element->SetRedPointAutoRef(RedPointCase([this] { return CaseRedPoint(); }, this, "CaseRedPoint"),
                                refTime, offsetVal.x, offsetVal.y, SetType::Percent, std::string(), false);
}

// Runs long after Start, so it looks the element up anew and answers false when that is destroyed
// or inactive.
bool RedPointPar::CaseRedPoint() {
    if (caseId.empty() || caseAreaK.empty()) return false;
    auto* element = Object() != nullptr ? Object()->GetComponent<TezUIBase>() : nullptr;
    if (element == nullptr || element->isDestroy || !Object()->ActiveInHierarchy()) return false;
    return canMissionCompleteRep(area_, caseId, false, false);
}

void RedPointPar::StopRedPointAutoRef() {
    if (ClickHide && !caseId.empty()) Hide(caseId);
}

void RedPointPar::Clear(const std::string&, const std::any&) {
    hideRP.clear();
    isInit = false;
    Notice::RemoveListener(ApplicationEvent::LOGOUT, ClearCallback());
}

}  // namespace tez
