// Retriever is the base of every retriever kind: it queues a
// RetrieverQueueItem for the kind's resource path on the queue of the
// connection's bridge, waits for its answer, checks the body (at most
// MAXIMUM_BODY_SIZE bytes, a valid JSON document) and parses it with the
// kind's parser. CLIP errors of a parse go to the connection's
// handle_clip_errors.
//
// The wait is bounded: retrieve_data answers at once with RETURN_CODE_ERROR
// when there is no bridge, no queue or the queue refuses the item, and when
// called on the queue's callback thread; otherwise it waits at most the
// connection's answer-wait limit (BridgeConnectionOptions), then removes its
// item and answers RETURN_CODE_REQUEST_TIMED_OUT. The limit covers the
// answer's arrival: its body is checked and read into a tree afterwards, on
// the waiting caller's thread, which reads the tree next. The answer handler
// keeps its own share of what it writes, so an answer after an early return
// is harmless (and never parsed).
//
// A retriever's CLIP errors are a verdict on the connection's state as it
// was when the retriever was made (the library makes one per fetch): they
// reach the state only while that state's activation is still current.
//
// Ownership: the connection is borrowed and must outlive the retriever.
// Threads: see IRetriever.
#pragma once

#include <cstddef>
#include <string>

#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/retrieverprovider/retriever/IRetriever.h"

namespace zubsdk {

class IBridge;
class IBridgeConnection;

class Retriever : public IRetriever {
 public:
  // Answers longer than this are refused unread.
  static constexpr std::size_t MAXIMUM_BODY_SIZE = 33554432;

  RetrieveResult retrieve() override;
  RetrieveResult retrieve_data(zubsdk_lib::JSONNode* node) override;
  ParseResult parse_to_objects(const zubsdk_lib::JSONNode& node) override;

  IBridgeConnection* get_connection() const { return _connection; }

 protected:
  // connection is borrowed. ignore_connection_state: the item runs whatever
  // the connection's state.
  Retriever(IBridgeConnection* connection, bool parse_as_collection, bool ignore_connection_state);

  // Parses node with parser_type instead of the kind's own.
  ParseResult parse_with(const zubsdk_lib::JSONNode& node, ZubParserType parser_type, bool as_collection);

  // The result of parsed: SUCCESS only when everything was fetched, the parse
  // succeeded and it yielded no error; the errors go to handle_clip_errors.
  RetrieveResult to_result(ParseResult parsed, bool fetched);

  // Hands errors to the connection's handle_clip_errors (when it is the
  // library's BridgeConnection), tagged with the state this retriever was
  // made in.
  void handle_clip_errors(const zubsdk_lib::Vector<const Error*>& errors);

 private:
  IBridgeConnection* const _connection;  // borrowed
  // The state the connection was in when this retriever was made (for the
  // library's own connections).
  const BridgeConnection::RequestTag _request_tag;
  const bool _parse_as_collection;
  const bool _ignore_connection_state;
};

}  // namespace zubsdk
