// The common message windows, as the push handlers call them. Its least form of
// ShowCommonWindow records the call and opens nothing; the window comes with the window
// framework. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class MessageManager {
  public:
    // While true, server-driven reward windows and lack reports are not shown.
    static inline bool silent = false;

    struct CommonWindowCall {
        std::string msg;
        std::string title;
        std::vector<TezJson::JsonData> btnList;
        TezJson::JsonData actionData{nullptr};
    };
    static inline std::vector<CommonWindowCall> showCommonWindowCalls;

    static void ShowCommonWindow(const std::string& msg, const std::string& title,
                                 const std::vector<TezJson::JsonData>& btnList,
                                 const TezJson::JsonData& actionData);
    static void ResetForTests();
};

}  // namespace tez
