/*
 * Feeds item cells with records or direct values, then reads back which named children show and
 * what text, sprite or image index they carry. The fixture sets the same server time before each
 * test and resets the static hooks after it, so a test may install lambdas that write to its own
 * locals. Many tests run a table of cases through one reused cell, which also proves that a later
 * record clears what an earlier one showed. Checks on time texts and badge images come after an
 * engine step, while counts, captions and selection marks are also read straight after the call
 * that sets them.
 */
#include "ui/controls/GridBaseControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameTime.h"
#include "equipment/base/REquips.h"
#include "platform/frame/Engine.h"
#include "roledata/DataDictionary.h"
#include "roledata/EquipDicCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/WorkEquipDicCls.h"
#include "ui/controls/EquipGridParam.h"
#include "ui/controls/GenGridParam.h"
#include "ui/controls/GridTestFixture.h"
#include "ui/controls/MoneyFoodEtcGridParam.h"
#include "ui/controls/ObjGridParam.h"
#include "ui/controls/PropGridParam.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using platform::SceneObject;

constexpr int64_t kServerMs = 1'800'000'000'000;
// Record times are in seconds while the clock is set in milliseconds: 1,800,000,000,000 ms gives
// 1,800,000,000 s here.
constexpr int64_t kNow = kServerMs / 1000;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

class GridBaseControlTest : public test::GridCellsTest {
  protected:
    // GoogleTest builds a new fixture for each test, so time that one test lets pass is undone
    // here before the next computes its offsets from kNow.
    GridBaseControlTest() { GameTime::ReTimeSyns(0, kServerMs); }
    // The hooks are static and outlive the fixture. Lambdas installed by the tests hold references
    // to locals that are gone by now, so they must be dropped before another test can reach them.
    ~GridBaseControlTest() override {
        GridPropStyle0Control::setRedPointAutoRef.ResetForTests();
        GridPropStyle0Control::stopRedPointAutoRef.ResetForTests();
        GridEquipBaseControl::setGenCircleIcon.ResetForTests();
    }
};

TEST_F(GridBaseControlTest, PropValidityBadgeAndText) {
    struct Case {
        const char* name;
        int64_t start;  // offsets from now, 0 none
        int64_t end;
        bool badge;
        const char* sprite;
        const char* text;
    };
    // Whole days are rounded down: 3 days 12 hours is 302400 s, and 302400 / 86400 = 3.5 shows as
    // 3. Under one day the text has no number. A start still ahead wins over the end, so the row
    // starting in 10 hours shows the not-yet-valid sprite although its end is 5 days away. Once
    // the start has passed, only the end counts, and without an end there is no badge.
    const Case cases[] = {
        {"ends in 3.5 days", 0, 3 * kDay + 12 * kHour, true, GridPropStyle0Control::kValidSprite, "剩余3天"},
        {"ends in 23 hours", 0, 23 * kHour, true, GridPropStyle0Control::kValidSprite, "即将到期"},
        {"ended", 0, -10, true, GridPropStyle0Control::kValidSprite, "已过期"},
        {"valid in 2 days", 2 * kDay, 0, true, GridPropStyle0Control::kNotYetValidSprite, "剩余2天"},
        {"valid in 10 hours", 10 * kHour, 5 * kDay, true, GridPropStyle0Control::kNotYetValidSprite,
         "即将生效"},
        {"valid since an hour, ends in 2 days", -kHour, 2 * kDay, true, GridPropStyle0Control::kValidSprite,
         "剩余2天"},
        {"valid since an hour, no end", -kHour, 0, false, GridPropStyle0Control::kValidSprite, ""},
    };
    auto* cell = Cell<GridPropStyle0Control>("GridPropStyle0");
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pm = PropGridParam::GetPropPm("p_med", 1, TezJson::JsonData(nullptr));
        // Zero means "no limit" and has to stay zero; adding kNow to it would turn it into a limit
        // that falls right now.
        pm->validStartTime = c.start != 0 ? kNow + c.start : 0;
        pm->validEndTime = c.end != 0 ? kNow + c.end : 0;
        cell->SetGrid(pm);
        Engine::Step();
        EXPECT_EQ(Shown(cell, "Img_time"), c.badge);
        // The sprite and text of a hidden badge are not compared, so those columns carry no
        // expectation in the last row.
        if (c.badge) {
            EXPECT_EQ(SpriteOf(cell, "Img_time"), c.sprite);
            EXPECT_EQ(TextOf(cell, "PreText_Time"), c.text);
        }
    }
}

