// The plain message box: a title, a text of one or more pages and either "OK" or "Yes" and "No".
// Every request is dropped while it is on top. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "core/Notice.h"
#include "ui/framework/ModPar_MsgBox.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class MsgBoxMod : public TezModBase {
  public:
    static constexpr const char* kModName = "MsgBoxMod";
    static constexpr const char* kTranImg = "Image/UITransTexture/top2bottom.png";

    MsgBoxMod() : TezModBase(kModName) {}
    using TezModBase::TezModBase;

    std::shared_ptr<ModPar_MsgBox> par;
    // The page of nextInfo shown next.
    size_t nextPage = 0;

    void SetPar(std::shared_ptr<ModPar> p) override;
    int CanOpenOther(const std::string& /*name*/, const std::string& /*opener*/) override { return 0; }
    void SetTranAniInfo() override;
    void SetTranAniInfoCloseMod() override;
    void Dispose() override;

    void OKBut_ClickFun(const std::any& eventData, const std::string& par);
    void YesBut_ClickFun(const std::any& eventData, const std::string& par);
    void NoBut_ClickFun(const std::any& eventData, const std::string& par);

    static void BindClickFuns(ClickFunBinder<MsgBoxMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<MsgBoxMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string MsgBoxMod::*>(&MsgBoxMod::MODNAME));
    }

  protected:
    void Start() override;

  private:
    void KeepOpenOnChange(const std::string& /*eventType*/, const std::any& /*data*/) {}
    bool listening_ = false;
    NoticeSubscription keepOpenSub_;
};

}  // namespace tez
