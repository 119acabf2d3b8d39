// ZubParserProviderUtil tells which ZubParserType reads answers about a model
// object, by the object's kind (get_type). The creation flag asks for the
// parser of the answer to its creation. Kinds without a row give 0 (NONE):
// among them a plain sensor (DOMAIN_TYPE_SENSOR), the bridge
// (DOMAIN_TYPE_BRIDGE), the compound kinds DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE
// to DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR and the
// bridge-configuration parts. A group's creation is read with
// the group parser (ZUB_PARSER_TYPE_GROUP).
//
// How callers use it: a fetch of one object uses the flag false and option
// FETCH_RESPONSE, an update false and RESPONSE, a creation the creating
// item's flag and RESPONSE. Stateless; any thread.
#pragma once

#include "src/domain/object/IDomainObject.h"
#include "src/zubparser/ZubParserType.h"

namespace zubsdk {

class ZubParserProviderUtil {
 public:
  ZubParserProviderUtil() = delete;

  // object is borrowed; null gives 0.
  static ZubParserType get_parser_type(const IDomainObject* object, bool creating);
};

}  // namespace zubsdk
