// Pictures of wrapped texts against golden pictures, drawn with characters as cells so that they
// do not change with the font: a plain and a rich text, each with a CJK and a Latin line that
// wrap in their rectangles. After a deliberate change of the wrapping or the drawing, rewrite
// them with
//     TEZ_UPDATE_GOLDEN=1 ./tez_ui_controls_tests --gtest_filter='TextPictures.*'
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <string>

#include "platform/frame/Engine.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/TextControl.h"

namespace tez {
namespace {

using platform::Color;
using platform::render::PictureFile;

constexpr const char* kStyles = R"({
  "Default": [{"fontSize": 10}],
  "cjk": [{"fontName": "Kai", "fontSize": 12, "color": 16776960, "horizontalOverflow": 0, "lineSpacing": 1}],
  "latin": [{"fontName": "Kai", "fontSize": 10, "color": 65535, "horizontalOverflow": 0, "lineSpacing": 1}]
})";

constexpr int kWidth = 160, kHeight = 120;

std::string Golden(const std::string& name) {
    return std::string(TEZ_GOLDEN_DIR) + "/pictures/" + name;
}

class TextPictures : public test::ControlsTest {
  protected:
    TextPictures() {
        SetTable("language", R"({"ver": 1})");
        SetTable("textStyle", kStyles);
        TextStyleFormat::InitFont(
            {Font(platform::AssetType::Font, "Kai"), Font(platform::AssetType::FontAsset, "Kai SDF")});
        platform::Screen::SetSize(kWidth, kHeight);
        canvas = platform::SceneObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        platform::Canvas::ForceUpdateCanvases();
    }
    // A text element of kind Element at (x, y) from the canvas's top-left corner.
    template <class Element, class Comp>
    Element* Place(const char* name, float x, float y, float w, float h, const char* style,
                   const std::string& text) {
        platform::SceneObject* holder = Box("Holder", canvas, w, h);
        platform::RectTransform::Of(*holder).SetAnchoredPosition({x, -y});
        auto* e = MakeText<Element, Comp>(name, holder, w, h);
        e->SetTextStyleID(style, 0);
        e->SetText(text);
        e->AdjustInfo(true);
        return e;
    }
    static platform::PixelBuffer Draw() {
        platform::Canvas::ForceUpdateCanvases();
        return platform::render::SceneRenderer(platform::render::TextMode::Cells).Draw(kWidth, kHeight);
    }

    platform::SceneObject* canvas = nullptr;
};

TEST_F(TextPictures, WrappedCjkAndLatinTextsGolden) {
    struct Case {
        const char* golden;
        bool rich;
    };
    const Case cases[] = {{"text_wrapped_plain.png", false}, {"text_wrapped_rich.png", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const std::string cjk = "天下大势，分久必合，合久必分。";
        const std::string latin = "The empire, long divided, must unite";
        if (c.rich) {
            Place<RichTextControl, platform::RichText>("Cjk", 10, 10, 70, 60, "cjk", cjk);
            Place<RichTextControl, platform::RichText>("Latin", 90, 10, 60, 100, "latin", latin);
        } else {
            Place<TextControl, platform::Text>("Cjk", 10, 10, 70, 60, "cjk", cjk);
            Place<TextControl, platform::Text>("Latin", 90, 10, 60, 100, "latin", latin);
        }
        EXPECT_EQ(PictureFile::MatchGolden(Draw(), Golden(c.golden)), "");
        const auto children = canvas->Children();
        for (const auto& child : children) platform::SceneObject::Destroy(child.get());
        platform::Engine::Step();
    }
}

}  // namespace
}  // namespace tez
