// An IBridgeConnectionCallback that records the events and errors of a
// connection (errors as their messages with their codes), to be waited on.
#pragma once

#include <string>
#include <vector>

#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"
#include "test_support/EventRecorder.h"

namespace zub_test {

struct ConnectionNotice {
  zubsdk::IBridgeConnection* connection = nullptr;
  bool is_error = false;
  zubsdk::ConnectionEvent event = zubsdk::CONNECTION_EVENT_NONE;
  // For errors: the message of each SDKError ("" for other kinds), in order.
  std::vector<std::string> errors;
};

class ConnectionEventRecorder : public zubsdk::IBridgeConnectionCallback, public EventRecorder<ConnectionNotice> {
 public:
  void on_connection_event(zubsdk::IBridgeConnection* connection, zubsdk::ConnectionEvent event) override;
  void on_connection_error(zubsdk::IBridgeConnection* connection,
                           zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) override;
};

}  // namespace zub_test
