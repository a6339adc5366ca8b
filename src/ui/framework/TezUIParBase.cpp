/*
 * Applies a record's lengths, pivot, anchors, contents and name to a live element, and lets
 * records give back their parameters. TezUIBase::SetUIPar drives it: it copies the lengths, calls
 * the record's virtual SetUIPar to fill the element, then names it and lays it out. The extend and
 * normal records fill through a stored callback, the canvas record by a direct cast, and the other
 * typed records defined here by field name through WriteControlFields. SetUIParDelay sends the
 * same work through a routine that waits for the end of the frame. uiParApplyCount_ lets an outer
 * application notice that its own fill has started another one.
 */
#include "ui/framework/TezUIParBase.h"

#include <typeindex>

#include "core/CoreExceptions.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/frame/Routine.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/ValTypeField.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

namespace {

// The control keeps its label keys and pictures as one text joined by ",".
JsonData Joined(const std::vector<std::string>& texts) {
    std::string joined;
    // The separator goes before each text except the first, so {"a", "b"} gives "a,b" and an empty
    // list gives an empty text.
    for (size_t i = 0; i < texts.size(); ++i) joined += (i == 0 ? "" : ",") + texts[i];
    return JsonData(joined);
}

// The text records' three fields, the same for texts and text buttons.
std::vector<std::pair<std::string_view, JsonData>> TextFields(const std::string& styleID, int32_t typeID,
                                                              const std::string& key) {
    // The names are literals, so the string_views stay valid after the return.
    return {{"textStyleID", JsonData(styleID)}, {"textTypeID", JsonData(typeID)}, {"textKey", JsonData(key)}};
}

// The element is a bare pointer, so the weak handle has to prove its object alive before isDestroy
// is read through that pointer. The record is held by shared_ptr in the routine and so outlives
// the wait even if its builder drops it.
platform::Routine SetUIParAtEndOfFrame(std::weak_ptr<platform::SceneObject> life, TezUIBase* element,
                                       std::shared_ptr<TezUIParBase> record, int listIndex, bool onlyMove,
                                       std::optional<platform::Vector2> startSize) {
    co_await platform::EndOfFrame();
    auto object = life.lock();
    if (!object || object->IsDestroyed() || element->isDestroy || record == nullptr) co_return;
    element->SetUIPar(*record, nullptr, listIndex, onlyMove, startSize);
}

}  // namespace

// ---- the element's side

void TezUIBase::SetUIPar(TezUIParBase& record, platform::SceneObject* /*parent*/, int listIndex,
                         bool onlyMove, std::optional<platform::Vector2> startSize) {
    // This call's own number; a nested SetUIPar raises the counter past it, which the comparison
    // after the fill detects.
    const uint64_t applying = ++uiParApplyCount_;
    // The units are recorded too, so the pass does not convert the record's values.
    X = record.X;
    Y = record.Y;
    _xUnit = X.unit;
    _yUnit = Y.unit;
    // The start offset comes in pixels and is converted to the record's unit before use: 30 pixels
    // in a 1000-pixel parent turn 10 Percent into 13. Y is subtracted because down is negative: a
    // start of 10 turns -20 Pixel into -30.
    if (startSize) {
        X.val += Pix2Val(startSize->x, X.unit, 0, 1);
        Y.val -= Pix2Val(startSize->y, Y.unit, 1, 1);
    }
    Width = record.Width;
    Height = record.Height;
    _widthUnit = Width.unit;
    _heightUnit = Height.unit;
    // A pure move keeps the pivot, anchors, contents and list index, but still takes the record's
    // lengths and name.
    if (!onlyMove) {
        platform::RectTransform& rect = GetRectTransform();
        rect.SetPivot(record.pivot);
        rect.SetAnchorMin(record.anchorMin);
        rect.SetAnchorMax(record.anchorMax);
        // Only compared after the fill, never followed: a different parent is the sign that the
        // element was given back.
        const platform::SceneObject* const under = Object()->Parent();
        record.SetUIPar(*this);
        // The fill applied another record to this element (a list set from inside it) or gave
        // the element back to the pool: naming or laying it out now would undo that. A paused
        // pass is still released, so the element's next user is not left paused.
        if (uiParApplyCount_ != applying || Object()->Parent() != under) {
            adjustInfoPause = false;
            return;
        }
        // Set after the check, so an index written by a nested application survives.
        parListIndex = listIndex;
    }
    adjustInfoPause = false;
    // Naming and layout come last, when the lengths and whatever the fill wrote are in place.
    if (record.objName != objName) SetObjName(record.objName, false);
    AdjustInfo(true, false);
}

