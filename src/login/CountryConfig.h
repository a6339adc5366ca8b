// The country table of the phone login and the selected country, kept on the device as
// "countryName". The numbers that the phone windows send carry the selected country's calling
// code unless the country is 中国. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tez {

struct CountryData {
    // As shown and as stored on the device.
    std::string countryName;
    // "+" and the calling code.
    std::string countryCode;
};

class CountryConfig {
  public:
    static constexpr const char* kCookieKey = "countryName";
    static constexpr const char* kHomeCountry = "中国";

    // The table, built once, in its fixed order; row 0 is the default selection.
    static const std::vector<std::shared_ptr<CountryData>>& countryList();
    // On first use the row named by the device value, else row 0 (stored).
    static std::shared_ptr<CountryData> GetSelect();
    // Stored on the device at once ("" for none).
    static void SetSelect(std::shared_ptr<CountryData> data);
    // The row named by the device value; null when it is empty or names no row.
    static std::shared_ptr<CountryData> GetCookieCountry();

    static void ResetForTests() { _selectCountry.reset(); }

  private:
    static inline std::shared_ptr<CountryData> _selectCountry;
};

}  // namespace tez
