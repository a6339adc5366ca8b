// What the plain and the rich text share: a graphic that shows a text with markup in its
// rectangle, laid out by TextLayout's deterministic metrics, and offers its preferred size to
// the layout (ILayoutElement: preferred width unwrapped, preferred height wrapped at the
// rectangle's width). The layout is worked out again when something it reads changed (the text,
// a setting, the colour, the rectangle's size). Main thread only.
#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/text/TextMarkup.h"

namespace tez::platform {

class TextGraphic : public MaskableGraphic, public ILayoutElement {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);

    // Widest line with no wrapping, at the size asked (not the automatic one).
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    // Every line, wrapped at the rectangle's width when wrapping is on.
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    // The size the characters were laid out at: the size asked, or the automatic one.
    float FontSizeUsed() const;

  protected:
    // The automatic size: the largest whole size from `min` to `max` whose lines all fit the
    // rectangle (height, and width when not wrapping); `min` when none does.
    struct AutoSize {
        bool on = false;
        float min = 10, max = 40;
    };

    // Settings changed: lay out again.
    void Changed();
    // Stores a setting, laying out again when it changed.
    template <class T>
    void Assign(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Changed();
    }
    // The characters laid out for the present state (worked out again only when stale).
    const TextInfo& Current() const;

    float size_ = 14;
    bool wrap_ = true;
    bool truncate_ = false;
    bool markup_ = true;
    AutoSize autoSize_;
    FontStyle style_ = FontStyle::Normal;

    virtual MarkupSettings Markup(float size) const;
    // How a line spacing setting spaces the lines at a size.
    virtual void SpaceLines(float size, TextLayoutSettings& settings) const = 0;
    // After the layout: what the subclass adds to the characters (sprite names, gradients).
    virtual void Decorate(TextInfo&) const {}

  private:
    TextLayoutSettings Settings(float size, bool forPreferred) const;
    float ChooseSize(MarkupResult& scratch) const;

    std::string text_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;

    // The layout and what it was made from.
    mutable TextInfo info_;
    mutable MarkupResult parsed_;
    mutable bool stale_ = true;
    mutable Rect laidRect_;
    mutable Color laidColor_;
    mutable float laidSize_ = 0;
    mutable bool preferredStale_ = true;
    mutable float preferredWidth_ = 0;
    mutable float preferredHeight_ = 0;
    mutable float preferredForWidth_ = 0;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        MaskableGraphic::BindJsonFields(t);
        t.Field("text", &TextGraphic::text_)
            .Field("alignment", &TextGraphic::alignment_)
            .Field("fontSize", &TextGraphic::size_)
            .Field("wordWrap", &TextGraphic::wrap_)
            .Field("truncate", &TextGraphic::truncate_)
            .Field("richText", &TextGraphic::markup_)
            .Field("fontStyle", &TextGraphic::style_);
    }
};

}  // namespace tez::platform
