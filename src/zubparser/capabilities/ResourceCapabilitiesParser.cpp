/*
 * Reads a count through a key table whose entries point at member storage, then builds the
 * capabilities object from that storage. Derived parsers register more keys and override the
 * clearing and creating steps, while parse itself stays the same for all of them.
 */
#include "src/zubparser/capabilities/ResourceCapabilitiesParser.h"

#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

ResourceCapabilitiesParser::ResourceCapabilitiesParser(BridgeConnectionType, const BridgeVersion*)
    : _key_table{
          {clip::Constants::Attribute::AVAILABLE, {parser_util::set_integer, &_available}},
      } {}

ResourceCapabilitiesParser::~ResourceCapabilitiesParser() = default;

void ResourceCapabilitiesParser::clear_clip_variables() {
  _available.reset();
  _last_updated.reset();
}

// The table keeps the pointer, so storage must live as long as the parser's parses.
void ResourceCapabilitiesParser::add_sub_count(const char* key, parser_util::Storage<clip::Integer>* storage) {
  _key_table.emplace(key, parser_util::SetterFunctionWithClipStorage(parser_util::set_available_capability, storage));
}

ParseResult ResourceCapabilitiesParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  // Virtual, so derived counts are cleared too; otherwise a key missing now would show the last
  // parse's number. It also resets the date, which is therefore made afterwards.
  clear_clip_variables();
  _last_updated = std::make_unique<clip::Date>();  // present, unset: the bridge gives no time
  parser_util::parse(_key_table, node);
  result.add_domain_object(create_resource_capabilities_object());
  return result;
}

std::unique_ptr<BridgeResourceCapabilities> ResourceCapabilitiesParser::create_resource_capabilities_object() const {
  return std::make_unique<BridgeResourceCapabilities>(_available.get(), _last_updated.get());
}

int32_t ResourceCapabilitiesParser::get_type() const { return CLASS_TYPE_RESOURCE_CAPABILITIES_PARSER; }

}  // namespace zubsdk
