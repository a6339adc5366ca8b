/*
 * Exercises the component registry: types are looked up by name, built on scene objects, and asked
 * which JSON values each field accepts and how the values read and write back. The fixture
 * registers the engine's components and then three small test ones, and single tests add classes
 * of their own to provoke clashes or to cover further kinds of value. The last two tests start
 * from template text instead and go through TemplateAsset::Parse and Instantiate, so catalogue
 * lookup, controller reading and bone binding take part as well.
 */
#include "platform/assets/ComponentTypes.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetReaders.h"
#include "platform/media/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

#include "core/json/JsonFieldRegistry.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/TemplateComponentsTestFixture.h"
#include "platform/assets/UITemplate.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

using TezJson::JsonData;

// The member engine_ is constructed before the constructor body runs, so the registrations happen
// with it in place. RegisterTestComponents uses Register, which throws for a name in use, so a
// further test in the same process can start only once the registry is back at its start.
class ComponentTypesTest : public ::testing::Test {
  protected:
    ComponentTypesTest() {
        RegisterPlatformAssets();
        test::RegisterTestComponents();
    }
    test::FreshEngine engine_;
};

// Every registered type builds on an object, its reading and writing field lists agree, and what
// it writes reads back into the same values.
TEST_F(ComponentTypesTest, EveryRegisteredTypeBuildsAndItsFieldsReadWhatTheyWrite) {
    const auto all = ComponentTypes::All();
    // With an empty list the loop below would pass without checking a type.
    ASSERT_FALSE(all.empty());
    for (const ComponentType* type : all) test::ExpectFieldsReadWhatTheyWrite(*type);
}

TEST_F(ComponentTypesTest, FieldsTakeOnlyValuesOfTheirKind) {
    const ComponentType* label = ComponentTypes::Find("TestLabel");
    const ComponentType* button = ComponentTypes::Find("TestButton");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(button, nullptr);
    struct Case {
        const ComponentType* type;
        const char* field;
        const char* value;
        bool fits;
    };
    // Each row pairs a field with a JSON fragment and the expected verdict. The ranges follow the
    // C++ type: 5000000000 is above 2147483647, so the int32_t fontSize refuses it while the
    // int64_t id takes it. A whole number fits a float field, but 1.5 does not fit an integer one.
    // An array is judged element by element, so one number among strings refuses the whole list.
    const Case cases[] = {
        {label, "fontSize", "12", true},
        {label, "fontSize", "1.5", false},
        {label, "fontSize", "\"12\"", false},
        {label, "fontSize", "5000000000", false},
        {label, "id", "5000000000", true},
        {label, "id", "-3", true},
        {label, "alpha", "1", true},
        {label, "alpha", "0.25", true},
        {label, "alpha", "true", false},
        {label, "bold", "false", true},
        {label, "bold", "0", false},
        {label, "text", "\"\"", true},
        {label, "text", "[]", false},
        {button, "sounds", "[\"a\", \"b\"]", true},
        {button, "sounds", "[\"a\", 1]", false},
        {button, "sounds", "\"a\"", false},
        {button, "steps", "[]", true},
        {button, "weights", "[1, 0.5]", true},
        {button, "transition", "2", true},
        {button, "transition", "\"Scale\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        // The fragment is parsed as a member of an object and taken out again by its key: 12
        // becomes {"v": 12}.
        const JsonData holder = TezJson::JsonMapper::ToObject(std::string("{\"v\": ") + c.value + "}");
        const ComponentField* field = c.type->Field(c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->fits(holder["v"]), c.fits);
    }
    SceneObject* o = SceneObject::Create("o");
    auto* b = static_cast<test::TestButton*>(button->add(*o));
    // An enum field is read from its number, so 2 gives Scale; the table above shows that the
    // enumerator's name is refused.
    button->Field("transition")->apply(*b, TezJson::JsonMapper::ToObject("{\"v\": 2}")["v"]);
    EXPECT_EQ(b->transition, test::TestTransition::Scale);
}

// A class of its own whose only field has the same name as one of TestLabel's. It is first refused
// under a taken name and later registered under a free one.
class AnotherLabel final : public Component {
  public:
    std::string text;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("text", &AnotherLabel::text);
    }
};

// Binds two members under the one name "a", which makes Register throw although class and type
// name are both new.
class TwiceNamedField final : public Component {
  public:
    int a = 0, b = 0;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("a", &TwiceNamedField::a).Field("a", &TwiceNamedField::b);
    }
};

