#include "src/knownbridges/KnownBridgesUpdater.h"

namespace zubsdk {

KnownBridgesUpdater::KnownBridgesUpdater(IBridgeState* state) : _state(state) {}

KnownBridgesUpdater::~KnownBridgesUpdater() = default;

void KnownBridgesUpdater::add_connection(IBridgeConnection* /*connection*/) {}

void KnownBridgesUpdater::remove_connection(IBridgeConnection* /*connection*/) {}

void KnownBridgesUpdater::stop() {}

void KnownBridgesUpdater::on_connection_event(IBridgeConnection* /*connection*/, ConnectionEvent /*event*/) {}

void KnownBridgesUpdater::on_connection_error(IBridgeConnection* /*connection*/,
                                              zubsdk_lib::UniqueVectorPtr<const Error> /*errors*/) {}

void KnownBridgesUpdater::on_bridge_state_updated(IBridge* /*bridge*/, BridgeStateUpdatedEvent /*event*/) {}

}  // namespace zubsdk
