// LightsAndGroupsRetriever reads "/lights" and then "/groups" (each through
// its own retriever, one after the other) and parses both together, so
// compound lights come back whole. A failed fetch leaves its part out and
// makes the answer RETURN_CODE_ERROR (RETURN_CODE_RESPONSE_CORRUPT when a
// fetch's answer was not JSON); the other part is still parsed and
// returned. The fetches' own errors are not returned: only the parse's.
//
// Bridges of the first generation list their lights and groups by name only
// (a light without "state", a group without "lights"). Then both lists are
// read from the full configuration instead (one more fetch); where that
// fails too, the answer is RETURN_CODE_ERROR with nothing parsed and a
// warning, never names taken for a poll that found nothing new.
#pragma once

#include <memory>

#include "src/retrieverprovider/retriever/Retriever.h"

namespace zubsdk {

class LightsAndGroupsRetriever : public Retriever {
 public:
  static constexpr int32_t TYPE = 304;

  // connection is borrowed.
  explicit LightsAndGroupsRetriever(IBridgeConnection* connection);

  RetrieveResult retrieve() override;
  int32_t get_type() const override { return TYPE; }
  // Not used: the two inner retrievers read their own paths.
  std::string get_resource_path() const override { return ""; }
  ZubParserType get_parser_type() const override { return ZUB_PARSER_TYPE_LIGHT_AND_GROUP; }

 private:
  // Replaces nodes (lights, groups) by the lists of the full configuration;
  // the fetch's code, or RETURN_CODE_ERROR when either list is missing
  // there (nodes are then left as they were or in part).
  ReturnCode read_from_full_configuration(std::unique_ptr<zubsdk_lib::JSONNode> (&nodes)[2]);
};

}  // namespace zubsdk
