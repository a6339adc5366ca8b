// A row with a name and a value, with an optional selection mark and checkbox (the cost and
// count rows of the city and team windows). Its parts are found by object name in the row and
// remembered; a template may leave out the mark or the checkbox. Main thread only.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "ui/controls/PreRichText.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class CheckboxBase;

class NameValueControl : public TezControlBase {
  public:
    static constexpr const char* canvasPath = "Prefab/Main/Redif/Comp/nameValue.prefab";

    // A pooled row under the parent; null when its template is not loaded.
    static NameValueControl* CreatControl(platform::SceneObject* parent);
    void ShowInfo(const std::string& nameStr, const std::string& costNum);
    void SetSelected(bool selected);

    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    void FindParts();

    bool found_ = false;
    PreRichText* PreText_Name = nullptr;
    PreRichText* PreText_Value = nullptr;
    platform::SceneObject* Img_Selected = nullptr;
    CheckboxBase* Checkbox_Selected = nullptr;
};

// A row with a name, an old value and a new value; the new value is followed by the difference
// with an up or down arrow (upgrade previews). Main thread only.
class NameValueControl1 : public TezControlBase {
  public:
    static constexpr const char* kUpColour = "35d50a";
    static constexpr const char* kDownColour = "950303";

    void ShowInfo(const std::string& nameStr, const std::string& value0, const std::string& value1);
    // The name is left as it is.
    void ShowInfo1(float costNum0, float costNum1);

    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    void FindParts();

    bool found_ = false;
    PreRichText* PreText_Name = nullptr;
    PreRichText* PreText_Value0 = nullptr;
    PreRichText* PreText_Value1 = nullptr;
};

}  // namespace tez