TEST_F(GridBaseControlTest, PropValidityTextFollowsTheClockEveryFrame) {
    auto* cell = Cell<GridPropStyle0Control>("GridPropStyle0");
    ASSERT_NE(cell, nullptr);
    auto pm = PropGridParam::GetPropPm("p_med", 1, TezJson::JsonData(nullptr));
    // The 2 seconds of slack keep the first reading at one full day even though the step before it
    // takes some time. Twelve steps of 0.25 s then pass 3 s, which leaves about 86399 s, just
    // under a day, and the text must change without another SetGrid.
    pm->validEndTime = kNow + kDay + 2;
    cell->SetGrid(pm);
    Engine::Step();
    EXPECT_EQ(TextOf(cell, "PreText_Time"), "剩余1天");
    for (int i = 0; i < 12; ++i) Engine::StepSeconds(0.25);
    EXPECT_EQ(TextOf(cell, "PreText_Time"), "即将到期");
}

TEST_F(GridBaseControlTest, PropCountSelectionSignAndRedPoint) {
    std::function<bool()> check;
    int stops = 0;
    // The hook stands in for the red point service: it keeps the check the cell registers, so that
    // the test can call it by hand, and verifies the interval and offsets passed with it.
    GridPropStyle0Control::setRedPointAutoRef.Install(
        [&](TezUIBase&, std::function<bool()> c, float interval, float x, float y) {
            check = std::move(c);
            EXPECT_FLOAT_EQ(interval, 1.0f);
            EXPECT_FLOAT_EQ(x, 0.2f);
            EXPECT_FLOAT_EQ(y, 0.2f);
        });
    GridPropStyle0Control::stopRedPointAutoRef.Install([&](TezUIBase&) { ++stops; });
    auto* cell = Cell<GridPropStyle0Control>("GridPropStyle0");
    ASSERT_NE(cell, nullptr);
    // The factory returns the base record type, and the cast gives access to the prop record. Kind
    // 3 must yield a PropGridParam here, since the result is used without a null check. The
    // "genId" under "ext" is what makes Sign_Zhuan show below.
    auto pm = std::dynamic_pointer_cast<PropGridParam>(ObjGridParam::GetObjParam(
        Js(R"({"type": 3, "id": "p_med", "num": 25, "ext": {"genId": "g_guan"}})"), 0));
    pm->isSelected = true;
    cell->SetGrid(pm);
    EXPECT_EQ(TextOf(cell, "PreText_Num"), "25");
    EXPECT_TRUE(Shown(cell, "Img_Selected"));
    EXPECT_TRUE(Shown(cell, "Sign_Zhuan"));
    EXPECT_FALSE(Shown(cell, "Img_time"));
    EXPECT_EQ(GroupIndex(cell, "ImG_Back"), 3);
    // Asserted rather than expected, because calling an empty std::function would throw on the
    // next line.
    ASSERT_TRUE(check);
    EXPECT_FALSE(check()) << "no prop key";

    // The cell shares this record, so changing it in place and calling SetDefault is enough to
    // redraw; no new record is needed. Hiding the count empties the text.
    pm->numVisible = false;
    pm->isSelected = false;
    cell->SetDefault();
    EXPECT_EQ(TextOf(cell, "PreText_Num"), "");
    EXPECT_FALSE(Shown(cell, "Img_Selected"));
    cell->DoClearUICtrl();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(cell->gridPm, nullptr);
    // A second teardown must do nothing: the stop count stays at 1, so the hook is not called
    // again for a cell that has already let go of its record.
    cell->DoClearUICtrl();
    EXPECT_EQ(stops, 1) << "torn down once";
}

