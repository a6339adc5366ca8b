// A count-down shown as a duration text (the format by `style`), optionally inside the language
// template `countDownRepKey` at its "[time]" placeholder, with the end text `countEndKey` once no
// time is left. SetForceString shows a fixed text and suspends the count until the next end time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/controls/CountDownUIBaseControl.h"

namespace tez {

class PreRichText;
class RichTextControl;

class CountDownCompStyle0TextControl : public CountDownUIBaseControl {
  public:
    std::string countDownRepKey;
    int style = 0;
    std::string countEndKey;
    // Either or both receive the text; found among the children by these names when not set.
    PreRichText* PreText_CountDown = nullptr;
    RichTextControl* Text_CountDown = nullptr;
    std::string forceStringKey;

    void SetForceString(const std::string& _forceString);
    void SetText(const std::string& text);
    std::string GetSecondLeftDurStr(int64_t seconds) const;
    void InvokeRefreshUiFun(int64_t secondLeft) override;

    // The format name of a style; any other style takes "time_dur_cchar_auto".
    static std::string_view DurFormatOfStyle(int style);

    // The template fields.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("countDownRepKey", &CountDownCompStyle0TextControl::countDownRepKey)
            .Field("style", &CountDownCompStyle0TextControl::style)
            .Field("countEndKey", &CountDownCompStyle0TextControl::countEndKey)
            .Field("forceStringKey", &CountDownCompStyle0TextControl::forceStringKey)
            // The base's field, as a member of this class for the table.
            .Field("InputSecondLeft", static_cast<int CountDownCompStyle0TextControl::*>(
                                          &CountDownUIBaseControl::InputSecondLeft));
    }

  protected:
    void IntUiFunc() override;
};

}  // namespace tez
