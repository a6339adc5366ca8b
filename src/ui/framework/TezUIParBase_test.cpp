/*
 * Exercises the records on elements built under a 1000 by 500 parent, so 1 Percent of width is 10
 * pixels. The tests cover a full application and a pure move, fills that interfere with their own
 * application, typed field writing, the delayed form and disposal. Tests of the whole pass go
 * through the element's SetUIPar, while those of the fill alone call the record's SetUIPar
 * directly. The registry of component types is shared between tests, so the fixture clears it on
 * both sides of each one.
 */
#include "ui/framework/TezUIParBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CoreExceptions.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/frame/Engine.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

// A control with declared fields, as the text controls declare theirs.
class FieldControl : public TezUIBase {
  public:
    std::string textStyleID;
    // Starts at -5, neither the record's default 0 nor the 2 written below, so a field that was
    // not written shows up.
    int32_t textTypeID = -5;
    std::string textKey;
    template <class Table>
    static void BindJsonFields(Table& t) {
        // These names have to equal the ones in TextFields, because WriteControlFields skips a
        // name it does not find.
        t.Field("textStyleID", &FieldControl::textStyleID)
            .Field("textTypeID", &FieldControl::textTypeID)
            .Field("textKey", &FieldControl::textKey);
    }
};

struct TezUIParBaseTest : UiTestFixture {
    SceneObject* parent = nullptr;

    void SetUp() override {
        UiTestFixture::SetUp();
        // Types registered by an earlier test would let a record write where this test expects no
        // write.
        platform::ComponentTypes::ResetForTests();
        parent = Box("parent", Box("root", nullptr, 2000, 2000), 1000, 500);
    }
    void TearDown() override {
        platform::ComponentTypes::ResetForTests();
        UiTestFixture::TearDown();
    }
    // The component belongs to its scene object, so tests must not delete the returned pointer.
    template <class T = TezUIBase>
    T* Element(const char* name) {
        return Box(name, parent, 10, 10)->AddComponent<T>();
    }
    static void Place(TezUIParBase& r, ValType x, ValType y, ValType w, ValType h) {
        r.X = x;
        r.Y = y;
        r.Width = w;
        r.Height = h;
    }
};

TEST_F(TezUIParBaseTest, ApplyingARecordPlacesNamesAndFillsTheElement) {
    TezUIBase* ui = Element("cell");
    // Cleared first, so that the later check proves the record turned it on.
    ui->mouseEvent = false;
    TezUIParNormal record;
    Place(record, {10, SetType::Percent}, {-20, SetType::Pixel}, {50, SetType::Percent},
          {40, SetType::Pixel});
    record.objName = "Cell_3";
    record.pivot = {0.5f, 0.5f};
    int refreshed = 0;
    record.RefreshItemFunc = [&](TezUIBase& element, TezUIParNormal& r) {
        EXPECT_EQ(&element, ui);
        EXPECT_EQ(&r, &record);
        ++refreshed;
    };
    // X becomes 10 + 3 = 13 Percent, as 30 pixels are 3 Percent of 1000; Y becomes -20 - 10 = -30
    // Pixel.
    ui->SetUIPar(record, parent, 3, false, Vector2{30, 10});
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(ui->mouseEvent);
    EXPECT_EQ(ui->parListIndex, 3);
    EXPECT_EQ(ui->objName, "Cell_3");
    EXPECT_EQ(ui->X.unit, SetType::Percent) << "the record's units are kept, not converted";
    EXPECT_FLOAT_EQ(ui->X.val, 13) << "30 pixels of a 1000-pixel parent";
    EXPECT_FLOAT_EQ(ui->Y.val, -30);
    const RectTransform& rect = ui->GetRectTransform();
    EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.5f}));
    // 13 Percent of 1000 is 130 pixels, and the width of 50 Percent is 500.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 130);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 500);

    // Only moving: no fill, no new index, no new pivot.
    record.X = ValType(0, SetType::Pixel);
    // Differs from the pivot already applied, so a move that wrongly set it would fail the check
    // below.
    record.pivot = {0, 1};
    ui->SetUIPar(record, parent, 9, true);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(ui->parListIndex, 3);
    EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0);
}