TEST_F(GridBaseControlTest, BadgesComeAFrameLaterAndStayUntilTheTeardown) {
    auto* cell = Cell<GridMoneyFoodEtcStyle0Control>("GridMoneyFoodEtcStyle0");
    ASSERT_NE(cell, nullptr);
    auto pm = ObjGridParam::GetObjParam(Js(R"({"type": 9, "id": "food", "num": 3, "probability": 40})"), 0);
    // Set by hand before SetGrid, which shows that the derivation in Sort keeps a kind badge
    // already on the record. The random badge is derived instead: the object's probability of 40
    // is below 100, so its type becomes 0.
    pm->tip_style0_type = 1;
    cell->SetGrid(pm);
    SceneObject* kind = cell->TipObject(GridBaseControl::kTipStyle0Path);
    SceneObject* random = cell->TipObject(GridBaseControl::kTipStyle1Path);
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(kind->Parent(), cell->Object());
    // The badge objects are attached to the cell during SetGrid, but their picture is only set on
    // the next step. Code that reads the image index right after SetGrid would still see the old
    // one.
    EXPECT_NE(kind->GetComponentInChildren<ImageGroupControl>(true)->imageIndex, 1)
        << "not before the next frame";
    Engine::Step();
    EXPECT_EQ(kind->GetComponentInChildren<ImageGroupControl>(true)->imageIndex, 1);
    EXPECT_EQ(random->GetComponentInChildren<ImageControl>(true)->tmpImageName,
              GridItemTipStyle1Control::kRandomSprite);
    EXPECT_EQ(GroupIndex(cell, "ImG_Back"), 5);

    // With no probability the default of 100 applies and no badge is derived. The badge object
    // must still be the same one, not a newly fetched one.
    cell->SetGrid(ObjGridParam::GetObjParam(Js(R"({"type": 9, "id": "food"})"), 0));
    EXPECT_EQ(cell->TipObject(GridBaseControl::kTipStyle0Path), kind)
        << "kept by a later record without badges";
    // The teardown makes the cell forget its badges, but the object itself lives on under another
    // parent. That is why the raw pointer can still be asked for its parent below.
    cell->DoClearUICtrl();
    EXPECT_EQ(cell->TipObject(GridBaseControl::kTipStyle0Path), nullptr);
    EXPECT_NE(kind->Parent(), cell->Object()) << "back in the pool";
}

TEST_F(GridBaseControlTest, SetGridNormalAndThePartSetters) {
    auto* cell = Cell<GridMoneyFoodEtcStyle0Control>("GridMoneyFoodEtcStyle0");
    ASSERT_NE(cell, nullptr);
    // The final 0 marks the address as a sprite name, so the picture goes to ImageIcon and the raw
    // picture must be hidden.
    cell->SetGridNormal("Image/UI/Public/Common[icon_a]", "12", 2, "名", 0);
    Engine::Step();
    EXPECT_TRUE(Shown(cell, "ImageIcon"));
    EXPECT_FALSE(Shown(cell, "RawImageIcon"));
    EXPECT_EQ(SpriteOf(cell, "ImageIcon"), "Image/UI/Public/Common[icon_a]");
    EXPECT_EQ(TextOf(cell, "PreText_Num"), "12");
    EXPECT_EQ(TextOf(cell, "PreText_Name"), "名") << "no record: the caption shows";
    EXPECT_TRUE(cell->downTextVisible());
    // The part setters take effect at once: no engine step runs between them and the checks. They
    // also work without a record.
    cell->SetNumStr("99");
    cell->SetBackIndex(4);
    cell->SetDownText("新");
    EXPECT_EQ(TextOf(cell, "PreText_Num"), "99");
    EXPECT_EQ(GroupIndex(cell, "ImG_Back"), 4);
    EXPECT_EQ(cell->downName, "新");
    EXPECT_TRUE(Shown(cell, "PreText_Name"));

    // A record with a hidden caption hides the caption row.
    cell->SetGrid(ObjGridParam::GetObjParam(Js(R"({"type": 9, "id": "food"})"), 0));
    EXPECT_FALSE(Shown(cell, "CanvasName"));
    EXPECT_FALSE(Shown(cell, "PreText_Name"));
    // The record brings a raw picture, so the two icon children must swap roles after the sprite
    // set above.
    EXPECT_TRUE(Shown(cell, "RawImageIcon"));
    EXPECT_FALSE(Shown(cell, "ImageIcon"));
}

