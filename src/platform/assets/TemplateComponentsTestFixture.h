// Component types for the template tests, registered as a UI library would register its own, and
// a record of the hooks they hear with the field values they had then.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/JsonFieldRegistry.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/scene/SceneObject.h"

namespace tez::test {

// One hook heard: "<object> <type>.<hook> <value>", the value the component's main field had.
inline std::vector<std::string>& HeardHooks() {
    // Being local to an inline function, the record is one object for all the sources that include
    // this header. Callers get a reference to it, so what one of them changes the others see.
    static ProgramState<std::vector<std::string>> heard{"TemplateComponentsTestFixture.heard"};
    return heard;
}

// Self must be the class that derives from this one, since Hear casts to it. It has to supply
// kType and a Main() that returns text.
template <class Self>
class HookRecorder : public platform::Component {
  protected:
    void Awake() override { Hear("Awake"); }
    void OnEnable() override { Hear("OnEnable"); }

  private:
    void Hear(const char* hook) {
        // The value is read at the moment of the hook, so a hook heard before the fields are set
        // would record the default. A TestLabel with the text "hi" on an object "o" gives "o
        // TestLabel.Awake hi".
        HeardHooks().push_back(Object()->Name() + " " + Self::kType + "." + hook + " " +
                               static_cast<Self*>(this)->Main());
    }
};

class TestWindow final : public HookRecorder<TestWindow> {
  public:
    static constexpr const char* kType = "TestWindow";
    std::string MODNAME;
    int32_t fps = 15;
    std::string Main() const { return MODNAME; }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", &TestWindow::MODNAME).Field("fps", &TestWindow::fps);
    }
};

// Has one field for each plain kind: text, 32 and 64 bit integers, a float and a flag. The two
// integer widths let a test tell their ranges apart.
class TestLabel final : public HookRecorder<TestLabel> {
  public:
    static constexpr const char* kType = "TestLabel";
    std::string text;
    int32_t fontSize = 20;
    float alpha = 1;
    bool bold = false;
    int64_t id = 0;
    std::string Main() const { return text; }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("text", &TestLabel::text)
            .Field("fontSize", &TestLabel::fontSize)
            .Field("alpha", &TestLabel::alpha)
            .Field("bold", &TestLabel::bold)
            .Field("id", &TestLabel::id);
    }
};

enum class TestTransition { None = 0, Color = 1, Scale = 2 };

// Has lists of three element kinds and an enum.
class TestButton final : public HookRecorder<TestButton> {
  public:
    static constexpr const char* kType = "TestButton";
    std::vector<std::string> sounds;
    std::vector<int32_t> steps;
    std::vector<double> weights;
    TestTransition transition = TestTransition::Color;
    // The main value is the number of sounds, so two entries are recorded as "2".
    std::string Main() const { return std::to_string(sounds.size()); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("sounds", &TestButton::sounds)
            .Field("steps", &TestButton::steps)
            .Field("weights", &TestButton::weights)
            .Field("transition", &TestButton::transition);
    }
};

// The type builds on an object, its reading and writing field lists agree, and what it writes
// reads back into the same values.
inline void ExpectFieldsReadWhatTheyWrite(const platform::ComponentType& type) {
    using platform::Component;
    using platform::ComponentField;
    using platform::ComponentTypes;
    using platform::SceneObject;
    SCOPED_TRACE(type.name);
    EXPECT_EQ(ComponentTypes::Find(type.name), &type);
    // Lookup by name and by class must lead to the very same entry, hence the comparison of
    // addresses.
    EXPECT_EQ(ComponentTypes::Find(type.type), &type);
    const TezJson::JsonTypeFields* written = TezJson::JsonFieldRegistry::Find(type.type);
    // A failed ASSERT leaves only this function, so a caller that loops over types goes on with
    // the next one.
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->typeName, type.name);
    ASSERT_EQ(written->fields.size(), type.fields.size());
    // Compared place by place, so the two lists must agree in order as well as in names. The size
    // check above keeps the index within both.
    for (size_t i = 0; i < type.fields.size(); ++i) EXPECT_EQ(written->fields[i].name, type.fields[i].name);

    SceneObject* object = SceneObject::Create("o");
    // The original keeps the values it was built with, so its JSON holds the type's defaults.
    Component* original = type.add(*object);
    ASSERT_NE(original, nullptr);
    EXPECT_TRUE(type.isA(*original));
    const std::string json = type.toJson(*original);
    const TezJson::JsonData values = TezJson::JsonMapper::ToObject(json);
    ASSERT_TRUE(values.IsObject()) << json;
    SceneObject* copyObject = SceneObject::Create("copy");
    Component* copy = type.add(*copyObject);
    // Walks what was written, not the field list, so a written member without a field to read it
    // fails here.
    for (const auto& member : values.Members()) {
        const ComponentField* field = type.Field(member.key.View());
        ASSERT_NE(field, nullptr) << member.key.View();
        // Empty arrays fit every array kind; a default value must always read back.
        EXPECT_TRUE(field->fits(member.value)) << field->name << " " << member.value.ToJson();
        field->apply(*copy, member.value);
    }
    // The whole text is compared, which also covers the order of the members.
    EXPECT_EQ(type.toJson(*copy), json);
}

// Uses Register, not RegisterOnce: a second call without a reset in between throws
// ArgumentException.
inline void RegisterTestComponents() {
    platform::ComponentTypes::Register<TestWindow>(TestWindow::kType);
    platform::ComponentTypes::Register<TestLabel>(TestLabel::kType);
    platform::ComponentTypes::Register<TestButton>(TestButton::kType);
}

}  // namespace tez::test
