// An image group of sprites, taken from and given back to the shared sprite cache of
// ImageControlBase; its list of names can be replaced by code. Main thread only.
#pragma once

#include "platform/ui/Image.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/ImageGroupBase.h"

namespace tez {

class ImageGroupControl : public ImageGroupBase {
  public:
    bool alphaHitTest = false;

    // The image graphic on the element's own object; may be null.
    platform::Image* image() const;
    // Replaces the names and rebuilds the list.
    void SetImageName(const std::string& names) override;

  protected:
    void Awake() override;
    platform::MaskableGraphic* groupGraphic() const override { return image(); }
    void Request(const std::string& name) override;
    void GiveBackShown() override;
    void PutPicture(const std::shared_ptr<platform::AssetObject>& picture) override;
    bool PictureSize(float& a, float& b) const override;
    bool TextureSize(int& w, int& h) const override;

  private:
    ImageControlBase::SpriteRef shown_;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        ImageGroupBase::BindJsonFields(t);
        t.Field("alphaHitTest", &ImageGroupControl::alphaHitTest);
    }
};

}  // namespace tez
