#include "main/WindowBattle.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "app/ApplicationConfigure.h"
#include "app/ApplicationEvent.h"
#include "app/LaunchManager.h"
#include "app/TimeTaskManager.h"
#include "app/launch/BridgingActual.h"
#include "app/launch/GameInfo.h"
#include "app/launch/LaunchScenes.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "battle/engine/ai/WarChessAI.h"
#include "battle/engine/ai/WarChessAIDecision.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/GameOverMod.h"
#include "battle/ui/VSSkillBtnControl.h"
#include "battle/ui/WarChessDialogs.h"
#include "battle/ui/WarChessFullyAutomaticMod.h"
#include "battle/ui/WarChessMod.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "login/GameLoadingMod.h"
#include "login/LoginEnterBtnControl.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "login/base/SDKLoginCheck.h"
#include "main/BattleJob.h"
#include "main/BattleReport.h"
#include "main/BoardSnapshot.h"
#include "main/HeartbeatWait.h"
#include "main/Interrupts.h"
#include "main/LoginJob.h"
#include "main/ReplayFile.h"
#include "main/SampleSession.h"
#include "main/SampleWindow.h"
#include "main/standin/LocalServers.h"
#include "net/ByteArray.h"
#include "net/LongConnectionManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineRandom.h"
#include "platform/frame/FaultReport.h"
#include "platform/graphics/MobileScreenEffect.h"
#include "platform/input/Input.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/readers/RDataSystem.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapPVEScene.h"

namespace tez {

using platform::Engine;
using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

constexpr const char* kPrefix = "tez-client: ";
constexpr double kFrame = 1.0 / 30;
constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;
// Bounds in game seconds.
constexpr double kOpenSeconds = 30;
// A shown box's buttons, laid out after it opens.
constexpr double kBoxButtonSeconds = 5;
constexpr double kResultSeconds = 10;
// How long the player looks at the board before acting.
constexpr double kLookSeconds = 0.3;
// The picture of the deployed start waits until the opening's notices have gone: how far they
// had come at the first look depended on how long the stand-in took to answer.
constexpr double kStartPictureSeconds = 8;
// A picture waits at most this long for the camera to stand still.
constexpr double kSettleSeconds = 10;
// A frame waits at most this long for the answer to a heartbeat (real milliseconds).
constexpr int kHeartWaitMs = 100;
// A battle that is still playing after this much game time is stuck.
constexpr double kBattleSeconds = 600;
// The fight type the stand-in gives the sample fights: a city attack, which shows experience.
constexpr const char* kFightType = "i1";

// One frame of game time. While the game waits on its server the frame also gives the
// loopback server's thread a moment, so its answer arrives within the same game time on any
// machine.
void Frame(bool awaitingServer = false) {
    // The job runs with signals held (a frame, or the player's answer to a box, may write the
    // settings): they take effect here, between frames.
    Interrupts::SafePoint();
    Engine::StepSeconds(kFrame);
    if (awaitingServer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A heartbeat out is a wait on the server too.
    AwaitHeartbeatAnswer(kHeartWaitMs);
}

bool FramesUntil(const std::function<bool()>& done, double seconds, bool awaitingServer = false) {
    for (double t = 0; t < seconds && !done(); t += kFrame) Frame(awaitingServer);
    return done();
}

void Frames(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) Frame();
}

// ---- the window layer, as the game scene sets it up

void LoadGameFonts() {
    std::vector<std::string> keys;
    for (const std::string& key : GameInfo().fontList)
        if (platform::AssetCatalogue::Exists(key, platform::AssetType::Font)) keys.push_back(key);
    if (keys.empty()) return;
    const platform::AssetLoadHandle load =
        platform::AssetCatalogue::LoadAllAsync(keys, platform::AssetType::Font);
    FramesUntil([&load] { return load->IsDone(); }, kOpenSeconds);
    if (load->IsDone() && load->Status() == platform::AssetLoadStatus::Succeeded)
        TextStyleFormat::InitFont({load->Results().begin(), load->Results().end()});
}

// ---- the way into the game: the test login's account, then the enter button's sequence

// Bounds in game seconds: the enter-game sequence's own waits end it sooner.
constexpr double kVerifySeconds = 20;
constexpr double kEnterSeconds = 180;

// What the verification told its caller; shared, as the login check keeps its callback.
struct Verified {
    bool answered = false;
    bool ok = false;
    std::string why;
};

// The stand-in's init address in place of the launch configuration's, as the main job names its
// own; false when there is no launch configuration to run the login with.
bool NameStandIn(standin::LocalServers& servers) {
    if (!LaunchManager::config) (void)LaunchManager::IsBanhao();
    const std::shared_ptr<LaunchBaseConfig> config = LaunchManager::config;
    if (!config) return false;
    config->initPhp0 = servers.InitUrl();
    config->initPhp1.clear();
    config->initPhp2.clear();
    config->publisherServerUrl = servers.Host();
    return true;
}

// The server and role the login main screen preselects on a first start: the recommended
// server and its role (none: the sequence creates one).
void Preselect() {
    const SrvCls* server = AccountCls::GetRecommendSrvCls(false);
    AccountCls::current_srv_index = server != nullptr ? server->id : -1;
    const RoleCls* role = server != nullptr ? AccountCls::GetRoleClsFromSrvID(server->id) : nullptr;
    AccountCls::current_role_id = role != nullptr ? role->role_id : std::string();
}

// What the client showed since the marks: the last box's text, else the last fly-up's.
std::string ShownSince(size_t boxes, size_t flyUps) {
    if (MessageManager::shown.size() > boxes) return MessageManager::shown.back().msg;
    if (FlyUpText::flyUpInfoList.size() > flyUps) return FlyUpText::flyUpInfoList.back().flyUpStr;
    return {};
}

struct HandedOver {
    bool heard = false;
    void On(const std::string&, const std::any&) { heard = true; }
};

// ---- input as a finger gives it

bool Within(const SceneObject* o, const SceneObject& element) {
    for (; o != nullptr; o = o->Parent())
        if (o == &element) return true;
    return false;
}

// A screen point where the element shows on top, as a finger finds it: the centre, else the
// first point of a grid over its rectangle that no other element covers.
std::optional<platform::Vector2> VisiblePoint(const SceneObject& object) {
    const auto* rect = platform::RectTransform::Find(&object);
    if (rect == nullptr) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    const auto camera = platform::EventSystem::EventCamera(object);
    const platform::Vector2 low = platform::ScreenPoints::WorldToScreenPoint(camera, corners[0]);
    const platform::Vector2 high = platform::ScreenPoints::WorldToScreenPoint(camera, corners[2]);
    const auto onTop = [&object](platform::Vector2 at) {
        const std::vector<platform::RaycastResult> hits = platform::EventSystem::RaycastAll(at);
        return !hits.empty() && Within(hits.front().gameObject.Get(), object);
    };
    const platform::Vector2 centre{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f};
    if (onTop(centre)) return centre;
    constexpr int kSteps = 8;
    for (int j = 1; j < kSteps; ++j) {
        for (int i = 1; i < kSteps; ++i) {
            const platform::Vector2 at{low.x + (high.x - low.x) * static_cast<float>(i) / kSteps,
                                       low.y + (high.y - low.y) * static_cast<float>(j) / kSteps};
            if (onTop(at)) return at;
        }
    }
    return std::nullopt;
}

void TapAt(platform::Vector2 at) {
    platform::Input::SetMousePosition(at);
    platform::Input::SetMouseButton(0, true);
    Frame();
    platform::Input::SetMouseButton(0, false);
    Frame();
    // the board takes no tap in the moment after a release on an element
    Frame();
}

bool Shown(const SceneObject* o) {
    return o != nullptr && o->ActiveInHierarchy();
}

class Player {
  public:
    Player(bool verbose, std::ostream& out) : verbose_(verbose), out_(out) {}

