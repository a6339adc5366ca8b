// The login background: a looping video, the intro animation that then loops, the logo, the
// version text and the publication-licence text. The login scene opens it on layer 0; its first
// refresh starts the shell's account-login entry (RU3AppAccLogin). It stays beneath the login
// windows and keeps taking pointer input there. Main thread only.
#pragma once

#include <any>
#include <string>

#include "ui/framework/TezModExtend.h"

namespace tez {

class LoginBackAnimationMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "LoginBackAnimationMod";
    static constexpr const char* kVideo = "loading.mp4";

    LoginBackAnimationMod() : TezModExtend(kModName) {}

    platform::SceneObject* Img_DownloadLogo = nullptr;

    // The licence text's key: source + "_banhao" when the language table has it, else
    // "banhaoInfo" (logoType below 1) or "banhaoInfo" + logoType.
    static std::string BanhaoKey(const std::string& source, int logoType);
    // "Ver:" + the display version + "(" + the update number + ")".
    static std::string VersionText();

    bool IsBlockMod() override { return true; }
    bool NeedFullFPS() override { return true; }
    bool CanCLICK() override { return true; }
    bool CanClose(int level) override { return level != 1; }
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }
    // Keeps blocking raycasts under the windows that cover it.
    void Deactive(const std::string& _modName, const std::string& _opener) override;
    // Once, from the start.
    void RefreshUi() override;
    void Dispose() override;

    void Btn_AgeWarning_ClickFun(const std::any& eventData, const std::string& par);
    void BanhaoText_ClickFun(const std::any& eventData, const std::string& par);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME",
                static_cast<std::string LoginBackAnimationMod::*>(&LoginBackAnimationMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<LoginBackAnimationMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<LoginBackAnimationMod>(); }

  protected:
    void Start() override;

  private:
    bool refreshed_ = false;
};

}  // namespace tez
