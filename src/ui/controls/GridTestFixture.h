// Shared set-up of the item-cell tests: the controls' fixture with small tables of generals,
// items, the cell frames of "basic" and the texts the cells show.
#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "app/ResManager.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Color.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/ControlsTestFixture.h"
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
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/BridgingClass.h"

namespace tez::test {

// Gives a test the tables and the JSON helper alone; templates, bridge and window come with
// GridCellsTest below.
class GridTest : public ControlsTest {
  protected:
    GridTest() {
        // GenCFG is reset here and again in the destructor, so the generals of one test do not
        // carry over into the next.
        GenCFG::ResetForTests();
        // The generals differ in the fields that cells tell apart: g_king is king and doctor at
        // once, g_doc doctor alone, g_aff an affair general without a camp. Just g_guan and
        // g_plain carry an adaptIndex, and g_guan alone an iconId.
        SetTable("genCon", R"({
          "g_guan": {"xing": "关", "ming": "羽", "quality": 3, "iconId": "gy", "camp": 1, "adaptIndex": 2},
          "g_king": {"xing": "刘", "ming": "备", "quality": 4, "kingSign": 1, "doctor": 1, "camp": 1},
          "g_doc": {"xing": "华", "ming": "佗", "quality": 2, "doctor": 1, "camp": 3},
          "g_aff": {"xing": "荀", "ming": "彧", "quality": 2, "affair": 1},
          "g_plain": {"xing": "张", "ming": "飞", "quality": 1, "adaptIndex": 4, "camp": 2}})");
        // Equipment sits in the same table as the props: eq_sword has mainType 1 and is the one
        // row with an extType.
        SetTable("propCon", R"({
          "p_med": {"name": "金创药", "mainType": 2, "quality": 3, "iconId": "yao"},
          "p_box": {"name": "宝箱", "mainType": 3, "quality": 1, "iconId": "box"},
          "eq_sword": {"name": "青釭剑", "mainType": 1, "extType": 4, "quality": 1, "iconId": "jian"}})");
        // The rows go from narrow to open: p_med (mainType 2, quality 3) has the values of the
        // first, eq_sword (mainType 1) those of the second, and p_box (mainType 3) fits neither,
        // which leaves the last row with no condition. Keep the open row last when adding one.
        SetTable("basic", R"({"grids": [
          {"mainType": 2, "quality": 3, "outBackIndex0": 3, "outTextColor0": "4989ff"},
          {"mainType": 1, "outBackIndex0": 4, "outTextColor0": "e63dff"},
          {"outBackIndex0": 1, "outTextColor0": "ffffff"}]})");
        // Bracketed names are placeholders that the caller fills;
        // GridPropStyle0Control::ValidityText passes its day count as p0. The four validity texts
        // differ, so a test can tell from the text which branch ran.
        SetTable("language", R"({
          "text_rp_color": "<color=#[p0]>[p1]</color>",
          "resorted_num_wan": "[wan]万", "resorted_num_yi": "[yi]亿",
          "prop_left_time": "剩余[p0]天", "jijiangdaoqi": "即将到期", "yiguoqi": "已过期",
          "jijiangshengxiao": "即将生效", "food": "粮草",
          "affair_select_state_illegal_FtTeamGen": "出战中"})");
    }
    ~GridTest() override { GenCFG::ResetForTests(); }

    static TezJson::JsonData Js(const std::string& text) { return TezJson::JsonMapper::ToObject(text); }
};

// A template stand-in for an element class: its fields, and an element's size in pixels from the
// template.
template <class Base>
struct GridSample : Base {
    // Negative means that the template gave no size, and the element keeps its own; 0 is a real
    // size and is applied.
    float widthPx = -1;
    float heightPx = -1;
    template <class Table>
    static void BindJsonFields(Table& t) {
        // The base's fields are bound first, so a template can set them as usual with the two
        // sizes beside them.
        Base::BindJsonFields(t);
        t.Field("widthPx", &GridSample::widthPx).Field("heightPx", &GridSample::heightPx);
    }

