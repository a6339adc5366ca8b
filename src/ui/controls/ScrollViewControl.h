// The virtualised scroll list: a window hands it item descriptors and it creates, from the UI
// component pool, only the items whose rectangles meet the view (or a margin around it), reusing
// shown elements by name or index while the player scrolls and giving the rest back. It can
// arrange the items in rows from a corner, scroll to positions and items, and resize one item
// while the view stays still. The list keeps the caller's descriptor list (no copy) and writes
// into it. Elements belong to the pool; the list only borrows the shown ones. Main thread only;
// its routines run on its own object.
//
// Content positions: the offset of the content's top-left corner from the view's; scrolling
// right makes x negative, scrolling down makes y positive.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/frame/Routine.h"
#include "platform/scene/Vector.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/ScrollVSort.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

namespace platform {
class ScrollRect;
}

using ScrollItemList = std::vector<std::shared_ptr<TezUIParBase>>;

class ScrollViewControl : public TezUIBase {
  public:
    using ItemList = ScrollItemList;
    using Vector2 = platform::Vector2;

    // --- designer settings
    // 0 horizontal only, 1 vertical only, 2 both; only 1 and 2 arrange items themselves.
    int32_t HVType = 2;
    // Off: an axis whose content fits in the view does not scroll.
    bool AlwaysScroll = true;
    // Every descriptor is tested on each pass, not only the visible run.
    bool SortDone = false;
    bool lackCenter = false;
    bool keepBottom = false;
    // The next refresh pass runs even if the content did not move.
    bool isForceUpdate = false;

    // --- layout state
    Vector2 areaStartSize{0, 0};
    Vector2 areaAddSize{0, 0};
    Vector2 maxWH{0, 0};
    float contentWidth = -1;
    bool rightScroll = false;
    float rightMoveVal = 0;
    bool scrollToRight = false;
    bool SetUIListDone = true;
    bool alwaysCreat = false;
    // (x, y, width, height) per descriptor of the last arrangement.
    std::vector<std::array<float, 4>> posList;

    // --- virtualisation state
    std::shared_ptr<ItemList> uiParList;
    std::vector<std::shared_ptr<TezUIParBase>> uiParList_NowShow;
    std::vector<int> uiIndex_NowShow;
    int nowShowListIndex = 0;
    int previousShowFirst = -1;
    Vector2 contentXY{0, 0};
    float caseCoincideSacal = 1;
    float caseCoincideSacalDelay = 1;
    std::function<void()> initCallBackFun;

    // --- pull past an edge
    bool isDragging = false;
    Vector2 outEventSize{0, 0};
    std::function<void(Vector2)> outCallback;
    float intervalOutCallTime = 0;
    float nearOutCallTime = 0;
    bool callBackNow = false;
    Vector2 outCallbackVec{0, 0};
    Vector2 endCallbackVec{0, 0};

    // --- setting a list
    void SetTezUIList(std::shared_ptr<ItemList> list, bool keepScroll = true, bool async = true,
                      bool alwaysCreat = false);
    void SetTezUIListAndAutoSort(std::shared_ptr<ItemList> list, bool keepScroll, bool async,
                                 bool alwaysCreat, std::shared_ptr<SVSortDS> ds);
    void ClearTezUIList();
    void SortUIList(ItemList& list, SVSortDS& ds);
    // The callback five frames after each list setting.
    void SetCallBackFun(std::function<void()> callback) { initCallBackFun = std::move(callback); }
    // Both also switch SortDone on.
    void SetCaseCoincideSacal(float value);
    void SetCaseCoincideSacalDelay(float value);
    float GetCaseCoincideSacal() const { return caseCoincideSacal; }
    void SetSortDone(bool value) { SortDone = value; }
    void SetContentWidth(float value) { contentWidth = value; }
    bool FullDisplay() const { return fullDisplay; }
    platform::RectTransform* GetContentRtf();
    platform::SceneObject* GetContentTf();
    platform::ScrollRect* GetScrollRect();
    Vector2 anchoredPosition();
    void anchoredPosition(Vector2 position);
    void ForceRefreshLockCenter(bool keepScroll);
    static bool CaseListTypeSame(const ItemList& list);
    static bool CaseNeedClear(const ItemList& /*list*/) { return false; }
    static bool PreloadPrefabDone(const ItemList& list);

    // --- the refresh pass (every frame)
    void RefreshPass();
    bool CaseCoincide(const TezUIParBase& par);
    int GetShowFirst();
    // The shown elements, in their buffer's order.
    std::vector<TezUIBase*> ShownElements() const;

