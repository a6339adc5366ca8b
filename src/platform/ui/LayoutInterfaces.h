// What the layout pass asks of components (LayoutRebuilder.h runs it). An element that has a size
// of its own to offer (an image, a text, a layout group, LayoutElement) implements ILayoutElement;
// a component that sets rectangles implements a controller: a layout group sets its children's,
// a self controller (the content-size fitter) its own. Sizes are in pixels; -1 offers no value, so
// that another element of the same object, or the default, decides. Every calculation of an axis
// comes before the setting of it: first all widths, then all heights.
#pragma once

namespace tez::platform {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Work out the sizes of an axis; the children's are worked out first.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    // Among the elements of one object, the values of the highest priority that offers one count.
    virtual int LayoutPriority() const = 0;
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    // Set rectangles on an axis; the parents' are set first.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Sets the rectangles of its object's children.
class ILayoutGroup : public ILayoutController {};

// Sets its own object's rectangle.
class ILayoutSelfController : public ILayoutController {};

// An element that a layout group passes over while it says so.
class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace tez::platform
