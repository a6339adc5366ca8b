/*
 * Puts both repairs behind a window whose button runs RepairAndQuit, so nothing is cleared before
 * the player presses it.
 */
#include "app/launch/AppRepair.h"

#include <string>

#include "app/FileDir.h"
#include "app/FileOpUtils.h"
#include "config/LanguageCFG.h"
#include "login/base/SDKManager.h"
#include "ui/framework/MessageManager.h"

namespace tez {

namespace {

// The folders are emptied first, because the release that follows asks the application to quit.
void RepairAndQuit() {
    AppRepair::RepairClient();
    AppRepair::ReleaseAfterRepair();
}

}  // namespace

void AppRepair::DoRepair() {
    MessageManager::ShowConfirmMsg(NAME, LanguageCFG::GetText("client_repair_will_closeApp"), &RepairAndQuit);
}

void AppRepair::ForceDoRepair() {
    if (forceRepairRunning) return;
    // Set before the window is shown and not cleared on this path, so a second call opens no
    // second window.
    forceRepairRunning = true;
    MessageManager::ShowMsg(NAME, LanguageCFG::GetText("client_repair_forceRunning"), &RepairAndQuit, "提示",
                            "", MessageManager::WindowType::Strong);
}

void AppRepair::RepairClient() {
    for (std::string_view dir : kRepairedDirs) {
        FileOpUtils::SafeClearDir(FileDir::PERSISTENT_DATA_PATH_DIR() + std::string(dir));
    }
}

void AppRepair::ReleaseAfterRepair() {
    SDKManager::OnRelease();
}

}  // namespace tez
