// The common part of a roster row: the head, the general's name in the dark quality colour,
// what the general is busy with, the arena-team back and the growth red point on the head. The
// five layouts draw their detail first and then call ShowGen of this base. The red point polls
// from the first ShowGen until ClearControl, so a pooled row never polls for the general it
// showed before. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class GenDicCls;
class GenHeadControl;
class TezUIBase;

class GenItemBaseControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "GenItemBaseControl";

    TezUIBase* ownUI = nullptr;
    std::shared_ptr<GenDicCls> _genCls;
    GenHeadControl* CanvasHead = nullptr;
    TezUIBase* headControl = nullptr;
    platform::SceneObject* ImG_Vice = nullptr;
    platform::SceneObject* Img_Team = nullptr;
    platform::SceneObject* Img_ItemBack = nullptr;

    // isH: the landscape template; only the skill layout reads it. A null record is logged and
    // leaves the row as it is.
    virtual void ShowGen(const std::shared_ptr<GenDicCls>& genCls, bool isH);
    void ClearControl(bool clearChildren) override;
    bool HasUpRed() const;
    void Btn_Remove_ClickFun(const std::any& eventData, const std::string& par);

    static void BindClickFuns(ClickFunBinder<GenItemBaseControl>& t) {
        t.Class(NAME).Inherit<TezControlBase>().Fun("Btn_Remove_ClickFun",
                                                    &GenItemBaseControl::Btn_Remove_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenItemBaseControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    // The owning window's name for unlock checks and openers; "" while pooled.
    std::string OwnerName() const;

  private:
    void FindCommon();
    void ShowWorkState(const std::string& id);
    // A server number text, or none (logged once per row and text).
    std::optional<int> WorkNumber(const std::string& text, const char* field);

    bool found_ = false;
    std::string loggedBadText_;
};

}  // namespace tez
