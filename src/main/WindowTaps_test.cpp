// Taps and picks injected through the event system on a sample window, as start-up wires the
// program: a rich text's links, sprites and long presses, a button beside it and a drop-down
// reach the window's handlers by name through the element base and the click router.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/launch/BridgingActual.h"
#include "main/Startup.h"
#include "platform/frame/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/RichDropdownControl.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModBase.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using platform::SceneObject;
using Strings = std::vector<std::string>;

// A window of the game's kind with handlers for a rich text "Info", a button "Btn", the
// element "Under" below the text and a drop-down "Drop"; each writes what reached it.
class TapWindow : public TezModBase {
  public:
    using TezModBase::TezModBase;
    Strings heard;
    bool acceptPick = true;

    void Info_ClickFun(const std::any& e, const std::string& par) { Note("click", e, par); }
    void Info_MouseDownFun(const std::any& e, const std::string& par) { Note("down", e, par); }
    void Info_LongPressFun(const std::any& e, const std::string& par) { Note("long", e, par); }
    void Btn_ClickFun(const std::any& e, const std::string& par) { Note("btn", e, par); }
    void Under_ClickFun(const std::any& e, const std::string& par) { Note("under", e, par); }
    bool Drop_DropSelectFun(const std::any& e, const std::string& par, int index) {
        Note("pick" + std::to_string(index), e, par);
        return acceptPick;
    }

    static void BindClickFuns(ClickFunBinder<TapWindow>& t) {
        t.Class("TapWindow")
            .Inherit<TezModBase>()
            .Fun("Info_ClickFun", &TapWindow::Info_ClickFun)
            .Fun("Info_MouseDownFun", &TapWindow::Info_MouseDownFun)
            .Fun("Info_LongPressFun", &TapWindow::Info_LongPressFun)
            .Fun("Btn_ClickFun", &TapWindow::Btn_ClickFun)
            .Fun("Under_ClickFun", &TapWindow::Under_ClickFun)
            .Fun("Drop_DropSelectFun", &TapWindow::Drop_DropSelectFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<TapWindow>(); }

  private:
    // The handler's name and parameter; "?" when the event is no pointer or base event.
    void Note(const std::string& what, const std::any& e, const std::string& par) {
        const bool isEvent = std::any_cast<platform::PointerEventData*>(&e) != nullptr ||
                             std::any_cast<platform::BaseEventData*>(&e) != nullptr;
        heard.push_back(what + "(" + par + ")" + (isEvent ? "" : "?"));
    }
};

class WindowTaps : public test::ControlsTest {
  protected:
    WindowTaps() {
        ResetSubsystemsForTests();
        RegisterSubsystems();
        // After start-up, which resets the engine log.
        logAfterStart = std::make_unique<test::LogCapture>();
        // The bridge that the game-start scene installs, with its click sounds.
        BridgingClass::Install(std::make_shared<BridgingActual>());
        SetTable("language", R"({"ver": 1})");
        SetTable("textStyle", R"({"Default": [{"fontSize": 8}]})");
        TextStyleFormat::InitFont({Font(platform::AssetType::FontAsset, "Kai SDF")});
        auto sheet = std::make_shared<platform::SpriteSheetAsset>("Font/emoji.asset", "emoji");
        sheet->sprites = {"icon_gold"};
        sheet->unicodes = {0};
        platform::RichTextSettings::SetDefaultSpriteAsset(sheet);

        SceneObject* canvas = Box("GameCanvas", nullptr, 800, 600);
        canvas->AddComponent<platform::Canvas>();
        UIClass::SetGameCanvas(canvas);
        window = Box("TapWindow", canvas, 800, 600)->AddComponent<TapWindow>("TapWindow");
        window->Activation();

        under = Element<TezUIBase>("Under", 20, 20, 400, 40);
        under->Object()->AddComponent<platform::Image>();
        info = Element<RichTextControl>("Info", 20, 20, 400, 40, true);
        info->originText()->SetFont(TextStyleFormat::GetFontAsset("Kai"));
        info->originText()->SetFontSize(10);
        info->SetText("ab <link=7>cd</link> ef<sprite name=icon_gold>", false);
        info->SetSpriteClick(true);
        info->SetLongPress(0.5f);
        info->clickSouID = "tapSound";
        Element<TezUIBase>("Btn|b", 20, 100, 100, 40)->Object()->AddComponent<platform::Image>();
        drop = Element<RichDropdownControl>("Drop|d", 20, 200, 200, 40);
        drop->Object()->AddComponent<platform::Image>();
        dropdown = drop->Object()->AddComponent<platform::Dropdown>();
        dropdown->AddOptions({"a", "b", "c", "d"});
        platform::Canvas::ForceUpdateCanvases();
        // Laid out before its first frame, as a window's texts are: the text's start finds the
        // sprites' graphic and leaves the pointer to the text.
        info->originText()->ForceMeshUpdate();
        Engine::Step();
    }
    ~WindowTaps() override { ResetSubsystemsForTests(); }

