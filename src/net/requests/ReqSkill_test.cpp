/*
 * Checks the three skill commands, with the richest request first so that leftover keys would show
 * in the later ones.
 */
#include "net/requests/ReqSkill.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;
using TezJson::JsonMapper;

TEST_F(RequestLink, ReqSkillCatalogueSkills) {
    // Captured by reference in the second row, so it must outlive ExpectSent. It should come out
    // as a JSON array under "genIds", not as text, while "pos1" and "genId" of the first row are
    // gone.
    const auto gens = JsonMapper::ToObject(R"(["g1","g2"])");
    const Sent rows[] = {
        {"SkillGenInput",
         [] { ReqSkill::SkillGenInput("sk_3", 0, 2, "g1"); },
         {Env("c2s_skill_gen_input", R"({"skillId":"sk_3","pos0":0,"pos1":2,"genId":"g1"})")}},
        {"SkillGensInput",
         [&] { ReqSkill::SkillGensInput("sk_3", 1, gens); },
         {Env("c2s_skill_gens_input", R"({"skillId":"sk_3","pos0":1,"genIds":["g1","g2"]})")}},
        {"SkillGet", [] { ReqSkill::SkillGet("sk_4"); }, {Env("c2s_skill_get", R"({"skillId":"sk_4"})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