  protected:
    void Awake() override {
        // Width and Height are named just for bases derived from TezUIBase. For another base the
        // block is dropped at compile time, so the template still compiles there and the sizes
        // have no effect.
        if constexpr (std::is_base_of_v<TezUIBase, Base>) {
            if (widthPx >= 0) {
                this->Width = {widthPx, SetType::Pixel};
                this->_widthUnit = SetType::Pixel;
            }
            if (heightPx >= 0) {
                this->Height = {heightPx, SetType::Pixel};
                this->_heightUnit = SetType::Pixel;
            }
        }
        // Runs last, so that the base's own Awake already finds the pixel size and unit in place.
        Base::Awake();
    }
};

// The image group reads its names (and its other fields) from the template.
struct GridSampleImageGroup : ImageGroupControl {
    template <class Table>
    static void BindJsonFields(Table& t) {
        ImageGroupControl::BindJsonFields(t);
    }
};

// Templates load from the asset catalogue through the asset service, as the program's bridge does.
class GridTestBridge : public BridgingClass {
  public:
    // Keys in the order they were requested, repeats included, for tests to check what was loaded.
    std::vector<std::string> asked;
    void LoadAssetAsync(const std::string& key, AssetType type, AssetCallback callback,
                        bool caseRepResPath) override {
        asked.push_back(key);
        ResManager::LoadAssetAsync(key, type, std::move(callback), caseRepResPath);
    }
    // Reads the window manager's list with find, so asking for a path that is not there adds no
    // empty entry; the answer is then null.
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
};

// The stand-in frame colour of a cell's quality (its backIndex) in the picture tests.
inline platform::Color QualityFrameColour(int backIndex) {
    static constexpr std::array<platform::Color, 6> kFrames = {{{0.5f, 0.5f, 0.5f, 1},
                                                                {0.2f, 0.7f, 0.2f, 1},
                                                                {0.2f, 0.4f, 0.9f, 1},
                                                                {0.8f, 0.2f, 0.9f, 1},
                                                                {0.9f, 0.7f, 0.1f, 1},
                                                                {0.9f, 0.2f, 0.1f, 1}}};
    // Negative indices take the first colour and large ones wrap round the six: 4 gives the fifth
    // entry, 7 gives 7 % 6 = 1, the second.
    return kFrames[backIndex < 0 ? 0 : backIndex % static_cast<int>(kFrames.size())];
}

// The cell templates of testdata/, their component types registered, loaded through the window
// manager's template list as windows load them.
class GridCellsTest : public GridTest {
  protected:
    // The GridTest constructor has filled the tables by now. Component types, catalogue root and
    // bridge are all set up here, before a test can call Preload and have templates built from
    // them.
    GridCellsTest() {
        ResManager::ResetForTests();
        using platform::ComponentTypes;
        // The sample type goes in under the plain class's name, so a template that names
        // "TezUIBase" gets the version that also reads widthPx and heightPx.
        ComponentTypes::Register<GridSample<TezUIBase>>("TezUIBase");
        ComponentTypes::Register<GridSampleImageGroup>("ImageGroupControl");
        ComponentTypes::Register<GridSample<ImageControl>>("ImageControl");
        ComponentTypes::Register<GridSample<RawImageControl>>("RawImageControl");
        ComponentTypes::Register<GridSample<PreRichText>>("PreRichText");
        ComponentTypes::Register<GridSample<RichTextControl>>("RichTextControl");
        ComponentTypes::Register<GridSample<platform::RichText>>("GridSampleRichText");
        ComponentTypes::Register<GridSample<ArrangeChildren>>("ArrangeChildren");
        // The cell controls are registered as they are, without GridSample, so their templates
        // cannot give them a pixel size through these components; it has to come from an element
        // on the object.
        ComponentTypes::Register<GridPropStyle0Control>("GridPropStyle0Control");
        ComponentTypes::Register<GridPropStyle1Control>("GridPropStyle1Control");
        ComponentTypes::Register<GridMoneyFoodEtcStyle0Control>("GridMoneyFoodEtcStyle0Control");
        ComponentTypes::Register<GridGenStyle0Control>("GridGenStyle0Control");
        ComponentTypes::Register<GridGenStyle1Control>("GridGenStyle1Control");
        ComponentTypes::Register<GridGenStyle2Control>("GridGenStyle2Control");
        ComponentTypes::Register<GridEquipBaseControl>("GridEquipBaseControl");
        ComponentTypes::Register<GridItemTipStyle0Control>("GridItemTipStyle0Control");
        ComponentTypes::Register<GridItemTipStyle1Control>("GridItemTipStyle1Control");
        ComponentTypes::Register<GridObjStyle0Control>("GridObjStyle0Control");
        ComponentTypes::Register<GridGenKingDoctorAdapIndexControl>("GridGenKingDoctorAdapIndexControl");
        ComponentTypes::Register<grid_display::GridItemExtraUIStyle0Control>("GridItemExtraUIStyle0Control");
        // The engine's graphics (Image, RawImage, ...) that the sample templates carry.
        platform::RegisterPlatformAssets();
        platform::AssetCatalogue::SetRoot(TEZ_CONTROLS_FIXTURES);
        // The bridge is made by its member initializer, which runs before this constructor body,
        // so it is never null here.
        BridgingClass::Install(bridge);
        window = Box("window", nullptr, 800, 600);
    }
    // Runs before the GridTest destructor, so the asset service is reset first and the generals'
    // table after it.
    ~GridCellsTest() override { ResManager::ResetForTests(); }

