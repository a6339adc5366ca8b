/*
 * Shows a general's round icon by switching between two picture elements and painting a frame
 * behind them. SetGenID and SetDefault change the stored state and then run RefreshUi, which works
 * everything out again from genID and autoMini. IntUiFunc looks the three elements up by name and
 * DisUiFunc drops them, and in between a missing element is skipped.
 */
#include "worldmap/GenCircleIconControl.h"

#include "config/tables/GenCFG.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/RawImageControlBase.h"

namespace tez {

namespace {

void Show(RawImageControlBase* picture, bool show) {
    if (picture == nullptr) return;
    // SetActive is called only on a real change, so repeated refreshes leave the element alone.
    if (picture->Object()->ActiveSelf() != show) picture->Object()->SetActive(show);
}

}  // namespace

void GenCircleIconControl::SetGenID(const std::string& id, bool mini) {
    genID = id;
    autoMini = mini;
    RefreshUi();
}

void GenCircleIconControl::SetIconBackImage(const std::string& path) {
    // The base refresh is called on purpose: this class's own RefreshUi would paint the general's
    // frame. A later SetGenID or SetDefault replaces the path set here.
    TezCtrlExtend::RefreshUi();
    if (Image_IconBack != nullptr) Image_IconBack->SetImageName(path);
}

void GenCircleIconControl::SetDefault() {
    autoMini = true;
    RefreshUi();
}

void GenCircleIconControl::IntUiFunc() {
    RawAtvIcon = GetComponentByObjName<RawImageControlBase>("RawAtvIcon");
    RawAtvIconMini = GetComponentByObjName<RawImageControlBase>("RawAtvIconMini");
    Image_IconBack = GetComponentByObjName<ImageControlBase>("Image_IconBack");
    Show(RawAtvIcon, false);
    Show(RawAtvIconMini, false);
}

void GenCircleIconControl::DisUiFunc() {
    // The empty name gives the loaded pictures back.
    if (RawAtvIcon != nullptr) RawAtvIcon->SetImageName("");
    if (RawAtvIconMini != nullptr) RawAtvIconMini->SetImageName("");
    RawAtvIcon = RawAtvIconMini = nullptr;
    Image_IconBack = nullptr;
}

void GenCircleIconControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    const std::string miniURL = GenCFG::GetGenIconMiniURL(genID);
    const std::string iconURL = GenCFG::GetGenIconURL(genID);
    const std::string backPath = GenCFG::GetGenBackKeyIDAtlasPath(genID, 1);
    // Both conditions must hold: with autoMini off, a general that has a mini picture still gets
    // the full one.
    const bool mini = autoMini && GenCFG::IsMiniIcon(genID);
    Show(RawAtvIconMini, mini);
    Show(RawAtvIcon, !mini);
    if (mini) {
        if (RawAtvIconMini != nullptr) RawAtvIconMini->SetImageName(miniURL);
    } else if (RawAtvIcon != nullptr) {
        RawAtvIcon->SetImageName(iconURL);
    }
    if (Image_IconBack != nullptr) Image_IconBack->SetImageName(backPath);
}

}  // namespace tez
