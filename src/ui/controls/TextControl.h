// A text element over the plain text component: its template style (textStyleID, textTypeID)
// is applied by the layout pass whenever either changed, and its stored string (textKey) is
// shown there, through the language table unless it was just set as a literal. Main thread only.
#pragma once

#include <string>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/text/Text.h"
#include "ui/controls/TextKeyBase.h"

namespace tez {

class TextStyleFormat;
class TezModBase;

class TextControl : public TextKeyBase {
  public:
    // Nothing without a text component; a type id of -1 means textTypeID.
    void SetTextStyle(platform::Text* text, const std::string& styleId, int typeId);
    // Logs the element's path when the style gave no font.
    static void CheckInstanceError(const platform::SceneObject* object, const TextStyleFormat& format);
    void SetNoVerticalOverflow(bool on) { noVerticalOverflow = on; }
    platform::Text* GetText();
    // The window on the object or its nearest ancestor with one (inactive included); null when
    // none up to the root.
    static TezModBase* GetTezModBase(const platform::SceneObject* object);

    void SetDisWordWrapping(bool val) override;
    float GetPreferredHeight() override;
    float GetPreferredWidth() override;
    platform::Vector2 GetBoundsSize() override;
    using TextBase::SetText;
    void SetText(const std::string& text, bool dontClearCoroutine) override;
    void SetTextStyleID(const std::string& styleId, int fontType) override;
    void SetTextColor(platform::Color c) override;

    void CorrInfo() override;
    void AdjustOtherInfoLast() override;

    // The path logged by CheckInstanceError: up to 100 ancestors and the object, joined by "/".
    static std::string ObjectPath(const platform::SceneObject* object);

  protected:
    // Also counts the text on its window (a developer aid).
    void Awake() override;

  private:
    bool noVerticalOverflow = false;
    platform::Text* m_Txt = nullptr;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        TextKeyBase::BindJsonFields(t);
        t.Field("noVerticalOverflow", &TextControl::noVerticalOverflow);
    }
};

}  // namespace tez
