// An image group of whole textures, each loaded through the asset service when shown and given
// back when replaced; its names come from the template only. The designer's preview texture
// stays while `editorShow` is on. Main thread only.
#pragma once

#include "platform/ui/RawImage.h"
#include "ui/controls/ImageGroupBase.h"

namespace tez {

class RawImageGroupControl : public ImageGroupBase {
  public:
    bool editorShow = true;
    bool nowEditorShow = true;

    // The raw-texture graphic on the element's own object; may be null.
    platform::RawImage* image() const;
    // Names come from the template: nothing.
    void SetImageName(const std::string& /*names*/) override {}

    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        ImageGroupBase::BindJsonFields(t);
    }

  protected:
    void Start() override;
    void BuildList() override;
    platform::MaskableGraphic* groupGraphic() const override { return image(); }
    void Request(const std::string& name) override;
    void GiveBackShown() override;
    void PutPicture(const std::shared_ptr<platform::AssetObject>& picture) override;
    bool PictureSize(float& a, float& b) const override;
    bool TextureSize(int& w, int& h) const override;

  private:
    std::shared_ptr<platform::TextureAsset> shown_;
};

}  // namespace tez
