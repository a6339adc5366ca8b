// Screen densities the editor measured, by screen size: the table "editClientDpi" with keys
// "s_" + width + "_" + height (either order) -> {"editDpi": number}.
#pragma once

#include <string_view>

namespace tez {

class EditClientDpiCFG {
  public:
    static constexpr std::string_view EDIT_CLIENT_DPI = "editClientDpi";

    // "editDpi" of "s_w_h", else of "s_h_w", else 0 (also without the table).
    static double GetEditDpi(int w, int h);
};

}  // namespace tez
