// A small head of a general or of the player: the icon on "RawImageIcon", the quality frame of
// "BackImageGroup", and "Rotate" turned round when mirrored. Same values again draw nothing.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "ui/framework/TezControlBase.h"

namespace tez {

class GenHeadUIControl : public TezControlBase {
  public:
    static constexpr std::string_view ClassName = "GenHeadUIControl";

    // Shown from the start when a template sets it.
    std::string InputIconUrl;
    std::string iconUrl;
    int quality = -1;
    bool hf = false;

    void SetIconNormal(const std::string& genIconUrl, int quality, bool hf);
    void SetGen(const std::string& genId, bool hf);
    void SetPlayer(const std::string& playerID, int qlt, bool hf);
    void RefreshUi();
    void ClearControl(bool clearChildren) override;
    void Dispose() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("InputIconUrl", &GenHeadUIControl::InputIconUrl);
    }

  protected:
    void Start() override;

  private:
    bool started_ = false;
};

}  // namespace tez
