// A named number (roots "floats", "player_gain", "gen_gain" and the missions' "floats").
#pragma once

#include "roledata/DataBase.h"

namespace tez {

class FloatDicCls : public DataNode<FloatDicCls> {
  public:
    float value = 0.0f;

    static void BindProperties(DataPropertyBuilder<FloatDicCls>& t) { t.Add<&FloatDicCls::value>("value"); }
};

}  // namespace tez
