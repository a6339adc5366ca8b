// The picture of a reward list window with seven entries against its golden picture: two rows
// of four columns on a dark window back, each cell's frame coloured by its quality index and
// its count drawn in text cells. After a deliberate change, rewrite it with
//     TEZ_UPDATE_GOLDEN=1 ./tez_ui_controls_tests --gtest_filter='RwdListWindowPicture.*'
// and look at the new picture before committing it.
#include <gtest/gtest.h>

#include <string>

#include "platform/frame/Engine.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/controls/RwdListTestFixture.h"
#include "ui/controls/RwdListWindowMod.h"

namespace tez {
namespace {

using platform::Color;
using platform::SceneObject;

// The screen, the window and the drawn picture all take this size.
constexpr int kWidth = 320, kHeight = 240;

class RwdListWindowPicture : public test::RwdListTest {
  protected:
    RwdListWindowPicture() {
        SetTable("textStyle", R"({"Default": [{"fontSize": 10}]})");
        TextStyleFormat::InitFont(
            {Font(platform::AssetType::Font, "Kai"), Font(platform::AssetType::FontAsset, "Kai SDF")});
        platform::Screen::SetSize(kWidth, kHeight);
        window->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*window).SetSizeDelta({kWidth, kHeight});
    }
};

// Builds the window by hand with the object names RwdListWindowMod looks up, lets it fill and fit
// itself, then dresses the cells for the picture.
TEST_F(RwdListWindowPicture, SevenEntriesGolden) {
    SceneObject* back = Box("WindowBack", window, kWidth, kHeight);
    back->AddComponent<TezUIBase>();
    back->AddComponent<platform::Image>()->SetColor({0.12f, 0.1f, 0.08f, 1});
    SceneObject* mid = Box("MidContainer", back, kWidth, kHeight);
    mid->AddComponent<TezUIBase>();
    auto& list = IconList(300, 220, 1);
    // Seven entries in four fixed columns make two rows, so FitList does not take its cap of two
    // and a half rows.
    list.minCol = list.maxCol = 4;
    list.borderScaleLR = list.borderScaleUD = 0.125f;
    // The window finds its list by this name. The fixture made the list directly under the window,
    // so it is moved into the middle container before anything runs.
    list.Object()->SetName("RwdScrollList");
    list.Object()->SetParent(mid);
    platform::RectTransform::Of(*list.Object()).SetAnchoredPosition({10, -10});
    auto* mod = window->AddComponent<RwdListWindowMod>();
    auto par = std::make_shared<ModPar_RwdListWindowMod>();
    // The fifth entry leaves out its count, so the picture covers that case as well.
    par->rwdDataArr = Js(R"([{"type": 3, "id": "p_med", "num": 25}, {"type": 6, "id": "g_guan", "num": 1},
        {"type": 9, "id": "food", "num": 3000}, {"type": 3, "id": "p_box", "num": 2}, {"type": 6, "id": "g_plain"},
        {"type": 9, "id": "gold", "num": 88}, {"type": 3, "id": "eq_sword", "num": 1}])");
    mod->SetPar(par);
    // One frame passes before Fill and three more before the last box is laid out, so four waits
    // have to fit in these steps.
    for (int i = 0; i < 6; ++i) platform::Engine::Step();
    ASSERT_EQ(list.GetRowFinal(), 2);

    for (TezUIBase* cell : list.scrollList->ShownElements()) {
        auto* grid = cell->Object()->GetComponent<GridBaseControl>();
        ASSERT_NE(grid, nullptr);
        // A cell that already has an image keeps its colour; the others get one coloured by
        // quality.
        if (cell->Object()->GetComponent<platform::Image>() == nullptr)
            cell->Object()->AddComponent<platform::Image>()->SetColor(
                test::QualityFrameColour(grid->backIndex));
        // Inactive texts get the style too.
        for (RichTextControl* text : cell->Object()->GetComponentsInChildren<RichTextControl>(true))
            text->SetTextStyleID("Default", 0);
    }
    // The images and styles were added after the layout, so a frame and a canvas update come
    // before drawing.
    platform::Engine::Step();
    platform::Canvas::ForceUpdateCanvases();
    const platform::PixelBuffer picture =
        platform::render::SceneRenderer(platform::render::TextMode::Cells).Draw(kWidth, kHeight);
    // A match gives an empty string, so on a mismatch the failed check prints the returned text.
    EXPECT_EQ(platform::render::PictureFile::MatchGolden(
                  picture, std::string(TEZ_GOLDEN_DIR) + "/pictures/reward_window_seven_entries.png"),
              "");
}

}  // namespace
}  // namespace tez
