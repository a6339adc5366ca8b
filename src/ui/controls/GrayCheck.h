// The repair aid shared by the elements that count gray requests (texts, images, skeletons):
// the count they should hold is the number of gray elements on their object and its ancestors.
#pragma once

namespace tez {

class TezUIBase;

// Logs the correction, or that none is needed; true when grayIndex changed (the caller then
// refreshes its look). Nothing for an element without an object.
bool CorrectGrayIndex(const TezUIBase& element, int& grayIndex);

}  // namespace tez
