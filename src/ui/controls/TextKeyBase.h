// What the plain and the rich text share of the text-key and style model: the template values
// that the layout pass applies, and the language-key setters, which end in SetText(text, false)
// so that GetTextKey() afterwards gives the composed text. Main thread only.
#pragma once

#include <string>

#include "ui/controls/TextBase.h"

namespace tez {

class TextKeyBase : public TextBase {
  public:
    std::string textStyleID;
    std::string nowTextStyleID;
    int textTypeID = 0;
    int nowTextTypeID = 0;
    std::string textKey;        // a language key, or a literal after SetText
    float fontSizeByWidth = 0;  // above 0: font size as a percentage of the width

    using TextBase::SetText;
    void SetTextKey(const std::string& key, const Rep* replacements) override;
    void SetTextKey(const std::string& key, const std::string& rp0, const std::string& rp0Str,
                    const std::string& rp1, const std::string& rp1Str) override;
    void SetTextKey(const std::string& key, const std::string& rp0, const std::string& rp0Str) override;
    void SetTextKey(const std::string& key) override;
    std::string GetTextKey() override { return textKey; }
    void SetTextTypeID(int typeId) override { textTypeID = typeId; }

    // "\n" written as two characters becomes a line break.
    static std::string ReplaceEscapedBreaks(const std::string& s);

  protected:
    // True when the style is to be applied (never yet, or the template's id or type changed);
    // the "now" values then take the template's.
    bool TakeStyleChange();

    int setTextType = 0;  // 1 while textKey holds a literal not yet shown
    bool _refreshTextStyle = false;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        TezUIBase::BindJsonFields(t);
        t.Field("textStyleID", &TextKeyBase::textStyleID)
            .Field("textTypeID", &TextKeyBase::textTypeID)
            .Field("textKey", &TextKeyBase::textKey)
            .Field("fontSizeByWidth", &TextKeyBase::fontSizeByWidth);
    }
};

}  // namespace tez
