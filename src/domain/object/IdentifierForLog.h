// identifier_for_log gives the text a log line shows for a model object's
// identifier: empty when the identifier is absent or unset, its text
// otherwise, and "***" for a whitelist entry, whose identifier is a bridge
// user name (a secret that never reaches a log).
#pragma once

#include <string>

#include "src/domain/types/DomainType.h"

namespace zubsdk {

namespace clip {
class String;
}  // namespace clip

// type is the kind the identifier belongs to (a record's or object's kind).
std::string identifier_for_log(DomainType type, const clip::String* identifier);

}  // namespace zubsdk