// The outer record asks for index 2 and the name "Outer"; neither may appear, because its fill has
// replaced or removed what it was working on.
TEST_F(TezUIParBaseTest, AFillThatReappliesOrParksTheElementHasTheLastWord) {
    TezUIBase* ui = Element("cell");
    // Has no link to parent, so moving the element here looks like a return to the pool.
    SceneObject* elsewhere = Box("pool", nullptr, 10, 10);
    TezUIParNormal inner;
    Place(inner, {0, SetType::Pixel}, {0, SetType::Pixel}, {70, SetType::Pixel}, {20, SetType::Pixel});
    inner.objName = "Inner";
    struct Case {
        const char* name;
        std::function<void()> fill;
        std::string objName;
        int parListIndex;
    } const cases[] = {
        {"another record applied", [&] { ui->SetUIPar(inner, parent, 7, false); }, "Inner", 7},
        {"given back", [&] { ui->Object()->SetParent(elsewhere, false); }, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one element, so name, parent and index are put back before each.
        ui->SetObjName("", false);
        ui->Object()->SetParent(parent, false);
        ui->parListIndex = -1;
        TezUIParNormal outer;
        Place(outer, {0, SetType::Pixel}, {0, SetType::Pixel}, {30, SetType::Pixel}, {10, SetType::Pixel});
        outer.objName = "Outer";
        outer.RefreshItemFunc = [&](TezUIBase&, TezUIParNormal&) { c.fill(); };
        // Paused beforehand to prove that the early return lifts the pause too; in the "given
        // back" case no other code path would.
        ui->adjustInfoPause = true;
        ui->SetUIPar(outer, parent, 2, false);
        EXPECT_FALSE(ui->adjustInfoPause);
        EXPECT_EQ(ui->objName, c.objName);
        EXPECT_EQ(ui->parListIndex, c.parListIndex);
    }
}

// Calls the fill alone, without placement or naming, so mouseEvent is the one thing under test.
TEST_F(TezUIParBaseTest, OnlyTheUntypedRecordsTurnMouseEventsOn) {
    TezUIBase* ui = Element("cell");
    struct Case {
        const char* name;
        std::shared_ptr<TezUIParBase> record;
        bool mouseEvent;
    } cases[] = {
        {"base", std::make_shared<TezUIParBase>(), true},
        {"extend", std::make_shared<TezUIParExtend>(), true},
        {"normal", std::make_shared<TezUIParNormal>(), true},
        {"input field", std::make_shared<TezUIPar_InputField>(), false},
        {"text", std::make_shared<TezUIPar_Text>(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The element is shared, so a flag left on by one record would hide the next one's result.
        ui->mouseEvent = false;
        c.record->SetUIPar(*ui);
        EXPECT_EQ(ui->mouseEvent, c.mouseEvent);
    }
}

TEST_F(TezUIParBaseTest, TypedRecordsWriteTheirDeclaredFields) {
    // Registered under the very name TezUIPar_Text asks for; the class name plays no part.
    platform::ComponentTypes::Register<FieldControl>("TextControl");
    auto* text = Element<FieldControl>("text");
    TezUIPar_Text record;
    EXPECT_EQ(record.comName, "Basic/Text");
    record.textStyleID = "title";
    record.textTypeID = 2;
    record.textKey = "k_title";
    record.SetUIPar(*text);
    EXPECT_EQ(text->textStyleID, "title");
    EXPECT_EQ(text->textTypeID, 2);
    EXPECT_EQ(text->textKey, "k_title");

    // A control of another type is left alone.
    auto* other = Element<FieldControl>("button");
    // "TextButton" is not registered here, so the lookup finds no type and the write ends before
    // touching the control, although it has a field called textKey.
    TezUIPar_TextButton button;
    button.textKey = "k_btn";
    button.SetUIPar(*other);
    EXPECT_EQ(other->textKey, "");

    TezUIPar_SimpleButton simple;
    EXPECT_EQ(simple.ClickInterval, 800u);
    EXPECT_EQ(simple.comName, "Button/SimpleButton");
}

TEST_F(TezUIParBaseTest, TheCanvasRecordSetsTheContentAndLock) {
    auto* box = Element<CanvasControl>("box");
    TezUIPar_Canvas record;
    Place(record, {0, SetType::Pixel}, {0, SetType::Pixel}, {200, SetType::Pixel}, {100, SetType::Pixel});
    // The width and the lock differ from the record's defaults, so the test applies chosen values
    // rather than untouched ones.
    record.componentWidth = ValType(2, SetType::SameScale);
    record.sizeLockType = TezUIBase::LockType::byMin;
    // Goes through the whole pass because the scales are checked after layout, which follows the
    // record's fill.
    box->SetUIPar(record, parent, 0, false);
    EXPECT_EQ(box->sizeLockType, TezUIBase::LockType::byMin);
    EXPECT_FLOAT_EQ(box->mScaleX, 1);
    EXPECT_FLOAT_EQ(box->mScaleY, 1);
}

TEST_F(TezUIParBaseTest, TheDelayedFormWaitsForTheEndOfTheFrame) {
    TezUIBase* ui = Element("cell");
    auto record = std::make_shared<TezUIParBase>();
    record->RestValue();
    record->objName = "Later";
    ui->SetUIParDelay(record, parent, 1, false);
    // Still unnamed: the routine has only been started, and Step runs the frame whose end it waits
    // for.
    EXPECT_EQ(ui->objName, "");
    platform::Engine::Step();
    EXPECT_EQ(ui->objName, "Later");

    TezUIBase* gone = Element("gone");
    // The record is shared and may be applied again. Destroying the object before the frame ends
    // must leave the waiting routine with nothing to do.
    gone->SetUIParDelay(record, parent, 1, false);
    SceneObject::Destroy(gone->Object());
    EXPECT_NO_THROW(platform::Engine::Step());
}

TEST_F(TezUIParBaseTest, DisposingGivesTheParametersBackOnce) {
    std::vector<std::string> given;
    auto extend = std::make_shared<TezUIParExtend>();
    extend->param = std::string("p1");
    extend->DisposeParamFunc = [&](const std::any& p) { given.push_back(std::any_cast<std::string>(p)); };
    extend->RenderItemSetParExtend = [](TezUIBase&, const std::any&) {};
    auto normal = std::make_shared<TezUIParNormal>();
    normal->param = std::string("p2");
    normal->DisposeParamFunc = extend->DisposeParamFunc;
    // Has a release function but no parameter, so the function must not be called for it: three
    // records, two entries in given.
    auto bare = std::make_shared<TezUIParNormal>();
    bare->DisposeParamFunc = extend->DisposeParamFunc;
    std::vector<std::shared_ptr<TezUIParBase>> list{extend, normal, bare};

    TezUIParBase::DisposeItemList(&list);
    EXPECT_EQ(given, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(extend->param.has_value());
    EXPECT_FALSE(extend->RenderItemSetParExtend);
    // The list is empty by now, so the direct Dispose below is what shows that a record itself
    // releases only once.
    TezUIParBase::DisposeItemList(&list);
    extend->Dispose();
    EXPECT_EQ(given.size(), 2u) << "a second dispose finds nothing to give back";
    // The cast selects the template overload; a plain nullptr could not tell it the record type
    // and would go to the std::any one, which throws.
    TezUIParBase::DisposeItemList(static_cast<std::vector<std::shared_ptr<TezUIParBase>>*>(nullptr));
    EXPECT_THROW(TezUIParBase::DisposeItemList(std::any(3)), TezException);
}

}  // namespace
}  // namespace tez::test
