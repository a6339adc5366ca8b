#include "platform/assets/ComponentTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/JsonFieldRegistry.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/TemplateComponentsTestFixture.h"
#include "platform/assets/UITemplate.h"
#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

using TezJson::JsonData;

class ComponentTypesTest : public ::testing::Test {
  protected:
    ComponentTypesTest() {
        ResetPlatformAssetsForTests();
        RegisterPlatformAssets();
        test::RegisterTestComponents();
    }
    ~ComponentTypesTest() override { ResetPlatformAssetsForTests(); }
    test::FreshEngine engine_;
};

// Every registered type builds on an object, its reading and writing field lists agree, and what
// it writes reads back into the same values.
TEST_F(ComponentTypesTest, EveryRegisteredTypeBuildsAndItsFieldsReadWhatTheyWrite) {
    const auto all = ComponentTypes::All();
    ASSERT_FALSE(all.empty());
    for (const ComponentType* type : all) {
        SCOPED_TRACE(type->name);
        EXPECT_EQ(ComponentTypes::Find(type->name), type);
        EXPECT_EQ(ComponentTypes::Find(type->type), type);
        const TezJson::JsonTypeFields* written = TezJson::JsonFieldRegistry::Find(type->type);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->typeName, type->name);
        ASSERT_EQ(written->fields.size(), type->fields.size());
        for (size_t i = 0; i < type->fields.size(); ++i) EXPECT_EQ(written->fields[i].name, type->fields[i].name);

        SceneObject* object = SceneObject::Create("o");
        Component* original = type->add(*object);
        ASSERT_NE(original, nullptr);
        const std::string json = type->toJson(*original);
        const JsonData values = TezJson::JsonMapper::ToObject(json);
        ASSERT_TRUE(values.IsObject()) << json;
        SceneObject* copyObject = SceneObject::Create("copy");
        Component* copy = type->add(*copyObject);
        for (const auto& member : values.Members()) {
            const ComponentField* field = type->Field(member.key.View());
            ASSERT_NE(field, nullptr) << member.key.View();
            // Empty arrays fit every array kind; a default value must always read back.
            EXPECT_TRUE(field->fits(member.value)) << field->name << " " << member.value.ToJson();
            field->apply(*copy, member.value);
        }
        EXPECT_EQ(type->toJson(*copy), json);
    }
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
        const JsonData holder = TezJson::JsonMapper::ToObject(std::string("{\"v\": ") + c.value + "}");
        const ComponentField* field = c.type->Field(c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->fits(holder["v"]), c.fits);
    }
    SceneObject* o = SceneObject::Create("o");
    auto* b = static_cast<test::TestButton*>(button->add(*o));
    button->Field("transition")->apply(*b, TezJson::JsonMapper::ToObject("{\"v\": 2}")["v"]);
    EXPECT_EQ(b->transition, test::TestTransition::Scale);
}

class AnotherLabel final : public Component {
  public:
    std::string text;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("text", &AnotherLabel::text);
    }
};

class TwiceNamedField final : public Component {
  public:
    int a = 0, b = 0;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("a", &TwiceNamedField::a).Field("a", &TwiceNamedField::b);
    }
};

TEST_F(ComponentTypesTest, RegisteringTwiceIsAnErrorThatChangesNothing) {
    const size_t before = ComponentTypes::All().size();
    // The same class again, under its name or another.
    EXPECT_THROW(ComponentTypes::Register<test::TestLabel>("TestLabel"), ArgumentException);
    EXPECT_THROW(ComponentTypes::Register<test::TestLabel>("OtherLabel"), ArgumentException);
    EXPECT_EQ(ComponentTypes::Find("OtherLabel"), nullptr);
    EXPECT_EQ(TezJson::JsonFieldRegistry::Find(typeid(test::TestLabel))->typeName, "TestLabel");
    // Another class under a name in use: refused here and taken out of the JSON registry again.
    EXPECT_THROW(ComponentTypes::Register<AnotherLabel>("TestLabel"), ArgumentException);
    EXPECT_EQ(TezJson::JsonFieldRegistry::Find(typeid(AnotherLabel)), nullptr);
    EXPECT_EQ(ComponentTypes::Find("TestLabel")->type, std::type_index(typeid(test::TestLabel)));
    EXPECT_THROW(ComponentTypes::Register<TwiceNamedField>("TwiceNamedField"), ArgumentException);
    EXPECT_EQ(ComponentTypes::All().size(), before);
    ComponentTypes::Register<AnotherLabel>("AnotherLabel");
    EXPECT_EQ(ComponentTypes::All().size(), before + 1);
}

}  // namespace
}  // namespace tez::platform
