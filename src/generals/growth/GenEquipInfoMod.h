// The pop-up of one piece of equipment: the item cell, quality and description, its stat lines,
// the exclusive-general line and the enchantment. Opened for a general's slot (style 0) with the
// slot's actions: take the item off, change it, unlock or change its enchantment; or view-only
// (any other style) from an item's detail. It draws once; the take-off pushes close it 0.1 s
// after they arrive, the enchantment push hands over to the result window. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "generals/growth/base/ModPar_GenEquipInfoMod.h"
#include "platform/frame/Routine.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class GenEquipInfoMod : public TezModBase {
  public:
    static constexpr const char* kModName = ModPar_GenEquipInfoMod::kModName;
    static constexpr const char* kGridPath = "Prefab/Control/CommonComp/Grid/GridBase1.prefab";
    // The pushes the window listens to from its start to its destruction.
    static constexpr const char* kEquipOut = "s2c_gen_equip_out";
    static constexpr const char* kEquipOutOneKey = "s2c_gen_equip_out_one_key";
    static constexpr const char* kEquipFumo = "s2c_equip_fumo";
    // The take-off pushes close the window this long after they arrive.
    static constexpr double kCloseDelay = 0.1;

    // The hooks' default, declared before them: a line naming the window.
    static void NotBuilt(const char* window);
    // The equipment windows, which sit in the equipment subsystem, with their records; installed
    // by its registration. Default: a line naming the window that would open; nothing opens.
    static inline ServiceHook<void(const std::string& genId, int equipPos, const std::string& opener)>
        openEquipInMod{"GenEquipInfoMod.openEquipInMod",
                       [](const std::string&, int, const std::string&) { NotBuilt("EquipInMod"); }};
    static inline ServiceHook<void(const std::shared_ptr<EquipDicCls>& equipDic, int pos,
                                   const std::string& opener)>
        openEquipFumoRefMod{"GenEquipInfoMod.openEquipFumoRefMod",
                            [](const std::shared_ptr<EquipDicCls>&, int, const std::string&) {
                                NotBuilt("EquipFumoRefMod");
                            }};
    static inline ServiceHook<void(const std::shared_ptr<EquipDicCls>& equipDic, const std::string& opener)>
        openEquipSuccessMod{
            "GenEquipInfoMod.openEquipSuccessMod",
            [](const std::shared_ptr<EquipDicCls>&, const std::string&) { NotBuilt("EquipSuccessMod"); }};

    GenEquipInfoMod() : TezModBase(kModName) {}

    // Null when the window was opened with another record type.
    std::shared_ptr<ModPar_GenEquipInfoMod> curPar;
    // The pooled item cell, kept across redraws.
    platform::SceneObject* gridObj = nullptr;
    platform::SceneObject* PreText_Zhuanshu = nullptr;
    platform::SceneObject* Text_Des = nullptr;
    platform::SceneObject* Text_Fumo = nullptr;
    platform::SceneObject* CanvasIcon = nullptr;
    platform::SceneObject* CanvasInfo = nullptr;
    platform::SceneObject* InnerContainer = nullptr;
    platform::SceneObject* Canvas_Fumo = nullptr;
    platform::SceneObject* Canvas_BtnList = nullptr;
    platform::SceneObject* PreText_Fumo = nullptr;
    platform::SceneObject* ImG_Quality = nullptr;
    platform::SceneObject* BtnOneKeyOut = nullptr;
    platform::SceneObject* Btn_ReCreate = nullptr;
    platform::SceneObject* Btn_Change = nullptr;

    // The item cell's template, loaded with the window's.
    static std::vector<std::string> GetResPathList(const std::string& /*name*/) { return {kGridPath}; }
    // Keeps the record and completes it.
    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    void RefreshUI();

    void Btn_Close_ClickFun(const std::any& evt, const std::string& par);
    void MaskBack_ClickFun(const std::any& evt, const std::string& par);
    void Build_ClickFun(const std::any& evt, const std::string& par);
    void BtnOneKeyOut_ClickFun(const std::any& evt, const std::string& par);
    void Btn_Change_ClickFun(const std::any& evt, const std::string& par);
    void Btn_ReCreate_ClickFun(const std::any& evt, const std::string& par);

    // The flow layout again and CanvasInfo at the game canvas's middle; ends a frame later. The
    // window's own start does not run it.
    platform::Routine IEAdjustInfoDelay();

    static void BindClickFuns(ClickFunBinder<GenEquipInfoMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenEquipInfoMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string GenEquipInfoMod::*>(&GenEquipInfoMod::MODNAME));
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool Owned() const { return curPar != nullptr && curPar->equipDic != nullptr; }
    void FindElements();
    void DrawFumo(const EquipDicCls& r);
    // The display quality is below the floor, or the item is a treasure.
    static bool QualityLacks(const std::string& id);
    static bool IsTreasure(const std::string& id);
    void OnEquipOut(const std::string&, const std::any&);
    void OnEquipFumo(const std::string&, const std::any&);
    static platform::Routine CloseIE(std::weak_ptr<platform::SceneObject> life, GenEquipInfoMod* self);

    NoticeSubscription outSub_, outOneKeySub_, fumoSub_;
    platform::RoutineHandle closeCor_;
};

}  // namespace tez