    WarChessMod* Mod() const { return WarChessMod::warChessMod; }
    SceneObject* Element(const std::string& name) const {
        return Mod() != nullptr ? Mod()->GetObjByName(name) : nullptr;
    }

    // A press of the window's element by name where it shows; false when it is not shown or
    // covered all over.
    bool Press(const std::string& name, TezModBase* window = nullptr) {
        TezModBase* in = window != nullptr ? window : Mod();
        SceneObject* o = in != nullptr ? in->GetObjByName(name) : nullptr;
        if (!Shown(o)) return false;
        const std::optional<platform::Vector2> at = VisiblePoint(*o);
        if (!at) {
            Tell("press " + name + ": it is covered");
            return false;
        }
        Tell("press " + name);
        TapAt(*at);
        return true;
    }

    // The screen point that shows the cell, the view first panned onto it.
    std::optional<platform::Vector2> CellPoint(int x, int y) {
        if (Mod() != nullptr && Mod()->mapMoveAndScale != nullptr) {
            Mod()->mapMoveAndScale->SetPosToCenterNow(MapLogic::GetGridPos(x, y));
            Frames(0.2);
        }
        platform::Vector2 sum;
        int n = 0;
        // the middle of the points of a 20-pixel grid over the screen that hit the cell
        for (int py = 10; py < kScreenH; py += 20) {
            for (int px = 10; px < kScreenW; px += 20) {
                int nearVal = 0;
                const GridCell cell =
                    MapLogic::GetClickXY(static_cast<float>(px), static_cast<float>(py), 0, nearVal);
                if (cell.x != x || cell.y != y || nearVal != 0) continue;
                sum = sum + platform::Vector2{static_cast<float>(px), static_cast<float>(py)};
                ++n;
            }
        }
        if (n == 0) return std::nullopt;
        return sum * (1.0f / static_cast<float>(n));
    }

    bool TapCell(int x, int y) {
        const std::optional<platform::Vector2> at = CellPoint(x, y);
        if (!at) return false;
        std::string over;
        for (const platform::RaycastResult& hit : platform::EventSystem::RaycastAll(*at)) {
            if (const SceneObject* o = hit.gameObject.Get()) over += o->Name() + ",";
        }
        Tell("tap " + BattleReport::Cell(x, y) + " over " + over);
        TapAt(*at);
        return true;
    }

    void Tell(const std::string& what) {
        if (verbose_) out_ << "  [player] " << what << "\n";
    }

  private:
    bool verbose_;
    std::ostream& out_;
};

// What the battle AI would do for the general: its own decision, taken on a copy of the board's
// battle by the data-only search; the engine's own battle is put back untouched.
std::optional<WarChessAIDecision> Decide(const WarDataPtr& board, int genIndex) {
    const WarDataPtr engine = ServerLogic::warData;
    const WarDataPtr copy = board->Clone(false);
    ServerLogic::SetWarData(copy->Clone(false));
    WarChessAI::isOnlyDataRun = true;
    WarChessAI::CaseAI(copy, genIndex, false);
    WarChessAI::isOnlyDataRun = false;
    ServerLogic::isAITest = false;
    ServerLogic::SetWarData(engine);
    return lastWarChessAIDecision;
}

// ---- the job

class Road {
  public:
    Road(const BattleJobOptions& options, std::ostream& out, std::ostream& err,
         WindowBattle::Timing* timing = nullptr)
        : options_(options), out_(out), err_(err), player_(options.verbose, out), timing_(timing) {}
    ~Road() {
        if (timing_ == nullptr || timing_->frames < 0) return;
        timing_->seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
        timing_->processorSeconds = static_cast<double>(std::clock() - processorAt_) / CLOCKS_PER_SEC;
        timing_->frames = Engine::FrameCount() - timing_->frames;
    }

    int Run(const WarDataPtr& battle, const std::string& stageID);
    int Short(const WarDataPtr& battle, const std::string& stageID);
    int Replay(const std::string& file);

