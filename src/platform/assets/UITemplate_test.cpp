/*
 * Loads templates through the asset catalogue or parses them from inline JSON, instantiates them,
 * and checks the resulting objects, hook order, logged errors and refusal texts. Three records are
 * compared: the scene tree that Instantiate returns, the shared HeardHooks() list that the test
 * components write to, and the captured log. HeardHooks() keeps growing until it is cleared, so a
 * test clears it just before the action whose hooks it wants to see alone. Good templates go from
 * text to TemplateAsset to copy; bad ones must stop at Parse, and a component that throws must
 * stop Instantiate.
 */
#include "platform/assets/UITemplate.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/TemplateComponentsTestFixture.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

using test::HeardHooks;
using test::TestButton;
using test::TestLabel;
using test::TestWindow;

// The members are constructed before the constructor's body runs, so the component types and the
// catalogue root are set with the fresh engine and the log capture already in place. GoogleTest
// makes a new fixture for each test, which is why the hook list, living outside it, is cleared
// here.
class UITemplateTest : public ::testing::Test {
  protected:
    UITemplateTest() {
        test::RegisterTestComponents();
        HeardHooks().clear();
        AssetCatalogue::SetRoot(TEZ_ASSET_FIXTURES "/catalogue");
    }

    // Uses EXPECT rather than ASSERT because a fatal GoogleTest assertion can only stand in a
    // function that returns void. A failed load is therefore reported with its error text and the
    // function still returns, which is why a caller that goes on to use the window tests it for
    // null first.
    static std::shared_ptr<TemplateAsset> LoadWindow() {
        AssetLoadHandle load =
            AssetCatalogue::LoadAsync("Prefab/UI/TestWindowMod.prefab", AssetType::Template);
        // The load is asynchronous: its status is read only after the engine has taken a step, and
        // this one step must be enough to complete it.
        Engine::Step();
        EXPECT_EQ(load->Status(), AssetLoadStatus::Succeeded) << load->Error();
        return load->ResultAs<TemplateAsset>();
    }

    test::FreshEngine engine_;
    test::LogCapture log_;
};

