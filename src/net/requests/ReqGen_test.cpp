/*
 * Checks the exact command and info that each operation on generals sends, and that recruits send
 * nothing while the link is down. Each test lists rows of a label, a call and the envelopes
 * expected from it, where an empty list means that nothing may go out. The rows build on one
 * another: they share one info object, and in the link test they also change the state that later
 * rows depend on, so their order matters.
 */
#include "net/requests/ReqGen.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;
using TezJson::JsonData;
using TezJson::JsonMapper;

// Hire options as the hire window builds them: the one place with JSON booleans.
const char* const kHire =
    R"({"qlt0":{"destroy":true,"destroyType":1},"qlt1":{"destroy":false,"destroyType":0},"sexType":2})";

// Covers recruits with and without hire options. The GenGetMission row without options follows a
// GenGet1 row that had them, so an extParam left in the shared info object would show up there.
TEST_F(RequestLink, ReqGenRecruitsWithTheHireOptionsLast) {
    // The same text is parsed for the call and spliced into the expected envelope, so the options
    // must come through unchanged, with their booleans still true and false and not turned into 0
    // and 1. The rows capture this object by reference, so it has to be declared before them.
    const JsonData hire = JsonMapper::ToObject(kHire);
    const Sent rows[] = {
        {"GenGet", [] { ReqGen::GenGet(2, 4); }, {Env("c2s_gen_get", R"({"getType":2,"guideIndex":4})")}},
        {"GenGet1(5, -1, null, 1, 0)",
         [] { ReqGen::GenGet1(5, -1, nullptr, 1, 0); },
         {Env("c2s_gen_get", R"({"getType":5,"guideIndex":-1,"halfFirst":1,"goldFirst":0})")}},
        {"GenGet1 with hire options",
         [&] { ReqGen::GenGet1(0, -1, hire, 0, 0); },
         {Env("c2s_gen_get", R"({"getType":0,"guideIndex":-1,"halfFirst":0,"goldFirst":0,"extParam":)" +
                                 std::string(kHire) + "}")}},
        {"GenGetMission",
         [] { ReqGen::GenGetMission("storyCfg_root1", "m3", "s9", 2, 1, nullptr, 1); },
         {Env("c2s_gen_get_mission",
              R"({"area":"storyCfg_root1","missionId":"m3","storyId":"s9","parIndex":2,)"
              R"("getType":1,"goldFirst":1})")}},
        {"GenGetMission with hire options",
         [&] { ReqGen::GenGetMission("a", "m", "s", 0, 0, hire, 0); },
         {Env("c2s_gen_get_mission", R"({"area":"a","missionId":"m","storyId":"s","parIndex":0,"getType":0,)"
                                     R"("goldFirst":0,"extParam":)" +
                                         std::string(kHire) + "}")}},
    };
    // GenGet1 is expected to keep guideIndex -1 and zero flags in the output: plain integers are
    // sent whatever their value, and only extParam is optional.
    ExpectSent(rows);
}

// Goes through both forms of the check: first the default one, which reads the link flag, then an
// installed one whose answer the test controls. A command that is not a recruit is sent in between
// to show that it passes without asking.
TEST_F(RequestLink, ReqGenRecruitsAreWithheldWhileTheLinkIsDown) {
    // Counts calls of the installed check only; the first row runs before it is installed and adds
    // nothing.
    int checks = 0;
    bool up = false;
    const Sent rows[] = {
        // The default answer reads the link's state alone.
        {"GenGet with the link marked down",
         [] {
             // The flag goes back to true within the row, so what holds back the later recruits is
             // the installed check and not this flag.
             LongConnectionManager::isConnecting = false;
             ReqGen::GenGet(0, 1);
             LongConnectionManager::isConnecting = true;
         },
         {}},
        {"the shell's check installed",
         [&] {
             // Captures by reference, so the later row that sets up to true changes the answer
             // without installing the check again.
             ReqGen::chkNetOkReConnect.Install([&] {
                 ++checks;
                 return up;
             });
         },
         {}},
        {"GenGet while down", [] { ReqGen::GenGet(0, 1); }, {}},
        {"GenGet1 while down", [] { ReqGen::GenGet1(1, -1, nullptr, 0, 0); }, {}},
        {"GenGetMission while down", [] { ReqGen::GenGetMission("a", "m", "s", 0, 0, nullptr, 0); }, {}},
        // Only the recruits ask.
        {"GenBreak while down", [] { ReqGen::GenBreak("g1"); }, {Env("c2s_gen_break", R"({"genId":"g1"})")}},
        {"the link is back", [&] { up = true; }, {}},
        {"GenGet when up",
         [] { ReqGen::GenGet(0, 1); },
         {Env("c2s_gen_get", R"({"getType":0,"guideIndex":1})")}},
    };
    // The recruits withheld earlier must not appear once the link is back: the last row expects
    // its own command and no other.
    ExpectSent(rows);
    // Three recruits while down and one when up make 4. GenBreak would raise the count to 5 if it
    // asked too, and a recruit that skipped the check would lower it.
    EXPECT_EQ(checks, 4);
}