void TezUIBase::SetUIParDelay(std::shared_ptr<TezUIParBase> record, platform::SceneObject* /*parent*/,
                              int listIndex, bool onlyMove, std::optional<platform::Vector2> startSize) {
    // An element without a live object is ignored. Otherwise the routine starts on the element's
    // own object and is detached, so the caller has no handle to keep.
    if (Object() == nullptr || Object()->IsDestroyed()) return;
    platform::RoutineHost::OnObject(Object())
        .Start(
            SetUIParAtEndOfFrame(Object()->Handle(), this, std::move(record), listIndex, onlyMove, startSize))
        .Detach();
}

// ---- the records

void TezUIParBase::RestValue() {
    // Pivot, anchors, name and the fill's data keep their values.
    X = ValType(0, SetType::Pixel);
    Y = ValType(0, SetType::Pixel);
    Width = ValType(0, SetType::Pixel);
    Height = ValType(0, SetType::Pixel);
}

// An override that does not call this leaves mouseEvent as the element last had it.
void TezUIParBase::SetUIPar(TezUIBase& element) {
    element.mouseEvent = true;
}

platform::SceneObject* TezUIParBase::GetGameObject(platform::SceneObject* parent) {
    return UIClass::GetUIComp_Buff(comName, parent);
}

// Overload resolution lands here for anything but a pointer to a vector of shared records, so
// passing the vector itself instead of its address throws.
void TezUIParBase::DisposeItemList(const std::any& /*list*/) {
    throw TezException("The method or operation is not implemented.");
}

void TezUIParBase::WriteControlFields(TezUIBase& element, std::string_view controlType,
                                      const FieldValues& values) {
    const platform::ComponentType* type = platform::ComponentTypes::Find(controlType);
    if (type == nullptr || element.Object() == nullptr) return;
    // A control of a class derived from the registered one takes the fields too.
    platform::Component* control = nullptr;
    // The element itself is tried first; otherwise the first matching component on the same object
    // takes the fields.
    if (type->isA(element)) {
        control = &element;
    } else {
        for (const auto& component : element.Object()->Components()) {
            if (component != nullptr && type->isA(*component)) {
                control = component.get();
                break;
            }
        }
    }
    if (control == nullptr) return;
    for (const auto& [name, value] : values) {
        const platform::ComponentField* field = type->Field(name);
        // A value that does not fit its field is skipped on its own; the rest are still written.
        if (field != nullptr && field->fits(value)) field->apply(*control, value);
    }
}

void TezUIParExtend::Dispose() {
    // Resetting param makes a second Dispose harmless: the release function runs once for each
    // parameter. DisposeParamFunc is kept, while the render callback is dropped along with
    // whatever it captured.
    if (param.has_value()) {
        if (DisposeParamFunc) DisposeParamFunc(param);
        param.reset();
    }
    RenderItemSetParExtend = nullptr;
}

void TezUIParExtend::SetUIPar(TezUIBase& element) {
    // The base goes first, so the callback can still turn mouse events off.
    TezUIParBase::SetUIPar(element);
    if (RenderItemSetParExtend) RenderItemSetParExtend(element, param);
}

void TezUIParNormal::Dispose() {
    if (param.has_value()) {
        if (DisposeParamFunc) DisposeParamFunc(param);
        param.reset();
    }
    RefreshItemFunc = nullptr;
}

