/*
 * Builds the JSON of a whitelist entry from its names, dates and user name. serialize first turns
 * away objects it cannot write, then get_device_type joins the two names, cutting with
 * cut_at_character before and after the join. The option then decides between the single-member
 * form and the form named by the user name.
 */
#include "src/zubserializer/whitelist/WhitelistSerializer.h"

#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/serializer_util.h"
#include "support/json/Utf8.h"

namespace zubsdk {

namespace {

bool whitelist_serializer_is_set(const clip::String* value) { return value != nullptr && !(*value == clip::None()); }

}  // namespace

std::string_view WhitelistSerializer::cut_at_character(std::string_view text, std::size_t max_length) {
  if (text.size() <= max_length) {
    return text;
  }
  // Advances by whole characters and stops before one that would cross the limit: for "abc" plus a
  // two-byte character and a limit of 4, end stays at 3 because 3 + 2 exceeds 4.
  std::size_t end = 0;
  while (end < text.size()) {
    std::size_t length = 1;
    if (static_cast<unsigned char>(text[end]) >= 0x80) {
      std::size_t invalid_length = 1;
      length = zubsdk_lib::utf8::sequence_length(text.substr(end), &invalid_length);
      if (length == 0) {
        length = 1;  // an ill-formed byte stands alone
      }
    }
    if (end + length > max_length) {
      break;
    }
    end += length;
  }
  return text.substr(0, end);
}

std::string WhitelistSerializer::get_device_type(std::string_view app_name, std::string_view device_name) {
  // Cutting the app name first leaves room for the device name: with 25 and 30 ASCII bytes the
  // joined text is 20 + 1 + 30 = 51 bytes, and the second cut keeps 19 of the device name.
  std::string device_type(cut_at_character(app_name, MAX_APP_NAME_LENGTH));
  device_type += '#';
  device_type.append(device_name.data(), device_name.size());
  return std::string(cut_at_character(device_type, MAX_DEVICE_TYPE_LENGTH));
}

std::unique_ptr<zubsdk_lib::JSONNode> WhitelistSerializer::serialize(const IDomainObject* object,
                                                                     SerializeOption option) const {
  if (object == nullptr || !object->is_of_type(DOMAIN_TYPE_WHITELIST_ENTRY)) {
    return nullptr;
  }
  const auto* entry = dynamic_cast<const WhitelistEntry*>(object);
  // Both names must pass here because the next step dereferences them unchecked.
  if (entry == nullptr || !whitelist_serializer_is_set(entry->get_app_name()) || !whitelist_serializer_is_set(entry->get_device_name())) {
    return nullptr;
  }
  const std::string device_type = get_device_type(entry->get_app_name()->get(), entry->get_device_name()->get());
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  if (option != SERIALIZE_OPTION_ALL) {
    serializer_util::add_to_json(clip::Constants::Attribute::DEVICE_TYPE, device_type, node.get());
    return node;
  }
  // Checked only under ALL, since the other form does not use the user name and can be written
  // without one.
  if (!whitelist_serializer_is_set(entry->get_user_name())) {
    return nullptr;
  }
  node->set_name(entry->get_user_name()->get());
  serializer_util::add_to_json(clip::Constants::Attribute::LAST_USE_DATE, entry->get_last_used(), node.get());
  serializer_util::add_to_json(clip::Constants::Attribute::CREATE_DATE, entry->get_created(), node.get());
  serializer_util::add_to_json(clip::Constants::Attribute::NAME, device_type, node.get());
  return node;
}

}  // namespace zubsdk
