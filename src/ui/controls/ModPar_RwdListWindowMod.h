// The records of the reward list window and of the city-capture window. Main thread only.
#pragma once

#include <string>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_RwdListWindowMod : public ModPar {
  public:
    TezJson::JsonData rwdDataArr{nullptr};
    void Dispose() override { rwdDataArr = TezJson::JsonData(nullptr); }
};

class ModPar_CityGetRwdListWindowMod : public ModPar {
  public:
    // The city's id, or empty.
    std::string city;
    TezJson::JsonData genArr{nullptr};

    // "cityGetRwd_title_noCity" without a city, else "cityGetRwd_title" with its "cityName".
    std::string GetTitleText() const;
    void Dispose() override { genArr = TezJson::JsonData(nullptr); }

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("city", &ModPar_CityGetRwdListWindowMod::city);
    }
};

}  // namespace tez