TEST_F(GridBaseControlTest, ATemplateWithoutItsFrameIsAnErrorNotACrash) {
    auto* cell = Cell<GridGenStyle0Control>("GridBrokenStyle0");
    ASSERT_NE(cell, nullptr);
    // The missing children are reported when the cell is built, and filling must carry on past
    // them, so the count of 3 still has to arrive in its text.
    cell->SetGrid(ObjGridParam::GetObjParam(Js(R"({"type": 6, "id": "g_guan", "num": 3})"), 1));
    EXPECT_TRUE(log.Contains("has no child \"ImG_Back\""));
    EXPECT_TRUE(log.Contains("has no child \"Sign_New\""));
    EXPECT_FALSE(log.Contains("has no child \"PreText_Name\"")) << "the caption is optional";
    EXPECT_EQ(TextOf(cell, "PreText_Num"), "3") << "a cell without caption children still shows its count";
}

// Every style control built on a bare object names each child it cannot do without, and draws.
TEST_F(GridBaseControlTest, EveryCellNamesTheChildrenItCannotDoWithout) {
    struct Case {
        const char* control;
        // Adds the control to the given bare object and makes it build itself; the errors are
        // logged as a result of that.
        std::function<TezCtrlExtend*(SceneObject*)> build;
        std::vector<const char*> required;
    };
    // Returning the cell lets each builder below be a single expression. Giving a cell its record
    // is enough to make it build.
    const auto fill = [](GridBaseControl* cell, std::shared_ptr<GridBaseParam> pm) {
        cell->SetGrid(std::move(pm));
        return cell;
    };
    const TezJson::JsonData none(nullptr);
    const Case cases[] = {
        {"GridPropStyle0Control",
         [&](SceneObject* o) {
             return fill(o->AddComponent<GridPropStyle0Control>(),
                         PropGridParam::GetPropPm("p_med", 2, none));
         },
         {"ImG_Back", "PreText_Time"}},
        {"GridPropStyle1Control",
         [&](SceneObject* o) {
             auto* cell = o->AddComponent<GridPropStyle1Control>();
             // This cell is built through ShowState, with no record at all, so that route must
             // report missing children as well.
             cell->ShowState("x", true, 1);
             return cell;
         },
         {"ImG_Back", "PreText_Intro", "Img_Lingqu", "ImG_Back0"}},
        {"GridEquipBaseControl",
         [&](SceneObject* o) {
             return fill(o->AddComponent<GridEquipBaseControl>(), EquipGridParam::GetParam("eq_sword", ""));
         },
         {"ImG_Back", "CanvasFlag"}},
        {"GridGenStyle0Control",
         [&](SceneObject* o) {
             return fill(o->AddComponent<GridGenStyle0Control>(),
                         GenGridParam::GetPiecePm("g_guan", 2, none));
         },
         {"ImG_Back", "Sign_New"}},
        {"GridGenStyle1Control",
         [&](SceneObject* o) {
             return fill(o->AddComponent<GridGenStyle1Control>(),
                         GenGridParam::GetPiecePm("g_guan", 2, none));
         },
         {"ImG_Back", "Img_genBack"}},
        {"GridGenStyle2Control",
         [&](SceneObject* o) {
             return fill(o->AddComponent<GridGenStyle2Control>(),
                         GenGridParam::GetPiecePm("g_guan", 2, none));
         },
         {"ImG_Back", "Img_genBack", "Canvas_GenName", "IndexSign", "ImG_adaptIndex"}},
        {"GridMoneyFoodEtcStyle0Control",
         [&](SceneObject* o) {
             return fill(o->AddComponent<GridMoneyFoodEtcStyle0Control>(),
                         MoneyFoodEtcGridParam::GetPm("food", 2, none));
         },
         {"ImG_Back"}},
        {"GridObjStyle0Control",
         [&](SceneObject* o) {
             auto* cell = o->AddComponent<GridObjStyle0Control>();
             cell->SetObj(6, "g_guan", 2, 0);
             return cell;
         },
         {"GridProp", "GridMoney", "GridGen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Clears the errors of the previous control; otherwise the exact count at the end of the
        // loop would include them.
        log.Clear();
        SceneObject* bare = Box(c.control, window, 64, 64);
        ASSERT_NE(c.build(bare), nullptr);
        for (const char* name : c.required) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(log.Contains("has no child \"" + std::string(name) + "\""));
        }
        // The count must match exactly. A control that starts to require another child, or reports
        // one twice, fails here until its row is updated, even if every listed name was found.
        EXPECT_EQ(log.Count(LogType::Error), static_cast<int>(c.required.size()))
            << "optional children are not errors";
    }
}

TEST_F(GridBaseControlTest, GeneralCardSigns) {
    struct Case {
        const char* id;
        int kingdoctor;  // index, -1 hidden
        int adapt;       // index, -1 hidden
        int camp;
    };
    // A general shows either a sign from the first group (0 king, 1 doctor, 2 affair) or, with
    // none of these, the adapt index. The order of rows matters for the reused cell: g_plain
    // follows g_aff, so it also proves that the earlier sign is switched off.
    const Case cases[] = {
        {"g_king", 0, -1, 1},  // king before doctor
        {"g_doc", 1, -1, 3},
        {"g_aff", 2, -1, 0},
        {"g_plain", -1, 4, 2},
    };
    auto* cell = Cell<GridGenStyle1Control>("GridGenStyle1");
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto pm = GenGridParam::GetPiecePm(c.id, 1, TezJson::JsonData(nullptr));
        cell->SetGrid(pm);
        Engine::Step();
        EXPECT_EQ(Shown(cell, "ImG_kingdoctor"), c.kingdoctor >= 0);
        if (c.kingdoctor >= 0) EXPECT_EQ(GroupIndex(cell, "ImG_kingdoctor"), c.kingdoctor);
        EXPECT_EQ(Shown(cell, "ImG_adaptIndex"), c.adapt >= 0);
        if (c.adapt >= 0) EXPECT_EQ(GroupIndex(cell, "ImG_adaptIndex"), c.adapt);
        EXPECT_EQ(GroupIndex(cell, "ImG_camp"), c.camp);
        EXPECT_TRUE(Shown(cell, "Img_NumBack"));
    }
    auto pm = std::dynamic_pointer_cast<GenGridParam>(
        ObjGridParam::GetObjParam(Js(R"({"type": 6, "id": "g_guan", "num": 2, "new": 1, "hideNum": 1})"), 1));
    // This mark is separate from isSelected, which stays false: Img_Selected1 must show while
    // Img_Selected stays hidden.
    pm->isSelected1 = true;
    pm->showLock = true;
    cell->SetGrid(pm);
    EXPECT_FALSE(Shown(cell, "Img_NumBack"));
    EXPECT_TRUE(Shown(cell, "Sign_New"));
    EXPECT_TRUE(Shown(cell, "Img_Selected1"));
    EXPECT_FALSE(Shown(cell, "Img_Selected"));
    EXPECT_TRUE(Shown(cell, "ImG_genLock"));
    EXPECT_EQ(pm->tip_style0_type, -1) << "the card cell runs no badge derivation";
}