    // Loads the templates through the window manager and steps until they are in.
    static void Preload(const std::vector<std::string>& paths) {
        UIClass::PreloadPrefab(paths);
        // Waits for at most ten engine steps and takes none when the templates are already in.
        for (int i = 0; i < 10 && !UIClass::PreloadPrefabDone(paths); ++i) platform::Engine::Step();
        // A failed assertion returns from Preload alone; the calling test or helper carries on,
        // which is why Cell checks its object for null.
        ASSERT_TRUE(UIClass::PreloadPrefabDone(paths));
    }
    // GridPath("GridPropStyle0") gives the same path as GridPropStyle0Control::kPath.
    static std::string GridPath(const std::string& name) {
        return "Prefab/Control/CommonComp/Grid/" + name + ".prefab";
    }
    // A pooled cell of the template under the window, its control of type T.
    template <class T>
    T* Cell(const std::string& name) {
        // The two tip templates are loaded along with the cell, so a record that asks for a corner
        // badge finds its template ready.
        Preload({GridPath(name), GridBaseControl::kTipStyle0Path, GridBaseControl::kTipStyle1Path});
        platform::SceneObject* o = UIClass::GetUIComp_Buff(GridPath(name), window);
        // An EXPECT, because gtest's ASSERT needs a function returning void. The result is null
        // when the object is missing or carries no T, so tests check it before use.
        EXPECT_NE(o, nullptr);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }
    // The text shown on or below the named object of the cell.
    static std::string TextOf(const TezCtrlExtend* cell, const char* name) {
        platform::SceneObject* o = cell->GetObjByName(name);
        auto* text = o != nullptr ? o->GetComponentInChildren<platform::RichText>(true) : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    // Asks the named object alone and looks at no parent, so it does not prove that the object can
    // be seen; a missing object counts as not shown.
    static bool Shown(const TezCtrlExtend* cell, const char* name) {
        platform::SceneObject* o = cell->GetObjByName(name);
        return o != nullptr && o->ActiveSelf();
    }
    static int GroupIndex(const TezCtrlExtend* cell, const char* name) {
        platform::SceneObject* o = cell->GetObjByName(name);
        auto* group = o != nullptr ? o->GetComponent<ImageGroupControl>() : nullptr;
        // -99 stands for a missing object or image group, so that a test comparing with an index
        // such as 0 fails instead of passing by chance.
        return group != nullptr ? group->imageIndex : -99;
    }
    static std::string SpriteOf(const TezCtrlExtend* cell, const char* name) {
        platform::SceneObject* o = cell->GetObjByName(name);
        auto* image = o != nullptr ? o->GetComponent<ImageControl>() : nullptr;
        // Reads the name held in the control's tmpImageName, not the picture drawn, so a test can
        // compare it with constants such as GridPropStyle0Control::kValidSprite.
        return image != nullptr ? image->tmpImageName : "<none>";
    }

    // The parent of the cells that Cell makes; null until the constructor body creates it.
    platform::SceneObject* window = nullptr;
    std::shared_ptr<GridTestBridge> bridge = std::make_shared<GridTestBridge>();
};

}  // namespace tez::test
