#include "ui/controls/RichTextControl.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace tez {
namespace {

using platform::Color;
using platform::RichText;
using platform::SpriteSheetAsset;

constexpr const char* kLanguage = R"({
  "ver": 1,
  "lit": "the key's text",
  "named": "hi [p0]"
})";

constexpr const char* kStyles = R"({
  "Default": [{"fontSize": 8}],
  "grad": [{"fontName": "Kai", "fontSize": 96, "color": 16711680, "colorB": 255, "alpha": 255,
            "horizontalOverflow": 0, "verticalOverflow": 1, "resizeTextForBestFit": 1}],
  "flat": [{"fontName": "Kai", "color": 65280, "lineSpacing": 10000}],
  "wrapOff": [{"fontName": "Kai", "horizontalOverflow": 1}]
})";

// "1f600" (grinning face), "263a" (smiling face, only without the selector), "1f642-fe0f"
// (slightly smiling face, only with it), the family of three and "icon_gold"; the sheet has a
// glyph for U+1F601.
std::shared_ptr<SpriteSheetAsset> EmojiSheet() {
    auto sheet = std::make_shared<SpriteSheetAsset>("Font/emoji.asset", "emoji");
    sheet->sprites = {"1f600", "263a", "1f642-fe0f", "1f468-200d-1f469-200d-1f467", "icon_gold", "grin"};
    sheet->unicodes = {0, 0, 0, 0, 0, 0x1F601};
    return sheet;
}

// The window around the texts: what the click router hands its handlers, as "<kind> <name>"
// with the name put back together from the handler name and its parameter.
class RouteRecordMod : public TezModBase {
  public:
    using TezModBase::TezModBase;
    std::vector<std::string> routed;

    void Info_MouseDownFun(const std::any&, const std::string& par) { Note("down", "Info", par); }
    void Info_ClickFun(const std::any&, const std::string& par) { Note("click", "Info", par); }
    void Info_LongPressFun(const std::any&, const std::string& par) { Note("longPress", "Info", par); }
    void Btn_MouseDownFun(const std::any&, const std::string& par) { Note("down", "Btn", par); }
    void Btn_ClickFun(const std::any&, const std::string& par) { Note("click", "Btn", par); }
    void Btn_LongPressFun(const std::any&, const std::string& par) { Note("longPress", "Btn", par); }

    static void BindClickFuns(ClickFunBinder<RouteRecordMod>& t) {
        t.Class("RouteRecordMod")
            .Inherit<TezModBase>()
            .Fun("Info_MouseDownFun", &RouteRecordMod::Info_MouseDownFun)
            .Fun("Info_ClickFun", &RouteRecordMod::Info_ClickFun)
            .Fun("Info_LongPressFun", &RouteRecordMod::Info_LongPressFun)
            .Fun("Btn_MouseDownFun", &RouteRecordMod::Btn_MouseDownFun)
            .Fun("Btn_ClickFun", &RouteRecordMod::Btn_ClickFun)
            .Fun("Btn_LongPressFun", &RouteRecordMod::Btn_LongPressFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<RouteRecordMod>(); }

  private:
    void Note(const char* kind, const char* name, const std::string& par) {
        routed.push_back(std::string(kind) + " " + name + (par.empty() ? "" : "|" + par));
    }
};

class RichTextControlTest : public test::ControlsTest {
  protected:
    RichTextControlTest() {
        SetTable("language", kLanguage);
        SetTable("textStyle", kStyles);
        TextStyleFormat::InitFont({Font(platform::AssetType::FontAsset, "Kai SDF")});
        sheet = EmojiSheet();
        platform::RichTextSettings::SetDefaultSpriteAsset(sheet);
        canvas = platform::SceneObject::Create("Canvas")->AddComponent<platform::Canvas>();
        platform::Canvas::ForceUpdateCanvases();
        // The texts' taps go through the element base and the click router to this window.
        window = canvas->Object()->AddComponent<RouteRecordMod>("RouteRecordMod");
        window->Activation();
    }
    ~RichTextControlTest() override {}
    RichTextControl* MakeRich(const char* name, float w = 300, float h = 40,
                              platform::SceneObject* parent = nullptr) {
        auto* e =
            MakeText<RichTextControl, RichText>(name, parent == nullptr ? canvas->Object() : parent, w, h);
        e->originText()->SetFont(TextStyleFormat::GetFontAsset("Kai"));
        e->originText()->SetFontSize(10);
        return e;
    }
    static RichText& TextOf(RichTextControl* e) { return *e->originText(); }
    static platform::Vector2 CharacterPoint(RichTextControl* e, int i) {
        return ControlsTest::CharacterPoint(TextOf(e), i);
    }

