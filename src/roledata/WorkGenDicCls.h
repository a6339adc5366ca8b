// What a general is busy with (root "work_gens", keyed by general id); a general without a
// record is free.
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class WorkGenDicCls : public DataNode<WorkGenDicCls> {
  public:
    // The general's id
    std::string id;
    // For `work_type` 0: the id of the main general it serves as vice
    std::string work_id;
    // 0 vice general, 1 team member, 2 building officer (`WORK_VICE`, `WORK_TEAM`, `WORK_BUILD`)
    int32_t work_type = 0;
    // For `work_type` 1: the slot in its team ("king", "doctor" or the position number as text)
    std::string work_flag;

    static void BindProperties(DataPropertyBuilder<WorkGenDicCls>& t) {
        t.Add<&WorkGenDicCls::id>("id")
            .Add<&WorkGenDicCls::work_id>("work_id")
            .Add<&WorkGenDicCls::work_type>("work_type")
            .Add<&WorkGenDicCls::work_flag>("work_flag");
    }
};

}  // namespace tez
