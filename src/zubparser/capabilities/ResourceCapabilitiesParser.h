// ResourceCapabilitiesParser reads one kind's member of a bridge's
// "capabilities" answer, {"available": number}, into a
// BridgeResourceCapabilities whose last-updated time is present and unset
// (the bridge sends none). The scene, sensor and rule parsers derive from it
// and add their sub-counts, each an object with "available".
//
// parse makes no error check: CapabilitiesParser gives it one kind's object.
// A missing "available" leaves the count absent. get_type answers
// CLASS_TYPE_RESOURCE_CAPABILITIES_PARSER (the derived classes their own). One
// thread at a time (see IZubParser.h).
#pragma once

#include <memory>

#include "src/domain/object/resource/bridgecapabilities/BridgeResourceCapabilities.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class ResourceCapabilitiesParser : public ZubParser {
 public:
  // Both arguments are kept only by CapabilitiesParser; counts read alike
  // everywhere.
  ResourceCapabilitiesParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~ResourceCapabilitiesParser() override;

  using ZubParser::parse;
  // One new capabilities object from the node's members.
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

  // Forgets the values of the last parse (derived classes also theirs).
  virtual void clear_clip_variables();
  // A new object of the parser's kind from the values read, owned by the
  // caller.
  virtual std::unique_ptr<BridgeResourceCapabilities> create_resource_capabilities_object() const;

 protected:
  // Adds key to the table with the reading of a sub-count (an object with
  // "available") into storage, a member of the derived parser.
  void add_sub_count(const char* key, parser_util::Storage<clip::Integer>* storage);

  const clip::Integer* get_available() const { return _available.get(); }
  const clip::Date* get_last_updated() const { return _last_updated.get(); }

 private:
  parser_util::KeyTable _key_table;
  parser_util::Storage<clip::Integer> _available;
  parser_util::Storage<clip::Date> _last_updated;
};

}  // namespace zubsdk
