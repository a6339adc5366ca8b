// The plain rich-text graphic that the count-down and clock templates name, so far its least
// form: the platform's rich text with SetText. The full rich-text element is RichTextControl.
// Main thread only.
#pragma once

#include "platform/ui/text/RichText.h"

namespace tez {

class PreTextMeshPro : public platform::RichText {};

}  // namespace tez
