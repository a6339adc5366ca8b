/*
 * Builds small scene trees and checks what switching, moving, querying and destroying them does to
 * the objects and to the hooks their components receive. Probe components write each hook they get
 * into one shared list, so a test compares whole sequences, order included, and not single calls.
 * The scene is static state: where a table of cases changes it, each case starts from a reset or a
 * fresh engine, while read-only tables share one tree. Raw pointers are used only while the scene
 * still owns the object; a shared handle is taken first when an object must be read after its
 * destruction.
 */
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/Engine.h"
#include "platform/frame/Routine.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

// One list for all probes, so hooks of different components land in the order they were sent.
// Tests also clear it midway to drop the hooks of their own setup.
ProgramState<std::vector<std::string>> hooks{"SceneObject_test.hooks"};

class Probe : public Component {
  public:
    // The tag opens every entry this probe writes, which tells several probes in one test apart.
    explicit Probe(std::string tag = "p", bool throwInAwake = false)
        : tag_(std::move(tag)), throw_(throwInAwake) {}

  protected:
    void Awake() override {
        // Recorded before the throw, so a failing Awake still shows in the sequence.
        hooks.push_back(tag_ + ".Awake");
        if (throw_) throw std::runtime_error("awake failed");
    }
    void OnEnable() override { hooks.push_back(tag_ + ".OnEnable"); }
    void Start() override { hooks.push_back(tag_ + ".Start"); }
    void OnDisable() override { hooks.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { hooks.push_back(tag_ + ".OnDestroy"); }

  private:
    std::string tag_;
    bool throw_;
};

// Overrides no hook and shares only Component with Probe, so a query for one type must pass over
// the other.
class Other : public Component {};

// Kinds for the cast table: a kind and one derived from it that also answers an interface
// (reached only by a cross cast), and numbered kinds of it, more than the table kept per target
// holds (those past it are cast each time).
class Answerer {
  public:
    virtual ~Answerer() = default;
};
class Base : public Component {};
// Answerer does not derive from Component, so the cast table cannot use static_cast to reach it:
// it adds the distance learnt from the first dynamic_cast. Derived is the one kind here for which
// that cast succeeds.
class Derived : public Base, public Answerer {};
// Each N is a type of its own with its own type_info, so each asks for its own slot in the cast
// table.
template <int N>
class Numbered : public Base {};

class SceneObjectTest : public ::testing::Test {
  protected:
    void SetUp() override { hooks.clear(); }
    test::LogCapture capture;
};

using Hooks = std::vector<std::string>;

TEST_F(SceneObjectTest, HooksFollowActiveAndEnabled) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    parent->SetActive(false);
    // The child's own flag is still true here; only the parent keeps it inactive. Awake must
    // depend on the whole chain of ancestors, not on the object alone.
    Probe* p = child->AddComponent<Probe>();
    EXPECT_TRUE(hooks.empty());  // Awake waits until the object is active in the hierarchy
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());

    // Switching the parent has to reach components further down, with Awake sent before OnEnable.
    parent->SetActive(true);
    EXPECT_EQ(hooks, (Hooks{"p.Awake", "p.OnEnable"}));
    p->StartIfNeeded();
    // The second call must add nothing: the sequence below holds a single p.Start.
    p->StartIfNeeded();
    p->SetEnabled(false);
    // Enabling again sends OnEnable only. Awake and Start belong to the component's first
    // activation and do not come back.
    p->SetEnabled(true);
    parent->SetActive(false);
    EXPECT_EQ(hooks, (Hooks{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable", "p.OnDisable"}));

    hooks.clear();
    // The parent is inactive, so OnDisable has already gone out. Clearing the flag now changes
    // nothing about "active and enabled" and must send no hook, which is why the list below holds
    // q's entry alone.
    p->SetEnabled(false);
    SceneObject* later = SceneObject::Create("later");
    later->SetActive(false);
    // Added and disabled while its object is hidden, so no hook has been sent before the object is
    // shown.
    later->AddComponent<Probe>("q")->SetEnabled(false);
    later->SetActive(true);
    EXPECT_EQ(hooks, (Hooks{"q.Awake"}));  // a disabled component is still woken, not enabled
}

TEST_F(SceneObjectTest, DestroyAndHandles) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    child->AddComponent<Probe>("c");
    SceneObject* sleeping = SceneObject::Create("sleeping", root);
    sleeping->SetActive(false);
    sleeping->AddComponent<Probe>("s");  // never woken: gets no OnDestroy
    std::weak_ptr<SceneObject> handle = child->Handle();
    // Drops c.Awake and c.OnEnable, sent when the probe was added to an active object.
    hooks.clear();

    // A child held past its parent's end must not reach back to the freed parent.
    std::shared_ptr<SceneObject> held = sleeping->Handle().lock();
    SceneObject::Destroy(root);
    EXPECT_EQ(hooks, (Hooks{"c.OnDisable", "c.OnDestroy"}));
    // The scene held the only shared handle to the child, so its memory goes with the destroy. The
    // sleeping object outlives it only through the handle taken above.
    EXPECT_TRUE(handle.expired());
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_EQ(held->Parent(), nullptr);
    EXPECT_FALSE(held->ActiveInHierarchy());
    EXPECT_TRUE(SceneObject::LoadedRoots().empty());
    // Null is accepted and does nothing.
    SceneObject::Destroy(nullptr);
}

TEST_F(SceneObjectTest, FindAndKeptAcrossLoads) {
    SceneObject* host = SceneObject::Create("Host");
    SceneObject* service = SceneObject::Create("Service", host);
    Probe* kept = service->AddComponent<Probe>();
    SceneObject* scene = SceneObject::Create("Scene");
    SceneObject* hidden = SceneObject::Create("Hidden", scene);
    hidden->AddComponent<Other>();
    hidden->SetActive(false);

    EXPECT_EQ(SceneObject::Find("Service"), service);
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);  // inactive objects are not found by name
    EXPECT_EQ(scene->FindChild("Hidden"), hidden);    // but are among their parent's children
    // The component is enabled, but its object is inactive, and the default search asks for both.
    EXPECT_EQ(SceneObject::FindObjectOfType<Other>(), nullptr);
    ASSERT_EQ(hidden->Components().size(), 1u);
    // A lookup on the object itself ignores the active flag.
    EXPECT_EQ(hidden->GetComponent<Other>(), hidden->Components()[0].get());
    hidden->SetActive(true);
    // The same query answered null a moment ago and keeps its last answer; showing the object must
    // move the change count, or that null would be returned again.
    EXPECT_NE(SceneObject::FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(SceneObject::FindObjectOfType<Probe>(), kept);

    // Called on a child on purpose: the mark goes to the root, and the whole branch under it
    // survives.
    SceneObject::DontDestroyOnLoad(service);  // keeps its root
    EXPECT_TRUE(host->KeptAcrossLoads());
    SceneObject::UnloadSceneObjects();
    ASSERT_EQ(SceneObject::LoadedRoots().size(), 1u);
    EXPECT_EQ(SceneObject::LoadedRoots()[0].get(), host);
    EXPECT_EQ(SceneObject::Find("Service"), service);
}

TEST_F(SceneObjectTest, ReparentAndThrowingHook) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    b->SetParent(a);
    EXPECT_EQ(b->Parent(), a);
    ASSERT_EQ(a->Children().size(), 1u);
    // b is already a child of a. Accepting the move would close a ring that no root leads to, so
    // the call must leave both where they are.
    a->SetParent(b);  // a cycle is refused
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(SceneObject::LoadedRoots().size(), 1u);

    Probe* p = b->AddComponent<Probe>("t", true);
    // The exception from Awake ends that hook only: OnEnable still follows and the component stays
    // in use.
    EXPECT_EQ(hooks, (Hooks{"t.Awake", "t.OnEnable"}));
    EXPECT_EQ(capture.Count(LogType::Exception, "awake failed"), 1);
    EXPECT_TRUE(p->IsActiveAndEnabled());

    // Under an inactive parent the object is no longer active in the hierarchy.
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    // The object's own flag does not change; the move alone takes it out of the active hierarchy,
    // so OnDisable is due at once.
    b->SetParent(hidden);
    EXPECT_EQ(hooks, (Hooks{"t.Awake", "t.OnEnable", "t.OnDisable"}));
    EXPECT_FALSE(p->IsActiveAndEnabled());
}

