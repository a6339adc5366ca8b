/*
 * Draws a life bar from a set of stored numbers. Both SetBlood forms fill the same fields and end
 * in RefreshUi, which sets widths, sprites, text and the preview segment from them. RefreshUi then
 * starts a delayed tint, and FixedUpdate pulses the segment's alpha as long as changeNum is not 0.
 * The element pointers are set in IntUiFunc and cleared in DisUiFunc, so the drawing code checks
 * them for null.
 */
#include "battle/ui/VSBloodBarControl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/board/MapLogic.h"
#include "core/MathUtils.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

namespace {

std::string Sprite(const char* name) {
    return std::string(VSBloodBarControl::kAtlas) + "[" + name + "]";
}

void SetSprite(TezUIBase* bar, const std::string& sprite) {
    if (bar == nullptr) return;
    if (auto* image = bar->Object()->GetComponent<ImageBase>()) image->SetImageName(sprite);
}

// A value above the maximum is capped, so 1200 of 1000 gives 100. The cast to float comes before
// the division, as integers would drop the fraction. The maximum must not be 0; callers test that
// first.
float Percent(int num, int maxNum) {
    return static_cast<float>(std::min(num, maxNum)) / static_cast<float>(maxNum) * 100.0f;
}

}  // namespace

// The general must not be null; SetBlood checks it before calling.
void VSBloodBarControl::CalcBloodNum(const GenDataPtr& g, int& cur, int& curIncludeBK, int& max, int& change,
                                     bool withPreview) {
    cur = g->life;
    curIncludeBK = g->life + g->lifeBK;
    max = g->maxLife;
    change = 0;
    // The board answers with the general itself when no preview exists.
    if (!withPreview) return;
    // A general at 500 life whose previewed copy has 300 gives -200; a gain is positive.
    if (GenDataPtr after = MapLogic::GetGenDataAfterAct(g)) change = after->life - g->life;
}

void VSBloodBarControl::SetBlood(const GenDataPtr& genData, bool withPreview) {
    if (genData == nullptr) return;
    CalcBloodNum(genData, curNum, curNumBK, maxNum, changeNum, withPreview);
    afterAct = withPreview;
    // Without battle data, side 0 is taken as the user's.
    const int userTeam = MapLogic::warData != nullptr ? MapLogic::warData->userTeamIndex : 0;
    myTeam = genData->flag == userTeam;
    isFriend = myTeam && genData->aiType > 0;
    tid = genData->tid;
    // At zero life the wounded are dropped as well, so the back bar empties with the front one.
    if (curNum == 0) curNumBK = 0;
    RefreshUi();
}

void VSBloodBarControl::SetBlood(bool _myTeam, int _curNum, int _curNumBK, int _maxNum, int _changeNum,
                                 bool _afterAct, int _aiType, int _tid) {
    myTeam = _myTeam;
    curNum = _curNum;
    curNumBK = _curNum == 0 ? 0 : _curNumBK;
    maxNum = _maxNum;
    changeNum = _changeNum;
    afterAct = _afterAct;
    isFriend = _myTeam && _aiType > 0;
    tid = _tid;
    RefreshUi();
}

void VSBloodBarControl::SetDefault() {
    tid = 0;
    isFriend = false;
    if (curNum == 0) curNumBK = 0;
    RefreshUi();
}

std::string VSBloodBarControl::GetBloodText(int cur, int max) const {
    // Style 0 puts the maximum in a smaller size after the slash; the tags rely on the text
    // element reading rich text.
    if (numStyle == 0) return std::to_string(cur) + "<size=-1.2>/" + std::to_string(max) + "</size>";
    return std::to_string(cur);
}

void VSBloodBarControl::IntUiFunc() {
    Blood1 = GetComponentByObjName<TezUIBase>("Blood1");
    Blood2 = GetComponentByObjName<TezUIBase>("Blood2");
    Blood2PreView = GetComponentByObjName<TezUIBase>("Blood2PreView");
    PreViewCanvasGroup = nullptr;
    if (Blood2PreView != nullptr) {
        platform::SceneObject* segment = Blood2PreView->Object();
        PreViewCanvasGroup = segment->GetComponent<platform::CanvasGroup>();
        // The segment's alpha is driven through a CanvasGroup, so one is added when the template
        // has none.
        if (PreViewCanvasGroup == nullptr)
            PreViewCanvasGroup = segment->AddComponent<platform::CanvasGroup>();
    }
}

void VSBloodBarControl::DisUiFunc() {
    // The tint routine is stopped before the pointers it reads are cleared.
    tintCor_.Stop();
    Blood1 = nullptr;
    Blood2 = nullptr;
    Blood2PreView = nullptr;
    PreViewCanvasGroup = nullptr;
}

void VSBloodBarControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // A bar without a maximum (a team with no generals) is empty, never a division by zero.
    const float front = maxNum != 0 ? Percent(curNum, maxNum) : 0.0f;
    const float back = maxNum != 0 ? Percent(curNumBK, maxNum) : 0.0f;
    if (Blood2 != nullptr) Blood2->Width.val = front;
    if (Blood1 != nullptr) Blood1->Width.val = back;

    const char* backSprite = "bar_green1";
    const char* frontSprite = "bar_green2";
    // The order of the tests sets which colour wins: the other side is red whatever its tid, an
    // AI-run general on the user's side is blue, and tid 1 gives light green just for the
    // remaining own generals. Green is the default.
    if (!myTeam) {
        backSprite = "bar_red1";
        frontSprite = "bar_red2";
    } else if (isFriend) {
        backSprite = "bar_blue1";
        frontSprite = "bar_blue2";
    } else if (tid == 1) {
        backSprite = "bar_lightgreen1";
        frontSprite = "bar_lightgreen2";
    }
    SetSprite(Blood1, Sprite(backSprite));
    SetSprite(Blood2, Sprite(frontSprite));
    SetSprite(Blood2PreView, Sprite(frontSprite));

    if (Blood2PreView != nullptr) {
        Blood2PreView->Width.val = 0;
        if (changeNum != 0) {
            if (PreViewCanvasGroup != nullptr) PreViewCanvasGroup->SetAlpha(1);
            // The width uses the size of the change: -200 of 1000 gives 20.
            Blood2PreView->Width.val = maxNum != 0 ? Percent(std::abs(changeNum), maxNum) : 0.0f;
            // Zero is excluded above, so below 1 means a loss. Its pivot is the right edge and the
            // segment reaches left from its position; a gain pivots on the left edge and reaches
            // right.
            Blood2PreView->GetRectTransform().SetPivot(changeNum < 1 ? platform::Vector2{1, 0.5f}
                                                                     : platform::Vector2{0, 0.5f});
        } else if (PreViewCanvasGroup != nullptr) {
            PreViewCanvasGroup->SetAlpha(0);
        }
        Blood2PreView->AdjustInfo(true);
    }
    // The layout pass follows the new widths and sprites, so that it works from the current
    // values.
    if (Blood1 != nullptr) Blood1->AdjustInfo(true);
    if (Blood2 != nullptr) Blood2->AdjustInfo(true);

    if (platform::SceneObject* text = GetObjByName("PreText_BloodNum"))
        TextDispatch::SetTextOnTarget(text, GetBloodText(curNum, maxNum));

    // The tint is started for a bar that is active in the hierarchy. The earlier routine is
    // stopped first, so quick redraws do not leave several running.
    if (Object() != nullptr && Object()->ActiveInHierarchy()) {
        tintCor_.Stop();
        tintCor_ = platform::RoutineHost::OnObject(Object()).Start(TintIE(Object()->Handle(), this));
    }
}

// The segment's sprite settles a few frames after the redraw; the tint goes on after it.
platform::Routine VSBloodBarControl::TintIE(std::weak_ptr<platform::SceneObject> life,
                                            VSBloodBarControl* self) {
    for (int i = 0; i < 3; ++i) co_await platform::NextFrame();
    // The handle is tested before self is touched, as self may be gone after the wait. The null
    // test covers a bar whose elements were released meanwhile.
    if (life.expired() || self->Blood2PreView == nullptr) co_return;
    if (auto* image = self->Blood2PreView->Object()->GetComponent<platform::Image>()) {
        // A loss is tinted dark grey; a gain or no change resets the segment to white, which
        // clears the grey of an earlier loss.
        image->SetColor(self->changeNum < 0 ? platform::Color{55 / 255.0f, 55 / 255.0f, 55 / 255.0f, 1}
                                            : platform::Color{1, 1, 1, 1});
    }
}

void VSBloodBarControl::FixedUpdate() {
    if (changeNum == 0 || PreViewCanvasGroup == nullptr) return;
    // The remainder is taken in double before narrowing to float, which keeps the phase exact
    // after a long run. It stays from 0 up to but not including loopCircle: 12.25 seconds gives
    // 0.25.
    const float t =
        static_cast<float>(std::fmod(platform::Engine::RealtimeSinceStartup(), double{loopCircle}));
    // A scale of -1 gives alpha 0.5, 0 gives 0.75 and 1 gives 1, so within that range the segment
    // never fades out fully.
    PreViewCanvasGroup->SetAlpha(0.75f + 0.25f * MathUtils::GetScaleSinFloat(t));
}

}  // namespace tez
