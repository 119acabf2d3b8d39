/*
 * Keeps the list of manufacturers it is given and finds one by walking it in order, comparing
 * identifiers byte for byte; the pointer returned refers to the element in that list.
 */
#include "src/knowledgebase/ManufacturersKnowledgeBase.h"

#include <cstring>
#include <utility>

namespace zubsdk {

ManufacturersKnowledgeBase::ManufacturersKnowledgeBase(zubsdk_lib::Vector<Manufacturer> manufacturers)
    : _manufacturers(std::move(manufacturers)) {}

const Manufacturer* ManufacturersKnowledgeBase::get_manufacturer(const char* identifier) const {
  if (identifier == nullptr) {
    return nullptr;
  }
  for (const Manufacturer& manufacturer : _manufacturers) {
    if (std::strcmp(manufacturer.get_identifier(), identifier) == 0) {
      return &manufacturer;
    }
  }
  return nullptr;
}

}  // namespace zubsdk
