// Component types for the template tests, registered as a UI library would register its own, and
// a record of the hooks they hear with the field values they had then.
#pragma once

#include <string>
#include <vector>

#include "platform/assets/ComponentTypes.h"
#include "platform/scene/SceneObject.h"

namespace tez::test {

// One hook heard: "<object> <type>.<hook> <value>", the value the component's main field had.
inline std::vector<std::string>& HeardHooks() {
    static std::vector<std::string> heard;
    return heard;
}

template <class Self>
class HookRecorder : public platform::Component {
  protected:
    void Awake() override { Hear("Awake"); }
    void OnEnable() override { Hear("OnEnable"); }

  private:
    void Hear(const char* hook) {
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

class TestButton final : public HookRecorder<TestButton> {
  public:
    static constexpr const char* kType = "TestButton";
    std::vector<std::string> sounds;
    std::vector<int32_t> steps;
    std::vector<double> weights;
    TestTransition transition = TestTransition::Color;
    std::string Main() const { return std::to_string(sounds.size()); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("sounds", &TestButton::sounds)
            .Field("steps", &TestButton::steps)
            .Field("weights", &TestButton::weights)
            .Field("transition", &TestButton::transition);
    }
};

inline void RegisterTestComponents() {
    platform::ComponentTypes::Register<TestWindow>(TestWindow::kType);
    platform::ComponentTypes::Register<TestLabel>(TestLabel::kType);
    platform::ComponentTypes::Register<TestButton>(TestButton::kType);
}

}  // namespace tez::test