void TezUIParNormal::SetUIPar(TezUIBase& element) {
    TezUIParBase::SetUIPar(element);
    // The callback gets the record itself and may change it, for instance selected or index.
    if (RefreshItemFunc) RefreshItemFunc(element, *this);
}

void TezUIPar_Canvas::SetUIPar(TezUIBase& element) {
    // The cast is unchecked. The fields are written directly, so this record needs no registered
    // component type, and they are in place before SetUIPar lays the element out.
    auto& canvas = static_cast<CanvasControl&>(element);
    canvas.componentWidth = componentWidth;
    canvas.componentHeight = componentHeight;
    canvas.sizeLockType = sizeLockType;
}

void TezUIPar_Checkbox::SetUIPar(TezUIBase& element) {
    WriteControlFields(element, "CheckboxBase",
                       {{"ImageName", JsonData(ImageName)},
                        {"TextKey", JsonData(TextKey)},
                        {"Value", JsonData(Value)},
                        {"GroupID", JsonData(GroupID)},
                        {"GroupMaxSelections", JsonData(GroupMaxSelections)},
                        {"GroupDontCancel", JsonData(GroupDontCancel)}});
}

void TezUIPar_Image::SetUIPar(TezUIBase& element) {
    // Values travel as JSON, so the lock type goes as its int32 number.
    WriteControlFields(
        element, "ImageControlBase",
        {{"ImageName", JsonData(ImageName)}, {"sizeLockType", JsonData(static_cast<int32_t>(sizeLockType))}});
}

void TezUIPar_ImageGroup::SetUIPar(TezUIBase& element) {
    WriteControlFields(element, "ImageGroupControl", {{"ImageName", JsonData(ImageName)}});
}

void TezUIPar_ScrollView::SetUIPar(TezUIBase& element) {
    WriteControlFields(element, "ScrollViewControl",
                       {{"HVType", JsonData(HVType)}, {"AlwaysScroll", JsonData(AlwaysScroll)}});
}

void TezUIPar_SimpleButton::SetUIPar(TezUIBase& element) {
    // Each name has to match the registered field letter for letter, DownImageNmae included; one
    // that differs is skipped without an error.
    WriteControlFields(element, "SimpleButton",
                       {{"DefImageName", JsonData(DefImageName)},
                        {"DownImageNmae", JsonData(DownImageNmae)},
                        {"ClickInterval", JsonData(ClickInterval)},
                        {"OverIntervalNetEvent", JsonData(OverIntervalNetEvent)},
                        {"DisableMouseEvent", JsonData(DisableMouseEvent)},
                        {"DisableClose", JsonData(DisableClose)}});
}

void TezUIPar_TabList::SetUIPar(TezUIBase& element) {
    using Length = platform::TemplateFieldKind<ValType>;
    // The two ValType lengths need their own conversion to JSON, and the two lists go as one
    // joined text each.
    WriteControlFields(element, "TabListBase",
                       {{"PrefabName", JsonData(PrefabName)},
                        {"TabLableList", Joined(TabLableList)},
                        {"TabImageDir", JsonData(TabImageDir)},
                        {"TabImageList", Joined(TabImageList)},
                        {"HVType", JsonData(HVType)},
                        {"AlwaysScroll", JsonData(AlwaysScroll)},
                        {"TabLength", JsonData(TabLength)},
                        {"SpacePercent", JsonData(SpacePercent)},
                        {"SelTabIndex", JsonData(SelTabIndex)},
                        {"TabWidth", Length::Value(TabWidth)},
                        {"TabHeight", Length::Value(TabHeight)}});
}

void TezUIPar_Text::SetUIPar(TezUIBase& element) {
    WriteControlFields(element, "TextControl", TextFields(textStyleID, textTypeID, textKey));
}

void TezUIPar_TextButton::SetUIPar(TezUIBase& element) {
    WriteControlFields(element, "TextButton", TextFields(textStyleID, textTypeID, textKey));
}

}  // namespace tez
