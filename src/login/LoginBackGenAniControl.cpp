/*
 * Shows a general on the login screen by passing an id to the GenSkeletonUIControl of the same
 * object, either the template's default or a random pick. Start launches a routine that waits two
 * frames, checks that the object is still there and only then reads the table and draws.
 */
#include "login/LoginBackGenAniControl.h"

#include <algorithm>

#include "config/tables/BasicCFG.h"
#include "core/MathUtils.h"
#include "story/display/GenSkeletonUIControl.h"

namespace tez {

void LoginBackGenAniControl::SetGenID(const std::string& genID) {
    if (auto* gen = Object()->GetComponent<GenSkeletonUIControl>()) gen->SetGenSkeleton(genID, -1);
}

void LoginBackGenAniControl::SetDefault() {
    if (!defaultID.empty()) SetGenID(defaultID);
}

void LoginBackGenAniControl::Start() {
    pick_ = platform::RoutineHost::OnObject(Object()).Start(PickLater(Object()->Handle(), this));
}

platform::Routine LoginBackGenAniControl::PickLater(std::weak_ptr<platform::SceneObject> life,
                                                    LoginBackGenAniControl* self) {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    // The object may have gone during the wait, so self is not touched before this check.
    const auto object = life.lock();
    if (!object || object->IsDestroyed()) co_return;
    const TezJson::JsonData ids = BasicCFG::GetCfgJson("public", "loginAniGenIDs");
    if (ids.IsNull() || !ids.IsArray() || ids.Count() == 0) co_return;
    // With three ids a draw of 0.5 gives 1.5, truncated to index 1.
    const int count = ids.Count();
    // A draw of exactly 1 would index past the end.
    const int index = std::min(static_cast<int>(MathUtils::random.NextDouble() * count), count - 1);
    const TezJson::JsonData id = ids[index];
    if (id.IsString()) self->SetGenID(id.ToText());
}

}  // namespace tez
