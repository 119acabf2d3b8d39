/*
 * Checks the kind before reading the identifier, then folds a null pointer and a null text into
 * one empty string.
 */
#include "src/domain/object/IdentifierForLog.h"

#include "src/domain/types/clip/String.h"

namespace zubsdk {

std::string identifier_for_log(DomainType type, const clip::String* identifier) {
  if (type == DOMAIN_TYPE_WHITELIST_ENTRY) {
    return "***";
  }
  const char* text = identifier == nullptr ? nullptr : identifier->get();
  return text == nullptr ? std::string() : std::string(text);
}

}  // namespace zubsdk