    std::shared_ptr<SpriteSheetAsset> sheet;
    platform::Canvas* canvas = nullptr;
    RouteRecordMod* window = nullptr;
};

// A text and what a rule makes of it.
struct TextCase {
    const char* name;
    std::string text;
    std::string expected;
};

TEST_F(RichTextControlTest, EmojiBecomeSpriteTags) {
    const TextCase cases[] = {
        {"grinning face",
         "a\xF0\x9F\x98\x80"
         "b",
         "a<sprite name=\"1f600\">b"},
        {"selector dropped", "\xE2\x98\xBA\xEF\xB8\x8F", "<sprite name=\"263a\">"},
        {"selector added", "\xF0\x9F\x99\x82", "<sprite name=\"1f642-fe0f\">"},
        {"a family is one sprite",
         "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7!",
         "<sprite name=\"1f468-200d-1f469-200d-1f467\">!"},
        // Two units, no sprite: kept when the sheet draws the code point, else dropped.
        {"glyph kept", "\xF0\x9F\x98\x81", "\xF0\x9F\x98\x81"},
        {"unknown pair dropped", "x\xF0\x9F\x98\x82y", "xy"},
        // Three or more units without a sprite: a tag of the UTF-16 units.
        {"thumbs up with a skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBB",
         "<sprite name=\"d83d-dc4d-d83c-dffb\">"},
        {"plain and CJK text copied", "abc 中文 <b>", "abc 中文 <b>"},
        {"empty", "", ""},
    };
    std::vector<std::string> buffer;
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichTextControl::ConvertEmoji(c.text, sheet.get(), buffer), c.expected);
    }
    // No sheet: nothing is found, pairs go and longer elements become tags.
    EXPECT_EQ(RichTextControl::ConvertEmoji("a\xF0\x9F\x98\x80", nullptr, buffer), "a");
    // Broken UTF-8 is read, never past its end.
    EXPECT_EQ(RichTextControl::ConvertEmoji("ok\xF0\x9F", sheet.get(), buffer), "ok\xEF\xBF\xBD");
    EXPECT_EQ(RichTextControl::SpriteName(U"\U0001F600\u0023\uFE0F\U0010FFFF"), "1f600-0023-fe0f-10ffff");
}

TEST_F(RichTextControlTest, TheWorkBufferGrowsByAHundredBeforeItFills) {
    struct Case {
        int pieces;
        size_t size;
    } cases[] = {{0, 199}, {100, 199}, {101, 299}, {200, 299}, {201, 399}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        std::vector<std::string> buffer;
        const std::string text(static_cast<size_t>(c.pieces), 'x');
        EXPECT_EQ(RichTextControl::ConvertEmoji(text, sheet.get(), buffer), text);
        EXPECT_EQ(buffer.size(), c.size);
    }
}

TEST_F(RichTextControlTest, TagsOfUnknownSpritesAreCut) {
    const TextCase cases[] = {
        {"known kept", "a<sprite name=icon_gold>b", "a<sprite name=icon_gold>b"},
        {"unknown cut", "a<sprite name=nope>b", "ab"},
        {"two in a row", "<sprite name=x><sprite name=y><sprite name=grin>", "<sprite name=grin>"},
        // The name runs to the ">", quotes and all.
        {"quoted name looked up with its quotes", "<sprite name=\"1f600\">", ""},
        {"unclosed tag stays", "a<sprite name=x<sprite name=nope>", "a"},
        {"unclosed at the end", "a<sprite name=nope", "a<sprite name=nope"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RichTextControl::CutInvalidSprites(c.text, sheet.get()), c.expected);
    }
    EXPECT_EQ(RichTextControl::CutInvalidSprites("<sprite name=x>", nullptr), "<sprite name=x>");
}

