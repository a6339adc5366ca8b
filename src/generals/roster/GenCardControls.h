// The portrait card of one general in three styles: 0 with the soldier cap (or a caller's text) in
// the row under the portrait, 1 with the loyalty, 2 with a level-and-experience bar. Cards are
// pooled: take one with CreateGenCard, give it back with DisposeGenCard. The record is a player's
// GenDicCls, a battle GenData (both as shared pointers) or empty; any other type counts as empty.
// Main thread only.
#pragma once

#include <any>
#include <string>

#include "core/state/ProgramState.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class GenDicCls;
class TezUIBase;

class GenCardBaseControl : public TezCtrlExtend {
  public:
    static constexpr const char* itemPath0 = "Prefab/Main/Team/Comp/GenCardStyle0.prefab";
    static constexpr const char* itemPath1 = "Prefab/Main/Team/Comp/GenCardStyle1.prefab";
    static constexpr const char* itemPath2 = "Prefab/Main/Team/Comp/GenCardStyle2.prefab";

    std::string genID;
    std::any genDic;
    // The card's own element and its two texts, taken when the UI is built.
    TezUIBase* tezUIBase = nullptr;
    platform::SceneObject* PreText_GenName = nullptr;
    platform::SceneObject* PreText_Lv = nullptr;
    int brightIndex = 0;
    // 0 rising, 1 falling.
    int changeType = 0;
    int changeMax = 25;
    float maxBright = 0.8f;
    bool isBlink = false;

    // A pooled card of the style (1 and 2 by name, any other value style 0) under the parent,
    // filled; null when its template is not loaded.
    static GenCardBaseControl* CreateGenCard(const std::string& _genID, const std::any& _genDic,
                                             platform::SceneObject* parent, int _uiStyle);
    static void DisposeGenCard(platform::SceneObject* card);

    // Stores both, then redraws.
    virtual void SetGenCard(const std::string& _genID, const std::any& _genDic);
    void SetBlink(bool _value);
    // The eleven drawing steps; each style fills the row under the portrait its own way.
    void RefreshUi() override;
    // Forgets the record; the id stays.
    void ClearUICtrl() override;
    void Update() override;

    // The player's record, or null for a battle record or none.
    const GenDicCls* PlayerRecord() const;
    // The level of either kind of record, 0 without one.
    int RecordLv() const;

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override;
    // Whether step 2 shows the row "Control_bingli".
    virtual bool ShowsDownRow() const { return true; }
    virtual void ShowDownRow(const std::string& id) = 0;
    virtual void AfterBack(const std::string&) {}
};

class GenCardStyle0Control : public GenCardBaseControl {
  public:
    static constexpr const char* NAME = "GenCardStyle0Control";

    // The row shows the text as its name and an empty value.
    void SetDownText(const std::string& text);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void ShowDownRow(const std::string& id) override;
};

class GenCardStyle1Control : public GenCardBaseControl {
  public:
    static constexpr const char* NAME = "GenCardStyle1Control";
    // The loyalty from which the value is coloured; the banquet sets it while it is open.
    static inline ProgramState<int> loyal_up_limit{"GenCardStyle1Control.loyal_up_limit", 0};

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void ShowDownRow(const std::string& id) override;
};

class GenCardStyle2Control : public GenCardBaseControl {
  public:
    static constexpr const char* NAME = "GenCardStyle2Control";

    // A preview: the level (in the colour when not empty) and the bar of that level and experience.
    void SetLvExp(int lv, int exp, const std::string& color);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    bool ShowsDownRow() const override { return false; }
    void ShowDownRow(const std::string&) override {}
    void AfterBack(const std::string& id) override;

  private:
    void ShowExpBar(int lv, int exp, bool ownPass);
};

}  // namespace tez
