#include "main/SampleWindow.h"

#include <memory>
#include <string>

#include "core/state/ProgramState.h"
#include "platform/assets/AssetObject.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/Text.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::Color;
using platform::Image;
using platform::SceneObject;

namespace {

constexpr SetType kPx = SetType::Pixel, kCm = SetType::CM, kPct = SetType::Percent;

Color Hex(uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}

// A texture drawn by a rule over its pixels (x, y from the bottom-left).
template <class F>
std::shared_ptr<platform::Texture2D> Picture(int w, int h, F at) {
    auto t = platform::Texture2D::Create(w, h, platform::TextureFormat::RGBA32, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, at(x, y));
    t->Apply();
    return t;
}

// A white frame with a soft inner edge, to be sliced with a border of 6 and tinted.
std::shared_ptr<platform::Sprite> FrameSprite() {
    static ProgramState<std::shared_ptr<platform::Sprite>> sprite{"SampleWindow.FrameSprite"};
    if (sprite) return sprite;
    auto t = Picture(18, 18, [](int x, int y) {
        const int edge = std::min(std::min(x, y), std::min(17 - x, 17 - y));
        return edge < 2   ? Color{1, 1, 1, 1}
               : edge < 6 ? Color{0.85f, 0.85f, 0.85f, 1}
                          : Color{0.7f, 0.7f, 0.7f, 1};
    });
    sprite = platform::Sprite::Create(t, {0, 0, 18, 18}, {0.5f, 0.5f}, 100, {6, 6, 6, 6});
    return sprite;
}

// A portrait: a warm gradient with a darker figure in the middle.
std::shared_ptr<platform::Sprite> PortraitSprite() {
    static ProgramState<std::shared_ptr<platform::Sprite>> sprite{"SampleWindow.PortraitSprite"};
    if (sprite) return sprite;
    auto t = Picture(32, 32, [](int x, int y) {
        const float dx = (x - 15.5f) / 16, dy = (y - 13.0f) / 16;
        if (dx * dx + dy * dy < 0.25f || (std::abs(dx) < 0.45f && y < 8)) return Color{0.35f, 0.2f, 0.15f, 1};
        return Color{0.95f, 0.6f + y / 100.0f, 0.25f + x / 80.0f, 1};
    });
    sprite = platform::Sprite::Whole(t);
    return sprite;
}

// The element at (x, y) from its parent's top-left corner (y down), w x h, in the units given.
TezUIBase* Element(const char* name, SceneObject* parent, ValType x, ValType y, ValType w, ValType h) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->SetLayer(5);
    auto* ui = o->AddComponent<TezUIBase>();
    ui->InitEdit();
    ui->X = {x.val, x.unit};
    ui->Y = {-y.val, y.unit};
    ui->Width = w;
    ui->Height = h;
    ui->_xUnit = x.unit, ui->_yUnit = y.unit, ui->_widthUnit = w.unit, ui->_heightUnit = h.unit;
    return ui;
}

template <class G>
G* With(TezUIBase* ui, Color color) {
    G* g = ui->Object()->AddComponent<G>();
    g->SetColor(color);
    return g;
}

Image* Panel(TezUIBase* ui, Color color) {
    Image* image = With<Image>(ui, color);
    image->SetSprite(FrameSprite());
    image->SetType(Image::Type::Sliced);
    return image;
}

platform::Text* Label(TezUIBase* ui, const std::string& text, int size, Color color,
                      platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter) {
    auto* label = With<platform::Text>(ui, color);
    label->SetFontSize(size);
    label->SetAlignment(anchor);
    label->SetText(text);
    return label;
}

}  // namespace

void SampleWindow::SetScreen(int width, int height, float dpc) {
    platform::Screen::SetSize(width, height);
    TezSceneBase::screenWidth = width;
    TezSceneBase::screenHeight = height;
    TezSceneBase::gameCanvasWidth = width;
    UiConfig::measuredDpc = dpc > 0 ? dpc : 0.0f;
}

