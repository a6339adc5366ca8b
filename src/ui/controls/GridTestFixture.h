// Shared set-up of the item-cell tests: the controls' fixture with small tables of generals,
// items, the cell frames of "basic" and the texts the cells show.
#pragma once

#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "ui/controls/ControlsTestFixture.h"

namespace tez::test {

class GridTest : public ControlsTest {
  protected:
    GridTest() {
        GenCFG::ResetForTests();
        SetTable("genCon", R"({
          "g_guan": {"xing": "关", "ming": "羽", "quality": 3, "iconId": "gy", "camp": 1, "adaptIndex": 2},
          "g_king": {"xing": "刘", "ming": "备", "quality": 4, "kingSign": 1, "doctor": 1, "camp": 1},
          "g_doc": {"xing": "华", "ming": "佗", "quality": 2, "doctor": 1, "camp": 3},
          "g_aff": {"xing": "荀", "ming": "彧", "quality": 2, "affair": 1},
          "g_plain": {"xing": "张", "ming": "飞", "quality": 1, "adaptIndex": 4, "camp": 2}})");
        SetTable("propCon", R"({
          "p_med": {"name": "金创药", "mainType": 2, "quality": 3, "iconId": "yao"},
          "p_box": {"name": "宝箱", "mainType": 3, "quality": 1, "iconId": "box"},
          "eq_sword": {"name": "青釭剑", "mainType": 1, "extType": 4, "quality": 1, "iconId": "jian"}})");
        SetTable("basic", R"({"grids": [
          {"mainType": 2, "quality": 3, "outBackIndex0": 3, "outTextColor0": "4989ff"},
          {"mainType": 1, "outBackIndex0": 4, "outTextColor0": "e63dff"},
          {"outBackIndex0": 1, "outTextColor0": "ffffff"}]})");
        SetTable("language", R"({
          "text_rp_color": "<color=#[p0]>[p1]</color>",
          "resorted_num_wan": "[wan]万", "resorted_num_yi": "[yi]亿",
          "prop_left_time": "剩余[p0]天", "jijiangdaoqi": "即将到期", "yiguoqi": "已过期",
          "jijiangshengxiao": "即将生效", "food": "粮草",
          "affair_select_state_illegal_FtTeamGen": "出战中"})");
    }
    ~GridTest() override { GenCFG::ResetForTests(); }

    static TezJson::JsonData Js(const std::string& text) { return TezJson::JsonMapper::ToObject(text); }
};

}  // namespace tez::test