  private:
    bool PlayerStepSettled() const {
        const WarChessMod* mod = WarChessMod::warChessMod;
        const WarDataPtr& war = MapLogic::warData;
        return mod != nullptr && war != nullptr && war->isEntrance == 1 &&
               war->nowRoundStep == war->userTeamIndex && !ServerToClient::IsTaking() &&
               !WarChessAI::IsAIRun() && !mod->IsLockLoading() && !Over() && !UIClass::ModOpening() &&
               const_cast<WarChessMod*>(mod)->CanCLICK() && !MapLogic::movePreviewCor.IsRunning() &&
               UIClass::GetTopUIModBase() == mod;
    }
    static bool Over() { return MapLogic::isGameOver || ServerToClient::nearTakeOrder == "gameOver"; }
    void PrintNewLines(bool all);
    bool Begin(standin::LocalServers& servers);
    bool EnterGame(standin::LocalServers& servers);
    void Way(const std::string& what) { player_.Tell("way in: " + what); }
    // The map under the battle draws from the same source on its own timers (its cities'
    // bubbles) until the battle window replaces it: what it drew before is put back.
    void KeepBattleDraws() {
        if (battleDraws_) MathUtils::random = *battleDraws_;
    }
    void StartFight(standin::LocalServers& servers, const WarDataPtr& battle, bool isShort);
    bool PrintAnswer(TezJson::JsonData& answer, int& result);
    bool Confirm(GameOverMod* over);
    // The picture of --snapshot: the screen as drawn, the board's plan under the battle window.
    void TakePicture(const std::string& when);
    int WritePicture();
    void PlayStep();
    void Stuck(const std::string& why);
    // The retreat by taps: the information button, the detail dialog's retreat; the question's
    // box is confirmed as every box is.
    void Retreat();
    void ConfirmBoxes();

