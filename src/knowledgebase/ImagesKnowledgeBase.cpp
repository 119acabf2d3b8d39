/*
 * Keeps the list of images it is given and finds one by a linear, case-sensitive search; the
 * pointer returned refers to the element in that list.
 */
#include "src/knowledgebase/ImagesKnowledgeBase.h"

#include <cstring>
#include <utility>

namespace zubsdk {

ImagesKnowledgeBase::ImagesKnowledgeBase(zubsdk_lib::Vector<Image> images) : _images(std::move(images)) {}

const Image* ImagesKnowledgeBase::get_image(const char* identifier) const {
  if (identifier == nullptr) {
    return nullptr;
  }
  for (const Image& image : _images) {
    if (std::strcmp(image.get_identifier(), identifier) == 0) {
      return &image;
    }
  }
  return nullptr;
}

}  // namespace zubsdk
