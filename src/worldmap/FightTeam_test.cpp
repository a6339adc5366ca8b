// The team movement over a small fixture chapter, on the engine's stepped real-time clock: the
// path search's cases, the walk along the routes with its remaining time, the changes of
// destination, the arrival callback, shown moves and the selection's camera.
#include "worldmap/FightTeam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/GenModelTestFixture.h"
#include "battle/board/ZRPathData.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Renderer.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector3;
using TezJson::JsonData;
using TezJson::JsonMapper;

// A square a-b-d-c with a tail d-e and a lone f. a to d has two equally short ways; a's links
// list b first, d's list c first.
constexpr const char* kCities = R"({
  "a": {"positionX": 0, "positionY": 0, "positionZ": 0, "cityLinkIDArr": ["b", "c"]},
  "b": {"positionX": 10, "positionY": 0, "positionZ": 0, "cityLinkIDArr": ["a", "d"]},
  "c": {"positionX": 0, "positionY": 0, "positionZ": 10, "cityLinkIDArr": ["a", "d"]},
  "d": {"positionX": 10, "positionY": 0, "positionZ": 10, "cityLinkIDArr": ["c", "b", "e"]},
  "e": {"positionX": 20, "positionY": 0, "positionZ": 10, "cityLinkIDArr": ["d"]},
  "f": {"positionX": 40, "positionY": 0, "positionZ": 0, "cityLinkIDArr": []},
  "g": {"positionX": 50, "positionY": 0, "positionZ": 0, "cityLinkIDArr": ["f"]}
})";
// a to b bends through (5, 0, -5); d to b is stored the other way round; a-c has none.
constexpr const char* kRoutes = R"({"a_b": [[5, 0, -5]], "d_b": [[10, 0, 5]]})";
// A leg of 10 units takes 1 s with this value, which Send passes on. Moves sent through GoToCity
// have no time argument and run on the default set up below, where the same leg takes 0.8 s.
constexpr float kMoveTime = 0.1f;  // seconds per unit
// Used only as the tolerance of the countdown test, as seconds per stepped frame.
constexpr double kFrame = 1.0 / 30;

// The name goes into the JSON unescaped, so it must hold no quote or backslash: x gives
// {"name":"x"}.
std::string Plain(const std::string& name) {
    return R"({"name":")" + name + R"("})";
}

// FightTeam keeps its state in static members, so the slots, the selection and the callbacks carry
// over from one step of a test to the next. Loops over cases therefore remove their team and clear
// the recorded arrivals themselves.
struct FightTeamTest : GenModelTest {
    void SetUp() override {
        GenModelTest::SetUp();
        RegisterWorldMap();
        for (const std::string path :
             {std::string(FightTeam::moveTeamPath), std::string(WorldMapSupport::clickRectPath),
              std::string(WorldMapPVEModBase::ftTeamTipPath), std::string(ZRPathData::mapSelFX),
              std::string(ZRPathData::mapSelCityFX)})
            UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(path, Plain(path));
        root = SceneObject::Create("MapRoot");
        // ItemObjDicInfo holds a map root of its own beside FightTeam::mapRootTr; both must point
        // at the same object, or teams and city positions would not share one space.
        ItemObjDicInfo::mapRootTr = root->Handle();
        // No mod is given, so the path routines run on the window manager's host.
        FightTeam::Init(root, JsonMapper::ToObject(kCities), JsonMapper::ToObject(kRoutes), nullptr);
        // The default move time: 0.08 s a unit at VIP level 0.
        GameCFG::SetConfigForTests("basic",
                                   JsonMapper::ToObject(R"({"public":{"vip_CityMoveTimeScale":[1, 0.5]}})"));
        // Without this the message box test would find nothing in MessageManager::shown.
        MessageManager::recordShown = true;
        turnSub = Notice::AddListener(FightTeam::TALK_RE_SET_TARGET_CITY, onTurn, 0);
    }
    void TearDown() override {
        // The subscription goes first, so no notice can reach this fixture while the rest is taken
        // down.
        turnSub.Reset();
        MessageManager::ResetForTests();
        GameCFG::ResetForTests();
        GenModelTest::TearDown();
        // (the message box's window registers the UI shaders)
    }
    // The notice must carry the slot as a plain int; another payload type makes any_cast throw.
    void OnTurn(const std::string&, const std::any& data) { turns.push_back(std::any_cast<int>(data)); }

