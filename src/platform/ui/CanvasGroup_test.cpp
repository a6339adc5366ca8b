/*
 * Tests how groups combine along a chain of objects and how alpha is limited. Each case of the
 * first test builds its own hierarchy from a table, asks for the effect on the deepest object and
 * clears the scene again.
 */
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tez::platform {
namespace {

// The table fills these fields by position, so their order matters: {1, true, false} is full
// alpha, blocking, not interactable.
struct Group {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    bool ignoreParents = false;
    bool enabled = true;
};

class CanvasGroupTest : public ::testing::Test {
  protected:
};

// The chain runs from the root (first) down to the element (last); an object may carry no group.
TEST_F(CanvasGroupTest, EffectThroughTheAncestors) {
    struct Case {
        const char* name;
        std::vector<std::vector<Group>> chain;  // the groups on each object
        float alpha;
        bool blocks, interactable;
    };
    // The outer list is the chain and each inner list holds one object's groups. {{{0.5f}}, {},
    // {{0.4f}}} is three objects, the middle one bare, and gives 0.5 x 0.4 = 0.2.
    const Case cases[] = {
        {"no group", {{}, {}}, 1, true, true},
        {"one group on the element", {{}, {{0.5f}}}, 0.5f, true, true},
        {"alphas multiply through objects without groups", {{{0.5f}}, {}, {{0.4f}}}, 0.2f, true, true},
        {"two groups on one object", {{{0.5f}, {0.5f}}}, 0.25f, true, true},
        {"a parent that does not block", {{{1, false}}, {}}, 1, false, true},
        {"a parent that is not interactable", {{{1, true, false}}, {{0.5f}}}, 0.5f, true, false},
        {"the element ignores the groups above",
         {{{0.2f, false, false}}, {{0.5f, true, true, true}}},
         0.5f,
         true,
         true},
        {"a middle group ignores those above it",
         {{{0.5f, false, false}}, {{0.5f, true, true, true}}, {{0.5f}}},
         0.25f,
         true,
         true},
        {"a disabled group counts for nothing",
         {{{0.1f, false, false, true, false}}, {{0.5f}}},
         0.5f,
         true,
         true},
        {"a disabled group does not stop the walk",
         {{{0.5f}}, {{0.1f, true, true, true, false}}, {}},
         0.5f,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* object = nullptr;
        for (const std::vector<Group>& groups : c.chain) {
            // The object from the last round becomes the parent, so after the loop the variable
            // holds the deepest one.
            object = SceneObject::Create("level", object);
            for (const Group& g : groups) {
                auto* group = object->AddComponent<CanvasGroup>();
                group->SetAlpha(g.alpha);
                group->SetBlocksRaycasts(g.blocks);
                group->SetInteractable(g.interactable);
                group->SetIgnoreParentGroups(g.ignoreParents);
                group->SetEnabled(g.enabled);
            }
        }
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*object), c.alpha);
        EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(*object), c.blocks);
        EXPECT_EQ(CanvasGroup::EffectiveInteractable(*object), c.interactable);
        // Clears this case's objects, so that each chain starts from an empty scene.
        SceneObject::ResetForTests();
    }
}

TEST_F(CanvasGroupTest, AlphaStaysWithinZeroAndOne) {
    auto* group = SceneObject::Create("o")->AddComponent<CanvasGroup>();
    struct Case {
        float set, read;
    };
    // The order of the cases matters because they share one group: NaN is ignored, so the 0 read
    // last is what -1 left behind.
    const Case cases[] = {{0.3f, 0.3f}, {2, 1}, {-1, 0}, {std::nanf(""), 0}};
    for (const Case& c : cases) {
        group->SetAlpha(c.set);
        EXPECT_FLOAT_EQ(group->Alpha(), c.read) << c.set;
    }
}

}  // namespace
}  // namespace tez::platform
