// Pictures of a prop, a general and an equipment cell from the sample templates against golden
// pictures, texts drawn as cells. The templates' looks are assets: the test lays the parts out
// and colours them (frames by quality index) so that what each cell shows is visible. After a
// deliberate change, rewrite them with
//     TEZ_UPDATE_GOLDEN=1 ./tez_ui_controls_tests --gtest_filter='GridPictures.*'
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/frame/Engine.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "roledata/DataDictionary.h"
#include "roledata/EquipDicCls.h"
#include "roledata/RoleDataClass.h"
#include "ui/controls/EquipGridParam.h"
#include "ui/controls/GenGridParam.h"
#include "ui/controls/GridTestFixture.h"
#include "ui/controls/ObjGridParam.h"
#include "ui/controls/PropGridParam.h"

namespace tez {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::render::PictureFile;

constexpr int kWidth = 240, kHeight = 110;

struct Part {
    const char* name;
    float x, y, w, h;
    // No graphic when alpha is 0.
    Color color;
};

// The place of each part inside a 64 x 64 cell, the caption row below it.
constexpr Part kParts[] = {
    {"ImG_Back", 0, 0, 64, 64, {0, 0, 0, 0}},
    {"RawImageIcon", 8, 8, 48, 48, {0.35f, 0.35f, 0.35f, 1}},
    {"PreText_Num", 4, 46, 56, 16, {0, 0, 0, 0}},
    {"CanvasName", 0, 66, 64, 16, {0, 0, 0, 0}},
    {"PreText_Name", 0, 0, 64, 16, {0, 0, 0, 0}},
    {"Text", 0, 0, 64, 16, {0, 0, 0, 0}},
    {"Sign_Zhuan", 0, 0, 14, 14, {0.9f, 0.1f, 0.1f, 1}},
    {"Sign_New", 50, 0, 14, 14, {0.1f, 0.8f, 0.1f, 1}},
    {"Img_time", 0, 30, 64, 14, {0.1f, 0.2f, 0.6f, 1}},
    {"PreText_Time", 0, 0, 64, 14, {0, 0, 0, 0}},
    {"Img_Selected", 60, 60, 4, 4, {1, 1, 0, 1}},
    {"CanvasFlag", 0, 0, 64, 14, {0, 0, 0, 0}},
    {"Sign_Mo", 50, 0, 14, 14, {0.6f, 0.2f, 0.8f, 1}},
    {GridBaseControl::kTipStyle0Path, 50, 50, 14, 14, {1, 0.85f, 0.85f, 1}},
};

class GridPictures : public test::GridCellsTest {
  protected:
    GridPictures() {
        SetTable("textStyle", R"({"Default": [{"fontSize": 10}]})");
        TextStyleFormat::InitFont(
            {Font(platform::AssetType::Font, "Kai"), Font(platform::AssetType::FontAsset, "Kai SDF")});
        platform::Screen::SetSize(kWidth, kHeight);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*canvas).SetSizeDelta({kWidth, kHeight});
    }

    // Every element of the cell at its part's place (an element no part names is folded away),
    // the cell at (x, y) of the canvas.
    static void Lay(GridBaseControl* cell, float x, float y) {
        for (TezUIBase* e : cell->Object()->GetComponentsInChildren<TezUIBase>(true)) {
            Part part{"", 0, 0, 0, 0, {0, 0, 0, 0}};
            if (e->Object() == cell->Object()) part = {"", x, y, 64, 64, {0, 0, 0, 0}};
            for (const Part& p : kParts) {
                if (e->Object()->Name() == p.name) part = p;
            }
            auto& rect = platform::RectTransform::Of(*e->Object());
            rect.SetAnchors({0, 1});
            rect.SetPivot({0, 1});
            e->X = {part.x, SetType::Pixel};
            e->Y = {-part.y, SetType::Pixel};
            e->Width = {part.w, SetType::Pixel};
            e->Height = {part.h, SetType::Pixel};
            e->_xUnit = e->_yUnit = e->_widthUnit = e->_heightUnit = SetType::Pixel;
            if (part.color.a > 0 && e->Object()->GetComponent<platform::Image>() == nullptr) {
                e->Object()->AddComponent<platform::Image>()->SetColor(part.color);
            }
        }
        if (SceneObject* back = cell->GetObjByName("ImG_Back")) {
            back->AddComponent<platform::Image>()->SetColor(test::QualityFrameColour(cell->backIndex));
        }
        for (RichTextControl* text : cell->Object()->GetComponentsInChildren<RichTextControl>(true)) {
            text->SetTextStyleID("Default", 0);
        }
        cell->Object()->GetComponent<TezUIBase>()->AdjustInfo(true);
    }
    static platform::PixelBuffer Draw() {
        platform::Canvas::ForceUpdateCanvases();
        return platform::render::SceneRenderer(platform::render::TextMode::Cells).Draw(kWidth, kHeight);
    }
    template <class T>
    T* CellOnCanvas(const std::string& name) {
        Preload({GridPath(name), GridBaseControl::kTipStyle0Path, GridBaseControl::kTipStyle1Path});
        SceneObject* o = UIClass::GetUIComp_Buff(GridPath(name), canvas);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }

    SceneObject* canvas = nullptr;
};

TEST_F(GridPictures, PropGeneralAndEquipmentCellsGolden) {
    auto equips = std::make_shared<DataDictionary>();
    auto own = std::make_shared<EquipDicCls>();
    own->id = "eq_sword";
    own->genId = "g_king";
    own->fumo = "sk1|2";
    equips->Set("k1", own);
    RoleDataClass::Instance().equips = equips;

    auto* prop = CellOnCanvas<GridPropStyle0Control>("GridPropStyle0");
    auto* gen = CellOnCanvas<GridGenStyle0Control>("GridGenStyle0");
    auto* equip = CellOnCanvas<GridEquipBaseControl>("GridBase1");
    ASSERT_TRUE(prop != nullptr && gen != nullptr && equip != nullptr);

    auto propPm = ObjGridParam::GetObjParam(
        Js(R"({"type": 3, "id": "p_med", "num": 25, "ext": {"genId": "g_guan", "tip_style0_type": 1}})"), 1);
    std::dynamic_pointer_cast<PropGridParam>(propPm)->validEndTime =
        GameTime::GetTimestamp() + 3 * 86400 + 3600;
    prop->SetGrid(propPm);
    gen->SetGrid(ObjGridParam::GetObjParam(Js(R"({"type": 6, "id": "g_guan", "num": 12, "new": 1})"), 1));
    auto equipPm = EquipGridParam::GetParam("eq_sword", "k1");
    equipPm->cardStyle = 1;
    equipPm->equipGenId = "g_guan";
    equipPm->isSelected = true;
    equip->SetGrid(equipPm);
    for (int i = 0; i < 3; ++i) platform::Engine::Step();
    ASSERT_NE(prop->TipObject(GridBaseControl::kTipStyle0Path), nullptr);
    Lay(prop, 10, 10);
    Lay(gen, 88, 10);
    Lay(equip, 166, 10);
    platform::Engine::Step();
    EXPECT_EQ(PictureFile::MatchGolden(
                  Draw(), std::string(TEZ_GOLDEN_DIR) + "/pictures/grid_cells_prop_gen_equip.png"),
              "");
}

}  // namespace
}  // namespace tez