    // A team without a model in the slot at the city, standing exactly on it.
    ItemObjDicInfo* Team(int slot, const std::string& city) {
        FightTeam::CreatTeam(slot, "", city, 0, 0);
        // CreatTeam has drawn a random offset of 3 to 6 units on x and z. It is zeroed before
        // ResetTeamPos places the team again; in the other order the team would stay beside the
        // city and the exact position checks would fail.
        FightTeam::genXYOffset[static_cast<size_t>(slot)] = {};
        FightTeam::ResetTeamPos(slot);
        return FightTeam::TeamObj(slot);
    }
    // Starts a path without the selection and checks of GoToCity, so a slot other than the
    // selected one can be moved.
    void Send(int slot, const std::string& from, const std::string& to) {
        // Stored before Pathfinding because a path to the team's own city calls back inside that
        // call. It replaces an earlier callback of the slot.
        FightTeam::doneCallDic[slot] = [this](int s, const std::string& city) {
            arrivals.push_back({s, city});
        };
        FightTeam::Pathfinding(from, to, slot, true, kMoveTime);
    }
    // Drops the found flag; a failed search shows as an empty list.
    static std::vector<std::string> Path(const std::string& from, const std::string& to) {
        std::vector<std::string> path;
        FightTeam::PathfindingRun(from, to, path);
        return path;
    }

    SceneObject* root = nullptr;
    std::vector<int> turns;
    std::vector<std::pair<int, std::string>> arrivals;
    // Declared before turnSub, so it is destroyed after it and the subscription never outlives its
    // callback.
    NoticeCallback onTurn = NoticeCallback::Of<&FightTeamTest::OnTurn>(this);
    NoticeSubscription turnSub;
};

