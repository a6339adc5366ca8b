// The agreement box: a message box for agreement and notice texts with the common box's layout
// and buttons, opened with an animation, under which common message boxes and, by its record's
// `ModQueueIndex`, other windows may open. The default action runs at most once, at the latest
// when the box is disposed. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "ui/framework/ModPar_AgreementMsgBoxMod.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class AgreementMsgBoxMod : public TezModBase {
  public:
    static constexpr const char* kModName = "AgreementMsgBoxMod";
    static constexpr const char* kOpenUrlPrefix = "OpenUrl&";

    AgreementMsgBoxMod() : TezModBase(kModName) {}
    using TezModBase::TezModBase;

    std::shared_ptr<ModPar_AgreementMsgBoxMod> windowData;
    platform::SceneObject* btnRoot = nullptr;
    float btnRootWidth = 0;
    float btnWidth = 0;
    float btnHeight = 0;
    float btnGap = 0;
    std::vector<platform::SceneObject*> buttons;

    // The common box's three templates.
    static std::vector<std::string> GetResPathList(const std::string& name);

    void SetPar(std::shared_ptr<ModPar> par) override;
    int ShowAniType(bool reused) override { return reused ? 0 : 3; }
    bool CanClose(int level) override;
    bool CanCLICK() override;
    int CanOpenOther(const std::string& name, const std::string& opener,
                     const std::shared_ptr<ModPar>& par) override;
    void Dispose() override;

    void DoEnterFunc();
    void DoCancelFunc();
    void DoDefaultFunc();

    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    void Back_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Default_ClickFun(const std::any& eventData, const std::string& par);
    void EnterBtn_ClickFun(const std::any& eventData, const std::string& par);
    void CancelBtn_ClickFun(const std::any& eventData, const std::string& par);
    void ActionBtn_ClickFun(const std::any& eventData, const std::string& par);
    void Text_Desc_ClickFun(const std::any& eventData, const std::string& par);
    void RichTextMSG_ClickFun(const std::any& eventData, const std::string& par);

    static void BindClickFuns(ClickFunBinder<AgreementMsgBoxMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<AgreementMsgBoxMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string AgreementMsgBoxMod::*>(&AgreementMsgBoxMod::MODNAME));
    }

  protected:
    void Start() override;

  private:
    void FillBox();
    void BuildButtons();
    void BoxModChange(const std::string& eventType, const std::any& data);
    bool RunJsonAction(const std::string& name);
    static void RunOnce(std::function<void()>& action) { ModPar_CommonWindow::RunOnce(action); }

    bool listening_ = false;
    NoticeSubscription modChangeSub_;
};

}  // namespace tez
