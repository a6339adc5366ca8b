// The rows of the battle result window: one general's result (head, quality, camp, aptitude,
// name, level gain, kills and losses, life bar) and one experience line (name, slot label and
// the experience gained), with the list records that fill them. Elements are found by name
// below the widget. Main thread only.
#pragma once

#include <any>
#include <string>

#include "core/json/JsonData.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

class TezUIPar_BattleResultGen : public TezUIParBase {
  public:
    using TezUIParBase::TezUIParBase;
    // One entry of a side's "genList" of the result reply.
    TezJson::JsonData genData{nullptr};

    void SetUIPar(TezUIBase& element) override;
};

class TezUIPar_NameExp : public TezUIParBase {
  public:
    using TezUIParBase::TezUIParBase;
    std::string genId;
    int exp = 0;
    // 0 general, 1 king sign, 2 doctor, 10 + n the vice general of slot n.
    int type = 0;

    void SetUIPar(TezUIBase& element) override;
};

class BattleResultGenControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "BattleResultGenControl";

    platform::SceneObject* RawImg_Icon = nullptr;
    platform::SceneObject* ImG_Bk = nullptr;
    platform::SceneObject* ImG_camp = nullptr;
    platform::SceneObject* ImG_adaptIndex = nullptr;
    platform::SceneObject* PreText_GenName = nullptr;
    platform::SceneObject* Img_lvBk0 = nullptr;
    platform::SceneObject* Img_lvBk1 = nullptr;
    platform::SceneObject* PreText_Lv0 = nullptr;
    platform::SceneObject* PreText_Lv1 = nullptr;
    platform::SceneObject* PreText_KillAndLose = nullptr;
    platform::SceneObject* Img_Life = nullptr;
    platform::SceneObject* Img_LifeBK = nullptr;
    platform::SceneObject* PreText_LifeAndTop = nullptr;
    TezJson::JsonData genData{nullptr};

    void RefreshUI(const TezJson::JsonData& genData);
    void ShowProcess(int maxLife, int startLife, int nowLife, int lifeBk);
    void Img_lvBk1_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_ClickFun(const std::any& eventData, const std::string& par);
    void ShowGenLevelUp();

    static void BindClickFuns(ClickFunBinder<BattleResultGenControl>& t) {
        t.Class(NAME)
            .Inherit<TezControlBase>()
            .Fun("Img_lvBk1_ClickFun", &BattleResultGenControl::Img_lvBk1_ClickFun)
            .Fun("Btn_ClickFun", &BattleResultGenControl::Btn_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<BattleResultGenControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    void FindElements();
    bool found_ = false;
};

class NameValueExpControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "NameValueExpControl";

    platform::SceneObject* PreText_Name = nullptr;
    platform::SceneObject* PreText_Value = nullptr;

    void ShowInfo(const std::string& genId, int type, int exp);
    void ShowInfo(const std::string& nameStr, const std::string& costNum, int quality);

    template <class Table>
    static void BindJsonFields(Table&) {}
};

// Sets the element's width as a share (0..100) of its parent and lays it out again.
void SetWidthPercent(platform::SceneObject* element, double percent);
// numerator / divisor x 100; 0 for a divisor of 0 (a share of nothing).
double SharePercent(double numerator, double divisor);

}  // namespace tez
