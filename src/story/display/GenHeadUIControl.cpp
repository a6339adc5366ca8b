/*
 * Shows a head icon with its quality frame and mirroring on the child objects of a template. The
 * setters for a general and for the player work out a URL and pass through SetIconNormal, which
 * stores the values and draws only on a change. Clearing or disposing forgets the URL, so that the
 * next non-empty icon is drawn again.
 */
#include "story/display/GenHeadUIControl.h"

#include "config/tables/GenCFG.h"
#include "roledata/URLManager.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/RawImageControl.h"

namespace tez {

void GenHeadUIControl::SetIconNormal(const std::string& genIconUrl, int qlt, bool flip) {
    // quality starts at -1, so a first call with quality 0 draws even when the URL is empty.
    if (genIconUrl == iconUrl && qlt == quality && flip == hf) return;
    iconUrl = genIconUrl;
    quality = qlt;
    hf = flip;
    RefreshUi();
}

void GenHeadUIControl::SetGen(const std::string& genId, bool flip) {
    SetIconNormal(GenCFG::GetGenIconURL(genId), GenCFG::GetQlt(genId), flip);
}

void GenHeadUIControl::SetPlayer(const std::string& playerID, int qlt, bool flip) {
    SetIconNormal(URLManager::GetPlayerIconURL(playerID), qlt, flip);
}

void GenHeadUIControl::RefreshUi() {
    // Without a scene object the values stay stored and nothing is drawn. Below, each child is
    // optional and a missing one is skipped.
    if (Object() == nullptr) return;
    if (platform::SceneObject* rotate = GetObjByName("Rotate"))
        rotate->GetTransform().SetLocalEulerAngles({0, hf ? 180.0f : 0.0f, 0});
    if (auto* icon = GetComponentByObjName<RawImageControl>("RawImageIcon")) icon->SetImageName(iconUrl);
    if (auto* back = GetComponentByObjName<ImageGroupControl>("BackImageGroup"))
        back->SetImageIndex(quality, false, false);
}

void GenHeadUIControl::Start() {
    TezControlBase::Start();
    // The template's icon is applied once only; a further Start must not replace an icon set in
    // the meantime.
    if (started_) return;
    started_ = true;
    if (!InputIconUrl.empty()) SetIconNormal(InputIconUrl, 0, false);
}

void GenHeadUIControl::ClearControl(bool clearChildren) {
    TezControlBase::ClearControl(clearChildren);
    iconUrl.clear();
}

void GenHeadUIControl::Dispose() {
    TezControlBase::Dispose();
    iconUrl.clear();
}

}  // namespace tez