    const BattleJobOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    Player player_;
    JsonData start_{nullptr};
    size_t seenResults_ = 0;
    size_t printedLines_ = 0;
    size_t answeredBoxes_ = 0;
    bool retreated_ = false;
    // When the box to confirm was first seen open; -1 while none waits.
    double boxSince_ = -1;
    bool autoPressed_ = false;
    double idleSince_ = -1;
    // Since when the window has waited for the player (game seconds), -1 while it does not.
    double waitingSince_ = -1;
    int selectTries_ = 0;
    std::optional<platform::PixelBuffer> picture_;
    // The draws the battle starts from, kept over the way into the game.
    std::optional<RandomSource> battleDraws_;
    std::string pictureWhen_;
    // Why the scripted player could not go on; the battle then ends as failed.
    std::string stuck_;
    // Filled from the fight's start (frames: the frame count then, until the end); -1 frames
    // while the fight has not started.
    WindowBattle::Timing* timing_;
    std::chrono::steady_clock::time_point startedAt_;
    std::clock_t processorAt_ = 0;
};

void Road::PrintNewLines(bool all) {
    const WarDataPtr& war = MapLogic::warData;
    if (war == nullptr) return;
    if (start_.IsNull()) {
        if (war->actionList.empty()) return;
        start_ = war->GetRePlayJson();
    }
    if (war->actionList.size() == seenResults_ && !all) return;
    seenResults_ = war->actionList.size();
    JsonData list = JsonData::NewArray();
    for (const JsonData& r : war->actionList) list.AddJsonData(r);
    start_.SetJsonData("actionList", list);
    const std::vector<std::string> lines = BattleReport::Lines(start_);
    // The last line may still grow with the next result (a skill's effects): held until then.
    const size_t ready = all ? lines.size() : (lines.empty() ? 0 : lines.size() - 1);
    for (; printedLines_ < ready; ++printedLines_) out_ << lines[printedLines_] << "\n";
    out_ << std::flush;
}

void Road::ConfirmBoxes() {
    if (MessageManager::shownConfirm.size() <= answeredBoxes_) return;
    TezModBase* box = ModManage::GetModBaseByName(MessageManager::kModName);
    if (box == nullptr || UIClass::ModOpening()) return;
    const MessageManager::ShownConfirmMsg asked = MessageManager::shownConfirm.back();
    // The box lays out its buttons after it opens: the player waits for them a moment.
    if (boxSince_ < 0) boxSince_ = Engine::Time();
    if (!player_.Press("EnterBtn", box)) {
        if (Engine::Time() - boxSince_ > kBoxButtonSeconds)
            Stuck("the box \"" + asked.msg + "\" shows no EnterBtn a tap reaches");
        return;
    }
    player_.Tell("confirmed \"" + asked.msg + "\"");
    answeredBoxes_ = MessageManager::shownConfirm.size();
    boxSince_ = -1;
}

// As a player comes into the game, no login window shown: the app information from the
// stand-in's init server, the test login's uid verified by its login server, the server and role
// the main screen would preselect, then the enter button's sequence to its hand-over and the
// world map it opens; the battle window then opens over the map, as in the game. The battle's
// draws stay where its seed put them, whatever the way in drew (KeepBattleDraws).
bool Road::EnterGame(standin::LocalServers& servers) {
    battleDraws_ = MathUtils::random;
    const size_t boxes = MessageManager::shown.size();
    const size_t flyUps = FlyUpText::flyUpInfoList.size();
    if (!NameStandIn(servers)) {
        err_ << kPrefix << "the launch configuration (configok.json) does not read: no login is possible\n";
        return false;
    }
    LaunchScenes::Register();
    bool informed = false;
    bool infoOk = false;
    platform::RoutineHandle info = UIClass::StartRoutine(ApplicationConfigure::Prepare([&](bool ok) {
        informed = true;
        infoOk = ok;
    }));
    FramesUntil([&] { return informed; }, kVerifySeconds, true);
    info.Stop();
    if (!infoOk) {
        err_ << kPrefix << "the stand-in's init server gave no app information\n";
        return false;
    }
    Way("app information read");

    // The test login: the window's record holds only the typed uid.
    const std::string uid = LoginJob::ReadCredentials(options_.answerDir + "/player.json").testUid;
    TezJson::JsonData record = JsonData::NewObject();
    record.SetString("uid", uid);
    const auto verified = std::make_shared<Verified>();
    LoginManager::Instance().CallChkAccIDThird(uid, [record, verified](bool ok, const std::string& error) {
        if (!ok) {
            verified->answered = true;
            verified->why = error;
            return;
        }
        LoginManager::Instance().accLoginJs = record;
        SDKLoginCheck::Instance().ClientEditorLoginDone(record, [verified](bool done, const JsonData& reply) {
            verified->answered = true;
            verified->ok = done;
            if (!done) verified->why = JsonReads::TextIfText(reply, "msg");
        });
    });
    FramesUntil([&] { return verified->answered; }, kVerifySeconds, true);
    if (!verified->ok) {
        err_ << kPrefix << "the test login was not verified by the stand-in's login server ("
             << (verified->answered ? verified->why
                                    : "no answer within " + std::to_string(int(kVerifySeconds)) + " s")
             << ")\n";
        return false;
    }
    Preselect();
    Way("account verified, server " + std::to_string(AccountCls::current_srv_index) + ", role " +
        (AccountCls::current_role_id.empty() ? std::string("(none yet)") : AccountCls::current_role_id));

    // The enter button as the main screen holds it; its window closes at the hand-over, here
    // there is none.
    SceneObject* holder = SceneObject::Create("entergameBtn");
    LiveComponent<LoginEnterBtnControl> enter = holder->AddComponent<LoginEnterBtnControl>();
    HandedOver handedOver;
    NoticeSubscription handedOverSub =
        Notice::AddListener(ApplicationEvent::LOGIN, NoticeCallback::Of<&HandedOver::On>(&handedOver), 0);
    enter->TryLogin(false);
    int step = -1;
    // The agreement's box comes first on a start that has not given it: the player confirms. A
    // box of a failed step is read, not answered (a role-token failure's would log out).
    FramesUntil(
        [&] {
            LoginEnterBtnControl* button = enter.Get();
            if (button != nullptr) step = std::max(step, button->nowStep);
            if (step < 0) ConfirmBoxes();
            return handedOver.heard || !stuck_.empty() ||
                   (button != nullptr && !button->IsRunning() && step >= 0);
        },
        kEnterSeconds, true);
    handedOverSub.Reset();
    if (!handedOver.heard) {
        if (LoginEnterBtnControl* button = enter.Get()) button->StopLoginCor();
        const std::string shown = ShownSince(boxes, flyUps);
        err_ << kPrefix << "the way into the game failed after step " << step
             << " of the enter-game sequence ("
             << (!stuck_.empty() ? stuck_
                 : shown.empty() ? std::string("no message shown")
                                 : shown)
             << ")\n";
        return false;
    }
    Way("handed over to the world-map scene");
    const auto mapShown = [] {
        return WorldMapPVEMod::instance != nullptr && WorldMapPVEMod::instance->isStartDone &&
               ModManage::GetModBaseByName(GameLoadingMod::kModName) == nullptr && !UIClass::ModOpening() &&
               platform::Scenes::ActiveSceneName() == LaunchScenes::kWorldMap;
    };
    if (!FramesUntil(mapShown, kOpenSeconds, true)) {
        err_ << kPrefix << "the world map did not open after the way into the game\n";
        return false;
    }
    Way("world map shown");
    // The map scene's camera is the one the battle's camera rig drives.
    if (platform::Camera* eye = platform::Camera::main()) {
        SceneObject* object = eye->Object();
        if (object->GetComponent<platform::MobileScreenEffect>() == nullptr)
            object->AddComponent<platform::MobileScreenEffect>();
    }
    KeepBattleDraws();
    return true;
}

void Road::PlayStep() {
    WarChessMod* mod = WarChessMod::warChessMod;
    const WarDataPtr war = MapLogic::warData;
    if (options_.playerAuto) {
        if (!autoPressed_ && player_.Press("AutoBut")) autoPressed_ = true;
        return;
    }
    const TeamData* team = war->TeamAt(war->userTeamIndex);
    if (team == nullptr) return;
    GenDataPtr gen = MapLogic::nowSelGenData;
    int index = -1;
    for (int i = 0; i < static_cast<int>(team->genList.size()); ++i)
        if (team->genList[i] && gen && team->genList[i]->hash == gen->hash) index = i;
    if (index >= 0) gen = team->genList[index];
    if (gen == nullptr || index < 0 || gen->isRun) {
        GenDataPtr left;
        for (const GenDataPtr& g : team->genList)
            if (!left && g && !g->isRun && g->life > 0) left = g;
        if (left) {
            // A general still to act, not selected: the player taps it.
            if (++selectTries_ > 3) {
                Stuck("the tap on " + BattleReport::GenName(left->id) + " at " +
                      BattleReport::Cell(left->XY.x, left->XY.y) + " did not select it");
                return;
            }
            player_.TapCell(left->XY.x, left->XY.y);
            return;
        }
        // No general left: the step ends by the round-over button, once the window has had a
        // moment to end it by itself.
        const double now = Engine::Time();
        if (idleSince_ < 0) idleSince_ = now;
        if (now - idleSince_ > 1.0) {
            player_.Press("RoundOverBut");
            idleSince_ = -1;
        }
        return;
    }
    idleSince_ = -1;
    selectTries_ = 0;
    const size_t logged = war->actionList.size();
    const std::optional<WarChessAIDecision> d = Decide(war, index);
    const GridCell at = gen->XY;
    const auto moveTo = [&](GridCell to) {
        if (to == at) return;
        player_.TapCell(to.x, to.y);
        FramesUntil([] { return !MapLogic::movePreviewCor.IsRunning(); }, 5);
    };
    std::string what;
    if (!d || (d->useSkillIndex < 0 && d->moveToXY == at)) {
        what = "stand by";
        player_.Press("StandbyBut");
    } else if (d->useSkillIndex < 0) {
        what = "move to " + BattleReport::Cell(d->moveToXY.x, d->moveToXY.y);
        // The destination, then the stand-by button confirms the move there.
        moveTo(d->moveToXY);
        player_.Press("StandbyBut");
    } else if (d->useSkillIndex == 0) {
        what = "attack " + BattleReport::Cell(d->attXY.x, d->attXY.y);
        moveTo(d->moveToXY);
        player_.TapCell(d->attXY.x, d->attXY.y);
        FramesUntil([] { return !MapLogic::movePreviewCor.IsRunning(); }, 5);
        player_.TapCell(d->attXY.x, d->attXY.y);
    } else {
        what =
            "skill " + std::to_string(d->useSkillIndex) + " on " + BattleReport::Cell(d->attXY.x, d->attXY.y);
        moveTo(d->moveToXY);
        for (int n = 1; n <= 3; ++n) {
            SceneObject* button = player_.Element("SkillBut|" + std::to_string(n));
            const auto* control = button != nullptr ? button->GetComponent<VSSkillBtnControl>() : nullptr;
            if (control != nullptr && control->skillIndex == d->useSkillIndex && Shown(button)) {
                player_.Press("SkillBut|" + std::to_string(n));
                break;
            }
        }
        player_.TapCell(d->attXY.x, d->attXY.y);
        player_.Press("SpellBut");
    }
    // The orders go and their results play: the board logs a result since the taps.
    const auto acted = [logged] {
        const WarDataPtr& now = MapLogic::warData;
        return now == nullptr || now->actionList.size() > logged;
    };
    FramesUntil([&] { return acted() || Over() || WarChessMod::warChessMod != mod; }, 3);
    if (!acted() && !Over() && WarChessMod::warChessMod == mod) {
        Stuck("the taps of " + BattleReport::GenName(gen->id) + " (" + what + ") did not act");
        return;
    }
    FramesUntil([&] { return PlayerStepSettled() || Over() || WarChessMod::warChessMod != mod; }, 10);
}

void Road::Stuck(const std::string& why) {
    if (stuck_.empty()) stuck_ = why;
}

void Road::Retreat() {
    retreated_ = true;
    // The step's plays have ended: their lines are whole.
    PrintNewLines(true);
    player_.Tell("retreat");
    if (!player_.Press("InfoBut")) {
        Stuck("the battle window shows no InfoBut a tap reaches");
        return;
    }
    const auto detail = [] {
        return UIClass::ModOpening() ? nullptr : ModManage::GetModBaseByName(WarChessDetailMod::kModName);
    };
    if (!FramesUntil([&] { return detail() != nullptr; }, kOpenSeconds)) {
        Stuck("the tap on InfoBut opened no " + std::string(WarChessDetailMod::kModName));
        return;
    }
    const size_t asked = MessageManager::shownConfirm.size();
    if (!player_.Press("RetreatBut", detail())) {
        Stuck("the detail dialog shows no RetreatBut a tap reaches");
        return;
    }
    if (MessageManager::shownConfirm.size() == asked) {
        Stuck("the tap on RetreatBut asked no question");
        return;
    }
    out_ << "The player retreats after round " << options_.retreatAfter << "\n" << std::flush;
}

// The result window's answer from the game server, printed: the outcome, then one line per
// general of the player's side; false with the message when no answer comes.
bool Road::PrintAnswer(JsonData& answer, int& result) {
    // The result window sends the result; the server's answer fills it.
    if (!FramesUntil(
            [] {
                auto* w = dynamic_cast<GameOverMod*>(ModManage::GetModBaseByName(GameOverMod::kModName));
                return w == nullptr || (w->modPar != nullptr && !w->modPar->battleResultJs.IsNull());
            },
            kResultSeconds, true)) {
        err_ << kPrefix << "the game server did not answer the battle's result (c2s_battle_result) within "
             << kResultSeconds << " s\n";
        return false;
    }
    GameOverMod* over = dynamic_cast<GameOverMod*>(ModManage::GetModBaseByName(GameOverMod::kModName));
    if (over == nullptr) {
        err_ << kPrefix << "the result window closed before the game server's answer\n";
        return false;
    }
    // A copy of its own: the window lets go of its answer when it closes.
    answer = TezJson::JsonMapper::ToObject(over->modPar->battleResultJs.ToJson());
    result = over->modPar->result;
    out_ << "Result from the game server: " << (result == 1 ? "won" : "lost") << "\n";
    const JsonData teams = answer.ContainsKey("teamDataList") ? answer["teamDataList"] : JsonData(nullptr);
    if (!teams.IsNull() && teams.IsArray() && teams.Count() > 0 && teams[0].IsObject() &&
        teams[0].ContainsKey("genList") && teams[0]["genList"].IsArray()) {
        for (const JsonData& g : teams[0]["genList"].Elements()) {
            const int lv = JsonReads::IntIfNumber(g, "lv", 0);
            const int startLife = JsonReads::IntIfNumber(g, "startLife", 0);
            const int life = JsonReads::IntIfNumber(g, "life", 0);
            out_ << BattleReport::GenName(JsonReads::TextIfText(g, "id")) << ": lv " << lv << " -> "
                 << JsonReads::IntIfNumber(g, "newLv", lv) << ", exp +" << JsonReads::IntIfNumber(g, "exp", 0)
                 << ", kills " << JsonReads::IntIfNumber(g, "killNum", 0) << ", lost "
                 << std::max(0, startLife - life) << " of " << startLife << "\n";
        }
    }
    out_ << std::flush;
    return true;
}

// The player confirms the result window; true once it and the battle window have gone.
bool Road::Confirm(GameOverMod* over) {
    // The player reads the result a moment, then confirms.
    Frames(1.0);
    const auto back = [] {
        return WarChessMod::warChessMod == nullptr &&
               ModManage::GetModBaseByName(GameOverMod::kModName) == nullptr && !UIClass::ModOpening();
    };
    for (int i = 0; i < 3 && !back(); ++i) {
        if (ModManage::GetModBaseByName(GameOverMod::kModName) == over) player_.Press("Btn_Sure", over);
        FramesUntil(back, kOpenSeconds / 3);
    }
    if (!back()) {
        const TezModBase* top = UIClass::GetTopUIModBase();
        err_ << kPrefix << "the taps on the result window's Btn_Sure did not return to the map (top window "
             << (top != nullptr ? top->MODNAME : "none") << ")\n";
        return false;
    }
    return true;
}

void Road::TakePicture(const std::string& when) {
    // The camera eases onto its target frame by frame, and when it last got one depends on when
    // the loopback server answered: the picture waits until the view stands still, as the eye
    // of a player does.
    if (platform::Camera* eye = platform::Camera::main()) {
        platform::Vector3 was = eye->Object()->GetTransform().Position();
        for (double t = 0; t < kSettleSeconds; t += kFrame) {
            Frame();
            const platform::Vector3 now = eye->Object()->GetTransform().Position();
            if (now == was) break;
            was = now;
        }
        // The generals' click rectangles and tips move with the pan's callback, not with the
        // camera's easing: they are placed for the view as it stands.
        if (MapLogic::warData != nullptr && MapLogic::mapMoveAndScale.Get().Get() != nullptr) {
            MapLogic::RefFightClickRect(MapLogic::mapMoveAndScale.Get()->GetNowScaleV3());
            Frame();
        }
    }
    platform::render::TextMode mode =
        options_.snapshotCells ? platform::render::TextMode::Cells : platform::render::TextMode::Glyphs;
    if (mode == platform::render::TextMode::Glyphs && platform::render::TextPainter::FindCjkFont().empty())
        mode = platform::render::TextMode::Cells;
    platform::Canvas::ForceUpdateCanvases();
    platform::PixelBuffer screen(kScreenW, kScreenH, platform::TextureFormat::RGBA32);
    // the slate that tez-snapshot draws windows over
    screen.Fill(platform::Color{0.3f, 0.4f, 0.5f, 1});
    if (MapLogic::warData != nullptr) {
        platform::render::BoardPlan plan =
            BoardSnapshot::FromBattle(*MapLogic::warData, {}, &MapLogic::View());
        BoardSnapshot::AddView(MapLogic::View(), MapLogic::warData->gridSize, plan);
        BoardSnapshot::DrawUnder(screen, plan, mode);
    }
    platform::render::SceneRenderer(mode).Draw(screen);
    picture_ = std::move(screen);
    pictureWhen_ = when;
}

int Road::WritePicture() {
    if (options_.snapshot.empty() || !picture_) return BattleJob::kExitDone;
    try {
        platform::render::PictureFile::WritePng(options_.snapshot, *picture_);
    } catch (const std::exception& e) {
        err_ << kPrefix << "the picture " << options_.snapshot << " cannot be written: " << e.what() << "\n";
        return BattleJob::kExitOutput;
    }
    out_ << "Battle window " << pictureWhen_ << " drawn to " << options_.snapshot << "\n";
    return BattleJob::kExitDone;
}

bool Road::Begin(standin::LocalServers& servers) {
    servers.SetHoldBattleResults(options_.holdResult);
    if (options_.cueStandIn) options_.cueStandIn(servers);
    if (timing_ != nullptr) timing_->frames = -1;
    if (!WindowBattle::SetUpWindows(err_) || !EnterGame(servers)) return false;
    if (timing_ != nullptr) {
        startedAt_ = std::chrono::steady_clock::now();
        processorAt_ = std::clock();
        timing_->frames = Engine::FrameCount();
    }
    return true;
}

// The stage's battle as the server gives it out, stored on the role and flagged.
void Road::StartFight(standin::LocalServers& servers, const WarDataPtr& battle, bool isShort) {
    JsonData fight = battle->GetJson();
    // The other side is the battle AI's (a sample side may be marked as played by hand).
    if (fight.ContainsKey("teamList") && fight["teamList"].IsArray()) {
        const int user = JsonReads::IntIfNumber(fight, "userTeamIndex", 0);
        for (int i = 0; i < fight["teamList"].Count(); ++i) {
            JsonData side = fight["teamList"][i];
            if (i != user && side.IsObject() && JsonReads::IntIfNumber(side, "aiType", 0) == 0)
                side.SetInt("aiType", 1);
        }
    }
    servers.GiveFightAdditional(fight, kFightType);
    servers.StartFight(ByteArray::GetCompressString(fight), 0, isShort);
}

int Road::Run(const WarDataPtr& battle, const std::string& stageID) {
    standin::LocalServers servers(options_.tableDir, options_.answerDir);
    platform::Hook tick = Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });
    if (!Begin(servers)) return BattleJob::kExitConfig;
    StartFight(servers, battle, false);
    if (!FramesUntil(
            [this] {
                if (WarChessMod::warChessMod == nullptr) KeepBattleDraws();
                return WarChessMod::warChessMod != nullptr && WarChessMod::warChessMod->startDone;
            },
            kOpenSeconds, true)) {
        err_ << kPrefix << "the battle window did not open on the fight the stand-in started\n";
        return BattleJob::kExitConfig;
    }
    double playing = 0;
    GameOverMod* over = nullptr;
    const TezModBase* closedSummary = nullptr;
    // A fault stops the battle's routine, and the battle then never ends: it is told as it happened.
    const uint64_t faults = platform::FaultReport::Count();
    while (playing < kBattleSeconds && platform::FaultReport::Count() == faults && stuck_.empty()) {
        Frame();
        playing += kFrame;
        PrintNewLines(false);
        ConfirmBoxes();
        if (TezModBase* top = UIClass::GetTopUIModBase(); top != nullptr &&
                                                          top->MODNAME == WarJudgeInfoSimpleMod::kModName &&
                                                          !UIClass::ModOpening() && top != closedSummary) {
            // The end-rule summary the start shows: the player closes it by its button, once (it
            // may stay on top while it closes).
            player_.Tell("close the end rules");
            if (player_.Press("ButBack", top))
                closedSummary = top;
            else
                Stuck("the end-rule summary shows no ButBack a tap reaches");
            continue;
        }
        over = dynamic_cast<GameOverMod*>(ModManage::GetModBaseByName(GameOverMod::kModName));
        if (over != nullptr) break;
        WarChessMod* mod = WarChessMod::warChessMod;
        const WarDataPtr war = MapLogic::warData;
        if (mod == nullptr || war == nullptr || Over()) continue;
        if (war->isEntrance == 0 && !ServerToClient::IsTaking() && !UIClass::ModOpening() &&
            !mod->IsLockLoading()) {
            player_.Press("EntranceBut");
            continue;
        }
        // The picture after round N: the player's next step, no batch playing, as the player looks
        // at it (the rounds count from 1; in automatic play the AI's first decision may already run).
        const bool pictureDue = !options_.snapshot.empty() && !picture_ && options_.snapshotRound >= 0 &&
                                war->isEntrance == 1 && war->nowRound >= options_.snapshotRound &&
                                war->nowRoundStep == war->userTeamIndex && !ServerToClient::IsTaking() &&
                                !mod->IsLockLoading();
        const bool looked =
            options_.playerAuto ||
            (waitingSince_ >= 0 && Engine::Time() - waitingSince_ >=
                                       (options_.snapshotRound == 0 ? kStartPictureSeconds : kLookSeconds));
        if (pictureDue && looked)
            TakePicture(options_.snapshotRound == 0
                            ? "at the start, deployed"
                            : "after round " + std::to_string(options_.snapshotRound));
        if (options_.retreatAfter > 0 && !retreated_ && war->isEntrance == 1 &&
            war->nowRound >= options_.retreatAfter && PlayerStepSettled()) {
            Retreat();
            continue;
        }
        // The player looks at the board a moment before acting, as a person does.
        if (!PlayerStepSettled()) {
            waitingSince_ = -1;
        } else if (waitingSince_ < 0) {
            waitingSince_ = Engine::Time();
        } else if (Engine::Time() - waitingSince_ >= kLookSeconds && (options_.playerAuto || !pictureDue)) {
            PlayStep();
            waitingSince_ = -1;
        }
        if (!stuck_.empty()) break;
    }
    PrintNewLines(true);
    if (platform::FaultReport::Count() != faults) {
        err_ << kPrefix << "the battle of stage " << stageID << " failed in round "
             << (MapLogic::warData != nullptr ? MapLogic::warData->nowRound + 1 : 1) << ": "
             << platform::FaultReport::LastText() << "\n";
        return BattleJob::kExitConfig;
    }
    if (!stuck_.empty()) {
        err_ << kPrefix << "the battle of stage " << stageID << " stopped in round "
             << (MapLogic::warData != nullptr ? MapLogic::warData->nowRound + 1 : 0) << ": " << stuck_
             << "\n";
        return BattleJob::kExitConfig;
    }
    if (over == nullptr) {
        const TezModBase* top = UIClass::GetTopUIModBase();
        err_ << kPrefix << "the battle of stage " << stageID << " did not reach its result window within "
             << kBattleSeconds << " s of game time (top window " << (top != nullptr ? top->MODNAME : "none")
             << ", last result \"" << ServerToClient::nearTakeOrder << "\""
             << (ServerToClient::takeOrderPauseBol ? "" : ", a battle play still running")
             << (MapLogic::isGameOver ? ", the end shown" : "") << ")\n";
        return BattleJob::kExitConfig;
    }
    JsonData answer(nullptr);
    int result = 0;
    if (!PrintAnswer(answer, result)) return BattleJob::kExitConfig;
    if (!options_.snapshot.empty() && !picture_) {
        // a round the battle did not reach: the result window at the end
        Frames(1.0);
        TakePicture("at the end, the result window");
    }
    if (const int written = WritePicture(); written != BattleJob::kExitDone) return written;
    over = dynamic_cast<GameOverMod*>(ModManage::GetModBaseByName(GameOverMod::kModName));
    const WarDataPtr ended = over != nullptr && over->modPar != nullptr ? over->modPar->warData : nullptr;
    JsonData replay = start_.IsNull() ? JsonData(nullptr) : start_;
    JsonData record = ended ? ended->GetWarResult(result, over->modPar->endType, over->modPar->withdraw)
                            : JsonData(nullptr);
    if (retreated_ && over != nullptr) {
        // What the result window holds and what the game server was sent, each as it is.
        out_ << "Withdrawal: the result window's \"withdraw\" " << (over->modPar->withdraw ? 1 : 0)
             << ", the game server's c2s_battle_result \"withdraw\" " << servers.LastBattleWithdraw() << "\n";
    }
    if (over != nullptr && !Confirm(over)) return BattleJob::kExitConfig;
    if (options_.verbose) {
        out_ << "  [player] the stand-in kept " << servers.BattleSnapshots()
             << " battle snapshots (after results";
        for (const int n : servers.BattleSnapshotResults()) out_ << " " << n;
        out_ << ") and settled " << servers.BattleResults() << " result\n";
    }
    if (options_.replayOut.empty()) return BattleJob::kExitDone;
    JsonData file = JsonData::NewObject();
    file.SetString("stageID", stageID);
    file.SetJsonData("replay", replay);
    file.SetJsonData("result", record);
    file.SetJsonData("answer", answer);
    try {
        platform::AtomicFile::Write(options_.replayOut, file.ToJson() + "\n");
    } catch (const std::exception& e) {
        err_ << kPrefix << "the output file " << options_.replayOut << " cannot be written: " << e.what()
             << "\n";
        return BattleJob::kExitOutput;
    }
    out_ << "Replay and result written to " << options_.replayOut << "\n";
    return BattleJob::kExitDone;
}

