// The experience-inheritance filter's window "GenExpFilterMod", opened single by the inheritance
// window's filter button with a ModPar_GenExpFilterMod: boxes "BtnCamp|", "Type|", "State|",
// "Jieduan|" and "Sex|" followed by the index over the record's GenExpFilter. The boxes show the
// filter when the window starts; only a confirmation writes them (every box, 19 setter calls) and
// then runs the record's action once; cancel leaves the filter as it was. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/TezModBase.h"

namespace tez {

class CanvasControl;
class CheckboxBase;
class GenExpFilter;
class ModPar_GenExpFilterMod;

class GenExpFilterMod : public TezModBase {
  public:
    static constexpr const char* kModName = "GenExpFilterMod";
    static constexpr int leixingMax = 2;
    static constexpr int zhuangtaiMax = 5;
    static constexpr int jieduanMax = 6;
    static constexpr int campMax = 4;
    static constexpr int sexMax = 2;

    GenExpFilterMod() : TezModBase(kModName) {}

    std::shared_ptr<ModPar_GenExpFilterMod> curPar;
    std::shared_ptr<GenExpFilter> genFilterClass;
    // Filled on first refresh; a null slot for a box the template lacks.
    std::vector<CheckboxBase*> campCheckBoxList;
    std::vector<CheckboxBase*> leixingCheckBoxList;
    std::vector<CheckboxBase*> zhuangtaiCheckBoxList;
    std::vector<CheckboxBase*> jieduanCheckBoxList;
    std::vector<CheckboxBase*> sexCheckBoxList;
    CanvasControl* allCanvasControl = nullptr;

    // A missing record is replaced by an empty one (no filter: the boxes show nothing ticked).
    void SetPar(std::shared_ptr<ModPar> par) override;
    void Dispose() override;
    void RefreshUI();
    // Greys the boxes btnName + n whose entry is not 1 and writes the entry into the group.
    void InitBtns(const std::string& btnName, const std::vector<int>& initArr);

    bool BtnCamp_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    bool Type_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    bool State_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    bool Jieduan_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    bool Sex_CheckboxClickFun(const std::any& evt, const std::string& par, int index);
    // Tick or untick every box of the five groups; nothing written.
    void BtnSelectAll_ClickFun(const std::any& evt, const std::string& par);
    void BtnClean_ClickFun(const std::any& evt, const std::string& par);
    void BtnSure_ClickFun(const std::any& evt, const std::string& par);
    void BtnCancel_ClickFun(const std::any& evt, const std::string& par);

    static std::vector<std::string> GetResPathList(const std::string& /*name*/) { return {}; }

    static void BindClickFuns(ClickFunBinder<GenExpFilterMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<GenExpFilterMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string GenExpFilterMod::*>(&GenExpFilterMod::MODNAME));
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    struct Group {
        const char* prefix;
        int count;
        std::vector<CheckboxBase*> GenExpFilterMod::*boxes;
    };
    static const std::vector<Group>& Groups();
    void SetBoxes(bool ticked);
    void Relayout();
};

}  // namespace tez