TEST_F(RichTextControlTest, SetTextCutsUnknownSpritesAndShowsThroughTheLanguageTable) {
    RichTextControl* e = MakeRich("Info");
    e->SetText("a<sprite name=nope>b", false);
    EXPECT_EQ(e->GetTextKey(), "ab");
    EXPECT_EQ(TextOf(e).text(), "ab");
    e->InvalidSprite(false);
    e->SetText("a<sprite name=nope>b", false);
    EXPECT_EQ(e->GetTextKey(), "a<sprite name=nope>b");

    // Kept as it was built: a literal equal to a key shows the key's text.
    e->SetText("lit", false);
    EXPECT_EQ(TextOf(e).text(), "the key's text");
    e->SetTextKey("named", "p0", "5");
    EXPECT_EQ(TextOf(e).text(), "hi 5");
    e->SetText("", false);
    EXPECT_EQ(TextOf(e).text(), "");

    // The emoji path stores the converted text and does not cut.
    e->InvalidSprite(true);
    e->SetText_Unicode16_Script("<sprite name=nope>\xF0\x9F\x98\x80");
    EXPECT_EQ(e->GetTextKey(), "<sprite name=nope><sprite name=\"1f600\">");
    // Its reveal shows the tags it made, though tags of unknown names are cut elsewhere.
    int done = 0;
    e->SetText_Unicode16(
        "\xF0\x9F\x98\x80"
        "b",
        0.1f, [&done] { ++done; });
    EXPECT_EQ(e->GetTextKey(), "<sprite name=\"1f600\">");
    for (int i = 0; i < 10; ++i) platform::Engine::StepSeconds(0.1);
    EXPECT_EQ(e->GetTextKey(), "<sprite name=\"1f600\">b");
    EXPECT_EQ(done, 1);
    const std::string quoted = "<sprite name=\"1f600\">b";
    // The plain reveal cuts first: a quoted name is looked up with its quotes and goes.
    e->SetText(&quoted, 0.1f, {});
    EXPECT_EQ(e->GetTextKey(), "b");
}

