#include "login/CountryConfig.h"

#include <utility>

#include "app/CookieUtils.h"

namespace tez {

const std::vector<std::shared_ptr<CountryData>>& CountryConfig::countryList() {
    // 老挝, 东帝汶 and 文莱 end in a zero-width space, part of the name as shown and stored.
    static const std::vector<std::shared_ptr<CountryData>> rows = [] {
        const std::pair<const char*, const char*> table[] = {
            {"中国", "+86"},         {"台湾省", "+886"},     {"中国香港", "+852"},   {"中国澳门", "+853"},
            {"新加坡", "+65"},       {"马来西亚", "+60"},    {"泰国", "+66"},        {"越南", "+84"},
            {"印度尼西亚", "+62"},   {"菲律宾", "+63"},      {"缅甸", "+95"},        {"柬埔寨", "+855"},
            {"老挝\u200b", "+856"},  {"日本", "+81"},        {"韩国", "+82"},        {"美国", "+1"},
            {"加拿大", "+1"},        {"澳大利亚", "+61"},    {"新西兰", "+64"},      {"俄罗斯", "+7"},
            {"南非", "+27"},         {"荷兰", "+31"},        {"比利时", "+32"},      {"法国", "+33"},
            {"西班牙", "+34"},       {"意大利", "+39"},      {"瑞士", "+41"},        {"奥地利", "+43"},
            {"英国", "+44"},         {"丹麦", "+45"},        {"瑞典", "+46"},        {"挪威", "+47"},
            {"德国", "+49"},         {"巴西", "+55"},        {"土耳其", "+90"},      {"印度", "+91"},
            {"尼日利亚", "+234"},    {"爱尔兰", "+353"},     {"芬兰", "+358"},       {"爱沙尼亚", "+372"},
            {"玻利维亚", "+591"},    {"东帝汶\u200b", "+670"}, {"文莱\u200b", "+673"}, {"科威特", "+965"},
            {"沙特阿拉伯", "+966"},  {"阿曼", "+968"},       {"阿拉伯联合酋长国", "+971"}, {"以色列", "+972"},
            {"卡塔尔", "+974"}};
        std::vector<std::shared_ptr<CountryData>> list;
        for (const auto& [name, code] : table)
            list.push_back(std::make_shared<CountryData>(CountryData{name, code}));
        return list;
    }();
    return rows;
}

std::shared_ptr<CountryData> CountryConfig::GetSelect() {
    if (_selectCountry == nullptr) {
        std::shared_ptr<CountryData> stored = GetCookieCountry();
        if (stored != nullptr)
            _selectCountry = std::move(stored);
        else
            SetSelect(countryList().front());
    }
    return _selectCountry;
}

void CountryConfig::SetSelect(std::shared_ptr<CountryData> data) {
    _selectCountry = std::move(data);
    CookieUtils::SetBaseVal(kCookieKey, _selectCountry != nullptr ? _selectCountry->countryName : std::string());
}

std::shared_ptr<CountryData> CountryConfig::GetCookieCountry() {
    const TezJson::JsonData stored = CookieUtils::GetBaseChild(kCookieKey);
    if (stored.IsNull() || !stored.IsString() || stored.ToText().empty()) return nullptr;
    const std::string name = stored.ToText();
    for (const auto& row : countryList())
        if (row->countryName == name) return row;
    return nullptr;
}

}  // namespace tez
