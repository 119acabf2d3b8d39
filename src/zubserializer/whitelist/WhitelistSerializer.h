// WhitelistSerializer writes a WhitelistEntry (DOMAIN_TYPE_WHITELIST_ENTRY):
// - ALL (the stored snapshot): the whitelist member in the bridge's own form,
//   a JSON object named by the user name with "last use date", "create date"
//   (dates; "none" when unset, no key when absent) and "name" (the device
//   type below, always written);
// - any other option (the creation of a user): {"devicetype": device type}.
//
// The device type is the app name cut to 20 bytes, "#", the device name, the
// whole cut to 40 bytes. Each cut steps back to the start of a UTF-8
// character rather than split one, so the text may be shorter than the
// limit; the bridge keeps names within the same limits, so ALL cuts too.
//
// Null when the object is not an entry, when its app name or device name is
// absent or unset, and with ALL when it has no set user name (a snapshot
// member is keyed by it). Stateless; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class WhitelistEntry;

class WhitelistSerializer : public IZubSerializer {
 public:
  static constexpr std::size_t MAX_APP_NAME_LENGTH = 20;
  static constexpr std::size_t MAX_DEVICE_TYPE_LENGTH = 40;

  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;

  // The device-type text of an entry whose two names are set.
  static std::string get_device_type(std::string_view app_name, std::string_view device_name);

  // The longest start of text of at most max_length bytes that ends at a
  // character boundary (an ill-formed byte counts as one character).
  static std::string_view cut_at_character(std::string_view text, std::size_t max_length);
};

}  // namespace zubsdk
