// ResourceLinkSerializer writes a ResourceLink (DOMAIN_TYPE_RESOURCE_LINK).
// Which keys each option writes, in this order (an absent value writes no key,
// an unset one "none"; the type as its CLIP text, "Link"):
//
//   key           DEFAULT  ALL  CREATE  UPDATE
//   name            yes    yes   yes     yes
//   description     yes    yes   yes     yes
//   type                   yes   yes
//   classid                yes   yes
//   recycle                yes   yes
//   owner                  yes
//   links           yes    yes   yes     yes
//
// "links" is written whenever the link holds a list (an empty one, set or
// unset, as []): one path per element that is not null, in order: the
// prefix of the element's kind ("/lights/", "/scenes/", "/groups/",
// "/schedules/" (timers too), "/sensors/", "/rules/", "/resourcelinks/",
// tried in that order by is_of_type or get_type; none for another kind)
// followed by its identifier when that is set. An option outside the list
// writes as DEFAULT. Stateless; any thread.
#pragma once

#include <initializer_list>
#include <string>

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class ResourceLinkSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

  // The path written for one element of the links.
  static std::string to_link_path(const IDomainObject& element);
};

}  // namespace zubsdk