int Road::Short(const WarDataPtr& battle, const std::string& stageID) {
    standin::LocalServers servers(options_.tableDir, options_.answerDir);
    platform::Hook tick = Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });
    if (!Begin(servers)) return BattleJob::kExitConfig;
    StartFight(servers, battle, true);
    const auto automatic = [] { return ModManage::GetModBaseByName(WarChessFullyAutomaticMod::kModName); };
    if (!FramesUntil(
            [&] {
                if (automatic() == nullptr) KeepBattleDraws();
                return automatic() != nullptr;
            },
            kOpenSeconds, true)) {
        err_ << kPrefix
             << "the automatic battle window did not open on the short fight the stand-in started\n";
        return BattleJob::kExitConfig;
    }
    Frames(0.5);
    if (TezModBase* mod = automatic()) {
        const SceneObject* text = mod->GetObjByName("PreText_Loading");
        const auto* shown =
            text != nullptr ? text->GetComponentInChildren<platform::TextGraphic>(true) : nullptr;
        out_ << "Short fight of stage " << stageID << ": "
             << (shown != nullptr ? shown->text() : std::string()) << "\n"
             << std::flush;
    }
    if (!FramesUntil([] { return ModManage::GetModBaseByName(GameOverMod::kModName) != nullptr; },
                     kBattleSeconds)) {
        err_ << kPrefix << "the short fight of stage " << stageID << " did not reach its result window\n";
        return BattleJob::kExitConfig;
    }
    JsonData answer(nullptr);
    int result = 0;
    if (!PrintAnswer(answer, result)) return BattleJob::kExitConfig;
    auto* over = dynamic_cast<GameOverMod*>(ModManage::GetModBaseByName(GameOverMod::kModName));
    return over == nullptr || Confirm(over) ? BattleJob::kExitDone : BattleJob::kExitConfig;
}