SceneObject* SampleWindow::Build() {
    // The game canvas, whose windows the window manager numbers.
    SceneObject* canvasObject = SceneObject::Create("gameCanvas");
    canvasObject->SetLayer(5);
    canvasObject->AddComponent<platform::Canvas>();
    platform::Canvas::ForceUpdateCanvases();
    UIClass::SetGameCanvas(canvasObject);

    TezUIBase* window =
        Element("SampleWindowMod", canvasObject, {0, kPx}, {0, kPx}, {100, kPct}, {100, kPct});
    window->Object()->AddComponent<platform::Canvas>();
    With<Image>(window, Hex(0x1c2030));
    // A tall screen puts the list and the description side by side above the portraits, a wide
    // one the portraits under the description beside the list.
    const bool tall = TezSceneBase::screenHeight > TezSceneBase::screenWidth;

    // Title bar: full width, 1.2 cm high, the title centred.
    TezUIBase* title = Element("Title", window->Object(), {0, kPx}, {0, kPx}, {100, kPct}, {1.2f, kCm});
    Panel(title, Hex(0x8a2b1f));
    TezUIBase* titleText =
        Element("TitleText", title->Object(), {0, kPx}, {0, kPx}, {100, kPct}, {100, kPct});
    Label(titleText, "招募名将", 56, Hex(0xffe9b0));

    // The list of generals: a third of the width, clipped to its panel; the last row is cut.
    TezUIBase* list = Element("GenList", window->Object(), {2, kPct}, {1.5f, kCm},
                              {tall ? 44.0f : 30.0f, kPct}, {5.2f, kCm});
    Panel(list, Hex(0x39405a));
    list->Object()->AddComponent<platform::RectMask2D>();
    const char* names[] = {"刘备", "关羽", "张飞", "诸葛亮", "赵云"};
    const uint32_t sides[] = {0x3d7be0, 0x2fa05a, 0xd04a3a, 0x9a5cd0, 0xd0a030};
    for (int i = 0; i < 5; ++i) {
        TezUIBase* row =
            Element("Row", list->Object(), {5, kPct}, {0.2f + i * 1.1f, kCm}, {90, kPct}, {1, kCm});
        With<Image>(row, Hex(i % 2 == 0 ? 0x4b5473 : 0x434b68));
        TezUIBase* mark = Element("Side", row->Object(), {0.2f, kCm}, {0.2f, kCm}, {0.6f, kCm}, {0.6f, kCm});
        With<Image>(mark, Hex(sides[i]));
        TezUIBase* name = Element("Name", row->Object(), {1.2f, kCm}, {0, kPx}, {60, kPct}, {100, kPct});
        Label(name, names[i], 40, Hex(0xf0f0f0), platform::TextAnchor::MiddleLeft);
    }

    // The description: rich text with a colour, a gradient line and an inline sprite.
    const float right = tall ? 48.0f : 34.0f;  // where the column right of the list starts
    TezUIBase* info =
        Element("Info", window->Object(), {right, kPct}, {1.5f, kCm}, {98 - right, kPct}, {3.2f, kCm});
    Panel(info, Hex(0x2c3248));
    TezUIBase* infoText = Element("InfoText", info->Object(), {3, kPct}, {8, kPct}, {94, kPct}, {50, kPct});
    auto* rich = With<platform::RichText>(infoText, Hex(0xe0e0e0));
    rich->SetFontSize(36);
    rich->SetText("消耗<sprite name=\"icon_gold\">200 招募<color=#ffd040>五星</color>武将");
    TezUIBase* slogan = Element("Slogan", info->Object(), {3, kPct}, {58, kPct}, {94, kPct}, {38, kPct});
    auto* gradient = With<platform::RichText>(slogan, Color::White());
    gradient->SetFontSize(44);
    gradient->SetEnableVertexGradient(true);
    gradient->SetColorGradient({Hex(0xffe070), Hex(0xffe070), Hex(0xe05020), Hex(0xe05020)});
    gradient->SetText("桃园结义 天下三分");

    // Progress: a horizontal fill in pixels and a radial cool-down in centimetres.
    TezUIBase* barBack = Element("BarBack", window->Object(), {right, kPct}, {5.0f, kCm},
                                 {tall ? 34.0f : 40.0f, kPct}, {24, kPx});
    With<Image>(barBack, Hex(0x10131c));
    TezUIBase* bar = Element("Bar", barBack->Object(), {0, kPx}, {0, kPx}, {100, kPct}, {100, kPct});
    Image* fill = With<Image>(bar, Hex(0x40c060));
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.65f);
    TezUIBase* cool = Element("CoolDown", window->Object(), {tall ? 85.0f : 78.0f, kPct}, {4.6f, kCm},
                              {1.2f, kCm}, {1.2f, kCm});
    Image* radial = With<Image>(cool, Hex(0x50a0ff));
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetFillAmount(0.4f);

    // Portraits: one in colour, one locked (gray), a picture in a raw image, and a half-clear badge;
    // on a tall screen in a row of their own under the list.
    const float rowY = tall ? 7.2f : 6.0f;
    const float xs[] = {tall ? 4.0f : 34.0f, tall ? 26.0f : 47.0f, tall ? 48.0f : 66.0f};
    TezUIBase* portrait =
        Element("Portrait", window->Object(), {xs[0], kPct}, {rowY, kCm}, {1.6f, kCm}, {1.6f, kCm});
    With<Image>(portrait, Color::White())->SetSprite(PortraitSprite());
    TezUIBase* locked =
        Element("Locked", window->Object(), {xs[1], kPct}, {rowY, kCm}, {1.6f, kCm}, {1.6f, kCm});
    Image* gray = With<Image>(locked, Color::White());
    gray->SetSprite(PortraitSprite());
    auto grayLook = platform::Material::Create("UI/Gray");
    grayLook->SetFloat("_Saturation", 0);
    grayLook->SetFloat("_Brightness", 0.8f);
    gray->SetMaterial(grayLook);
    TezUIBase* photo =
        Element("Photo", window->Object(), {xs[2], kPct}, {rowY, kCm}, {2.4f, kCm}, {1.6f, kCm});
    With<platform::RawImage>(photo, Color::White())->SetTexture(PortraitSprite()->texture());
    TezUIBase* badge = Element("Badge", portrait->Object(), {60, kPct}, {-10, kPct}, {50, kPct}, {50, kPct});
    badge->Object()->AddComponent<platform::CanvasGroup>()->SetAlpha(0.6f);
    With<Image>(badge, Hex(0xff3030));
    TezUIBase* badgeText =
        Element("BadgeText", badge->Object(), {0, kPx}, {0, kPx}, {100, kPct}, {100, kPct});
    Label(badgeText, "新", 36, Color::White());

    // Buttons along the bottom, a fifth of the width each.
    const char* buttons[] = {"确定", "取消"};
    for (int i = 0; i < 2; ++i) {
        TezUIBase* b = Element("Button", window->Object(), {i == 0 ? 54.0f : 76.0f, kPct}, {86, kPct},
                               {20, kPct}, {1.2f, kCm});
        Panel(b, Hex(i == 0 ? 0xc08a20 : 0x5a6070));
        TezUIBase* text = Element("Text", b->Object(), {0, kPx}, {0, kPx}, {100, kPct}, {100, kPct});
        Label(text, buttons[i], 44, Hex(0x202020));
    }

    // A tip on a nested canvas of its own order, in the free space under the list (on a tall
    // screen under the portraits), as wide as the list.
    TezUIBase* tip = Element("Tip", window->Object(), {tall ? 4.0f : 2.0f, kPct}, {tall ? 9.2f : 7.0f, kCm},
                             {tall ? 6.0f : 4.8f, kCm}, {0.9f, kCm});
    tip->Object()->AddComponent<platform::Canvas>();
    Panel(tip, Hex(0xf0e0b0, 0.95f));
    TezUIBase* tipText = Element("TipText", tip->Object(), {0, kPx}, {0, kPx}, {100, kPct}, {100, kPct});
    Label(tipText, "提示：点击招募", 36, Hex(0x503010));

    // The inline sprite sheet of the description.
    auto sheet = std::make_shared<platform::SpriteSheetAsset>("Fixture/Icons.asset", "Icons");
    sheet->sprites = {"icon_gold"};
    platform::RichTextSettings::SetDefaultSpriteAsset(sheet);

    window->AdjustInfo(true);
    // The window's order and its tip's above it, as the manager gives them when a window opens.
    UIClass::SortMod(false);
    return window->Object();
}

}  // namespace tez