// Follows one fixture window from the catalogue to a live copy, checking in turn its place among
// its siblings, its geometry, its component values and its hooks.
TEST_F(UITemplateTest, ASmallWindowInstantiatesWithItsComponentsAndValues) {
    const auto window = LoadWindow();
    ASSERT_NE(window, nullptr);
    SceneObject* canvas = SceneObject::Create("Canvas");
    RectTransform::Of(*canvas).SetSizeDelta({1000.0f, 800.0f});
    // An older sibling makes the index check below meaningful: "Earlier" holds index 0, so a copy
    // appended last must report 1, while one put first would report 0.
    SceneObject::Create("Earlier", canvas);
    SceneObject* mod = window->Instantiate(canvas);
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(mod->Parent(), canvas);
    EXPECT_EQ(mod->GetSiblingIndex(), 1);
    EXPECT_EQ(mod->Name(), "TestWindowMod");
    EXPECT_EQ(mod->Layer(), 5);
    EXPECT_EQ(mod->ChildCount(), 3);
    ASSERT_NE(mod->GetComponent<TestWindow>(), nullptr);
    EXPECT_EQ(mod->GetComponent<TestWindow>()->MODNAME, "TestWindowMod");
    EXPECT_EQ(mod->GetComponent<TestWindow>()->fps, 30);

    // Rect geometry as written, the engine's defaults where it is not, laid out in the canvas's
    // 1000 x 800: the window stretches over it, the title hangs 20 below its top edge.
    const RectTransform* rootRect = RectTransform::Find(mod);
    ASSERT_NE(rootRect, nullptr);
    EXPECT_EQ(rootRect->AnchorMax(), (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(rootRect->SizeDelta(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(rootRect->Pivot(), (Vector2{0.5f, 0.5f}));
    // The rect is measured from the element's own pivot. With the pivot at the middle of a 1000 x
    // 800 area, the lower left corner lies at -0.5 * 1000 = -500 and -0.5 * 800 = -400.
    EXPECT_EQ(rootRect->GetRect(), (Rect{-500.0f, -400.0f, 1000.0f, 800.0f}));
    SceneObject* title = mod->FindChild("Title");
    ASSERT_NE(title, nullptr);
    const RectTransform* titleRect = RectTransform::Find(title);
    ASSERT_NE(titleRect, nullptr);
    EXPECT_EQ(titleRect->Pivot(), (Vector2{0.5f, 1.0f}));
    EXPECT_EQ(titleRect->AnchoredPosition(), (Vector2{0.0f, -20.0f}));
    const std::array<Vector3, 4> corners = titleRect->GetWorldCorners();
    // The canvas is centred on the origin, so its top edge is at y = 400. The title's pivot is on
    // its own top edge and hangs 20 lower, giving a top of 380; the bottom at 320 makes it 60
    // high, and x from -200 to 200 makes it 400 wide. Corner 0 is the lower left and corner 2 the
    // upper right.
    EXPECT_EQ(corners[0], (Vector3{-200.0f, 320.0f, 0.0f}));
    EXPECT_EQ(corners[2], (Vector3{200.0f, 380.0f, 0.0f}));
    EXPECT_EQ(title->Tag(), "WindowTitle");
    const TestLabel* label = title->GetComponent<TestLabel>();
    EXPECT_EQ(label->text, "招募");
    EXPECT_EQ(label->fontSize, 28);
    EXPECT_EQ(label->alpha, 0.75f);
    EXPECT_TRUE(label->bold);

    // The bars are an ordinary part of the name; a path given to FindChild is divided by "/", as
    // in "Hips/Hand" further down.
    SceneObject* open = mod->FindChild("OpenMod|BagMod|0");
    ASSERT_NE(open, nullptr);
    // An element whose JSON has no rect gets no rect transform, not one filled with the defaults.
    EXPECT_EQ(RectTransform::Find(open), nullptr);
    EXPECT_EQ(open->GetComponent<TestLabel>()->fontSize, 20);  // the class's default stays
    const TestButton* button = open->GetComponent<TestButton>();
    // Disabling a component holds back its OnEnable but not its Awake, as the last entry of the
    // hook list below shows.
    EXPECT_FALSE(button->Enabled());
    EXPECT_EQ(button->sounds, std::vector<std::string>({"click", "open"}));
    EXPECT_EQ(button->steps, std::vector<int32_t>({1, 2, 3}));

    SceneObject* hidden = mod->FindChild("Hidden");
    EXPECT_FALSE(hidden->ActiveSelf());
    // Field values are set below an inactive element too, although no hook has run there yet.
    EXPECT_EQ(hidden->FindChild("Inner")->GetComponent<TestLabel>()->text, "inner");

    // Hooks after every value is in place, each object before its children; none for the
    // disabled button's OnEnable nor below the inactive element.
    EXPECT_EQ(HeardHooks(), std::vector<std::string>({
                                "TestWindowMod TestWindow.Awake TestWindowMod",
                                "TestWindowMod TestWindow.OnEnable TestWindowMod",
                                "Title TestLabel.Awake 招募",
                                "Title TestLabel.OnEnable 招募",
                                "OpenMod|BagMod|0 TestLabel.Awake Bag",
                                "OpenMod|BagMod|0 TestLabel.OnEnable Bag",
                                "OpenMod|BagMod|0 TestButton.Awake 2",
                            }));
    // Emptied so that the next comparison holds only what the activation causes.
    HeardHooks().clear();
    // Activation delivers the Awake that was held back, followed by OnEnable, and both already see
    // the text from the template.
    hidden->SetActive(true);
    EXPECT_EQ(HeardHooks(),
              std::vector<std::string>({"Inner TestLabel.Awake inner", "Inner TestLabel.OnEnable inner"}));
}

// Makes three copies of one template, the first under an inactive parent, to show that neither the
// copies nor the template share values and that hooks wait for the parent.
TEST_F(UITemplateTest, InstancesAreCopiesAndHooksWaitForAnActiveHierarchy) {
    const auto window = LoadWindow();
    SceneObject* pool = SceneObject::Create("UICache");
    pool->SetActive(false);
    SceneObject* first = window->Instantiate(pool);
    SceneObject* second = window->Instantiate(nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Parent(), nullptr);
    // Only the root made without a parent heard its hooks.
    EXPECT_EQ(HeardHooks().size(), 7u);
    // Changed while the copy is still asleep. The second copy shows that instances are separate;
    // the third, made after the change, shows that the template's own tree was not written to.
    first->FindChild("Title")->GetComponent<TestLabel>()->text = "changed";
    EXPECT_EQ(second->FindChild("Title")->GetComponent<TestLabel>()->text, "招募");
    SceneObject* third = window->Instantiate(nullptr);
    EXPECT_EQ(third->FindChild("Title")->GetComponent<TestLabel>()->text, "招募");

    HeardHooks().clear();
    // The first copy now gets the same seven hooks that the second got at once. Index 2 is the
    // title's Awake, after the root's Awake and OnEnable, and it reports "changed": Awake reads
    // the values of the moment it runs, not those of the moment of copying.
    pool->SetActive(true);
    EXPECT_EQ(HeardHooks().size(), 7u);
    EXPECT_EQ(HeardHooks()[2], "Title TestLabel.Awake changed");

    // A template's own inactive root stays inactive.
    const auto off = TemplateAsset::Parse("Off.prefab", R"({"name": "Off", "active": false,
        "components": [{"type": "TestLabel", "fields": {"text": "off"}}]})");
    HeardHooks().clear();
    SceneObject* o = off->Instantiate(nullptr);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_TRUE(HeardHooks().empty());
}

// A template's 3D marker: a box for its mesh filter and a plain colour for its mesh renderer,
// made as the object wakes; a renderer given materials by code keeps them.
TEST_F(UITemplateTest, AMarkerGetsItsBoxAndItsColourAsItWakes) {
    // Called before Parse, since a component type that is not registered by then makes the whole
    // template fail.
    RegisterPlatformAssets();
    const auto marker = TemplateAsset::Parse("Marker.prefab", R"({"name": "Marker", "components": [
        {"type": "MeshFilter", "fields": {"boxCenter": [0, 0.5, 0], "boxSize": [2, 1, 4]}},
        {"type": "MeshRenderer", "fields": {"color": [0.2, 0.4, 0.8, 1]}}]})");
    ASSERT_NE(marker, nullptr);
    SceneObject* o = marker->Instantiate(nullptr);
    const auto mesh = o->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->bounds().center, (Vector3{0, 0.5f, 0}));
    EXPECT_EQ(mesh->bounds().size(), (Vector3{2, 1, 4}));
    const auto material = o->GetComponent<MeshRenderer>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    // The last component is written as the integer 1 among decimals, so a colour may mix both
    // kinds of number.
    EXPECT_EQ(material->GetColor("_Color"), (Color{0.2f, 0.4f, 0.8f, 1}));
    // The renderer draws the very mesh object its neighbouring filter made, not an equal one.
    EXPECT_EQ(o->GetComponent<MeshRenderer>()->DrawnMesh(), mesh);
    // Without the fields: no mesh, no material.
    const auto plain = TemplateAsset::Parse("Plain.prefab", R"({"name": "Plain", "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer"}]})");
    SceneObject* p = plain->Instantiate(nullptr);
    EXPECT_EQ(p->GetComponent<MeshFilter>()->sharedMesh(), nullptr);
    EXPECT_TRUE(p->GetComponent<MeshRenderer>()->sharedMaterials().empty());
}