// Covers the operations that name a general, a pair of generals or a list of them. RemoveOfficial
// is given a JSON string and must produce the same plain text value as its neighbours.
TEST_F(RequestLink, ReqGenGrowthOfficesAndDismissal) {
    // Used by GenConvert and then by GenDestroy. The shared info object is emptied between the
    // two, so the second row also proves that this leaves the attached list intact.
    const JsonData pairs = JsonMapper::ToObject(R"([["g1",2],["g2",1]])");
    const Sent rows[] = {
        {"GenBreak", [] { ReqGen::GenBreak("g1"); }, {Env("c2s_gen_break", R"({"genId":"g1"})")}},
        {"GenAwake", [] { ReqGen::GenAwake("g1"); }, {Env("c2s_gen_awake", R"({"genId":"g1"})")}},
        {"GenWifeSwitch",
         [] { ReqGen::GenWifeSwitch("g2"); },
         {Env("c2s_gen_wife_switch", R"({"genId":"g2"})")}},
        {"GenConvert",
         [&] { ReqGen::GenConvert(pairs); },
         {Env("c2s_gen_convert", R"({"genList":[["g1",2],["g2",1]]})")}},
        {"GenDestroy",
         [&] { ReqGen::GenDestroy(pairs, 1); },
         {Env("c2s_gen_destroy", R"({"genList":[["g1",2],["g2",1]],"type":1})")}},
        {"SetGenOfficial",
         [] { ReqGen::SetGenOfficial("g3", "off_2"); },
         {Env("c2s_gen_officer_in", R"({"genId":"g3","officialId":"off_2"})")}},
        {"RemoveOfficial",
         [] { ReqGen::RemoveOfficial(JsonData("g3")); },
         {Env("c2s_gen_officer_out", R"({"genId":"g3"})")}},
        {"GenReset", [] { ReqGen::GenReset("g4"); }, {Env("c2s_gen_reset", R"({"genId":"g4"})")}},
        {"GenViceUp", [] { ReqGen::GenViceUp("g4"); }, {Env("c2s_gen_vice_up", R"({"genId":"g4"})")}},
        {"ReAdjustGen", [] { ReqGen::ReAdjustGen("g4"); }, {Env("c2s_gen_adjust", R"({"genId":"g4"})")}},
        {"GenExpInherit",
         [] { ReqGen::GenExpInherit("g5", "g6", 1); },
         {Env("c2s_gen_inherit", R"({"genId0":"g5","genId1":"g6","inheritType":1})")}},
        {"GenLock", [] { ReqGen::GenLock("g6"); }, {Env("c2s_gen_lock", R"({"genId":"g6"})")}},
        {"CheckGenPower",
         [] { ReqGen::CheckGenPower("g6"); },
         {Env("c2s_gen_check_power", R"({"genId":"g6"})")}},
    };
    ExpectSent(rows);
}

// The integer arguments differ within each skill row, so a mix-up shows. StudySkillMain expects
// type 0 with pos 1 and StudySkillExt type 1 with pos 0, while ForgetSkill("g1", 0, 1) must give
// type 1 and pos 0, although pos is passed first.
TEST_F(RequestLink, ReqGenSkillsAndEquipment) {
    const Sent rows[] = {
        // The server reads "sdudy"; "type" tells a main slot from an extra one.
        {"StudySkillMain",
         [] { ReqGen::StudySkillMain("g1", "sk_10", 1); },
         {Env("c2s_gen_skill_sdudy", R"({"genId":"g1","type":0,"skillId":"sk_10","pos":1})")}},
        {"StudySkillExt",
         [] { ReqGen::StudySkillExt("g1", "sk_11", 0); },
         {Env("c2s_gen_skill_sdudy", R"({"genId":"g1","type":1,"skillId":"sk_11","pos":0})")}},
        {"SkillLvUp",
         [] { ReqGen::SkillLvUp("g1", 1, 0); },
         {Env("c2s_gen_skill_up", R"({"genId":"g1","pos":1,"ext":0})")}},
        {"ForgetSkill",
         [] { ReqGen::ForgetSkill("g1", 0, 1); },
         {Env("c2s_gen_skill_forget", R"({"genId":"g1","type":1,"pos":0})")}},
        {"ResetSkill",
         [] { ReqGen::ResetSkill("g1", 2, 1); },
         {Env("c2s_gen_skill_reset", R"({"genId":"g1","pos":2,"ext":1})")}},
        {"EquipIn",
         [] { ReqGen::EquipIn("g2", "eq_5", 3); },
         {Env("c2s_gen_equip_in", R"({"genId":"g2","equipKey":"eq_5","pos":3})")}},
        {"EquipOut by slot",
         [] { ReqGen::EquipOut("g2", 3); },
         {Env("c2s_gen_equip_out", R"({"genId":"g2","pos":3})")}},
        {"EquipOut by key",
         [] { ReqGen::EquipOut("eq_5"); },
         {Env("c2s_gen_equip_out", R"({"equipKey":"eq_5"})")}},
        {"EquipOutOneKey",
         [] { ReqGen::EquipOutOneKey("g2"); },
         {Env("c2s_gen_equip_out_one_key", R"({"genId":"g2"})")}},
    };
    // The two EquipOut rows follow each other, so a genId or pos left over from the slot form
    // would spoil the form by key, which expects equipKey alone.
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