TEST_F(GridBaseControlTest, GeneralCardStateMarksAndRows) {
    auto* cell = Cell<GridGenStyle1Control>("GridGenStyle1");
    ASSERT_NE(cell, nullptr);
    cell->SetGrid(GenGridParam::GetPiecePm("g_guan", 1, TezJson::JsonData(nullptr)));
    struct Case {
        int state;
        bool stamina;
        bool disabled;
    };
    // Only -1 and -2 have a mark. Each is followed by a state without one (0 and 3), so the table
    // also checks that both marks are cleared again.
    const Case cases[] = {{-1, true, false}, {0, false, false}, {-2, false, true}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        cell->SetStateImage(c.state);
        EXPECT_EQ(Shown(cell, "ImageState"), c.stamina);
        EXPECT_EQ(Shown(cell, "Img_Disabled"), c.disabled);
        if (c.stamina) EXPECT_EQ(SpriteOf(cell, "ImageState"), GridGenStyle1Control::kStaminaSprite);
    }
    cell->SetIconDownText("攻", "99");
    EXPECT_TRUE(Shown(cell, "DownInfo"));
    EXPECT_EQ(TextOf(cell, "DownTextLeft"), "攻");
    EXPECT_EQ(TextOf(cell, "DownTextRight"), "99");
    cell->HideIconDownText();
    cell->HideCampSign();
    cell->HideAdaptSign();
    cell->HideKingDoctorEtcSign();
    cell->HideSignPiece();
    for (const char* name :
         {"DownTextLeft", "DownTextRight", "ImG_camp", "ImG_adaptIndex", "ImG_kingdoctor", "SignPiece"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Shown(cell, name));
    }
}

