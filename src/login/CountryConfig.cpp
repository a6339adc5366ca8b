/*
 * Resolves the selected country by matching a name from the device's settings against a table
 * built in memory. The selection is cached as a shared pointer, and only its name is stored, so a
 * later run finds the row again by that name. Changing a name in the table therefore drops the
 * selection of devices that stored the old one back to row 0.
 */
#include "login/CountryConfig.h"

#include "app/CookieUtils.h"
#include "core/json/JsonReads.h"

namespace tez {

namespace {

// U+200B ZERO WIDTH SPACE, which ends three of the names.
#define TEZ_ZWSP "\u200B"

// The name is what identifies a row, since codes repeat: 美国 and 加拿大 both have "+1".
std::vector<std::shared_ptr<CountryData>> BuildTable() {
    static constexpr const char* rows[][2] = {
        {"中国", "+86"},
        {"台湾省", "+886"},
        {"中国香港", "+852"},
        {"中国澳门", "+853"},
        {"新加坡", "+65"},
        {"马来西亚", "+60"},
        {"泰国", "+66"},
        {"越南", "+84"},
        {"印度尼西亚", "+62"},
        {"菲律宾", "+63"},
        {"缅甸", "+95"},
        {"柬埔寨", "+855"},
        {"老挝" TEZ_ZWSP, "+856"},
        {"日本", "+81"},
        {"韩国", "+82"},
        {"美国", "+1"},
        {"加拿大", "+1"},
        {"澳大利亚", "+61"},
        {"新西兰", "+64"},
        {"俄罗斯", "+7"},
        {"南非", "+27"},
        {"荷兰", "+31"},
        {"比利时", "+32"},
        {"法国", "+33"},
        {"西班牙", "+34"},
        {"意大利", "+39"},
        {"瑞士", "+41"},
        {"奥地利", "+43"},
        {"英国", "+44"},
        {"丹麦", "+45"},
        {"瑞典", "+46"},
        {"挪威", "+47"},
        {"德国", "+49"},
        {"巴西", "+55"},
        {"土耳其", "+90"},
        {"印度", "+91"},
        {"尼日利亚", "+234"},
        {"爱尔兰", "+353"},
        {"芬兰", "+358"},
        {"爱沙尼亚", "+372"},
        {"玻利维亚", "+591"},
        {"东帝汶" TEZ_ZWSP, "+670"},
        {"文莱" TEZ_ZWSP, "+673"},
        {"科威特", "+965"},
        {"沙特阿拉伯", "+966"},
        {"阿曼", "+968"},
        {"阿拉伯联合酋长国", "+971"},
        {"以色列", "+972"},
        {"卡塔尔", "+974"},
    };
    std::vector<std::shared_ptr<CountryData>> table;
    table.reserve(std::size(rows));
    // Callers share these row objects, so a change made through one pointer shows in the table
    // too.
    for (const auto& row : rows) table.push_back(std::make_shared<CountryData>(CountryData{row[0], row[1]}));
    return table;
}

#undef TEZ_ZWSP

}  // namespace

const std::vector<std::shared_ptr<CountryData>>& CountryConfig::countryList() {
    static const std::vector<std::shared_ptr<CountryData>> table = BuildTable();
    return table;
}

std::shared_ptr<CountryData> CountryConfig::GetSelect() {
    // Null also follows SetSelect(nullptr): the next call here finds the stored empty name,
    // selects 中国 and writes it back.
    if (_selectCountry == nullptr) {
        // A row found by its stored name needs no new write; the fallback goes through SetSelect,
        // which replaces the unmatched name.
        if (std::shared_ptr<CountryData> stored = GetCookieCountry())
            _selectCountry = std::move(stored);
        else
            SetSelect(countryList().front());
    }
    return _selectCountry;
}

void CountryConfig::SetSelect(std::shared_ptr<CountryData> data) {
    _selectCountry = std::move(data);
    // The name is read from _selectCountry because data is empty after the move.
    CookieUtils::SetBaseVal(
        kCookieKey,
        TezJson::JsonData(_selectCountry != nullptr ? _selectCountry->countryName : std::string()));
}

std::shared_ptr<CountryData> CountryConfig::GetCookieCountry() {
    // The settings file is outside input: a value that is not a text names no row.
    const std::string name = TezJson::JsonReads::TextIfText(CookieUtils::basicObj(), kCookieKey);
    if (name.empty()) return nullptr;
    for (const auto& row : countryList())
        if (row->countryName == name) return row;
    return nullptr;
}

}  // namespace tez
