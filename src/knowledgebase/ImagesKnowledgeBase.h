// The images part of the catalogue: every icon image in catalogue order.
// Read-only once built; safe to read from any thread.
#pragma once

#include "src/knowledgebase/IKnowledgeBase.h"
#include "src/knowledgebase/object/Image.h"
#include "support/std/Vector.h"

namespace zubsdk {

class ImagesKnowledgeBase : public IKnowledgeBase {
 public:
  explicit ImagesKnowledgeBase(zubsdk_lib::Vector<Image> images);

  const zubsdk_lib::Vector<Image>& get_images() const { return _images; }
  // The first image whose identifier equals identifier exactly, owned by
  // this part; null when there is none or identifier is null.
  const Image* get_image(const char* identifier) const;

 private:
  zubsdk_lib::Vector<Image> _images;
};

}  // namespace zubsdk
