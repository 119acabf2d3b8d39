// A local connection whose heartbeat manager is a FakeHeartbeatManager that
// polls through the connection for real (each one-shot poll and each
// recovery start runs the real retriever against the bridge the connection
// talks to). Its destructor tears the connection down as the kinds do.
#pragma once

#include <memory>

#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "test_support/connection/FakeHeartbeatManager.h"

namespace zub_test {

class PollingLocalConnection : public zubsdk::LocalBridgeConnection {
 public:
  using LocalBridgeConnection::LocalBridgeConnection;
  ~PollingLocalConnection() override { destroy(); }

 protected:
  std::shared_ptr<zubsdk::IHeartbeatManager> make_heartbeat_manager(const zubsdk::BridgeVersion*) override {
    return std::make_shared<FakeHeartbeatManager>(this);
  }
};

}  // namespace zub_test