TEST_F(ComponentTypesTest, RegisteringTwiceIsAnErrorThatChangesNothing) {
    // Counted after the fixture's registrations, so any entry left by a refused attempt shows up
    // in the comparison below.
    const size_t before = ComponentTypes::All().size();
    // The same class again, under its name or another.
    EXPECT_THROW(ComponentTypes::Register<test::TestLabel>("TestLabel"), ArgumentException);
    EXPECT_THROW(ComponentTypes::Register<test::TestLabel>("OtherLabel"), ArgumentException);
    EXPECT_EQ(ComponentTypes::Find("OtherLabel"), nullptr);
    // The refused attempt as "OtherLabel" must not rename the JSON entry that the class already
    // has.
    EXPECT_EQ(TezJson::JsonFieldRegistry::Find(typeid(test::TestLabel))->typeName, "TestLabel");
    // Another class under a name in use: refused here and taken out of the JSON registry again.
    EXPECT_THROW(ComponentTypes::Register<AnotherLabel>("TestLabel"), ArgumentException);
    EXPECT_EQ(TezJson::JsonFieldRegistry::Find(typeid(AnotherLabel)), nullptr);
    // The name still leads to the class that took it first.
    EXPECT_EQ(ComponentTypes::Find("TestLabel")->type, std::type_index(typeid(test::TestLabel)));
    EXPECT_THROW(ComponentTypes::Register<TwiceNamedField>("TwiceNamedField"), ArgumentException);
    EXPECT_EQ(ComponentTypes::All().size(), before);
    // This works only if the refusal under "TestLabel" left nothing behind for the class. The
    // count then rises by exactly one, as TwiceNamedField added no entry either.
    ComponentTypes::Register<AnotherLabel>("AnotherLabel");
    EXPECT_EQ(ComponentTypes::All().size(), before + 1);
}

// Covers the kinds that the shared test components lack: two and three part vectors, a colour and
// an unsigned count.
class Shapes final : public Component {
  public:
    Vector2 size{100, 100};
    Vector3 rotation;
    Color tint = Color::White();
    uint32_t interval = 200;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("size", &Shapes::size)
            .Field("rotation", &Shapes::rotation)
            .Field("tint", &Shapes::tint)
            .Field("interval", &Shapes::interval);
    }
};

TEST_F(ComponentTypesTest, VectorsColoursAndCountsReadOnlyTheirShape) {
    ComponentTypes::Register<Shapes>("Shapes");
    const ComponentType* shapes = ComponentTypes::Find("Shapes");
    ASSERT_NE(shapes, nullptr);
    test::ExpectFieldsReadWhatTheyWrite(*shapes);
    struct Case {
        const char* field;
        const char* value;
        bool fits;
    };
    // A vector or colour needs exactly its number of parts: two for size, three for rotation, four
    // for tint. The object form with x and y is refused too. For interval, 4294967295 is the
    // largest uint32_t; one more is refused instead of wrapping round to 0, and so is -1.
    const Case cases[] = {
        {"size", "[1.5, -2]", true},
        {"size", "[1]", false},
        {"size", "[1, 2, 3]", false},
        {"size", "[\"1\", 2]", false},
        {"size", "{\"x\": 1, \"y\": 2}", false},
        {"rotation", "[0, 90, 0]", true},
        {"rotation", "[0, 90]", false},
        {"tint", "[1, 0.5, 0, 1]", true},
        {"tint", "[1, 1, 1]", false},
        {"interval", "0", true},
        {"interval", "4294967295", true},
        {"interval", "4294967296", false},
        {"interval", "-1", false},
        {"interval", "1.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        const JsonData holder = TezJson::JsonMapper::ToObject(std::string("{\"v\": ") + c.value + "}");
        EXPECT_EQ(shapes->Field(c.field)->fits(holder["v"]), c.fits);
    }
    // Read values write back as they were given.
    const JsonData values = TezJson::JsonMapper::ToObject(
        R"({"size": [1.5, -2], "rotation": [0, 90, 0], "tint": [1, 0.5, 0, 1], "interval": 4294967295})");
    auto* s = static_cast<Shapes*>(shapes->add(*SceneObject::Create("s")));
    // Fields are found by the member's key, so the order of the members in the JSON does not
    // matter.
    for (const auto& member : values.Members()) shapes->Field(member.key.View())->apply(*s, member.value);
    // The fractions used here, 1.5 and 0.5, are exact in binary, so the floats can be compared for
    // equality and write back as the same text.
    EXPECT_EQ(s->size, (Vector2{1.5f, -2}));
    EXPECT_EQ(s->rotation, (Vector3{0, 90, 0}));
    EXPECT_EQ(s->tint, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(s->interval, 4294967295u);
    const JsonData written = TezJson::JsonMapper::ToObject(shapes->toJson(*s));
    for (const auto& member : values.Members()) {
        SCOPED_TRACE(member.key.View());
        // Both sides are written by the same ToJson, so the spacing of the literal above plays no
        // part.
        EXPECT_EQ(written[member.key.View()].ToJson(), member.value.ToJson());
    }
}

// The engine's components take a template's values; an animator its controller by key, read
// with the template so that the window's first frame can play it.
TEST_F(ComponentTypesTest, EngineComponentsTakeTheirTemplateValues) {
    // Set before the template is used, because the controller's key is looked up under the root
    // that the catalogue has at that moment.
    AssetCatalogue::SetRoot(std::string(TEZ_ASSET_FIXTURES) + "/catalogue");
    const auto window = TemplateAsset::Parse("Anim.prefab", R"({"name": "Anim", "components": [
        {"type": "Image", "fields": {"color": [1, 0, 0, 0.5], "type": 3, "fillAmount": 0.25, "raycastTarget": false}},
        {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}},
        {"type": "Animator", "fields": {"controller": "Prefab/Control/Component/Anim/LoadMod.controller"}}]})");
    SceneObject* o = window->Instantiate(nullptr);
    ASSERT_NE(o, nullptr);
    const Image* image = o->GetComponent<Image>();
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0.5f}));
    // The template states the enum as the number 3, which is Filled.
    EXPECT_EQ(image->GetType(), Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_FALSE(image->RaycastTarget());
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->BlocksRaycasts());
    Animator* animator = o->GetComponent<Animator>();
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    // Finding a state by name shows that the controller's content was read, not just that some
    // controller was set.
    EXPECT_TRUE(animator->HasState(0, "LoadMod3"));

    // A key without a file logs and leaves the animator without a controller.
    test::LogCapture log;
    const auto missing = TemplateAsset::Parse("Missing.prefab", R"({"name": "Missing", "components": [
        {"type": "Animator", "fields": {"controller": "Anim/None.controller"}}]})");
    SceneObject* m = missing->Instantiate(nullptr);
    // The missing file does not stop the instantiation: the lookup returns null instead of
    // throwing, so the object and its Animator are still there.
    EXPECT_EQ(m->GetComponent<Animator>()->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Anim/None.controller"), 1);
}