    // An element named `name` at (x, y) pixels from the window's top-left corner; a text
    // element gets its rich-text component first.
    template <class T>
    T* Element(const char* name, float x, float y, float w, float h, bool richText = false) {
        SceneObject* o = Box(name, window->Object(), w, h);
        if (richText) o->AddComponent<platform::RichText>();
        T* e = o->AddComponent<T>();
        e->X = {x, SetType::Pixel};
        e->Y = {-y, SetType::Pixel};
        e->Width = {w, SetType::Pixel};
        e->Height = {h, SetType::Pixel};
        e->_xUnit = e->_yUnit = e->_widthUnit = e->_heightUnit = SetType::Pixel;
        e->objName = name;
        e->AdjustInfo(true);
        return e;
    }
    platform::Vector2 CharacterPoint(int i) const {
        return ControlsTest::CharacterPoint(*info->originText(), i);
    }
    // The element's click sound reaches the audio manager, which has no such sound.
    int Sounds() const { return logAfterStart->Count(LogType::Error, "Can't found audio config:tapSound"); }
    // Holds the press for 0.6 s in frames of 20 ms, longer than the text's long press.
    static void Hold() {
        for (int i = 0; i < 30; ++i) Engine::StepSeconds(0.02);
    }
    Strings Heard() {
        Strings h;
        h.swap(window->heard);
        return h;
    }

    std::unique_ptr<test::LogCapture> logAfterStart;
    TapWindow* window = nullptr;
    TezUIBase* under = nullptr;
    RichTextControl* info = nullptr;
    RichDropdownControl* drop = nullptr;
    platform::Dropdown* dropdown = nullptr;
};

TEST_F(WindowTaps, RichTextTapsReachTheWindowsHandlersWithTheirParameters) {
    const int link = 3;    // "c", inside the link
    const int beside = 0;  // "a"
    const int sprite = 8;  // after "ab cd ef"
    platform::RichText& text = *info->originText();
    text.ForceMeshUpdate();
    ASSERT_GT(text.textInfo().characterInfo.size(), static_cast<size_t>(sprite)) << text.text();
    ASSERT_GE(text.textInfo().characterInfo[sprite].spriteIndex, 0);

    // A link gives its id, the text beside it none, a sprite its name; the down goes out under
    // the element's own name, and each click plays the element's sound.
    test::ClickAt(CharacterPoint(link));
    EXPECT_EQ(Heard(), (Strings{"down()", "click(7)"}));
    test::ClickAt(CharacterPoint(beside));
    EXPECT_EQ(Heard(), (Strings{"down()", "click()"}));
    test::ClickAt(CharacterPoint(sprite));
    EXPECT_EQ(Heard(), (Strings{"down()", "click(icon_gold)"}));
    EXPECT_EQ(info->objName, "Info") << "the element's own name is restored";
    EXPECT_EQ(Sounds(), 3);

    // A long press on the link runs its long-press handler with the link id; the release after
    // it is too late for a click. Beside the links a long press does nothing.
    test::PressAt(CharacterPoint(link));
    Hold();
    test::Release();
    EXPECT_EQ(Heard(), (Strings{"down()", "long(7)"}));
    test::PressAt(CharacterPoint(beside));
    Hold();
    test::Release();
    EXPECT_EQ(Heard(), (Strings{"down()"}));

    // The button beside it reaches its own handler.
    test::Click("GameCanvas/" + window->MODID + "/Btn|b");
    EXPECT_EQ(Heard(), (Strings{"btn(b)"}));

    // With pass-through on, the element below hears the click as well.
    info->clickThrough = true;
    test::ClickAt(CharacterPoint(link));
    EXPECT_EQ(Heard(), (Strings{"down()", "click(7)", "under()"}));
    EXPECT_EQ(Sounds(), 4);
}

TEST_F(WindowTaps, ADropDownPickIsKeptOnlyWhenTheWindowAnswersTrue) {
    const std::string path = "GameCanvas/" + window->MODID + "/Drop|d";
    // Pressing selects the drop-down: its first selection asks about the value it shows.
    test::Click(path);
    EXPECT_TRUE(dropdown->IsExpanded());
    dropdown->Pick(2);
    EXPECT_EQ(Heard(), (Strings{"pick0(d)", "pick2(d)"}));
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(drop->lastIndex, 2);

    window->acceptPick = false;
    test::Click(path);
    dropdown->Pick(3);
    EXPECT_EQ(Heard(), (Strings{"pick3(d)"}));
    EXPECT_EQ(dropdown->Value(), 2) << "a refused pick snaps back";
    EXPECT_EQ(drop->lastIndex, 2);
}

}  // namespace
}  // namespace tez
