/*
 * Keeps at most one current window in a static slot and supplies the behaviour used while it is
 * empty. Fill stores a window's address and returns a handle, which later empties the slot only if
 * that address is still the one there. The base methods serve as the headless window and as
 * defaults for a real one that does not override them.
 */
#include "battle/board/BoardWindow.h"

#include <utility>

#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"

namespace tez {

BoardWindow::Slot::Slot(Slot&& other) noexcept : window_(std::exchange(other.window_, nullptr)) {}

BoardWindow::Slot& BoardWindow::Slot::operator=(Slot&& other) noexcept {
    // Without this test a self-move would clear the slot.
    if (this != &other) {
        // In slot = Fill(b), with the handle still on a, Fill has already made b current. Clear
        // then compares a with b and leaves b in place.
        Clear();
        window_ = std::exchange(other.window_, nullptr);
    }
    return *this;
}

void BoardWindow::Slot::Clear() {
    if (window_ != nullptr && current_ == window_) current_ = nullptr;
    window_ = nullptr;
}

BoardWindow::Slot BoardWindow::Fill(BoardWindow& window) {
    current_ = &window;
    return Slot(&window);
}

BoardWindow& BoardWindow::Current() {
    // It keeps nothing: every answer of its own is a constant or goes to the board.
    static BoardWindow headless;  // kept: no state of its own
    return current_ != nullptr ? *current_.Get() : headless;
}

platform::Routine BoardWindow::startGame(TezJson::JsonData) {
    // The co_return is what makes this a coroutine, so the caller gets a routine with nothing to
    // wait for.
    co_return;
}

platform::Routine BoardWindow::gameOver(TezJson::JsonData) {
    co_return;
}

bool BoardWindow::caseStory(int, int, const std::any&) {
    ServerToClient::takeOrderPauseBol = true;
    return false;
}

void BoardWindow::casePlayRound(int, int, const std::any&) {
    ServerToClient::takeOrderPauseBol = true;
}

void BoardWindow::setSkillButVisable(bool canRun, const GenDataPtr& gen) {
    // to_string turns the bool into a digit: true and no general give "SetSkillButVisable 1 none".
    MapLogic::RecordWindowCall("SetSkillButVisable " + std::to_string(canRun) + " " +
                               (gen ? gen->id : "none"));
}

void BoardWindow::showGenInfo(const GenDataPtr& gen, int style) {
    // Style 0 is left out of the text: "ShowGenInfo none", but "ShowGenInfo none style 2".
    MapLogic::RecordWindowCall("ShowGenInfo " + (gen ? gen->id : "none") +
                               (style != 0 ? " style " + std::to_string(style) : std::string()));
}

void BoardWindow::showOKTipButWindow(int kind, int x, int y) {
    MapLogic::RecordWindowCall("ShowOKTipBut " + std::to_string(kind) + " " + std::to_string(x) + "," +
                               std::to_string(y));
}

void BoardWindow::disOKTipButWindow() {
    MapLogic::RecordWindowCall("DisOKTipBut");
}

void BoardWindow::setAttAreaBtnType() {
    MapLogic::RecordWindowCall("SetAttAreaBtnType");
}

void BoardWindow::showSkillVideo(int x, int y, const std::string& key) {
    // Recorded first, so this entry stands ahead of anything GotoGrid may record.
    MapLogic::RecordWindowCall("ShowSkillVideo " + key);
    MapLogic::GotoGrid(x, y);
}

void BoardWindow::cancelSkillAreaBut() {
    MapLogic::RecordWindowCall("CancelSkillAreaBut");
    MapLogic::CancelSkillArea();
}

void BoardWindow::caseRetreat(const WarDataPtr&) {
    MapLogic::RecordWindowCall("CaseRetreat");
}

void BoardWindow::setTestInfo(const std::string& text) {
    MapLogic::RecordWindowCall("SetTestInfo " + text);
}

void BoardWindow::playFullScreenVideo(const std::string& url, std::function<void()> done, float) {
    MapLogic::RecordWindowCall("PlayFullScreenVideo " + url);
    // Calling an empty std::function would throw. A given one runs before this method returns, so
    // the caller must be ready for that.
    if (done) done();
}

void BoardWindow::playCoverVideoClose() {
    MapLogic::RecordWindowCall("PlayCoverVideoClose");
}

void BoardWindow::setTipLayerAlpha(float alpha) {
    MapLogic::RecordWindowCall("SetTipLayerAlpha " + std::to_string(alpha));
}

}  // namespace tez
