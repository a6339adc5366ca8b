/*
 * Connects the window framework, the battle code and the role data to the concrete controls at
 * start-up. One function installs small lambdas into static hooks, so code that calls a hook need
 * not name the control that answers it, and then enters classes in registries that are searched by
 * name. Most of the lambdas look up a component on the scene object they are given, act on it if
 * it is there, and otherwise do nothing or report false. The lambdas capture nothing: what they
 * need comes from their arguments or from static state read at the time of the call.
 */
#include "ui/controls/UiControlsRegistration.h"
#include "ui/controls/CommonProgressControl.h"

// Some headers are here only so that start-up lists the hooks they declare.
#include "battle/engine/BattleServices.h"
#include "battle/engine/ClientToServer.h"
#include "core/json/JsonObjectUtils.h"
#include "generals/roster/base/RGenerals.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "roledata/readers/RWealthChkOverFlow.h"
#include "roledata/readers/RWealthGetLack.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/CityGetRwdListWindowMod.h"
#include "ui/controls/ClockTimeTextControl.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/controls/EffectPlayer.h"
#include "ui/controls/FilterButStateComponent.h"
#include "ui/controls/FlyUpGameObject.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/GaussianBlurLayer.h"
#include "ui/controls/GridEquipBaseControl.h"
#include "ui/controls/GridGenKingDoctorAdapIndexControl.h"
#include "ui/controls/GridGenStyle0Control.h"
#include "ui/controls/GridGenStyle1Control.h"
#include "ui/controls/GridGenStyle2Control.h"
#include "ui/controls/GridItemExtraUIStyle0Control.h"
#include "ui/controls/GridItemTipStyle0Control.h"
#include "ui/controls/GridItemTipStyle1Control.h"
#include "ui/controls/GridMoneyFoodEtcStyle0Control.h"
#include "ui/controls/GridObjStyle0Control.h"
#include "ui/controls/GridPropStyle0Control.h"
#include "ui/controls/GridPropStyle1Control.h"
#include "ui/controls/HelpTipUIControl.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/InfoScrollViewControl.h"
#include "ui/controls/InfoScrollViewImageControl.h"
#include "ui/controls/InfoScrollViewTextControl.h"
#include "ui/controls/InputFieldControl.h"
#include "ui/controls/MarqueeController.h"
#include "ui/controls/MsgBoxTitleStyle1Control.h"
#include "ui/controls/MyUIPolygon.h"
#include "ui/controls/NameValueControl.h"
#include "ui/controls/ParticleContainerControl.h"
#include "ui/controls/PolygonControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/PreText.h"
#include "ui/controls/ProgressBarControl.h"
#include "ui/controls/PropDetailUIControl.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/RawImageGroupControl.h"
#include "ui/controls/RichInputFieldControl.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/RunObjDetail.h"
#include "ui/controls/RunRwdListWindow.h"
#include "ui/controls/RwdCompBaseControl.h"
#include "ui/controls/RwdCompIconListControl.h"
#include "ui/controls/RwdListWindowMod.h"
#include "ui/controls/RwdPreTextListControl.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/ShowHelpBaseUIControl.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/SkeletonControl.h"
#include "ui/controls/TabGroupBase.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/TextButton.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/TextDetailUIControl.h"
#include "ui/controls/TextDispatch.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/controls/TextTips.h"
#include "ui/controls/TezScrollRect.h"
#include "ui/controls/TezTipUIControl.h"
#include "ui/controls/TitleArrowControl.h"
#include "ui/controls/TopBarUISimpleControl.h"
#include "ui/controls/VideoControl.h"
#include "ui/framework/AdjustSize.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/CommonWindowMod.h"
#include "ui/framework/HelpMod.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