int Road::Replay(const std::string& path) {
    std::string why;
    const std::optional<JsonData> file = ReplayFile::Read(path, why);
    if (!file) {
        err_ << kPrefix << "the replay " << path << " cannot be played: " << why << "\n";
        return BattleJob::kExitUsage;
    }
    const JsonData replay = (*file)["replay"];
    const std::string stageID = JsonReads::TextIfText(*file, "stageID");
    out_ << "Replay of stage " << stageID << " " << BattleJob::StageName(stageID) << " from " << path << "\n";
    standin::LocalServers servers(options_.tableDir, options_.answerDir);
    platform::Hook tick = Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });
    if (!Begin(servers)) return BattleJob::kExitConfig;
    // The replay as the result window's replay button hands it on: the window's replay mode,
    // where orders are ignored.
    GameOverMod::rePlayFight(ByteArray::GetCompressString(replay));
    if (!FramesUntil(
            [] { return WarChessMod::warChessMod != nullptr && WarChessMod::warChessMod->startDone; },
            kOpenSeconds)) {
        err_ << kPrefix << "the battle window did not open on the replay " << path << "\n";
        return BattleJob::kExitConfig;
    }
    const auto ended = [] { return ModManage::GetModBaseByName(GameOverMod::kRePlayModName) != nullptr; };
    const TezModBase* closedSummary = nullptr;
    for (double t = 0; t < kBattleSeconds && !ended(); t += kFrame) {
        Frame();
        if (TezModBase* top = UIClass::GetTopUIModBase(); top != nullptr &&
                                                          top->MODNAME == WarJudgeInfoSimpleMod::kModName &&
                                                          !UIClass::ModOpening() && top != closedSummary) {
            player_.Tell("close the end rules");
            if (!player_.Press("ButBack", top)) {
                err_ << kPrefix << "the replay's end-rule summary shows no ButBack a tap reaches\n";
                return BattleJob::kExitConfig;
            }
            closedSummary = top;
        }
    }
    if (!ended()) {
        err_ << kPrefix << "the replay " << path << " did not reach its end within " << kBattleSeconds
             << " s of game time\n";
        return BattleJob::kExitConfig;
    }
    // The lines of what the window has played, from the start the file gives: a result the board
    // did not play is missing from them.
    JsonData shown = TezJson::JsonMapper::ToObject(replay.ToJson());
    JsonData list = JsonData::NewArray();
    const JsonData& stored = replay["actionList"];
    if (stored.Count() > 0 && JsonReads::TextIfText(stored[0], "t") == "startGame")
        list.AddJsonData(stored[0]);
    for (const JsonData& r : ServerToClient::replayPlayed) list.AddJsonData(r);
    shown.SetJsonData("actionList", list);
    for (const std::string& line : BattleReport::Lines(shown)) out_ << line << "\n";
    out_ << std::flush;
    // The replay's exit button ends it.
    TezModBase* end = ModManage::GetModBaseByName(GameOverMod::kRePlayModName);
    Frames(1.0);
    const auto back = [] {
        return WarChessMod::warChessMod == nullptr &&
               ModManage::GetModBaseByName(GameOverMod::kRePlayModName) == nullptr && !UIClass::ModOpening();
    };
    if (end != nullptr) player_.Press("Btn_Sure", end);
    FramesUntil(back, kOpenSeconds);
    if (!back()) {
        err_ << kPrefix << "the tap on the replay's Btn_Sure did not return to the map\n";
        return BattleJob::kExitConfig;
    }
    return BattleJob::kExitDone;
}

}  // namespace