// Joins the children's names in order. With one-letter names, the place of a letter in the result
// is the sibling index.
std::string Order(const SceneObject* parent) {
    std::string out;
    for (const auto& child : parent->Children()) out += child->Name();
    return out;
}

TEST_F(SceneObjectTest, SiblingMoves) {
    struct Case {
        const char* name;
        char mover;  // one of the children a, b, c, d
        std::function<void(SceneObject*)> move;
        std::string order;
    };
    // An index means the place in the finished order. Moving a to 2 in abcd takes it out first,
    // leaving bcd, then puts it at place 2: bcad. Counting places before the removal would give
    // bacd.
    const Case cases[] = {
        {"to the front", 'c', [](SceneObject* o) { o->SetSiblingIndex(0); }, "cabd"},
        {"further back", 'a', [](SceneObject* o) { o->SetSiblingIndex(2); }, "bcad"},
        {"past the end stops at the last", 'b', [](SceneObject* o) { o->SetSiblingIndex(99); }, "acdb"},
        {"a negative index stops at the first", 'd', [](SceneObject* o) { o->SetSiblingIndex(-5); }, "dabc"},
        {"to its own place", 'b', [](SceneObject* o) { o->SetSiblingIndex(1); }, "abcd"},
        {"first sibling", 'c', [](SceneObject* o) { o->SetAsFirstSibling(); }, "cabd"},
        {"last sibling", 'a', [](SceneObject* o) { o->SetAsLastSibling(); }, "bcda"},
        {"moved to another parent and back: at the end", 'a',
         [](SceneObject* o) {
             // Read before the object becomes a root, as Parent() is null from then on.
             SceneObject* parent = o->Parent();
             o->SetParent(nullptr);
             o->SetParent(parent);
         },
         "bcda"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = SceneObject::Create("parent");
        for (const char* name : {"a", "b", "c", "d"}) SceneObject::Create(name, parent);
        SceneObject* mover = parent->FindChild(std::string(1, c.mover));
        ASSERT_NE(mover, nullptr);
        c.move(mover);
        EXPECT_EQ(Order(parent), c.order);
        // For example, in bcad the letter a stands at 2, so both GetSiblingIndex and GetChild must
        // agree on 2.
        const int index = static_cast<int>(c.order.find(c.mover));
        EXPECT_EQ(mover->GetSiblingIndex(), index);
        EXPECT_EQ(parent->GetChild(index), mover);
        // Without this, the parents of the eight cases would stay among the roots, and the checks
        // on root order below would find first at 9 and not at 1.
        SceneObject::ResetForTests();
    }

    // Roots are ordered the same way; an index outside the children raises.
    SceneObject* first = SceneObject::Create("first");
    SceneObject* second = SceneObject::Create("second");
    second->SetAsFirstSibling();
    EXPECT_EQ(SceneObject::LoadedRoots()[0].get(), second);
    EXPECT_EQ(first->GetSiblingIndex(), 1);
    EXPECT_EQ(first->ChildCount(), 0);
    // There are no children, so even index 0 is outside the range.
    EXPECT_THROW(first->GetChild(0), std::out_of_range);
    EXPECT_THROW(first->GetChild(-1), std::out_of_range);
    // Keeps the memory alive, so that the index can be read after the destroy.
    const std::shared_ptr<SceneObject> held = first->Handle().lock();
    SceneObject::Destroy(first);
    EXPECT_EQ(held->GetSiblingIndex(), -1);
}

TEST_F(SceneObjectTest, PathFindsGoThroughInactiveParts) {
    // root / a (inactive) / b / c, root / a / x / c, root / d
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", root);
    SceneObject* b = SceneObject::Create("b", a);
    SceneObject* c = SceneObject::Create("c", b);
    SceneObject* x = SceneObject::Create("x", a);
    // A second object named c, under another parent: a path must follow its steps and not settle
    // for the first c in the tree.
    SceneObject* xc = SceneObject::Create("c", x);
    SceneObject* d = SceneObject::Create("d", root);
    a->SetActive(false);
    struct Case {
        const char* path;
        SceneObject* found;
    };
    // The misses each have their own reason: x is a child of a and not of b, c is no direct child
    // of root, and the rest are empty or hold an empty step at the start, in the middle or at the
    // end.
    const Case cases[] = {
        {"a", a},       {"a/b/c", c},  {"a/x/c", xc},     {"d", d},        {"a/b/x", nullptr},
        {"c", nullptr}, {"", nullptr}, {"a//b", nullptr}, {"a/", nullptr}, {"/a", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        EXPECT_EQ(root->FindChild(k.path), k.found);
    }
    // The path starts at the children of the object asked, and it works from an object that is
    // itself inactive in the hierarchy.
    EXPECT_EQ(b->FindChild("c"), c);
    // The scene-wide find by name looks at active objects only.
    EXPECT_EQ(SceneObject::Find("c"), nullptr);
    EXPECT_EQ(SceneObject::Find("d"), d);
}

class Marker : public Component {
  public:
    explicit Marker(std::string id) : id(std::move(id)) {}
    std::string id;
};

// Derived from Marker, so a query for Marker must return it as well, while a query for Special
// must pass over plain markers.
class Special : public Marker {
  public:
    using Marker::Marker;
};

// Joins the ids in the order found, so one string checks membership, order and duplicates
// together.
std::string Ids(const std::vector<Marker*>& markers) {
    std::string out;
    for (const Marker* m : markers) out += m->id;
    return out;
}

TEST_F(SceneObjectTest, ComponentsInChildrenAndParents) {
    // root [R] / mid (inactive) [M, S] / leaf [L];  root / side [D disabled, E]
    SceneObject* root = SceneObject::Create("root");
    SceneObject* mid = SceneObject::Create("mid", root);
    SceneObject* leaf = SceneObject::Create("leaf", mid);
    SceneObject* side = SceneObject::Create("side", root);
    root->AddComponent<Marker>("R");
    mid->AddComponent<Marker>("M");
    mid->AddComponent<Special>("S");
    leaf->AddComponent<Marker>("L");
    // Queries on objects return disabled components; the scene-wide search skips them unless told
    // to include inactive ones.
    side->AddComponent<Marker>("D")->SetEnabled(false);
    side->AddComponent<Marker>("E");
    // Hides leaf as well, though the own flag of leaf stays true.
    mid->SetActive(false);

    struct Case {
        const char* name;
        std::function<std::vector<Marker*>()> query;
        std::string ids;
    };
    // Lets queries for a single component share the table with those for lists; null becomes an
    // empty list and so the empty string.
    auto one = [](Marker* m) { return m != nullptr ? std::vector<Marker*>{m} : std::vector<Marker*>{}; };
    // The full walk is depth first in child order: R on root, M and S on mid, L on leaf, then D
    // and E on side, giving RMSLDE. Without inactive objects mid is never entered, so leaf goes
    // with it: RDE. Upwards it differs: inactive objects are skipped but the walk goes on, so from
    // leaf it still reaches R.
    const Case cases[] = {
        {"all in children, active objects", [&] { return root->GetComponentsInChildren<Marker>(); }, "RDE"},
        {"all in children, inactive included", [&] { return root->GetComponentsInChildren<Marker>(true); },
         "RMSLDE"},
        {"first in children of an inactive object",
         [&] { return one(mid->GetComponentInChildren<Marker>()); }, ""},
        {"first in children, inactive included",
         [&] { return one(mid->GetComponentInChildren<Marker>(true)); }, "M"},
        {"a derived type in children", [&] { return one(root->GetComponentInChildren<Special>(true)); }, "S"},
        {"all in parents of an inactive leaf", [&] { return leaf->GetComponentsInParent<Marker>(); }, "R"},
        {"all in parents, inactive included", [&] { return leaf->GetComponentsInParent<Marker>(true); },
         "LMSR"},
        {"first in parents, active ones", [&] { return one(leaf->GetComponentInParent<Marker>()); }, "R"},
        {"first in parents, inactive included", [&] { return one(leaf->GetComponentInParent<Marker>(true)); },
         "L"},
        {"on one object, disabled included", [&] { return side->GetComponents<Marker>(); }, "DE"},
        {"in the scene: active and enabled", [] { return SceneObject::FindObjectsOfType<Marker>(); }, "RE"},
        {"in the scene, inactive included", [] { return SceneObject::FindObjectsOfType<Marker>(true); },
         "RMSLDE"},
        {"the first in the scene skips the disabled",
         [&] { return one(SceneObject::FindObjectOfType<Marker>()); }, "R"},
    };
    // The queries change nothing, so one tree serves every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ids(c.query()), c.ids);
    }
}

TEST_F(SceneObjectTest, RemoveComponent) {
    SceneObject* o = SceneObject::Create("o");
    Probe* p = o->AddComponent<Probe>();
    Other* other = o->AddComponent<Other>();
    SceneObject* elsewhere = SceneObject::Create("elsewhere");
    hooks.clear();

    // Must neither send hooks nor detach the component: the list compared below holds only the two
    // hooks of the real removal.
    elsewhere->RemoveComponent(p);  // not its component
    EXPECT_EQ(o->GetComponent<Probe>(), p);
    o->RemoveComponent(p);
    EXPECT_EQ(hooks, (Hooks{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(p->Object(), nullptr);  // still readable until the frame ends
    EXPECT_FALSE(p->IsActiveAndEnabled());
    // The component has no object any more, so a second removal sends no further hooks. The
    // pointer may still be passed, because removed components are kept until they are freed.
    o->RemoveComponent(p);
    EXPECT_EQ(hooks.size(), 2u);
    ASSERT_EQ(o->Components().size(), 1u);
    EXPECT_EQ(o->Components()[0].get(), other);
    // Frees the removed probe; p must not be used from here on.
    SceneObject::FreeRemovedComponents();
}

TEST_F(SceneObjectTest, ComponentCastAnswersAsDynamicCast) {
    SceneObject* o = SceneObject::Create("o");
    std::vector<Component*> components{o->AddComponent<Base>(), o->AddComponent<Derived>(),
                                       o->AddComponent<Other>(), o->AddComponent<Probe>()};
    // Adds one component for each N from 0 to 79. With the four above that makes 84 dynamic types
    // against 64 slots per target, so at least 20 find the table full and take the plain
    // dynamic_cast.
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (components.push_back(o->AddComponent<Numbered<N>>()), ...);
    }
    (std::make_integer_sequence<int, 80>{});
    // The first pass fills the tables, the second reads what they kept. Failed casts are kept too,
    // so both passes must agree with dynamic_cast on nulls as well.
    for (const char* pass : {"learnt", "remembered"}) {
        SCOPED_TRACE(pass);
        for (Component* c : components) {
            SCOPED_TRACE(typeid(*c).name());
            EXPECT_EQ(ComponentCast<Base>(c), dynamic_cast<Base*>(c));
            EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c));
            EXPECT_EQ(ComponentCast<Answerer>(c), dynamic_cast<Answerer*>(c));
            EXPECT_EQ(ComponentCast<Numbered<3>>(c), dynamic_cast<Numbered<3>*>(c));
            const Component* constant = c;
            EXPECT_EQ(ComponentCast<Base>(constant), dynamic_cast<const Base*>(constant));
        }
    }
    // typeid on a dereferenced null pointer throws, so null has to be answered before the table is
    // consulted.
    EXPECT_EQ(ComponentCast<Base>(static_cast<Component*>(nullptr)), nullptr);
    EXPECT_EQ(o->GetComponent<Derived>(), components[1]);
    // One Base, one Derived and the 80 numbered kinds; Other and Probe do not count.
    EXPECT_EQ(o->GetComponents<Base>().size(), 82u);
}

// The scene's queries keep their last answer until the scene changes: each change a query can
// see, made after a first answer, is in the next one.
TEST_F(SceneObjectTest, QueriesAnswerAfreshAfterEveryChangeTheyCanSee) {
    struct Scene {
        SceneObject* a;
        SceneObject* b;
        SceneObject* hidden;
        Other* onA;
        Other* onB;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        // The objects FindObjectsOfType<Other> then finds, by name, and those tagged "T".
        std::vector<std::string> others;
        std::vector<std::string> tagged;
    };
    // Each case changes one thing after the queries have been answered. Answers follow scene
    // order, so h comes last when shown, and moving b to the front turns a, b into b, a. Moving a
    // under the hidden object removes it from both lists without touching its own flag or tag.
    const Case cases[] = {
        {"nothing", [](Scene&) {}, {"a", "b"}, {"a"}},
        {"a component added", [](Scene& s) { s.b->AddComponent<Other>(); }, {"a", "b", "b"}, {"a"}},
        {"a component removed", [](Scene& s) { s.a->RemoveComponent(s.onA); }, {"b"}, {"a"}},
        {"a component disabled", [](Scene& s) { s.onB->SetEnabled(false); }, {"a"}, {"a"}},
        {"an object hidden", [](Scene& s) { s.a->SetActive(false); }, {"b"}, {}},
        {"an object shown", [](Scene& s) { s.hidden->SetActive(true); }, {"a", "b", "h"}, {"a", "h"}},
        {"an object destroyed", [](Scene& s) { SceneObject::Destroy(s.b); }, {"a"}, {"a"}},
        {"an object moved under a hidden one", [](Scene& s) { s.a->SetParent(s.hidden); }, {"b"}, {}},
        {"the order of the roots", [](Scene& s) { s.b->SetAsFirstSibling(); }, {"b", "a"}, {"a"}},
        {"a tag", [](Scene& s) { s.b->SetTag("T"); }, {"a", "b"}, {"a", "b"}},
        {"an object made", [](Scene& s) { SceneObject::Create("c")->SetTag("T"); }, {"a", "b"}, {"a", "c"}},
    };
    const auto names = [](const auto& found) {
        std::vector<std::string> out;
        for (const auto* f : found) {
            // Must be decided at compile time: a scene object has its own name, while a component
            // has to go through its object, and neither type compiles in the other's branch.
            if constexpr (std::is_same_v<std::decay_t<decltype(*f)>, SceneObject>)
                out.push_back(f->Name());
            else
                out.push_back(f->Object()->Name());
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the scene but not the change counts, which only go up; an answer kept from the
        // previous case therefore cannot match in this one.
        SceneObject::ResetForTests();
        Scene s{};
        s.a = SceneObject::Create("a");
        s.b = SceneObject::Create("b");
        s.hidden = SceneObject::Create("h");
        s.onA = s.a->AddComponent<Other>();
        s.onB = s.b->AddComponent<Other>();
        s.hidden->AddComponent<Other>();
        s.a->SetTag("T");
        s.hidden->SetTag("T");
        s.hidden->SetActive(false);
        // First answers, which the change must not leave standing.
        EXPECT_EQ(names(SceneObject::FindObjectsOfType<Other>()), (std::vector<std::string>{"a", "b"}));
        // The search with inactive objects keeps a separate answer. The third component is the one
        // on the hidden object.
        EXPECT_EQ(SceneObject::FindObjectsOfType<Other>(true).size(), 3u);
        EXPECT_EQ(names(SceneObject::FindAllWithTag("T")), (std::vector<std::string>{"a"}));
        // May destroy an object or remove a component, so nothing in s is used after it.
        c.change(s);
        EXPECT_EQ(names(SceneObject::FindObjectsOfType<Other>()), c.others);
        // Goes through the same kept list as FindObjectsOfType, so it must show the change too.
        Other* first = SceneObject::FindObjectOfType<Other>();
        EXPECT_EQ(first != nullptr ? first->Object()->Name() : "", c.others.empty() ? "" : c.others.front());
        EXPECT_EQ(names(SceneObject::FindAllWithTag("T")), c.tagged);
        SceneObject* tagged = SceneObject::FindWithTag("T");
        EXPECT_EQ(tagged != nullptr ? tagged->Name() : "", c.tagged.empty() ? "" : c.tagged.front());
    }
}

TEST_F(SceneObjectTest, TagsLayersAndInstanceIds) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* shown = SceneObject::Create("shown", root);
    SceneObject* hidden = SceneObject::Create("hidden", root);
    SceneObject* below = SceneObject::Create("below", hidden);
    SceneObject* ui = SceneObject::Create("ui", root);
    hidden->SetActive(false);
    EXPECT_EQ(root->Tag(), "Untagged");
    for (SceneObject* o : {shown, hidden, below}) o->SetTag("gameCanvas");
    EXPECT_TRUE(shown->CompareTag("gameCanvas"));
    EXPECT_EQ(SceneObject::FindWithTag("gameCanvas"), shown);
    // The hidden object carries the tag itself, and the one below it is inactive only through its
    // parent; both are left out.
    EXPECT_EQ(SceneObject::FindAllWithTag("gameCanvas"), (std::vector<SceneObject*>{shown}));
    EXPECT_EQ(SceneObject::FindWithTag("topCanvas"), nullptr);

    // Active objects not on the ignored layer take the new one; inactive parts keep theirs.
    ui->SetLayer(5);
    // Setting one object's layer works on inactive objects too. The value 3 then shows whether the
    // recursive call touched them.
    for (SceneObject* o : {hidden, below}) o->SetLayer(3);
    // The new layer is 8 and objects on 5 are passed over, so ui keeps its 5.
    root->SetLayerRecursively(8, 5);
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(shown->Layer(), 8);
    EXPECT_EQ(ui->Layer(), 5);
    EXPECT_EQ(hidden->Layer(), 3);
    EXPECT_EQ(below->Layer(), 3);
    // Layers run from 0 to 31, so 32 is the first value past the end.
    EXPECT_THROW(root->SetLayer(32), std::out_of_range);
    EXPECT_THROW(root->SetLayerRecursively(-1), std::out_of_range);
    // Neither refused call may leave a partial change: the layer is still the one set before.
    EXPECT_EQ(root->Layer(), 8);

    // Ids grow and are never handed out again, also after the scene is emptied.
    const int last = ui->InstanceId();
    EXPECT_LT(root->InstanceId(), shown->InstanceId());
    SceneObject::ResetForTests();
    // The ui object was the last one made, so its id is the highest so far; the next id must pass
    // it although the scene was emptied in between.
    EXPECT_GT(SceneObject::Create("after")->InstanceId(), last);
}

TEST_F(SceneObjectTest, DestroyAfterADelay) {
    struct Case {
        const char* name;
        double delay;
        float timeScale;
        bool inactive;
        int64_t destroyedAt;  // frame number, 0 at once, -1 not within 20 frames
    };
    // The delay counts scaled time. The expected frames fit 0.02 s a frame: 0.1 s takes 5 frames,
    // at half speed each frame adds 0.01 s and it takes 10, and at scale 0 the time never arrives.
    const Case cases[] = {
        {"0.1 s of game time", 0.1, 1, false, 5},
        {"at half speed", 0.1, 0.5f, false, 10},
        {"an inactive object too", 0.1, 1, true, 5},
        {"no delay: at once", 0, 1, false, 0},
        {"game time stands still while paused", 0.1, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, as the expected values are absolute frame numbers.
        test::FreshEngine fresh(50);
        Engine::SetTimeScale(c.timeScale);
        SceneObject* o = SceneObject::Create("o");
        o->SetActive(!c.inactive);
        // Lets IsDestroyed be read after the scene has let go of the object.
        const std::shared_ptr<SceneObject> held = o->Handle().lock();
        SceneObject::Destroy(o, c.delay);
        // Tells "destroyed by the call itself" (0) from "still waiting" (-1). The -1 keeps the
        // loop going and remains as the answer when 20 frames pass without a destroy.
        int64_t destroyedAt = held->IsDestroyed() ? 0 : -1;
        for (int i = 0; i < 20 && destroyedAt < 0; ++i) {
            Engine::Step();
            if (held->IsDestroyed()) destroyedAt = Engine::FrameCount();
        }
        EXPECT_EQ(destroyedAt, c.destroyedAt);
    }

    // Destroyed by hand meanwhile: the delayed destroy finds nothing to do.
    test::FreshEngine fresh(50);
    SceneObject* early = SceneObject::Create("early");
    const std::weak_ptr<SceneObject> handle = early->Handle();
    SceneObject::Destroy(early, 0.05);
    SceneObject::Destroy(early);
    // The pending delayed destroy must not hold a shared handle, or the object would outlive its
    // own destruction.
    EXPECT_TRUE(handle.expired());
    Engine::Step(5);
    // No routine may be left waiting on behalf of an object that has gone.
    EXPECT_EQ(RoutineRunner::RunningCount(), 0u);
}

}  // namespace
}  // namespace tez::platform