// A second run is harmless to the result: each Install puts in the same captureless lambda again,
// and the class registrations further down either look for an existing entry first or go through
// RegisterOnce. A new hook or class added here should keep to this, because the test fixture runs
// the function in its constructor.
void RegisterUiControls() {
    // The text elements on the target (text base, one-line rich text, plain text) answer as one
    // kind, in the text dispatch's order; buttons and input fields come after them.
    TezModBase::setTextBase.Install([](platform::SceneObject& target, const std::string& text) {
        // The hook hands over a reference and the dispatch takes a pointer, so the target it
        // receives from here is never null.
        return TextDispatch::SetTextOnTarget(&target, text);
    });
    // Both text hooks pass straight on to the dispatch, so the order in which the kinds of text
    // element are tried is kept in one place, and that place is not here.
    TezModBase::setTextBaseBelow.Install([](platform::SceneObject& target, const std::string& text) {
        return TextDispatch::FirstTextBelow(&target, text);
    });
    // The input fields lift the game canvas above the soft keyboard.
    InputFieldServices::gameCanvas.Install([]() -> TezUIBase* {
        platform::RectTransform* canvas = UIClass::gameCanvasRectTransform();
        // Null is a normal answer with two causes: there is no game canvas, or its object has no
        // TezUIBase. Whoever calls the hook has to allow for it.
        return canvas != nullptr ? canvas->Object()->GetComponent<TezUIBase>() : nullptr;
    });
    // The height is read on each call and not stored, so a keyboard that opens or changes its size
    // later is seen by the next call.
    InputFieldServices::softKeyboardHeight.Install([] { return platform::Input::SoftKeyboardArea().height; });
    // The cast makes the answer an int whatever number type the bridge returns. It cuts and does
    // not round: 120.9 would become 120.
    RichInputFieldControl::nativeKeyboardHeight.Install(
        [] { return static_cast<int>(BridgingClass::Current().GetNativeKeyboardHeight()); });
    // A button takes the text as its label's key.
    TezModBase::setSimpleButtonKey.Install([](platform::SceneObject& target, const std::string& text) {
        auto* button = target.GetComponent<SimpleButton>();
        if (button != nullptr) button->SetTextKey(text);
        // The result says whether a SimpleButton was there to take the key, not whether the key
        // leads to a text.
        return button != nullptr;
    });
    // An input field (plain or rich) takes the text as what is typed in it.
    TezModBase::setInputFieldText.Install([](platform::SceneObject& target, const std::string& text) {
        // The plain field wins if an object carries both kinds, since the rich one is looked up
        // only after the first lookup fails. False means that neither was found and the text went
        // nowhere.
        if (auto* field = target.GetComponent<InputFieldControl>()) {
            field->SetInputText(text);
            return true;
        }
        auto* rich = target.GetComponent<RichInputFieldControl>();
        if (rich != nullptr) rich->SetInputText(text);
        return rich != nullptr;
    });
    // The loading overlay's words go to its first one-line rich text.
    TezModBase::setPreTextMeshProBelow.Install([](platform::SceneObject& target, const std::string& text) {
        auto* pre = target.GetComponentInChildren<PreRichText>();
        if (pre != nullptr) pre->SetText(text);
        // False tells the caller that no PreRichText was found and that the words are not shown.
        return pre != nullptr;
    });
    // help window: its text in the info view
    HelpMod::showInfo.Install([](platform::SceneObject& view, const std::string& text) {
        // The hook returns nothing, so a view without the info control simply stays as it is and
        // the caller is not told.
        if (auto* info = view.GetComponent<InfoScrollViewControl>()) info->ShowInfo(text, nullptr);
    });
    // help buttons with a tip answer a long press
    ShowHelpBaseUIControl::switchLongPress.Install(
        [](TezUIBase& element, float startTime) { element.SetLongPress(startTime); });
    // the scroll list
    TezModBase::hasScrollView.Install([](const platform::SceneObject& object) {
        return object.GetComponentInChildren<ScrollViewControl>(true) != nullptr;
    });
    // The element base's pointer side and the click router by name.
    SimpleButton::elementEvent.Install(
        [](SimpleButton& b, std::string_view kind, platform::PointerEventData& e) {
            // The qualified names call the TezUIBase versions directly, without virtual dispatch.
            // A plain b.OnPointerDown(e) would pick an override in the button, and an override
            // that itself calls this hook would then never end. Kinds other than these three
            // strings are ignored, so callers must spell them exactly.
            if (kind == "down")
                b.TezUIBase::OnPointerDown(e);
            else if (kind == "up")
                b.TezUIBase::OnPointerUp(e);
            else if (kind == "click")
                b.TezUIBase::OnPointerClick(e);
        });
    SimpleButton::clickOvertime.Install([](SimpleButton& b) { return b.ClickOvertime(); });
    CheckboxBase::checkBoxClick.Install([](CheckboxBase& box, platform::PointerEventData& e) {
        // The event travels as a pointer inside std::any. The receiver must cast to
        // platform::PointerEventData* exactly, as any_cast to another type fails, and it must not
        // keep the pointer beyond the life of the event.
        return ModManage::CheckBoxClick(box.ModId(), box.objName, std::any(&e),
                                        box.ControlGameObjectContainSelf());
    });
    TabListBase::tabClick.Install([](TabListBase& tabs, platform::PointerEventData* e, int index) {
        // The event may be null here. An empty std::any is passed then, so the receiver can ask
        // has_value(); an any that holds a null pointer would still count as having a value.
        return ModManage::TabClick(tabs.ModId(), tabs.objName, e != nullptr ? std::any(e) : std::any(), index,
                                   tabs.ControlGameObjectContainSelf());
    });
    TezUIBase::refSaturationBrightness.Install(
        [](platform::SceneObject& o, float saturation, float brightness) {
            // Every image the lookup returns gets the same two values, so one call changes a
            // composite element as a whole. An empty result makes the call do nothing.
            for (ImageBase* image : o.GetComponentsInChildren<ImageBase>(true))
                image->RefSaturationBrightness(saturation, brightness);
        });
    // Containers that grow with their children.
    ArrangeChildren::containerAutoSize.Install([](const TezUIBase& ui) {
        // The hook only knows the base class, hence the dynamic_cast. The pair is width first,
        // then height, and an element that is not a CanvasControl answers false for both. The two
        // arms must have one type, so the canvas fields have to stay bool.
        const auto* canvas = dynamic_cast<const CanvasControl*>(&ui);
        return canvas != nullptr ? std::pair{canvas->autoWidth, canvas->autoHeight} : std::pair{false, false};
    });
    // The simple top bar's size rule.
    TopBarUISimpleControl::refSize.Install([](platform::SceneObject& bar) {
        // A bar without an AdjustSize has no size rule to run, and the call ends here.
        if (auto* size = bar.GetComponent<AdjustSize>()) size->RefSize();
    });
    // The game canvas rests below the top inset.
    InputFieldServices::gameCanvasY.Install([] { return static_cast<float>(TezSceneBase::gameCanvasY); });
    // the message boxes' title, checkbox, links and fitting
    CommonWindowMod::setBoxTitle.Install([](platform::SceneObject& widget, const std::string& title) {
        if (auto* control = widget.GetComponent<MsgBoxTitleStyle1Control>()) control->SetTitle(title);
    });
    CommonWindowMod::setCheckbox.Install(
        [](platform::SceneObject& object, const std::string& key, bool value) {
            auto* box = object.GetComponent<CheckboxBase>();
            if (box == nullptr) return;
            // The key and the value go in before AdjustInfo, so that the pass works with both. Run
            // earlier, it would still see the previous key.
            box->TextKey = key;
            box->SetValue(value);
            box->AdjustInfo(true);
        });
    CommonWindowMod::checkboxValue.Install([](platform::SceneObject& object) {
        const auto* box = object.GetComponent<CheckboxBase>();
        // A missing checkbox reads as unchecked, so the caller cannot tell it from a box that was
        // left empty.
        return box != nullptr && box->Value;
    });
    CommonWindowMod::richTextLink.Install([](const std::string& link, TezModBase& box) {
        // The hook gives the link and then the box by reference, while the handler wants a
        // pointer. The empty braces fill its last argument, for which the hook has nothing to
        // pass.
        InfoScrollViewTextControl::TextLinkClickFun(link, &box, {});
    });
    CommonWindowMod::arrangeChildren.Install([](platform::SceneObject& container) {
        if (auto* arrange = container.GetComponent<ArrangeChildren>()) arrange->ArrangeAdjust(true);
    });
    // the input manager: scroll rects stand still while the back gesture drags a window; the
    // long-press effect's particles
    TezScrollRect::disModClick.Install([] { return InputManager::disModClick.Get(); });
    InputManager::playParticles.Install([](platform::SceneObject& effect, float timeScale) {
        if (auto* particles = effect.GetComponentInChildren<ParticleContainerControl>(true))
            particles->PlayAllParticle(timeScale);
    });
    // This is the same lookup as for playing, so the stop reaches the container that the play call
    // started. If the two searches differed, an effect could go on running.
    InputManager::stopParticles.Install([](platform::SceneObject& effect) {
        if (auto* particles = effect.GetComponentInChildren<ParticleContainerControl>(true))
            particles->StopAllParticle();
    });
    // the item cells' red points
    GridPropStyle0Control::setRedPointAutoRef.Install([](TezUIBase& element, std::function<bool()> check,
                                                         float interval, float offsetX, float offsetY) {
        // The check is a by-value parameter and is moved into the case, so it must not be used
        // after this line. The offsets are passed on with the unit SetType::CM; callers have to
        // give them in that unit and not in pixels.
        element.SetRedPointAutoRef(RedPointCase(std::move(check)), interval, offsetX, offsetY, SetType::CM);
    });
    GridPropStyle0Control::stopRedPointAutoRef.Install(
        [](TezUIBase& element) { element.StopRedPointAutoRef(false); });
    // reward lists: the info view's reward block takes a copy, as the list owns what it shows
    InfoScrollViewControl::resetObjListRwd.Install(
        [](platform::SceneObject& rwdList, const TezJson::JsonData& list) {
            // The control on the list object itself is preferred, and the children are searched
            // only if it has none. If both lookups fail, the list is not even cloned.
            auto* control = rwdList.GetComponent<RwdCompBaseControl>();
            if (control == nullptr) control = rwdList.GetComponentInChildren<RwdCompBaseControl>(true);
            if (control != nullptr)
                control->ResetObjListRwd(TezJson::JsonObjectUtils::Clone(list), 1, false, true);
        });
    // the reward pop-ups (the framework's reset forgets the classes, not ours)
    if (ModPar::FindClass("ModPar_RwdListWindowMod") == nullptr)
        ModPar::Register<ModPar_RwdListWindowMod>("ModPar_RwdListWindowMod");
    // The look before each Register keeps an entry that is already there, so running the function
    // again does not register a class twice.
    if (ModPar::FindClass("ModPar_CityGetRwdListWindowMod") == nullptr)
        ModPar::Register<ModPar_CityGetRwdListWindowMod>("ModPar_CityGetRwdListWindowMod");
    // Each of the two pop-ups is entered in three registries: its parameters in ModPar, its window
    // in WindowClasses and its component in ComponentTypes. A further pop-up of this kind needs
    // all three entries.
    if (WindowClasses::Find(RwdListWindowMod::kModName) == nullptr)
        WindowClasses::Register<RwdListWindowMod>(RwdListWindowMod::kModName);
    if (WindowClasses::Find(CityGetRwdListWindowMod::kModName) == nullptr)
        WindowClasses::Register<CityGetRwdListWindowMod>(CityGetRwdListWindowMod::kModName);
    // The window registry and the component registry use the same kModName constant, so the two
    // names of a pop-up cannot drift apart.
    if (platform::ComponentTypes::Find(RwdListWindowMod::kModName) == nullptr)
        platform::ComponentTypes::Register<RwdListWindowMod>(RwdListWindowMod::kModName);
    if (platform::ComponentTypes::Find(CityGetRwdListWindowMod::kModName) == nullptr)
        platform::ComponentTypes::Register<CityGetRwdListWindowMod>(CityGetRwdListWindowMod::kModName);
    // The notices and boxes the role data and the battles ask for.
    RWealthGetLack::addFlyUpText.Install([](const std::string& text) { FlyUpText::AddFlyUpText(text); });
    // The role data, the generals and the battle each have their own hook for this, and all three
    // end in the same FlyUpText call. A change to how the notice looks belongs there.
    RGenerals::addFlyUpText.Install([](const std::string& text) { FlyUpText::AddFlyUpText(text); });
    // Confirm comes before cancel in the hook and in the call below. Both have the same type, so
    // swapped arguments would still compile and would turn the player's answer round. They arrive
    // by value and are moved on because the lambda has no further use for them.
    RWealthChkOverFlow::showConfirmMsg.Install([](const std::string& msg,
                                                  RWealthChkOverFlow::Callback confirm,
                                                  RWealthChkOverFlow::Callback cancel) {
        MessageManager::ShowConfirmMsg("", msg, std::move(confirm), std::move(cancel));
    });
    // The battle's orders wait while the current scene is paused.
    ClientToServer::scenePaused.Install(
        [] { return UIClass::nowScene != nullptr && UIClass::nowScene->pauseStatus; });
    // Opener and text are both strings, so their order has to be kept by hand; the compiler would
    // not notice a swap.
    BattleServices::showMsg.Install(
        [](const std::string& opener, const std::string& text) { MessageManager::ShowMsg(opener, text); });
    BattleServices::addFlyUpText.Install([](const std::string& text) { FlyUpText::AddFlyUpText(text); });
    // The component types templates name, under the names the typed records write to. A test's
    // stand-in under a name is kept.
    using platform::ComponentTypes;
    // In this list the template argument picks the class and the string is the name it is looked
    // up by. The string is the contract with the records: a class may be renamed in the code, but
    // its string must then stay as it is.
    ComponentTypes::RegisterOnce<ImageControlBase>("ImageControlBase");
    ComponentTypes::RegisterOnce<ImageControl>("ImageControl");
    ComponentTypes::RegisterOnce<CommonProgressControl>("CommonProgressControl");
    ComponentTypes::RegisterOnce<ImageGroupControl>("ImageGroupControl");
    ComponentTypes::RegisterOnce<RawImageGroupControl>("RawImageGroupControl");
    ComponentTypes::RegisterOnce<TopBarUISimpleControl>("TopBarUISimpleControl");
    ComponentTypes::RegisterOnce<RawImageControl>("RawImageControl");
    ComponentTypes::RegisterOnce<ProgressBarControl>("ProgressBarControl");
    ComponentTypes::RegisterOnce<TextControl>("TextControl");
    // The hooks this class answers through, elementEvent and clickOvertime, are installed above,
    // so a button made by name after start-up finds them in place.
    ComponentTypes::RegisterOnce<SimpleButton>("SimpleButton");
    ComponentTypes::RegisterOnce<TextButton>("TextButton");
    ComponentTypes::RegisterOnce<RichTextButton>("RichTextButton");
    ComponentTypes::RegisterOnce<CheckboxBase>("CheckboxBase");
    ComponentTypes::RegisterOnce<TabListBase>("TabListBase");
    ComponentTypes::RegisterOnce<ScrollViewControl>("ScrollViewControl");
    ComponentTypes::RegisterOnce<InputFieldControl>("InputFieldControl");
    ComponentTypes::RegisterOnce<MarqueeController>("MarqueeController");
    ComponentTypes::RegisterOnce<PreText>("PreText");
    // Here the lookup name differs from the class name: a template that asks for PreTextMeshPro
    // gets a PreRichText, and this entry is not found under the class name.
    ComponentTypes::RegisterOnce<PreRichText>("PreTextMeshPro");
    ComponentTypes::RegisterOnce<RichTextControl>("RichTextControl");
    ComponentTypes::RegisterOnce<HelpTipUIControl>("HelpTipUIControl");
    ComponentTypes::RegisterOnce<ArrangeChildren>("ArrangeChildren");
    ComponentTypes::RegisterOnce<TezScrollRect>("TezScrollRect");
    // A VideoControl adds a missing RawImage to its object when it awakes, but it only looks for a
    // VideoPlayer. The object has to bring the player itself if a video is to run.
    ComponentTypes::RegisterOnce<VideoControl>("VideoControl");
    ComponentTypes::RegisterOnce<GaussianBlurLayer>("GaussianBlurLayer");
    ComponentTypes::RegisterOnce<InfoScrollViewImageControl>("InfoScrollViewImageControl");
    ComponentTypes::RegisterOnce<SkeletonControl>("SkeletonControl");
    ComponentTypes::RegisterOnce<MsgBoxTitleStyle1Control>("MsgBoxTitleStyle1Control");
    ComponentTypes::RegisterOnce<NameValueControl>("NameValueControl");
    ComponentTypes::RegisterOnce<PolygonControl>("PolygonControl");
    ComponentTypes::RegisterOnce<MyUIPolygon>("MyUIPolygon");
    ComponentTypes::RegisterOnce<RwdCompIconListControl>("RwdCompIconListControl");
    ComponentTypes::RegisterOnce<RwdPreTextListControl>("RwdPreTextListControl");
    ComponentTypes::RegisterOnce<TabGroupBase>("TabGroupBase");
    ComponentTypes::RegisterOnce<TabTextGroup>("TabTextGroup");
    ComponentTypes::RegisterOnce<TabTextGroup1>("TabTextGroup1");
    ComponentTypes::RegisterOnce<TabTextGroup5>("TabTextGroup5");
    // Its two red-point hooks are installed earlier in this function, so cells created from
    // templates later can already use them.
    ComponentTypes::RegisterOnce<GridPropStyle0Control>("GridPropStyle0Control");
    ComponentTypes::RegisterOnce<GridPropStyle1Control>("GridPropStyle1Control");
    ComponentTypes::RegisterOnce<GridMoneyFoodEtcStyle0Control>("GridMoneyFoodEtcStyle0Control");
    ComponentTypes::RegisterOnce<GridGenStyle0Control>("GridGenStyle0Control");
    ComponentTypes::RegisterOnce<GridGenStyle1Control>("GridGenStyle1Control");
    ComponentTypes::RegisterOnce<GridGenStyle2Control>("GridGenStyle2Control");
    ComponentTypes::RegisterOnce<GridEquipBaseControl>("GridEquipBaseControl");
    ComponentTypes::RegisterOnce<GridItemTipStyle0Control>("GridItemTipStyle0Control");
    ComponentTypes::RegisterOnce<GridItemTipStyle1Control>("GridItemTipStyle1Control");
    ComponentTypes::RegisterOnce<GridObjStyle0Control>("GridObjStyle0Control");
    ComponentTypes::RegisterOnce<GridGenKingDoctorAdapIndexControl>("GridGenKingDoctorAdapIndexControl");
    ComponentTypes::RegisterOnce<PropDetailUIControl>("PropDetailUIControl");
    ComponentTypes::RegisterOnce<TextDetailUIControl>("TextDetailUIControl");
    // The class lives in the nested namespace grid_display, yet the string has no namespace part,
    // as lookups use the bare name.
    ComponentTypes::RegisterOnce<grid_display::GridItemExtraUIStyle0Control>("GridItemExtraUIStyle0Control");
    ComponentTypes::RegisterOnce<CountDownCompStyle0TextControl>("CountDownCompStyle0TextControl");
    ComponentTypes::RegisterOnce<ClockTimeTextControl>("ClockTimeTextControl");
    ComponentTypes::RegisterOnce<TitleArrowControl>("TitleArrowControl");
    // The order of these lines does not matter as long as each string occurs once. With a repeated
    // string the first class would stay and the later line would have no effect.
    ComponentTypes::RegisterOnce<FilterButStateComponent>("FilterButStateComponent");
}

}  // namespace tez
