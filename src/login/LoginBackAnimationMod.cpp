/*
 * Sets up the login background and starts the account login beneath it. Start finds the download
 * logo, runs the one-time refresh, then plays the video and chooses logo and licence text from the
 * launch configuration. The refresh clears the scene's edge colours, starts the login entry,
 * removes the canvas cover and begins the intro animation. Elements that the prefab lacks are
 * mostly skipped, and a missing configuration falls back to logo type 0.
 */
#include "login/LoginBackAnimationMod.h"

#include "app/ApplicationConfigure.h"
#include "app/LaunchManager.h"
#include "app/audio/RU3BG.h"
#include "app/launch/OnlineUpdates.h"
#include "app/launch/RU3AppAccLogin.h"
#include "config/LanguageCFG.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/InfoScrollViewTextControl.h"
#include "ui/controls/SkeletonControl.h"
#include "ui/controls/VideoControl.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::SceneObject;

void LoginBackAnimationMod::BindClickFuns(ClickFunBinder<LoginBackAnimationMod>& t) {
    t.Class("LoginBackAnimationMod")
        .Inherit<TezModExtend>()
        .Fun("Btn_AgeWarning_ClickFun", &LoginBackAnimationMod::Btn_AgeWarning_ClickFun)
        .Fun("BanhaoText_ClickFun", &LoginBackAnimationMod::BanhaoText_ClickFun);
}

// With source "abc" and logoType 2, the key is "abc_banhao" if the table has it, else
// "banhaoInfo2". Types 0 and below share the key without a number.
std::string LoginBackAnimationMod::BanhaoKey(const std::string& source, int logoType) {
    const std::string own = source + "_banhao";
    if (LanguageCFG::CaseKeyExist(own)) return own;
    return logoType < 1 ? std::string("banhaoInfo") : "banhaoInfo" + std::to_string(logoType);
}

std::string LoginBackAnimationMod::VersionText() {
    return "Ver:" + ApplicationConfigure::CLIENT_VER_show() + "(" + std::to_string(OnlineUpdates::updateVer) +
           ")";
}

void LoginBackAnimationMod::Start() {
    TezModExtend::Start();
    // Must come before RefreshUi, which hides this logo. The refresh does its work once, so a
    // pointer set later would leave the logo as the prefab has it.
    Img_DownloadLogo = GetObjByName("Img_DownloadLogo");
    RefreshUi();
    if (SceneObject* canvas = GetObjByName("VideoCanvas")) {
        if (auto* video = canvas->GetComponentInChildren<VideoControl>(true)) video->PlayVideo(kVideo);
    }
    const std::shared_ptr<LaunchBaseConfig> config = LaunchManager::config;
    const int logoType = config != nullptr ? config->logoType : 0;
    // Only switches the matching logo on and turns no other off, so the prefab's logos are
    // expected to start inactive.
    if (SceneObject* logo = GetObjByName("Img_logo" + std::to_string(logoType))) logo->SetActive(true);
    SetText("BanhaoText", LanguageCFG::GetText(BanhaoKey(config != nullptr ? config->source : "", logoType)));
}

void LoginBackAnimationMod::RefreshUi() {
    TezModExtend::RefreshUi();
    // Later refreshes still reach the base class but stop here; without the flag, each would start
    // the account login again and replay the intro.
    if (refreshed_) return;
    refreshed_ = true;
    // All bits are zero, alpha included, so both edge colours are fully transparent.
    TezSceneBase::SetLHTopColor(0x00000000);
    TezSceneBase::SetLHBottomColor(0x00000000);
    RU3AppAccLogin::TryPreActionAndAccLogin();
    if (platform::RectTransform* canvas = UIClass::gameCanvasRectTransform()) {
        if (SceneObject* cover = canvas->Object()->FindChild("cover")) SceneObject::Destroy(cover);
    }
    // The callback is set before the skeleton is loaded, so the end of "start" cannot be missed.
    // When "start" completes, the callback switches to "default" and loops it; a completion
    // reported for "default" itself is ignored.
    if (auto* skeleton = Object()->GetComponentInChildren<SkeletonControl>(true)) {
        skeleton->SetCompleteCallback([skeleton](const std::string& /*name*/, const std::string& animation) {
            if (animation == "default") return;
            skeleton->SetCompleteCallback(nullptr);
            skeleton->SetAnimation("default", true);
        });
        // The template names the skeleton; its load ends in "start".
        skeleton->SetSkeletonName(skeleton->SkeletonName, "start", false, nullptr);
    }
    SetText("Text_Ver", VersionText());
    if (Img_DownloadLogo != nullptr) Img_DownloadLogo->SetActive(false);
}

void LoginBackAnimationMod::Deactive(const std::string& _modName, const std::string& _opener) {
    TezModExtend::Deactive(_modName, _opener);
    // Follows the base call so that this setting is the one that remains while another window
    // covers the background.
    SetCanvasGroup(true);
}

void LoginBackAnimationMod::Dispose() {
    TezModExtend::Dispose();
    // The background sound is stopped through a static call, which needs nothing of the window
    // just disposed.
    RU3BG::StopBG();
}

void LoginBackAnimationMod::Btn_AgeWarning_ClickFun(const std::any& /*eventData*/,
                                                    const std::string& /*par*/) {
    MessageManager::ShowMsg("", LanguageCFG::GetText("Login_ageWarningMsg"));
}

// The clicked link arrives in par and is passed on with this window as its context.
void LoginBackAnimationMod::BanhaoText_ClickFun(const std::any& /*eventData*/, const std::string& par) {
    InfoScrollViewTextControl::TextLinkClickFun(par, this, nullptr);
}

}  // namespace tez
