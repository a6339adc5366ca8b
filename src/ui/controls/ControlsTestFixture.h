// Shared set-up of the controls' tests: the tables and texts of the configuration tests, a fresh
// engine and scene, the text caches and settings emptied, and makers of text elements.
#pragma once

#include <memory>
#include <string>

#include "config/TextsTestFixture.h"
#include "platform/assets/AssetObject.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/Text.h"
#include "tests/support/FreshEngine.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/TextBase.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {

class ControlsTest : public TextsTest {
  protected:
    ControlsTest() {
        ResetControls();
        platform::GameShaders::Register();
        platform::Screen::SetSize(800, 600);
    }
    ~ControlsTest() override { ResetControls(); }

    static void ResetControls() { FreshEngine::Reset(); }

    // An object with a rectangle of that size anchored at its parent's top-left corner.
    static platform::SceneObject* Box(const char* name, platform::SceneObject* parent, float w, float h) {
        return UiTestFixture::Box(name, parent, w, h);
    }
    // A text element of kind Element over the text component Comp, its size in pixels.
    template <class Element, class Comp>
    static Element* MakeText(const char* name, platform::SceneObject* parent, float w, float h) {
        platform::SceneObject* o = Box(name, parent, w, h);
        o->AddComponent<Comp>();
        auto* e = o->AddComponent<Element>();
        e->Width = {w, SetType::Pixel};
        e->Height = {h, SetType::Pixel};
        e->_widthUnit = SetType::Pixel;
        e->_heightUnit = SetType::Pixel;
        // The element woke with its default size: one pass puts the rectangle at the one asked.
        e->AdjustInfo(true);
        return e;
    }
    // A one-line rich text container of that size, its rich text "Text" below it.
    static PreRichText* MakePreRichText(const char* name, platform::SceneObject* parent, float w, float h) {
        platform::SceneObject* o = Box(name, parent, w, h);
        o->SetActive(false);
        auto* pre = o->AddComponent<PreRichText>();
        MakeText<RichTextControl, platform::RichText>("Text", o, w, h);
        o->SetActive(true);
        return pre;
    }
    // What the rich text below the object shows; "<none>" without one.
    static std::string ShownBelow(const platform::Component* c) {
        const auto* t =
            c == nullptr ? nullptr : c->Object()->GetComponentInChildren<platform::RichText>(true);
        return t != nullptr ? t->text() : "<none>";
    }
    // The screen point of the centre of character i of a laid-out rich text on an overlay
    // canvas (world units are screen pixels).
    static platform::Vector2 CharacterPoint(platform::RichText& t, int i) {
        t.ForceMeshUpdate();
        const platform::TextCharacterInfo& c = t.textInfo().characterInfo[static_cast<size_t>(i)];
        const auto corners = t.GetRectTransform().GetWorldCorners();
        const platform::Rect r = t.GetRectTransform().GetRect();
        return {corners[0].x + (c.bottomLeft.x + c.topRight.x) / 2 - r.x,
                corners[0].y + (c.bottomLeft.y + c.topRight.y) / 2 - r.y};
    }
    static std::shared_ptr<platform::FontData> Font(platform::AssetType type, const std::string& name) {
        auto font = std::make_shared<platform::FontData>(type, name, name);
        font->material = name + " Material";
        return font;
    }

    FreshEngine engine;
};

}  // namespace tez::test
