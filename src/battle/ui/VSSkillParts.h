// What the skill widgets share: the frame picked by a skill's "mode", the skill entry read with
// one warning when it is missing, and small setters that skip a missing element. Main thread only.
#pragma once

#include <exception>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

class ImageGroupControl;
namespace platform {
class SceneObject;
}

namespace VSSkillParts {

// Modes 2, 3 and 5 take frame 1, every other mode frame 0 (buttons, detail items, skill entries).
int BackIndexByMode(int mode);
// The skill-table entry of the id (the table loaded when needed); null, with one warning naming
// the id and the widget, when the table lacks it. An empty id is no skill and gives no warning.
TezJson::JsonData SkillEntry(const std::string& skillID, const char* widget);
void WarnBadEntry(const std::string& skillID, const char* widget, const char* what);
// A text of the skill table's readers; "" with a warning naming the skill when its entry lacks
// what the reader needs.
template <class Read>
std::string SkillText(const std::string& skillID, const char* widget, Read read) {
    try {
        return read();
    } catch (const std::exception& e) {
        WarnBadEntry(skillID, widget, e.what());
        return std::string();
    }
}
// The entry's "mode" frame; 0 for a null entry.
int BackIndexOf(const TezJson::JsonData& entry);
// A text, a child's alpha and an image index, each skipped when the target is missing.
void SetText(platform::SceneObject* target, const std::string& text);
void SetAlpha(platform::SceneObject* target, float alpha);
void SetImage(ImageGroupControl* image, int index);
void SetActive(platform::SceneObject* target, bool active);

}  // namespace VSSkillParts

}  // namespace tez