    // --- positions (ScrollViewControlPosition.cpp)
    void SetAreaSpaceTop(ValType value);
    void SetAreaSpaceTop(float pixels) { areaStartSize.y = pixels; }
    void SetAreaSpaceBottom(ValType value);
    void SetAreaSpaceBottom(float pixels) { areaAddSize.y = pixels; }
    void SetAreaSpaceLeft(ValType value);
    void SetAreaSpaceLeft(float pixels) { areaStartSize.x = pixels; }
    void SetAreaSpaceRight(ValType value);
    void SetAreaSpaceRight(float pixels) { areaAddSize.x = pixels; }
    void SetRightScroll(bool value) { rightScroll = value; }
    void ScrollToRight() { scrollToRight = true; }
    void ScrollTo(Vector2 pos);
    Vector2 CaseScrollVal(Vector2 pos);
    void CorrectScrollVal();
    Vector2 GetScrollNowVal();
    Vector2 GetScrollMaxVal();
    void ResetScrollPos();
    void ScrollToX(float x, float width);
    void ScrollToY(float y, float height);
    void ScrollToObj(const std::string& objName, int fuzzyMatching,
                     const std::vector<std::string>& controlList);
    void ScrollToObj(platform::SceneObject* object);
    void ScrollToUIPar(std::shared_ptr<TezUIParBase> item);
    void SetItemSize(const std::string& objName, Vector2 size);
    void SetOutCallback(std::function<void(Vector2)> callback, Vector2 eventSize, float intervalTime,
                        bool now);
    void ClearOutCallback();
    static bool IsZero(float value, int /*checkType*/ = 0) { return value <= 1 && value >= -1; }
    static bool CaseMaching(const std::string& itemName, const std::string& wanted, int fuzzyMatching);

    void InitOtherEdit() override { TezUIBase::InitOtherEdit(); }
    void AdjustOtherInfo() override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Shown {
        std::weak_ptr<platform::SceneObject> object;
        TezUIBase* ui = nullptr;
        std::string comName;
        bool Alive() const;
    };

    void InitPointer();
    bool CaseCoincideAt(const TezUIParBase& par, Vector2 content, Vector2 view, Vector2 parentSize) const;
    int GetShowFirstAt(Vector2 content, Vector2 view, Vector2 parentSize);
    Vector2 ViewSize() const;
    Vector2 ContentSize() const;
    void SetContentSize(Vector2 size);
    // Descriptor values in pixels, percent against the list's parent.
    Vector2 ParentSize() const;
    float Pix(const ValType& value, int axis, Vector2 parentSize) const;
    float GetPixBySpaceType(int spaceType, const ValType& value, float refer, float viewWidth,
                            Vector2 parentSize) const;
    // The current buffer by name hash and by list index, for the takes of one pass.
    void IndexNowShowList();
    // Takes the element for the descriptor out of the current buffer; invalid when none.
    Shown TakeFromNowShowList(int index, const std::string& objName, const std::string& comName);
    // Every element of the buffer back to the pool, last first; the buffer is emptied.
    void GiveBack(std::vector<Shown>& buffer);
    void CompensateResize(TezUIParBase& par, Vector2 previous);
    void CheckOut();
    void OnDragBegin();
    void OnDragEnd();
    void CallBackFun();
    void RestartMarginGrowth();

    platform::Routine WaitTemplatesIE(std::weak_ptr<platform::SceneObject> self,
                                      std::shared_ptr<ItemList> list);
    platform::Routine CallBackFunIE(std::weak_ptr<platform::SceneObject> self);
    platform::Routine ZoomCaseCoincideSacalIE(std::weak_ptr<platform::SceneObject> self);
    platform::Routine ScrollToUIParIE(std::weak_ptr<platform::SceneObject> self,
                                      std::shared_ptr<TezUIParBase> item);
    platform::Routine SetItemSizeIE(std::weak_ptr<platform::SceneObject> self);
    // x, width, y and height of the descriptor as the scroll to it measures them.
    std::array<float, 4> UIParGeometry(const TezUIParBase& item) const;

    bool fullDisplay = true;
    std::shared_ptr<SVSortDS> pm_ds;
    bool pm_keepScroll = true;
    bool pm_async = true;
    bool pm_alwaysCreat = false;
    bool isInitPointer = false;
    std::weak_ptr<platform::SceneObject> scrollObject_;
    std::weak_ptr<platform::SceneObject> contentObject_;
    platform::ScrollRect* scrollRect_ = nullptr;
    platform::RectTransform* contentRtf_ = nullptr;
    TezUIBase* contentTezUIBase = nullptr;
    std::array<std::vector<Shown>, 2> nowShowListAB;
    std::unordered_map<size_t, std::vector<size_t>> byName_;
    std::unordered_map<int, std::vector<size_t>> byIndex_;
    // Count passes and list settings, so a pass or a setting whose item refresh set or cleared
    // the list stops at once: the inner call has finished the job.
    uint64_t passCount_ = 0;
    uint64_t settingCount_ = 0;
    platform::RoutineHandle initCallBackCor_;
    platform::RoutineHandle zoomCor_;
    platform::RoutineHandle waitTemplatesCor_;
    platform::RoutineHandle scrollToUIParCor_;
    platform::RoutineHandle SetItemSizeCor;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        TezUIBase::BindJsonFields(t);
        t.Field("HVType", &ScrollViewControl::HVType)
            .Field("AlwaysScroll", &ScrollViewControl::AlwaysScroll)
            .Field("SortDone", &ScrollViewControl::SortDone)
            .Field("lackCenter", &ScrollViewControl::lackCenter)
            .Field("keepBottom", &ScrollViewControl::keepBottom)
            .Field("alwaysCreat", &ScrollViewControl::alwaysCreat);
    }
};

}  // namespace tez
