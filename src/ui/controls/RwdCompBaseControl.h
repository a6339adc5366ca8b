// The base of the reward lists: it owns the reward array it shows ({"type", "id", "num"}
// entries), multiplies and sorts it, reads default rewards from the template and passes taps on
// its entries to a callback. Every array handed to ResetObjListRwd becomes the control's and is
// emptied when replaced, when offered again unchanged and on teardown: callers hand over a
// fresh array or a clone. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "core/json/JsonData.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class RwdCompBaseControl : public TezCtrlExtend {
  public:
    using JsonData = TezJson::JsonData;

    // --- template fields
    std::string InputDefRwdID;
    // Wins over the id.
    std::string InputDefRwdJsonStr;

    std::function<void(int index, const JsonData& entry)> clickChildEvt;
    JsonData rwdArr{nullptr};

    void ResetObjListRwd(JsonData _rwdArr, float _times = 1, bool _doNotSort = false, bool _force = false);
    virtual bool SetDefault();
    // Sorts the shown array again and redraws.
    void ResetCurRwdArr();
    // So that defaults read from the tables outside a running game.
    static void PrepareEditorConfig();

    void ClearUICtrl() override;
    void RefreshUi() override;
};

}  // namespace tez