bool WindowBattle::SetUpWindows(std::ostream& err) {
    platform::AssetCatalogue::SetRoot(platform::AppPaths::StreamingAssetsPath());
    SampleWindow::SetScreen(kScreenW, kScreenH, UiConfig::defaultDpc);
    SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
    // The sample window's build makes the game canvas; the window itself goes.
    SceneObject::Destroy(SampleWindow::Build());
    (void)GameSceneManager::instance();
    BridgingClass::Install(std::make_shared<BridgingActual>());
    SceneObject* canvas = SceneObject::Find("gameCanvas");
    if (canvas == nullptr) {
        err << kPrefix << "the game canvas could not be built\n";
        return false;
    }
    SampleSession::RegisterSceneRoots();
    UIClass::SetTopCanvas(canvas);
    // The canvas outlives the scenes, as the game's scene root keeps it; the world-map scene the
    // way in loads finds it, and the pool's parking place where the game's scenes carry it.
    SceneObject::DontDestroyOnLoad(canvas);
    SceneObject* uiCamera = SceneObject::Create("UICamera");
    SceneObject::Create("UICache", uiCamera);
    SceneObject::DontDestroyOnLoad(uiCamera);
    LoadGameFonts();
    // What the launch preloads before any window: the loading lock, the fly-up notices.
    const std::vector<std::string> preload{
        "Prefab/Control/Component/MobileText.prefab",  "Prefab/Control/Component/FlyUpText.prefab",
        "Prefab/Control/Component/FlyUpText1.prefab",  TezModBase::kLockLoadingPath,
        "Prefab/Control/CommonComp/KeepScreen.prefab", "Prefab/Control/CommonComp/eff_UI_dianji.prefab"};
    UIClass::PreloadPrefab(preload);
    if (!FramesUntil([&] { return UIClass::PreloadPrefabDone(preload); }, kOpenSeconds)) {
        err << kPrefix << "the preloaded templates did not load\n";
        return false;
    }
    // The boxes the battle shows are read back as a player reads them.
    MessageManager::recordShown = true;
    return true;
}

int WindowBattle::Play(const WarDataPtr& battle, const BattleJobOptions& options, const std::string& stageID,
                       std::ostream& out, std::ostream& err, Timing* timing) {
    Engine::UseManualClock();
    // The camera's shakes draw from the engine's generator: from the seed, a picture of the
    // battle is the same in every run.
    platform::EngineRandom::InitState(options.seed);
    Road road(options, out, err, timing);
    const int code = options.shortFight ? road.Short(battle, stageID) : road.Run(battle, stageID);
    RDataSystem::Dispose();
    LongConnectionManager::Close();
    return code;
}

int WindowBattle::PlayReplay(const BattleJobOptions& options, std::ostream& out, std::ostream& err) {
    Engine::UseManualClock();
    platform::EngineRandom::InitState(options.seed);
    Road road(options, out, err);
    const int code = road.Replay(options.replay);
    RDataSystem::Dispose();
    LongConnectionManager::Close();
    return code;
}

}  // namespace tez
