// The nickname window, opened from the role information window: the current name, a field for
// the new one (typed or rolled from two configured lists of name parts, spaces never kept) and
// what the change costs. The server decides and charges; the window closes when the role's
// "basic" node changes (polled every 0.1 s), so a refusal leaves it open. Opened by name without
// a record. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/json/JsonData.h"
#include "roledata/listen/DataSyncListener.h"
#include "ui/framework/ListenerFunTable.h"
#include "ui/framework/TezModBase.h"

namespace tez::platform {
class InputField;
}

namespace tez {

class ModifyNickNameMod : public TezModBase {
  public:
    static constexpr const char* kModName = "ModifyNickNameMod";
    static constexpr float kSyncRate = 0.1f;
    static constexpr const char* kLackColor = "FF0000";

    ModifyNickNameMod() : TezModBase(kModName) {}

    static std::vector<std::string> GetResPathList(const std::string& /*name*/) { return {}; }

    platform::SceneObject* PreText_CurrentNick = nullptr;
    platform::InputField* Input_nickNameT = nullptr;
    platform::SceneObject* PreText_Price = nullptr;
    std::unique_ptr<DataSyncListener> dataListener;

    void InputChangeFun(const std::string& text);
    void ShowCost();
    // 1: paid with the prop of "nickCost1" (held in its count); 2: with the material of
    // "nickCost2". Chosen so also when the rename is free.
    static int ActType();
    // The first part of one list followed by the first of the other, each drawn from 0 to
    // count - 2 (a list of one entry gives it, an empty list nothing).
    static std::string RandomNick();

    void EnterBtn_ClickFun(const std::any& eventData, const std::string& par);
    void BtnRandom_ClickFun(const std::any& eventData, const std::string& par);
    void CancelBtn_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    void dataListenerFun(const DataValue& value);

    void Dispose() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string ModifyNickNameMod::*>(&ModifyNickNameMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<ModifyNickNameMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ModifyNickNameMod>(); }
    static void BindListenerFuns(ListenerFunTable<ModifyNickNameMod>& t);
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Unhook();
};

}  // namespace tez
