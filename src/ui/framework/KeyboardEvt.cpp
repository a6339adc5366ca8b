/*
 * Recycles key registrations last in, first out: one is cleared before it enters the pool and made
 * active again when taken out.
 */
#include "ui/framework/KeyboardEvt.h"

namespace tez {

std::unique_ptr<KeyboardEvt> KeyboardEvt::GetObj() {
    if (pool_.empty()) return std::make_unique<KeyboardEvt>();
    std::unique_ptr<KeyboardEvt> evt = std::move(pool_.back());
    pool_.pop_back();
    evt->Reset();
    return evt;
}

void KeyboardEvt::DisObj(std::unique_ptr<KeyboardEvt> evt) {
    if (evt == nullptr) return;
    evt->Dispose();
    pool_.push_back(std::move(evt));
}

// Type, keyCode and hookId keep their old values until the slot is filled again.
void KeyboardEvt::Dispose() {
    callback = NoticeCallback();
    active = 0;
    Ctrl = false;
    Shift = false;
    Alt = false;
}

}  // namespace tez