TEST_F(RichTextControlTest, StylesSetTheGradientWrappingAndOverflow) {
    RichTextControl* e = MakeRich("T");
    e->textStyleID = "grad";
    e->AdjustInfo(true);
    RichText& t = TextOf(e);
    EXPECT_EQ(t.font(), TextStyleFormat::GetFontAsset("kai"));
    EXPECT_EQ(t.fontSize(), 120);
    EXPECT_TRUE(t.enableVertexGradient());
    EXPECT_EQ(t.colorGradient().topLeft, (Color{1, 0, 0, 1}));
    EXPECT_EQ(t.colorGradient().topRight, (Color{1, 0, 0, 1}));
    EXPECT_EQ(t.colorGradient().bottomLeft, (Color{0, 0, 1, 1}));
    EXPECT_EQ(t.colorGradient().bottomRight, (Color{0, 0, 1, 1}));
    EXPECT_TRUE(t.enableWordWrapping());
    EXPECT_EQ(t.overflowMode(), RichText::TextOverflowModes::Overflow);
    EXPECT_TRUE(t.enableAutoSizing());

    e->textStyleID = "flat";
    t.SetLineSpacing(7);
    e->AdjustInfo(true);
    EXPECT_FALSE(t.enableVertexGradient());
    EXPECT_EQ(t.GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(t.lineSpacing(), 7);
    EXPECT_FALSE(t.enableWordWrapping());
    EXPECT_EQ(t.overflowMode(), RichText::TextOverflowModes::Truncate);

    // No style: the template's colour is where colour and gray start.
    RichTextControl* plain = MakeRich("Plain");
    EXPECT_EQ(plain->ColorVal(), TextOf(plain).GetColor());
    TextOf(plain).SetColor({0.5f, 0.5f, 0.5f, 1});
    plain->textTypeID = 3;
    plain->AdjustInfo(true);
    EXPECT_EQ(plain->ColorVal(), (Color{0.5f, 0.5f, 0.5f, 1}));

    // A missing font asset is logged; the element still works.
    SetTable("textStyle", R"({"Default": [{"fontName": "Song"}]})");
    RichTextControl* song = MakeRich("Song");
    song->textStyleID = "Default";
    song->AdjustInfo(true);
    EXPECT_TRUE(log.Contains("Font not exist:song sdf"));
    // A text without a font takes the loaded rich-text font; with none loaded it is logged.
    platform::SceneObject* kept = Box("Kept", canvas->Object(), 10, 10);
    kept->AddComponent<RichText>();
    kept->AddComponent<RichTextControl>()->SetText("x", false);
    ASSERT_NE(TextStyleFormat::GetFontAsset("Kai"), nullptr);
    EXPECT_EQ(kept->GetComponent<RichText>()->font(), TextStyleFormat::GetFontAsset("Kai"));
    EXPECT_FALSE(log.Contains("Kept字体为空!"));
    TextStyleFormat::ResetForTests();
    platform::SceneObject* bare = Box("Bare", canvas->Object(), 10, 10);
    bare->AddComponent<RichText>();
    bare->AddComponent<RichTextControl>()->SetText("x", false);
    EXPECT_TRUE(log.Contains("Bare字体为空!"));
}

TEST_F(RichTextControlTest, GrayTakesACachedMaterialCopyAndTheGraySheet) {
    RichTextControl::InitTextimgeGray();
    ASSERT_NE(RichTextControl::spriteAssetGray, nullptr);
    EXPECT_EQ(RichTextControl::spriteAssetGray->sprites, sheet->sprites);
    EXPECT_EQ(RichTextControl::spriteAssetGrayMaterial->GetFloat("_Saturation"), 0);
    const auto made = RichTextControl::spriteAssetGray.Get();
    RichTextControl::InitTextimgeGray();
    EXPECT_EQ(RichTextControl::spriteAssetGray, made);

    RichTextControl* a = MakeRich("A");
    RichTextControl* b = MakeRich("B");
    a->graySaturation = 0.25f;
    b->graySaturation = 0.25f;
    a->SetColor({1, 0, 0, 1});
    a->SetGrayIndex(1);
    b->gray = true;
    b->RefGray();
    // The text's own colour is never mixed; gray is the material's.
    EXPECT_EQ(TextOf(a).GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(TextOf(a).spriteAsset(), RichTextControl::spriteAssetGray);
    const auto grayMaterial = TextOf(a).fontSharedMaterial();
    EXPECT_EQ(grayMaterial, TextOf(b).fontSharedMaterial());
    EXPECT_FLOAT_EQ(grayMaterial->GetFloat("_Saturation"), 0.25f);
    EXPECT_TRUE(RichTextControl::dicMaterial.contains("Kai SDF Material0.25"));

    a->SetGrayIndex(-1);
    EXPECT_EQ(TextOf(a).spriteAsset(), nullptr);
    EXPECT_FLOAT_EQ(TextOf(a).fontSharedMaterial()->GetFloat("_Saturation"), 1);
    EXPECT_TRUE(RichTextControl::dicMaterial.contains("Kai SDF Material1"));
    EXPECT_EQ(RichTextControl::dicMaterial.size(), 2u);
}

TEST_F(RichTextControlTest, LinksRouteTheirIdsAsTheParameter) {
    RichTextControl* e = MakeRich("Info", 300, 40);
    e->SetText("ab <link=7>cd</link> ef", false);
    struct Case {
        const char* name;
        std::string objName;
        int character;
        std::string clicked;  // the name the click routes
        bool longPress;       // the long press runs, with the name of the pointer-down
    } cases[] = {
        {"on the link", "Info", 3, "Info|7", true},
        {"beside the links", "Info", 0, "Info", false},
        {"a name with a parameter", "Btn|x", 4, "Btn|7", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e->objName = c.objName;
        e->AdjustInfo(true);
        window->routed.clear();
        test::ClickAt(CharacterPoint(e, c.character));
        EXPECT_EQ(window->routed, (std::vector<std::string>{"down " + c.objName, "click " + c.clicked}));
        EXPECT_EQ(e->objName, "Info") << "the first name is restored";
        EXPECT_EQ(e->ObjNameTmp(), c.longPress ? c.clicked : std::string("Info"));
        // A long press routes the name the press found, and only one with a parameter; the
        // release after it is too late for a click.
        e->objName = c.objName;
        e->SetLongPress(0.5f);
        window->routed.clear();
        test::PressAt(CharacterPoint(e, c.character));
        for (int i = 0; i < 30; ++i) platform::Engine::StepSeconds(0.02);
        test::Release();
        e->SetLongPress(0);
        std::vector<std::string> longPressed{"down " + c.objName};
        if (c.longPress) longPressed.push_back("longPress " + c.clicked);
        EXPECT_EQ(window->routed, longPressed);
    }
}

TEST_F(RichTextControlTest, SpriteClicksRouteTheSpriteName) {
    RichTextControl* e = MakeRich("Info", 300, 40);
    e->objName = "Info";
    e->SetText("a<sprite name=icon_gold>", false);
    e->AdjustInfo(true);
    test::ClickAt(CharacterPoint(e, 1));
    EXPECT_EQ(window->routed.back(), "click Info");
    e->SetSpriteClick(true);
    test::ClickAt(CharacterPoint(e, 1));
    EXPECT_EQ(window->routed.back(), "click Info|icon_gold");
    EXPECT_EQ(e->objName, "Info");
}

TEST_F(RichTextControlTest, SizesOfTheRichText) {
    RichTextControl* e = MakeRich("T", 300, 40);
    e->SetText("abc\nab", false);
    EXPECT_FLOAT_EQ(e->GetPreferredWidth(), 30);
    EXPECT_FLOAT_EQ(e->GetActualPreferredWidth(), 30);
    const platform::Vector2 bounds = e->GetBoundsSize();
    EXPECT_FLOAT_EQ(bounds.x, 30);
    EXPECT_FLOAT_EQ(bounds.y, TextOf(e).PreferredHeight());
    TextOf(e).SetEnableAutoSizing(true);
    EXPECT_FLOAT_EQ(e->GetPreferredWidth(), 300);
    e->SetText("", false);
    EXPECT_FLOAT_EQ(e->GetActualPreferredWidth(), 0);

    // Overflowing: the height follows the text after the pass.
    RichTextControl* tall = MakeRich("Tall", 30, 5);
    tall->SetText("abc abc abc", false);
    EXPECT_FLOAT_EQ(tall->GetRectTransform().GetRect().height, TextOf(tall).PreferredHeight());
    EXPECT_GT(TextOf(tall).PreferredHeight(), 5);
}

class PreRichTextTest : public RichTextControlTest {
  protected:
    // A container 30 high around a rich text 30 high that fits its width to its text (10 per
    // character), so the text is not scaled and the container is as wide as the text.
    PreRichText* MakePre() {
        platform::SceneObject* box = Box("Pre", canvas->Object(), 10, 30);
        rich = MakeRich("Text", 10, 30, box);
        rich->Object()->AddComponent<platform::ContentSizeFitter>()->SetHorizontalFit(
            platform::ContentSizeFitter::FitMode::PreferredSize);
        TextOf(rich).SetEnableWordWrapping(true);
        TextOf(rich).SetOverflowMode(RichText::TextOverflowModes::Truncate);
        auto* pre = box->AddComponent<PreRichText>();
        pre->Width = {10, SetType::Pixel};
        pre->Height = {30, SetType::Pixel};
        pre->_widthUnit = SetType::Pixel;
        pre->_heightUnit = SetType::Pixel;
        pre->AdjustInfo(true);
        return pre;
    }
    RichTextControl* rich = nullptr;
};

TEST_F(PreRichTextTest, LimitWidthCutsWholeTagsFromTheEnd) {
    EXPECT_EQ(PreRichText::CutLast("ab</color>"), "ab");
    EXPECT_EQ(PreRichText::CutLast("ab>"),
              "a"
              "b");
    EXPECT_EQ(PreRichText::CutLast("a\xF0\x9F\x98\x80"), "a");
    EXPECT_EQ(PreRichText::CutLast("x"), "");

    PreRichText* pre = MakePre();
    EXPECT_TRUE(rich->disWordWrapping);
    EXPECT_FALSE(TextOf(rich).enableWordWrapping());
    rich->SetText("abcd<color=#f00>efgh</color>", false);
    pre->AdjustInfo(true);
    EXPECT_FLOAT_EQ(pre->mW, 80);
    pre->LimitWidth({55, SetType::Pixel});
    EXPECT_EQ(rich->GetTextKey(), "abcd<color=#f00>e");
    EXPECT_FLOAT_EQ(pre->mW, 50);
    pre->LimitWidth({0, SetType::Pixel});
    EXPECT_EQ(rich->GetTextKey(), "");
}

TEST_F(PreRichTextTest, SetTextLooksTheKeyUpAndLaysOutNextFrame) {
    PreRichText* pre = MakePre();
    pre->SetText("lit");
    EXPECT_EQ(TextOf(rich).text(), "the key's text");
    platform::Engine::Step();
    EXPECT_FLOAT_EQ(pre->mW, TextOf(rich).PreferredWidth());
    pre->SetColor({0, 0, 1, 1});
    EXPECT_EQ(TextOf(rich).GetColor(), (Color{0, 0, 1, 1}));
    // The window setter picks the container.
    EXPECT_TRUE(TextDispatch::SetText(pre->Object(), "lit"));
    // A container destroyed before its frame is skipped.
    pre->SetText("x");
    platform::SceneObject::Destroy(pre->Object());
    platform::Engine::Step();
}

}  // namespace
}  // namespace tez
