// The retriever kinds that read one resource path and parse it with one
// parser: each is a ResourceRetriever with its row of KINDS (path, parser,
// whether the answer is a collection, its number). Every kind runs its item
// whatever the connection's state.
//
// HeartbeatBridgeConfigurationRetriever reads "/config" as the bridge
// configuration kind does, but an answer without any whitelist entry means
// the user is not (or no longer) known: it then answers one unauthorised-user
// ClipError instead of the objects.
#pragma once

#include <cstdint>
#include <string>

#include "src/retrieverprovider/retriever/Retriever.h"

namespace zubsdk {

class ResourceRetriever : public Retriever {
 public:
  struct Kind {
    const char* resource_path;
    ZubParserType parser_type;
    bool parse_as_collection;
    int32_t type;
  };

  int32_t get_type() const override { return _kind.type; }
  std::string get_resource_path() const override { return _kind.resource_path; }
  ZubParserType get_parser_type() const override { return _kind.parser_type; }

 protected:
  // connection is borrowed; kind is one of the static rows below.
  ResourceRetriever(IBridgeConnection* connection, const Kind& kind);

 private:
  const Kind& _kind;
};

#define ZUB_RESOURCE_RETRIEVER(NAME)                                                 \
  class NAME : public ResourceRetriever {                                            \
   public:                                                                           \
    static const Kind KIND;                                                          \
    explicit NAME(IBridgeConnection* connection) : ResourceRetriever(connection, KIND) {} \
  }

ZUB_RESOURCE_RETRIEVER(FullConfigRetriever);
ZUB_RESOURCE_RETRIEVER(BridgeConfigurationRetriever);
ZUB_RESOURCE_RETRIEVER(GroupsRetriever);
ZUB_RESOURCE_RETRIEVER(LightsRetriever);
ZUB_RESOURCE_RETRIEVER(ScenesRetriever);
ZUB_RESOURCE_RETRIEVER(SensorsAndSwitchesRetriever);
ZUB_RESOURCE_RETRIEVER(RulesRetriever);
ZUB_RESOURCE_RETRIEVER(SchedulesRetriever);
ZUB_RESOURCE_RETRIEVER(ResourceLinksRetriever);

#undef ZUB_RESOURCE_RETRIEVER

class HeartbeatBridgeConfigurationRetriever : public BridgeConfigurationRetriever {
 public:
  static constexpr int32_t TYPE = 307;

  explicit HeartbeatBridgeConfigurationRetriever(IBridgeConnection* connection)
      : BridgeConfigurationRetriever(connection) {}

  int32_t get_type() const override { return TYPE; }
  ParseResult parse_to_objects(const zubsdk_lib::JSONNode& node) override;
};

}  // namespace zubsdk