// Each row gives a broken template and a piece of text its error must contain. The rows cover
// element members, component fields, the rect and the file as a whole.
TEST_F(UITemplateTest, AnUnreadableTemplateFailsWithTheFileAndTheElementPath) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;
    };
    // Rows about one check give only the part of the message that matters to it, while the first
    // row gives the full path from the root to show how nested names are joined. The empty file
    // asks only for the file prefix, leaving the reason open.
    const Case cases[] = {
        {"unknown type",
         R"({"name": "Win", "children": [{"name": "Panel", "children": [{"name": "Ok", "components": [{"type": "Buton"}]}]}]})",
         "Win.prefab: element \"Win/Panel/Ok\": unknown component type \"Buton\""},
        {"unknown field", R"({"name": "Win", "components": [{"type": "TestLabel", "fields": {"txt": "a"}}]})",
         "Win.prefab: element \"Win\": component TestLabel: unknown field \"txt\""},
        {"wrong kind",
         R"({"name": "Win", "components": [{"type": "TestLabel", "fields": {"fontSize": 1.5}}]})",
         "\"fontSize\" must be an integer, found a decimal number"},
        {"text for a number",
         R"({"name": "Win", "components": [{"type": "TestLabel", "fields": {"alpha": "1"}}]})",
         "\"alpha\" must be a number, found a text"},
        {"mixed array",
         R"({"name": "Win", "components": [{"type": "TestButton", "fields": {"steps": [1, "2"]}}]})",
         "\"steps\" must be an array, found an array"},
        {"null field", R"({"name": "Win", "components": [{"type": "TestLabel", "fields": {"text": null}}]})",
         "\"text\" must be a text, found null"},
        {"unknown element member", R"({"name": "Win", "children": [{"name": "A", "activ": true}]})",
         "element \"Win/A\": unknown member \"activ\""},
        {"unknown component member", R"({"name": "Win", "components": [{"type": "TestLabel", "field": {}}]})",
         "component TestLabel: unknown member \"field\""},
        {"layer", R"({"name": "Win", "layer": 32})", "\"layer\" must be 0 to 31, found 32"},
        {"no name", R"({"name": "Win", "children": [{"active": true}]})",
         "element \"Win\": a child: the member \"name\" is missing"},
        {"no type", R"({"name": "Win", "components": [{"fields": {}}]})",
         "a component: the member \"type\" is missing"},
        {"children not a list", R"({"name": "Win", "children": {}})",
         "\"children\" must be an array, found an object"},
        {"rect pair", R"({"name": "Win", "rect": {"pivot": [0.5]}})",
         "element \"Win\": rect: \"pivot\" must be an array of two numbers"},
        {"rect member", R"({"name": "Win", "rect": {"size": [1, 2]}})", "rect: unknown member \"size\""},
        {"not an object", R"(["Win"])", "Win.prefab: the file holds an array, not an object"},
        {"not JSON", R"({"name": "Win",)", "Win.prefab: not valid JSON"},
        {"empty", "", "Win.prefab: "},
    };
    // The trace names the row in a failure report, as all rows share the same assertions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Must throw; reaching the next statement means that the template was accepted.
            TemplateAsset::Parse("Win.prefab", c.json);
            ADD_FAILURE() << "read";
        } catch (const FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

// The JSON reader takes 23 nested containers, and each level of elements is two (an object in a
// "children" array): with components on the deepest, trees nest nine elements deep, and a deeper
// file is a clear format error.
TEST_F(UITemplateTest, NestingIsBoundedAndEveryElementCounted) {
    // Wraps one leaf in `depth` elements named "e", so the tree has depth + 1 elements: nested(8)
    // has 9. The second loop closes the array and object of each wrapper.
    auto nested = [](int depth) {
        std::string json;
        for (int i = 0; i < depth; ++i) json += R"({"name": "e", "children": [)";
        json += R"({"name": "leaf", "components": [{"type": "TestLabel", "fields": {"text": "deep"}}]})";
        for (int i = 0; i < depth; ++i) json += "]}";
        return json;
    };
    const auto deepest = TemplateAsset::Parse("Deep.prefab", nested(8));
    EXPECT_EQ(deepest->ElementCount(), 9);
    SceneObject* o = deepest->Instantiate(nullptr);
    std::string path;
    // The copy's root is itself the first "e", so the path starts one level below it. With 9
    // elements the loop runs for i = 1 to 7, and seven times "e/" plus "leaf" reaches the ninth.
    for (int i = 1; i < deepest->ElementCount() - 1; ++i) path += "e/";
    SceneObject* leaf = o->FindChild(path + "leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->GetComponent<test::TestLabel>()->text, "deep");
    // One level too many, far too many, and a depth at which unbounded recursion could exhaust the
    // stack; all three must end in the same ordinary error.
    for (int depth : {9, 40, 100000}) {
        SCOPED_TRACE(depth);
        try {
            TemplateAsset::Parse("Deep.prefab", nested(depth));
            ADD_FAILURE() << "read";
        } catch (const FormatException& e) {
            // Compared whole: the refusal comes from the JSON reader, since a depth of 9 is still
            // far below kMaxDepth.
            EXPECT_EQ(std::string(e.what()), "Deep.prefab: not valid JSON: JSON text nested too deeply");
        }
    }
}

// A registered type with no fields whose constructor always throws. Parse accepts it because
// reading a template builds no component, so the failure first appears in Instantiate.
class ThrowingComponent final : public Component {
  public:
    ThrowingComponent() { throw std::runtime_error("no room for it"); }
    template <class Table>
    static void BindJsonFields(Table&) {}
};

// "Fine" stands before "Bad" so that part of the copy already exists when the construction throws.
TEST_F(UITemplateTest, AnInstanceThatCannotBeBuiltLeavesNothingBehind) {
    ComponentTypes::Register<ThrowingComponent>("ThrowingComponent");
    const auto broken = TemplateAsset::Parse("Broken.prefab", R"({"name": "Broken", "children": [
        {"name": "Fine", "components": [{"type": "TestLabel"}]},
        {"name": "Bad", "components": [{"type": "ThrowingComponent"}]}]})");
    SceneObject* parent = SceneObject::Create("Parent");
    EXPECT_EQ(broken->Instantiate(parent), nullptr);
    EXPECT_EQ(log_.Count(LogType::Error, "\"Broken.prefab\" cannot be instantiated: no room for it"), 1);
    // The label on "Fine" was built but never woke: hooks are sent only once the whole tree
    // stands.
    EXPECT_TRUE(HeardHooks().empty());
    // Children are counted after a step, so that a removal completed during the frame has taken
    // effect.
    Engine::Step();
    EXPECT_EQ(parent->ChildCount(), 0);

    // Held, so the destroyed parent stays readable as destroyed.
    const std::shared_ptr<SceneObject> held = parent->Handle().lock();
    SceneObject::Destroy(parent);
    // Drops the earlier error, so that the count below concerns the destroyed parent alone.
    log_.Clear();
    EXPECT_EQ(LoadWindow()->Instantiate(parent), nullptr);
    EXPECT_EQ(log_.Count(LogType::Error, "under a destroyed parent"), 1);
}

}  // namespace
}  // namespace tez::platform

