/*
 * Gives the text a material of its own, then sets the vertex gradient on the text and the glow on
 * that material.
 */
#include "ui/controls/GradientText.h"

namespace tez {

void GradientText::Refresh() {
    if (m_Txt == nullptr && Object() != nullptr) m_Txt = Object()->GetComponent<platform::RichText>();
    if (m_Txt == nullptr) return;
    // Instantiated so that the glow changes below do not reach other texts with the same material.
    // Each call makes another instance.
    material = platform::Material::Instantiate(*m_Txt->MaterialForRendering());
    m_Txt->SetFontSharedMaterial(material);
    const platform::Color yellow{1, 1, 0, 1};
    const platform::Color cyan{0, 1, 1, 1};
    m_Txt->SetEnableVertexGradient(true);
    // The order is top left, top right, bottom left, bottom right.
    m_Txt->SetColorGradient({yellow, yellow, cyan, cyan});
    if (!IsGlowColor) {
        material->DisableKeyword("GLOW_ON");
        return;
    }
    material->EnableKeyword("GLOW_ON");
    material->SetColor("_GlowColor", {1, 0, 0, 0.5f});
    material->SetFloat("_GlowOffset", 0.22f);
    material->SetFloat("_GlowInner", 0.12f);
    material->SetFloat("_GlowOuter", 0.12f);
    material->SetFloat("_GlowPower", 0.12f);
}

}  // namespace tez
