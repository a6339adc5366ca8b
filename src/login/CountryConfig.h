// The country table of the phone numbers (name and calling code, 49 rows, row 0 the default) and
// the selected country, kept on the device as its name ("countryName"). Three names end in a
// zero-width space, which is part of the name as shown, compared and stored. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

struct CountryData {
    std::string countryName;
    // "+" and the calling code.
    std::string countryCode;
};

class CountryConfig {
  public:
    static constexpr const char* kCookieKey = "countryName";
    // The home country: its numbers are sent without the country code.
    static constexpr const char* kHomeCountry = "中国";

    // The table, built on first use, in its order.
    static const std::vector<std::shared_ptr<CountryData>>& countryList();
    // The selection: on first use the row named by the device, else row 0, selected and stored.
    static std::shared_ptr<CountryData> GetSelect();
    // Stores the name on the device at once (an empty text for none).
    static void SetSelect(std::shared_ptr<CountryData> data);
    // The row named by the device value; null when it is empty or names no row.
    static std::shared_ptr<CountryData> GetCookieCountry();

    // Mid-test, nothing chosen (the reset after each test does this by itself).
    static void ResetForTests() { _selectCountry = nullptr; }

  private:
    static inline ProgramState<std::shared_ptr<CountryData>> _selectCountry{"CountryConfig._selectCountry"};
};

}  // namespace tez
