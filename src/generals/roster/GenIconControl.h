// The square general tile of every general list, grid and pop-up: portrait, head back, quality
// name, level or copies, frames and badges, the working state and the selection marks. Filled
// from the player's record (ShowGen) or from configuration alone (ShowGenInfo). The required
// elements are checked once at first use: a missing one is named in the log and skipped, so the
// icon draws what it can. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

class GenDicCls;

class GenIconControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "GenIconControl";
    // The stand-alone icon (CreatTeamGenControl) and the list-item icon.
    static constexpr const char* teamCanvasPath = "Prefab/Main/Team/Comp/GenIcon.prefab";
    static constexpr const char* teamCanvasPath1 = "Prefab/Main/Team/Comp/GenIconItem1.prefab";

    platform::SceneObject* Img_New = nullptr;
    platform::SceneObject* Canvas_SelectNumBack = nullptr;
    platform::SceneObject* CanvasName = nullptr;
    platform::SceneObject* ImG_genLock = nullptr;
    platform::SceneObject* PreText_SelectLv = nullptr;

    // Callers pass every argument; a null record leaves the icon as it is.
    void ShowGen(const std::shared_ptr<GenDicCls>& genCls, const std::string& _objName, bool isSelected,
                 bool isDisabled, bool isShowNum, bool lackPower, const std::string& genNum, bool isSelected1,
                 int selectType, bool isYwtShow, bool showWorkState);
    // From configuration only; leaves the second selection mark, the power lack, the "new" mark,
    // the working panels, the element name and long press as they were.
    void ShowGenInfo(const std::string& genId, bool isSelected, const std::string& intro, int num);
    void RefreshLock(bool showLock);
    // onlyFrame: the images' own grey flag and the name's grey; else the cascading grey of the root.
    void SetGray(bool isGray, bool onlyFrame);
    void ShowNew(bool isNew);
    void HideName();
    void CleanGen();
    void SetDisabled(bool _value);
    void ShowSelectNum(int num);
    // A pooled stand-alone icon under the parent, filled; null when its template is not loaded.
    static GenIconControl* CreatTeamGenControl(platform::SceneObject* parent,
                                               const std::shared_ptr<GenDicCls>& genCls,
                                               const std::string& _objName);
    // Empties the portrait, clears the base, then takes the frame grey off (the root's grey stays).
    void ClearControl(bool clearChildren) override;
    void Btn_Remove_ClickFun(const std::any& eventData, const std::string& par);

    static void BindClickFuns(ClickFunBinder<GenIconControl>& t) {
        t.Class(NAME).Inherit<TezControlBase>().Fun("Btn_Remove_ClickFun",
                                                    &GenIconControl::Btn_Remove_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenIconControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    TezUIBase* Root() const;
    // Logs once per icon each required element its template lacks.
    void CheckTemplate();
    // Configuration parts shared by both fills: portrait, back, camp, frame and badge.
    void ShowConfig(const std::string& id);
    void ShowWorkState(const std::string& id, bool isYwtShow, bool showWorkState);
    platform::SceneObject* Kept(platform::SceneObject*& slot, const char* name);

    bool checked_ = false;
};

// One list item of a general icon; the scroll list applies it each time it binds a pooled item.
class TezUIPar_GenIconItem : public TezUIParBase {
  public:
    using TezUIParBase::TezUIParBase;
    std::shared_ptr<GenDicCls> genDic;
    bool isSelected = false;
    bool isDisabled = false;
    bool isLackPower = false;
    bool isYWTShow = true;
    bool isShowLock = false;

    void SetUIPar(TezUIBase& element) override;
};

// One roster row; applied through the row's virtual ShowGen(genDic, false).
class TezUIPar_GenItem : public TezUIParBase {
  public:
    using TezUIParBase::TezUIParBase;
    std::shared_ptr<GenDicCls> genDic;
    bool isSelected = false;
    bool isDisabled = false;

    void SetUIPar(TezUIBase& element) override;
};

}  // namespace tez
