// IRetriever reads one resource of a bridge and turns it into model objects,
// blocking its caller until the answer is there or the connection's
// answer-wait limit has passed. It sends nothing itself: its GET travels
// through the bridge's request queue as a RetrieverQueueItem.
//
// Threads: call retrieve and retrieve_data from a thread of the caller's own
// (a connection state's or the heartbeat's), never from the queue's callback
// thread, where the answer would have to wait for the caller (the retriever
// then answers RETURN_CODE_ERROR at once). One call at a time per retriever.
#pragma once

#include <cstdint>
#include <string>

#include "src/retrieverprovider/retriever/RetrieveResult.h"
#include "src/zubparser/ParseResult.h"
#include "src/zubparser/ZubParserType.h"

namespace zubsdk_lib {
class JSONNode;
}  // namespace zubsdk_lib

namespace zubsdk {

class IRetriever {
 public:
  virtual ~IRetriever() = default;

  // Fetches, parses and checks: the caller's whole use of a retriever. The
  // result's objects and errors belong to the caller.
  virtual RetrieveResult retrieve() = 0;
  // Fetches the body of get_resource_path into node (replacing its content
  // on success). The result carries only a code and the item's errors.
  virtual RetrieveResult retrieve_data(zubsdk_lib::JSONNode* node) = 0;
  // The kind's number (300 to 312: its own numbering, neither a
  // RetrieverType nor a DomainType).
  virtual int32_t get_type() const = 0;
  // Relative to the user's API root ("" for the root itself).
  virtual std::string get_resource_path() const = 0;
  virtual ZubParserType get_parser_type() const = 0;
  // Parses node with the kind's parser for the connection's bridge.
  virtual ParseResult parse_to_objects(const zubsdk_lib::JSONNode& node) = 0;

 protected:
  IRetriever() = default;
  IRetriever(const IRetriever&) = delete;
  IRetriever& operator=(const IRetriever&) = delete;
};

}  // namespace zubsdk
