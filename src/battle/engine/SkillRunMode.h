// The kind of a record in a grid record's "runList" (its "mode"): what the board plays back or
// applies on its own battle copy. The numbers are written to the results and the replays as they
// are, so a value never changes and 7 stays unused.
#pragma once

#include <cstdint>

namespace tez {

enum class SkillRunMode : int32_t {
    // A presentation on the general ("attX"/"attY": the target cell where known).
    Presentation = 0,
    // A numeric field goes from "valRaw" to "val".
    FieldChange = 1,
    // Element "index" of a numeric array field goes from "valRaw" to "val".
    ArrayChange = 2,
    // The general turns toward ("attX", "attY").
    TurnToward = 3,
    // The general is removed as dead.
    Die = 4,
    // A text field changes (never written by the engine).
    TextChange = 5,
    // Element "index" of a text array field goes from "valRaw" to "val".
    TextArrayChange = 6,
    // Every general's temporary modifiers were cleared (WarData::ClearValTmp).
    ClearValTmp = 8,
    // The general's temporary modifiers were saved before a hit (GenData::BackupTmpValue).
    BackupTmpValue = 9,
    // And restored after it (GenData::RestoreTmpValue).
    RestoreTmpValue = 10,
    // The general moves to ("jumpX", "jumpY").
    Jump = 11,
    // The general's moved and acted flags are cleared.
    TakeActionAgain = 12,
    // A non-basic active skill starts / ends on the general.
    SpecialSkillStart = 13,
    SpecialSkillEnd = 14,
    // An active skill starts / ends on the general.
    ActiveSkillStart = 15,
    ActiveSkillEnd = 16,
};

}  // namespace tez