// A model's template names its bones by id; a controller's curve may animate a bone by path.
TEST_F(ComponentTypesTest, AModelsBonesAndBoneCurvesComeFromItsAssets) {
    // The place in the "bones" list decides which bone an id stands for: the first entry is the
    // hips and the last one here is the head. The ids are names of objects further down the same
    // template.
    const auto model = TemplateAsset::Parse("gm1023.prefab", R"({"name": "gm1023", "components": [
        {"type": "Animator", "fields": {"bones": ["Bip001", "", "", "", "", "", "", "", "", "", "Bip001 Head"]}}],
        "children": [{"name": "Bip001", "children": [{"name": "Bip001 Head"}]}]})");
    SceneObject* o = model->Instantiate(nullptr);
    ASSERT_NE(o, nullptr);
    Animator* animator = o->GetComponent<Animator>();
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Head),
              &o->FindChild("Bip001/Bip001 Head")->GetTransform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBone::Hips), &o->FindChild("Bip001")->GetTransform());

    // The reader hands back the general asset type; the cast gives null if it is not an animator
    // controller.
    const auto controller = std::dynamic_pointer_cast<const AnimatorControllerAsset>(AssetReaders::Read(
        AssetType::AnimatorController, "anim/gm1023.controller",
        R"({"states": [{"name": "ready", "length": 1.2, "curves": {"Bip001/Bip001 Head:localEulerAngles.y": [[0, 0], [1.2, 90]], "localPosition.y": [[0, 1]]}}]})"));
    ASSERT_NE(controller, nullptr);
    const AnimatorState* ready = controller->FindState("ready");
    ASSERT_NE(ready, nullptr);
    // A curve's key is split at the colon into the path of the animated object and the property. A
    // key without a colon, as "localPosition.y" here, animates the animator's own object.
    ASSERT_EQ(ready->curves.size(), 2u);
    EXPECT_EQ(ready->curves[0].path, "Bip001/Bip001 Head");
    EXPECT_EQ(ready->curves[0].property, AnimatedProperty::LocalEulerAnglesY);
    EXPECT_EQ(ready->curves[1].path, "");
    EXPECT_EQ(ready->curves[1].property, AnimatedProperty::LocalPositionY);
    animator->SetRuntimeAnimatorController(controller);
    animator->Play("ready");
    // 0.6 is half of the 1.2 length, so the curve from 0 to 90 stands at 45. The other curve has a
    // single key and holds its value of 1.
    animator->AdvanceTime(0.6f);
    EXPECT_NEAR(o->FindChild("Bip001/Bip001 Head")->GetTransform().LocalEulerAngles().y, 45, 1e-3);
    EXPECT_EQ(o->GetTransform().LocalPosition().y, 1);
}

}  // namespace
}  // namespace tez::platform