namespace tez::platform {
namespace {

// Checks that names in a template become references inside the copy itself, and that a name which
// cannot be resolved leaves an empty slot and an error instead of failing the copy.
TEST_F(UITemplateTest, ASkinnedRendererFindsItsBonesAndMaterialsOnceTheCopyIsBuilt) {
    RegisterPlatformAssets();
    // Registered ahead of Instantiate, which is when the renderer's materials are looked up.
    Shader::Register("UI/Outline", {{"_MainTex", ShaderPropertyType::Texture},
                                    {"_Width", ShaderPropertyType::Float},
                                    {"_Alpha", ShaderPropertyType::Float},
                                    {"_Steps", ShaderPropertyType::Int}});
    // The renderer comes before the skeleton it names, and one bone is missing.
    const auto model = TemplateAsset::Parse("Model", R"({"name": "Model", "children": [
        {"name": "skin", "components": [{"type": "SkinnedMeshRenderer", "fields": {
            "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "uv": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2],
            "boneIndices": [0, 0, 1], "bones": ["Hips", "Hand", "Tail"], "rootBone": "Hips",
            "materials": ["Material/UI/Outline.mat", "Material/None.mat"]}}]},
        {"name": "Hips", "active": false, "children": [{"name": "Hand"}]}]})");
    SceneObject* copy = model->Instantiate(nullptr);
    auto* skin = copy->FindChild("skin")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    const auto bones = skin->bones();
    ASSERT_EQ(bones.size(), 3u);
    // Compared by address, so the bone must be the transform in this copy. "Hips" is inactive and
    // is found all the same.
    EXPECT_EQ(bones[0], &copy->FindChild("Hips")->GetTransform());
    EXPECT_EQ(bones[1], &copy->FindChild("Hips/Hand")->GetTransform());
    // The missing bone keeps its slot as null. Bone indices count positions in this list, so
    // dropping an entry would shift the ones after it.
    EXPECT_EQ(bones[2], nullptr);
    EXPECT_EQ(skin->rootBone(), bones[0]);
    EXPECT_EQ(
        log_.Count(LogType::Error, "The skinned renderer of \"skin\" in \"Model\" has no bone \"Tail\""), 1);

    const auto mesh = skin->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "skin");
    EXPECT_EQ(mesh->vertexCount(), 3);
    EXPECT_EQ(mesh->uv().size(), 3u);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    // One entry per vertex: the first two follow bone 0, "Hips", and the third follows bone 1,
    // "Hand".
    EXPECT_EQ(mesh->boneIndices(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(mesh->bindposes().size(), 3u);

    // The material reads with its texture; the missing one stays null, logged.
    ASSERT_EQ(skin->sharedMaterials().size(), 2u);
    // A fatal check, because the next line dereferences the material.
    ASSERT_NE(skin->sharedMaterials()[0], nullptr);
    EXPECT_NE(skin->sharedMaterials()[0]->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(skin->sharedMaterials()[1], nullptr);
    EXPECT_EQ(log_.Count(LogType::Error, "No material at \"Material/None.mat\""), 1);

    // Each copy has its own mesh, so a merge that rewrites one leaves the others.
    EXPECT_NE(
        model->Instantiate(nullptr)->FindChild("skin")->GetComponent<SkinnedMeshRenderer>()->sharedMesh(),
        mesh);
}

}  // namespace
}  // namespace tez::platform