TEST_F(GridBaseControlTest, GeneralTeamCellShowsItsPosition) {
    auto* cell = Cell<GridGenStyle2Control>("GridGenStyle2");
    ASSERT_NE(cell, nullptr);
    auto pm = GenGridParam::GetPiecePm("g_guan", 1, TezJson::JsonData(nullptr));
    // Positions count from 0 in the record and from 1 on screen: 2 shows as "3", and SetIndex(0)
    // below shows as "1".
    pm->index = 2;
    cell->SetGrid(pm);
    EXPECT_EQ(TextOf(cell, "IndexSign"), "3");
    EXPECT_EQ(TextOf(cell, "Canvas_GenName"), "关羽");
    EXPECT_EQ(GroupIndex(cell, "ImG_adaptIndex"), 2);
    cell->SetIndex(0);
    EXPECT_EQ(TextOf(cell, "IndexSign"), "1");
    // The four parts were filled by the earlier record, so this one has to switch them off, not
    // merely leave them untouched.
    cell->SetGrid(GenGridParam::GetPiecePm("", 1, TezJson::JsonData(nullptr)));
    for (const char* name : {"IndexSign", "Img_genBack", "Canvas_GenName", "ImG_adaptIndex"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Shown(cell, name));
    }
}

TEST_F(GridBaseControlTest, EquipmentSignsFollowTheOwnedItem) {
    auto equips = std::make_shared<DataDictionary>();
    auto own = std::make_shared<EquipDicCls>();
    own->id = "eq_sword";
    own->genId = "g_king";
    own->fumo = "sk1|2";
    // The owned item and its wearer are found under the same key in two dictionaries. Here "k1" is
    // exclusive to g_king but worn by g_guan, which lets the wearer and the exclusive sign be told
    // apart.
    equips->Set("k1", own);
    auto plain = std::make_shared<EquipDicCls>();
    plain->id = "eq_sword";
    equips->Set("k2", plain);
    auto worn = std::make_shared<DataDictionary>();
    auto wearing = std::make_shared<WorkEquipDicCls>();
    wearing->genId = "g_guan";
    worn->Set("k1", wearing);
    RoleDataClass::Instance().equips = equips;
    RoleDataClass::Instance().work_equips = worn;
    std::string head;
    GridEquipBaseControl::setGenCircleIcon.Install(
        [&](SceneObject&, const std::string& genID, bool) { head = genID; });

    struct Case {
        const char* name;
        const char* key;
        const char* listGen;
        bool hideGen;
        bool wearer;
        bool zhuan;
        bool gray;
        bool mo;
    };
    // The exclusive sign is grey only when the list's general is named and differs from the
    // item's: g_guan against g_king is grey, g_king against g_king is not. Hiding the wearer in
    // the third row leaves the exclusive and enchant signs alone.
    const Case cases[] = {
        {"exclusive to another general", "k1", "g_guan", false, true, true, true, true},
        {"no general named", "k1", "", false, true, true, false, true},
        {"the owner's own list", "k1", "g_king", true, false, true, false, true},
        {"not exclusive, not worn", "k2", "g_guan", false, false, false, false, false},
        {"no key", "", "", false, false, false, false, false},
    };
    auto* cell = Cell<GridEquipBaseControl>("GridBase1");
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row, so a head id left by the previous row cannot pass for a new call of
        // the hook.
        head.clear();
        auto pm = EquipGridParam::GetParam("eq_sword", c.key);
        pm->equipGenId = c.listGen;
        pm->hideGen = c.hideGen;
        pm->selectedType = 1;
        pm->isSelected = true;
        cell->SetGrid(pm);
        Engine::Step();
        EXPECT_EQ(Shown(cell, "Canvas_EquipGen"), c.wearer);
        EXPECT_EQ(head, c.wearer ? "g_guan" : "");
        EXPECT_EQ(Shown(cell, "Sign_Zhuan"), c.zhuan);
        // The grey state is only compared for a visible sign, since the cell leaves it as it was
        // when it hides the sign.
        if (c.zhuan) EXPECT_EQ(cell->GetObjByName("Sign_Zhuan")->GetComponent<ImageBase>()->gray, c.gray);
        EXPECT_EQ(Shown(cell, "Sign_Mo"), c.mo);
        EXPECT_TRUE(Shown(cell, "Img_Selected"));
        EXPECT_TRUE(Shown(cell, "ImG_Selected2"));
        EXPECT_EQ(GroupIndex(cell, "ImG_Selected2"), 1);
        EXPECT_EQ(TextOf(cell, "PreText_Num"), "");
    }
}

