// The game's text control, so far its least form: the rich text with SetText, which the update
// screen drives. The control's own formatting (language texts, fonts by style) is still to come.
// Main thread only.
#pragma once

#include "platform/ui/text/RichText.h"

namespace tez {

class PreTextMeshPro : public platform::RichText {};

}  // namespace tez