// The search counts hops outward from the start, and the list is then read back from the
// destination towards smaller counts. From a, both b and c count 1 and d counts 2; the walk back
// from d takes c, the first link d lists, which gives d, c, a.
TEST_F(FightTeamTest, PathsListTheDestinationFirstOverTheFewestHops) {
    struct Case {
        const char* name;
        std::string from, to;
        bool found;
        std::vector<std::string> path;
    };
    const std::vector<Case> cases = {
        {"a city to itself", "a", "a", true, {"a"}},
        {"one hop", "a", "b", true, {"b", "a"}},
        {"two equal ways: the destination's first listed link", "a", "d", true, {"d", "c", "a"}},
        {"the other way round", "d", "a", true, {"a", "b", "d"}},
        {"the destination first, the start last", "a", "e", true, {"e", "d", "c", "a"}},
        {"no link", "a", "f", false, {}},
        {"a city the chapter lacks", "a", "zz", false, {}},
        // g lists f but f not g: the walk back from f finds no smaller count and stops there.
        {"a link listed one way only", "g", "f", true, {"f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with a stale entry, so each case also proves that the old content is dropped, on
        // failure too.
        std::vector<std::string> path{"old"};
        EXPECT_EQ(FightTeam::PathfindingRun(c.from, c.to, path), c.found);
        EXPECT_EQ(path, c.path);
    }
    EXPECT_TRUE(log.Contains("路线不通啊：a, f"));
    EXPECT_TRUE(log.Contains("路线不通啊：a, zz"));
    // The hop counts of the last search.
    Path("a", "e");
    // Counted from a: b and c are 1, d is 2 and e is 3.
    EXPECT_EQ(FightTeam::pathBuffDic.at("d"), 2);
    EXPECT_EQ(FightTeam::pathBuffDic.at("e"), 3);
    // f was the destination of the last case above, so its absence shows that a new search does
    // not keep the counts of the one before.
    EXPECT_EQ(FightTeam::pathBuffDic.count("f"), 0u);
}

// No frame is stepped between sending and checking: the arrival comes before Pathfinding returns,
// so a caller must have its own state ready before it sends a team.
TEST_F(FightTeamTest, APathToItsOwnCityCallsBackAtOnce) {
    Team(0, "a");
    Send(0, "a", "a");
    EXPECT_EQ(arrivals, (std::vector<std::pair<int, std::string>>{{0, "a"}}));
    EXPECT_FALSE(FightTeam::IsMoving(0));
    EXPECT_TRUE(FightTeam::doneCallDic.empty()) << "the callback is cleared after the arrival";
    EXPECT_TRUE(log.Contains("路线找到"));
}

TEST_F(FightTeamTest, ALegFollowsItsRouteEitherWayOrRunsStraightWithoutOne) {
    struct Case {
        const char* name;
        std::string from, to;
        Vector3 middle;  // where the team is halfway through the leg's time
        float length;
    };
    // From a to (5, 0, -5) is the square root of 50, about 7.07 units, and on to b the same again:
    // 14.14 units or 1.41 s. As both halves are equal, half the time falls on the bend.
    const float bend = 2 * std::sqrt(50.0f);
    const std::vector<Case> cases = {
        {"the route as stored", "a", "b", {5, 0, -5}, bend},
        {"the route read backwards", "b", "a", {5, 0, -5}, bend},
        {"the route stored under d_b", "d", "b", {10, 0, 5}, 10},
        {"no route under either key: straight", "a", "c", {0, 0, 5}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemObjDicInfo* team = Team(1, c.from);
        Send(1, c.from, c.to);
        ASSERT_TRUE(FightTeam::IsMoving(1));
        EXPECT_EQ(FightTeam::cityIDList[1], c.to) << "the leg's end city from its start";
        // The remaining time is already set when Send returns, before any frame, and covers the
        // route's real length and not the straight distance between the cities.
        EXPECT_NEAR(team->moveRemainingTime, c.length * kMoveTime, 0.01f);
        Engine::StepSeconds(c.length * kMoveTime / 2);
        const Vector3 at = team->GetPos();
        EXPECT_NEAR(at.x, c.middle.x, 0.2f);
        EXPECT_NEAR(at.z, c.middle.z, 0.2f);
        ASSERT_TRUE(StepUntil([] { return !FightTeam::IsMoving(1); }, 5));
        EXPECT_EQ(team->GetPos(), FightTeam::GetCityPos(c.to)) << "placed exactly at the end";
        EXPECT_EQ(team->moveRemainingTime, 0);
        ASSERT_FALSE(arrivals.empty());
        EXPECT_EQ(arrivals.back(), (std::pair<int, std::string>{1, c.to}));
        arrivals.clear();
        // Frees the slot for the next case; the team pointer must not be used after this.
        FightTeam::DisTeam(1);
    }
}

// None of the three legs has a stored route, so each runs straight and the whole path takes 3 s,
// about 90 frames.
TEST_F(FightTeamTest, TheRemainingTimeCountsDownOverThePathAndIsZeroOnArrival) {
    ItemObjDicInfo* team = Team(0, "a");
    Send(0, "a", "e");  // a-c-d-e: 10 + 10 + 10 units
    float last = team->moveRemainingTime;
    EXPECT_NEAR(last, 30 * kMoveTime, 0.01f);
    int frames = 0;
    // The frame limit ends the loop if the team never arrives; the check after it then fails.
    while (FightTeam::IsMoving(0) && frames++ < 200) {
        Engine::Step(1);
        const float now = team->moveRemainingTime;
        // On arrival the time is set to exactly 0, so the last drop is left out of the frame by
        // frame bounds.
        if (!FightTeam::IsMoving(0)) break;
        // Down by about a frame each frame, never back up by more than the time a segment's end
        // drops; no jump where one leg hands over to the next.
        EXPECT_LT(now, last + static_cast<float>(kFrame)) << "frame " << frames;
        // Two frames, about 0.07 s, are allowed. Losing a whole 10 unit leg at a handover would
        // drop 1 s and be caught.
        EXPECT_GT(now, last - 2 * static_cast<float>(kFrame)) << "frame " << frames;
        last = now;
    }
    EXPECT_FALSE(FightTeam::IsMoving(0));
    EXPECT_EQ(team->moveRemainingTime, 0);
    EXPECT_EQ(arrivals, (std::vector<std::pair<int, std::string>>{{0, "e"}}));
    EXPECT_EQ(team->lineRenderer.Get()->positionCount(), 0) << "the line goes on arrival";
}

// Covers a reversal in the middle of a leg: the team's position must carry on smoothly while its
// city, path and callback all change.
TEST_F(FightTeamTest, BackToTheCityJustLeftTheTeamTurnsRoundOnTheSpot) {
    ItemObjDicInfo* team = Team(0, "a");
    FightTeam::nowSelIndex = 0;
    FightTeam::GoToCity("c", nullptr, [this](int s, const std::string& city) {
        arrivals.push_back({s, city});
    });
    ASSERT_TRUE(FightTeam::IsMoving(0));
    // A travelling team stays nowhere for this query, although cityIDList already holds c, the end
    // of its leg.
    EXPECT_EQ(FightTeam::GetNowSelStayCityID(), "");
    Engine::StepSeconds(0.3);  // 3 of the leg's 10 units (default time: 0.08 s a unit)
    // a and c differ only in z, so z alone tells how far the team has come.
    const float zBefore = team->GetPos().z;
    ASSERT_GT(zBefore, 1);
    // The leg's end is c: from there the way back to a runs through the city just left.
    EXPECT_EQ(FightTeam::GoToCity("a", nullptr,
                                  [this](int s, const std::string& city) {
                                      arrivals.push_back({s, city});
                                  }),
              "c");
    // The checks wait one frame, giving the running leg the chance to take up the new destination.
    Engine::Step(1);
    EXPECT_EQ(turns, std::vector<int>{0});
    EXPECT_EQ(FightTeam::cityIDList[0], "a");
    // It goes back from where it was, without a jump.
    const float z1 = team->GetPos().z;
    // At 0.08 s a unit a frame covers about 0.42 units, so a margin of 0.5 allows one frame of
    // travel but no jump to either city.
    EXPECT_LT(z1, zBefore + 0.5f);
    Engine::Step(1);
    EXPECT_LT(team->GetPos().z, z1);
    EXPECT_GT(team->GetPos().z, z1 - 0.5f);
    ASSERT_TRUE(StepUntil([] { return !FightTeam::IsMoving(0); }, 5));
    EXPECT_EQ(team->GetPos(), FightTeam::GetCityPos("a"));
    // A single arrival, at a: the first trip's callback was replaced and never reports c.
    EXPECT_EQ(arrivals, (std::vector<std::pair<int, std::string>>{{0, "a"}}));
    EXPECT_EQ(FightTeam::GetNowSelStayCityID(), "a");
}

TEST_F(FightTeamTest, ANewDestinationPastTheLegsEndKeepsTheLegAndGoesOnFromIt) {
    struct Case {
        const char* name;
        std::string newDest;
        std::vector<std::string> cities;  // the leg ends seen, in order
    };
    const std::vector<Case> cases = {
        {"beyond the leg's end", "e", {"c", "d", "e"}},
        {"the leg's end itself", "c", {"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Team(0, "a");
        FightTeam::nowSelIndex = 0;
        FightTeam::GoToCity("c", nullptr, [this](int s, const std::string& city) {
            arrivals.push_back({s, city});
        });
        Engine::StepSeconds(0.3);
        FightTeam::GoToCity(c.newDest, nullptr, [this](int s, const std::string& city) {
            arrivals.push_back({s, city});
        });
        // The first entry is c at once, since a leg's end city is recorded when the leg starts; d
        // and e follow at the next two handovers.
        std::vector<std::string> seen{FightTeam::cityIDList[0]};
        for (int i = 0; i < 200 && FightTeam::IsMoving(0); ++i) {
            Engine::Step(1);
            if (FightTeam::cityIDList[0] != seen.back()) seen.push_back(FightTeam::cityIDList[0]);
        }
        EXPECT_EQ(seen, c.cities);
        EXPECT_TRUE(turns.empty());
        // Two sends, but one arrival: only the latest callback runs, even when the new destination
        // equals the old one.
        EXPECT_EQ(arrivals, (std::vector<std::pair<int, std::string>>{{0, c.newDest}}));
        EXPECT_EQ(FightTeam::TeamObj(0)->GetPos(), FightTeam::GetCityPos(c.newDest));
        arrivals.clear();
        FightTeam::DisTeam(0);
    }
}

TEST_F(FightTeamTest, TheRouteLineRunsFromTheStartRaisedAndTheMarkerSitsWithoutTheSlotsOffset) {
    FightTeam::cityStayOffsetX = 1;
    FightTeam::cityStayOffsetZ = -1;
    // Created directly and not through Team, which would zero the offset this test needs.
    FightTeam::CreatTeam(2, "", "a", 0, 0);
    const Vector3 own = FightTeam::genXYOffset[2];
    EXPECT_GE(own.x, 3);
    EXPECT_LE(own.x, 6);
    EXPECT_GE(own.z, 3);
    EXPECT_LE(own.z, 6);
    EXPECT_EQ(own.y, 0);
    FightTeam::CreatRoute(2, {"d", "b", "a"});
    platform::LineRenderer* line = FightTeam::TeamObj(2)->lineRenderer.Get();
    ASSERT_NE(line, nullptr);
    const Vector3 up{0, 0.5f, 0};
    // An own offset of (4, 0, 5), for example, gives a stay offset of (5, 0, 4).
    const Vector3 stay = Vector3{1, 0, -1} + own;
    // The path comes destination first, but the line is drawn from the start. Only city points
    // take the stay offset; the route points between them are just raised. The leg from b to d
    // reads d_b backwards.
    const std::vector<Vector3> expected = {FightTeam::GetCityPos("a") + stay + up, Vector3{5, 0, -5} + up,
                                           FightTeam::GetCityPos("b") + stay + up, Vector3{10, 0, 5} + up,
                                           FightTeam::GetCityPos("d") + stay + up};
    ASSERT_EQ(line->positionCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < line->positionCount(); ++i)
        EXPECT_EQ(line->GetPosition(i), expected[static_cast<size_t>(i)]);
    EXPECT_EQ(FightTeam::TeamObj(2)->destCityID, "d");
    SceneObject* marker = AliveObject(FightTeam::TeamObj(2)->destCityFX);
    ASSERT_NE(marker, nullptr);
    // City d at (10, 0, 10) plus the common offset (1, 0, -1) and the raise of 0.5; the slot's
    // random part is left out.
    EXPECT_EQ(marker->GetTransform().LocalPosition(), (Vector3{11, 0.5f, 9}));
    // The line's texture scrolls on the real-time clock.
    Engine::StepSeconds(1);
    if (const auto material = line->sharedMaterial())
        EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, -0.62f, 0.05f);
}

TEST_F(FightTeamTest, AMissingCityGivesTheLastPositionAndSaysSo) {
    // Placing the team computes b's position last and leaves it in temPos, which the next lookup
    // relies on.
    Team(0, "b");
    EXPECT_EQ(FightTeam::GetCityOffsetPos("nowhere", 0, false), FightTeam::GetCityPos("b"));
    EXPECT_TRUE(log.Contains("_cityID找不到：nowhere"));
    FightTeam::GetCityOffsetPos("c", 0, true);
    EXPECT_EQ(FightTeam::temPos, Vector3{});
    FightTeam::cityDict = JsonData(nullptr);
    // temPos was zeroed by the call before, so zero is also the last position here.
    EXPECT_EQ(FightTeam::GetCityOffsetPos("c", 0, false), Vector3{});
    EXPECT_TRUE(log.Contains("cityDict为空，不对头"));
}

TEST_F(FightTeamTest, SendingWithoutASelectedTeamSaysSoAndMovesNothing) {
    // Slot 3 is selected but has no object yet, which counts as no selected team.
    FightTeam::nowSelIndex = 3;
    EXPECT_EQ(FightTeam::GoToCity("b", nullptr, nullptr), "");
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].msg, "当前没有选中任何队伍，行动取消。");
    EXPECT_EQ(MessageManager::shown[0].title, "信息");
    // A team already standing in the clicked city opens the city instead of moving.
    Team(3, "b");
    std::vector<std::string> joined;
    // Slot 3 is still selected. Only the city callback runs, and the result is empty because the
    // team leaves no city.
    EXPECT_EQ(FightTeam::GoToCity(
                  "b", [&joined](const std::string& city, int) { joined.push_back(city); }, nullptr),
              "");
    EXPECT_EQ(joined, std::vector<std::string>{"b"});
    EXPECT_FALSE(FightTeam::IsMoving(3));
    int sel = -1;
    EXPECT_TRUE(FightTeam::IsStayCity("b", sel));
    EXPECT_EQ(sel, 3);
    // Takes no slot: it acts on the selected team, changing both its recorded city and its
    // position.
    FightTeam::CorrectCity("e");
    EXPECT_EQ(FightTeam::GetTeamCityID(3), "e");
    EXPECT_EQ(FightTeam::TeamObj(3)->GetPos(), FightTeam::GetCityPos("e"));
    // Slots run from 0 to 9, so 10 is the first index past them.
    EXPECT_EQ(FightTeam::GetGenID(10), nullptr);
}

TEST_F(FightTeamTest, AShownMoveWithEverySlotTakenCallsBackAtOnceAndShowsNothing) {
    // Fills the four slots that a request with slot -1 may take.
    for (int slot = 6; slot < 10; ++slot) Team(slot, "a");
    // Even a forced move does not push out a team already shown; the caller still gets its
    // callback and is not left waiting.
    for (const bool forced : {false, true}) {
        int called = 0;
        FightTeam::ShowTeamMove(
            "", 7, "a", "b", nullptr, -1, false, true, [&called] { ++called; }, 0, forced, -1);
        EXPECT_EQ(called, 1);
        EXPECT_EQ(FightTeam::teamObjDic.size(), 4u);
    }
    EXPECT_EQ(log.Count(platform::LogType::Warning, "every shown-move slot is taken"), 1)
        << "said for the march";
    // A free slot: the move is shown there, called back after the arrival, then removed.
    FightTeam::DisTeam(8);
    // Slot 8 is now the only free one, so the move must land there. The counter is captured by
    // reference and has to live until the callback has run.
    int called = 0;
    FightTeam::ShowTeamMove(
        "", 7, "a", "b", nullptr, -1, false, false, [&called] { ++called; }, 0.5f, false, -1);
    ASSERT_NE(FightTeam::TeamObj(8), nullptr);
    EXPECT_TRUE(FightTeam::IsMoving(8));
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(StepUntil([&called] { return called == 1; }, 5));
    EXPECT_NE(FightTeam::TeamObj(8), nullptr) << "shown a moment longer";
    // The object outlasts the callback by the stay time of 0.5 s, so code in the callback can
    // still find the team.
    ASSERT_TRUE(StepUntil([] { return FightTeam::TeamObj(8) == nullptr; }, 1));
    EXPECT_EQ(FightTeam::genIDList[8], "");
}

TEST_F(FightTeamTest, SelectingTheSelectedTeamWithFollowGlidesTheCamera) {
    SceneObject* parent = SceneObject::Create("MapParent");
    root->SetParent(parent, false);
    auto* mover = parent->AddComponent<MapMoveAndScale>();
    WorldMapSupport::mapMoveAndScale = mover;
    // Gives the new component a frame before the selection uses it.
    Engine::Step(1);
    Team(0, "a");
    Team(1, "e");
    FightTeam::SetNowSelIndex(0, false);
    ASSERT_EQ(FightTeam::GetNowSelIndex(), 0);
    FightTeam::SetNowSelIndex(1, true);
    // Enough frames for a wrongly started glide to show itself.
    Engine::Step(20);
    EXPECT_FALSE(mover->setPosToCenterCor.IsRunning());
    EXPECT_EQ(mover->destPos, Vector3{}) << "another team: the camera stays";
    EXPECT_NE(AliveObject(ItemObjDicInfo::selFX), nullptr);
    FightTeam::SetNowSelIndex(1, true);
    // Checked without a step: the glide's target is set within the call.
    EXPECT_EQ(mover->destPos, FightTeam::GetCityPos("e"))
        << "the selected one again: the camera glides to it";
    // Nothing for a slot without a team.
    FightTeam::SetNowSelIndex(4, true);
    EXPECT_EQ(FightTeam::GetNowSelIndex(), 1);
}

}  // namespace
}  // namespace tez::test