TEST_F(GridBaseControlTest, CompositeCellShowsTheCellThatFits) {
    struct Case {
        const char* obj;
        const char* shown;
        const char* count;
    };
    // Equipment, kind 11, shares the prop cell but shows no count, whereas a prop with the same
    // number shows "5". Kind 5 has no cell of its own, so all three must be hidden.
    const Case cases[] = {
        {R"({"type": 6, "id": "g_guan", "num": 5})", "GridGen", ""},
        {R"({"type": 3, "id": "p_med", "num": 5})", "GridProp", "5"},
        {R"({"type": 11, "id": "eq_sword", "num": 5})", "GridProp", ""},
        {R"({"type": 9, "id": "food", "num": 5})", "GridMoney", ""},
        {R"({"type": 5, "id": "x", "num": 5})", "", ""},
    };
    auto* cell = Cell<GridObjStyle0Control>("GridObjStyle0");
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obj);
        cell->SetObjJs(Js(c.obj), 0);
        for (const char* name : {"GridGen", "GridProp", "GridMoney"}) {
            SCOPED_TRACE(name);
            const bool shown = std::string(name) == c.shown;
            EXPECT_EQ(Shown(cell, name), shown);
            // The count is read through the inner cell's own control, because the composite only
            // chooses which cell to show and each inner cell has its own count text.
            if (shown)
                EXPECT_EQ(TextOf(cell->GetObjByName(name)->GetComponent<GridBaseControl>(), "PreText_Num"),
                          c.count);
        }
    }
    // A custom picture needs no object: it goes to the prop cell as the given address with frame
    // 2.
    cell->SetCustomProp("Image/Custom/gift.png", 2, 0);
    auto* prop = cell->GetObjByName("GridProp")->GetComponent<GridPropStyle0Control>();
    EXPECT_TRUE(Shown(cell, "GridProp"));
    EXPECT_EQ(prop->iconUrl, "Image/Custom/gift.png");
    EXPECT_EQ(GroupIndex(prop, "ImG_Back"), 2);
}

TEST_F(GridBaseControlTest, ClaimStatePropCell) {
    auto* cell = Cell<GridPropStyle1Control>("GridPropStyle1");
    ASSERT_NE(cell, nullptr);
    // The state before the record: the cell builds itself for it.
    cell->ShowState("第1天", true, 2);
    // Filling in the record afterwards must not undo the state: the intro text, the claimed mark
    // and index 2 of ImG_Back0 are all expected to survive.
    cell->SetGrid(PropGridParam::GetPropPm("p_box", 2, TezJson::JsonData(nullptr)));
    EXPECT_EQ(TextOf(cell, "PreText_Intro"), "第1天");
    EXPECT_TRUE(Shown(cell, "Img_Lingqu"));
    EXPECT_EQ(GroupIndex(cell, "ImG_Back0"), 2);
}

}  // namespace
}  // namespace tez
