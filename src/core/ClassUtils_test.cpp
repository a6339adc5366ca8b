/*
 * Registers a small class and reads its fields through ClassUtils by name, covering hits, misses,
 * failing getters and double registration. The fixture fills the table before each of its tests,
 * which works because that table is program state and returns to its start after each test. The
 * type check needs no table, so it runs outside the fixture.
 */
#include "core/ClassUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/LogCapture.h"

namespace tez {
namespace {

struct Hero {
    int level = 0;
    std::string name;
    int secret = 99;  // not registered: never readable by name
    // A method registered like a data member: FieldOf calls it through std::invoke, so level 7
    // reads back as 70.
    int Power() const { return level * 10; }
    // Throws on purpose, to reach the catch branch of GetClassFieldByName.
    int Broken() const { throw std::runtime_error("boom"); }
};

void RegisterHero() {
    ClassUtils::RegisterClass("Hero", {
                                          ClassUtils::FieldOf<Hero>("level", &Hero::level),
                                          ClassUtils::FieldOf<Hero>("name", &Hero::name),
                                          ClassUtils::FieldOf<Hero>("power", &Hero::Power),
                                          ClassUtils::FieldOf<Hero>("broken", &Hero::Broken),
                                      });
}

class ClassUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterHero(); }
};

TEST_F(ClassUtilsTest, ReadsOnlyRegisteredFieldsOfRegisteredClasses) {
    auto hero = std::make_shared<Hero>(Hero{7, "关羽"});
    // Holds a shared_ptr to Hero rather than a Hero, so these reads go through the pointer branch
    // of Target.
    const std::any held = hero;
    EXPECT_EQ(std::any_cast<int>(ClassUtils::GetClassFieldByName("Hero", "level", held)), 7);
    EXPECT_EQ(std::any_cast<std::string>(ClassUtils::GetClassFieldByName("Hero", "name", held)), "关羽");
    EXPECT_EQ(std::any_cast<int>(ClassUtils::GetClassFieldByName("Hero", "power", held)), 70);
    // By value and by raw pointer too.
    EXPECT_EQ(std::any_cast<int>(ClassUtils::GetClassFieldByName("Hero", "level", std::any(*hero))), 7);
    const Hero* raw = hero.get();
    EXPECT_EQ(std::any_cast<int>(ClassUtils::GetClassFieldByName("Hero", "level", std::any(raw))), 7);

    // Three misses with nothing logged: an unregistered field, an unregistered class and an empty
    // object.
    EXPECT_FALSE(ClassUtils::GetClassFieldByName("Hero", "secret", held).has_value());
    EXPECT_FALSE(ClassUtils::GetClassFieldByName("Villain", "level", held).has_value());
    EXPECT_FALSE(ClassUtils::GetClassFieldByName("Hero", "level", std::any()).has_value());
}

TEST_F(ClassUtilsTest, AFailedReadIsPrintedAndGivesNull) {
    test::LogCapture log;
    const std::any held = Hero{};
    EXPECT_FALSE(ClassUtils::GetClassFieldByName("Hero", "broken", held).has_value());
    // An object of another class does not match the field's class.
    EXPECT_FALSE(ClassUtils::GetClassFieldByName("Hero", "level", std::any(std::string("x"))).has_value());
    ASSERT_EQ(log.Messages().size(), 2u);
    // rfind with position 0 matches only at the start, so this is a prefix test. It stops before
    // the type name, whose text depends on the compiler.
    EXPECT_EQ(log.Messages()[0].message.rfind("GetClassFieldByName:broken,Hero,broken,", 0), 0u);
    EXPECT_NE(log.Messages()[0].message.find(",boom"), std::string::npos);
    EXPECT_NE(log.Messages()[1].message.find("Object does not match target type."), std::string::npos);
}

TEST_F(ClassUtilsTest, RegistrationIsStrict) {
    // SetUp has already registered Hero, so this second call is the duplicate.
    EXPECT_THROW(RegisterHero(), InvalidOperationException);
    // The class name is new here, so the throw comes from the repeated field name.
    EXPECT_THROW(ClassUtils::RegisterClass("Twice", {ClassUtils::FieldOf<Hero>("level", &Hero::level),
                                                     ClassUtils::FieldOf<Hero>("level", &Hero::level)}),
                 InvalidOperationException);
}

// No conversion counts: 1.5f is a float, the literal is held as const char*, and int16_t is not
// int32_t.
TEST(ClassUtils, IsJsonTypeChecksTheExactType) {
    struct Case {
        std::any value;
        bool json;
    } cases[] = {
        {std::string("a"), true}, {int32_t{1}, true}, {1.5, true},
        {int64_t{1}, true},       {true, true},       {1.5f, false},
        {int16_t{1}, false},      {"literal", false}, {std::any(), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ClassUtils::isJsonType(cases[i].value), cases[i].json);
    }
}

}  // namespace
}  // namespace tez
