/*
 * Carries out one attempt to reach the bridge and turns its outcome into a transition.
 * activate_internal prepares user name and executor, connect_common picks the stored snapshot or a
 * request, and either way yields a state event that handle_state_event looks up in one table of
 * target states and listener events. A unique id that the bridge or the snapshot brings is
 * compared with the model's before the model is updated. The atomic cancel flag is shared with the
 * thread that calls disconnect: init clears it, and the connect reads it between its steps.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnecting.h"

#include <chrono>
#include <string>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "src/retrieverprovider/RetrieverProvider.h"
#include "src/retrieverprovider/retriever/IRetriever.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "support/date/DateFormatter.h"
#include "support/std/util/StringUtil.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

constexpr char FIRST_GENERATION_MODEL_ID[] = "VRX205";
// Whole seconds, without fraction or zone suffix, as in 2024-05-01T10:00:00.
constexpr char UTC_PATTERN[] = "%Y-%m-%dT%H:%M:%S";

void log_state_connecting_debug(const char* text) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// The text of a value that is present and not None; null otherwise.
const char* state_connecting_text_of(const clip::String* value) {
  if (value == nullptr || *value == clip::None()) return nullptr;
  return value->get();
}

bool equal_ignoring_case(const char* a, const char* b) {
  return zubsdk_lib::to_upper_case(a) == zubsdk_lib::to_upper_case(b);
}

// The bridge's model, when the bridge is the library's.
BridgeState* state_connecting_model_of(IBridge* bridge) {
  // The cast gives null for a state of another class; the callers then skip the model update and
  // treat the current configuration as missing.
  return bridge != nullptr ? dynamic_cast<BridgeState*>(bridge->get_state()) : nullptr;
}

// The configuration's UTC time in milliseconds; false when it has none or
// it does not parse.
bool utc_of(const BridgeConfiguration* configuration, int64_t* time_ms) {
  const BridgeTimeConfiguration* time = configuration != nullptr ? configuration->get_time_configuration() : nullptr;
  if (time == nullptr || time->get_utc() == nullptr) return false;
  // The text is a new array that the caller of to_string owns, hence the unique_ptr. time_ms is
  // written only when parsing succeeded.
  std::unique_ptr<char[]> text(time->get_utc()->to_string());
  if (text == nullptr) return false;
  std::unique_ptr<zubsdk_lib::Date> date = zubsdk_lib::DateFormatter(UTC_PATTERN).from_string(text.get());
  if (date == nullptr) return false;
  *time_ms = date->get_time_ms();
  return true;
}

// One row of the event table: where an event leads and what the listeners are told on the way.
struct Transition {
  BridgeConnectionState::StateEvent event;
  IBridgeConnection::State target;
  std::vector<ConnectionEvent> events;  // in the order the listeners get them
};

// Built once, on first use, and only read afterwards. The AUTHENTICATED row serves the fast
// connect, which skips AUTHENTICATING; it therefore reports CONNECTED as well, ahead of
// AUTHENTICATED.
const std::vector<Transition>& transitions() {
  static const std::vector<Transition> table = {
      {BridgeConnectionState::STATE_EVENT_CONNECTED, IBridgeConnection::AUTHENTICATING, {CONNECTION_EVENT_CONNECTED}},
      {BridgeConnectionState::STATE_EVENT_COULD_NOT_CONNECT, IBridgeConnection::DISCONNECTED,
       {CONNECTION_EVENT_COULD_NOT_CONNECT}},
      // A disconnect while connecting reports nothing.
      {BridgeConnectionState::STATE_EVENT_DISCONNECT, IBridgeConnection::DISCONNECTED, {}},
      {BridgeConnectionState::STATE_EVENT_AUTHENTICATED, IBridgeConnection::AUTHENTICATED,
       {CONNECTION_EVENT_CONNECTED, CONNECTION_EVENT_AUTHENTICATED}},
      {BridgeConnectionState::STATE_EVENT_BRIDGE_UNIQUE_ID_MISMATCH, IBridgeConnection::DISCONNECTED,
       {CONNECTION_EVENT_BRIDGE_UNIQUE_ID_MISMATCH}},
  };
  return table;
}

}  // namespace

BridgeConnectionStateConnecting::BridgeConnectionStateConnecting(BridgeConnection* connection)
    : BridgeConnectionStateConnectBase(connection, "Connecting", false, false) {}

// Defined here because the header only declares IRetriever, and the unique_ptr needs the complete
// type to delete it.
BridgeConnectionStateConnecting::~BridgeConnectionStateConnecting() = default;

// Queues nothing, so a request that is already running is not interrupted; the flag takes effect
// at the connect's next check.
void BridgeConnectionStateConnecting::disconnect() {
  log_state_connecting_debug("BridgeConnectionStateConnecting: disconnect");
  _canceled.store(true);
}

bool BridgeConnectionStateConnecting::take_unhandled_disconnect() {
  // exchange reads and clears in one step, so a disconnect set at the same moment is not lost. It
  // stands before the return so that a true answer of the base cannot short-circuit it and leave
  // the flag set for later.
  const bool canceled = _canceled.exchange(false);
  return BridgeConnectionState::take_unhandled_disconnect() || canceled;
}

// A flag left from an earlier attempt would end the new one at once. Clearing it in
// activate_internal instead could wipe out a disconnect that arrived between the request for the
// transition and the start of the activation.
void BridgeConnectionStateConnecting::init() { _canceled.store(false); }

void BridgeConnectionStateConnecting::activate_internal() {
  log_state_connecting_debug("BridgeConnectionStateConnecting::activate_internal connecting");
  if (BridgeConnectionOptions* options = get_connection_options()) options->enable_username();
  // An earlier disconnect stopped the executor; without it transport
  // failures would no longer be retried.
  start_executor();
  connect_common();
}

// An event without a row, such as STATE_EVENT_STOP, changes nothing. The method is virtual: in the
// remote state the portal's rows are tried before this table.
void BridgeConnectionStateConnecting::handle_state_event(StateEvent event) {
  for (const Transition& row : transitions()) {
    if (row.event != event) continue;
    go_to_state(row.target, row.events);
    return;
  }
}

void BridgeConnectionStateConnecting::connect_common() {
  BridgeConnectionOptions* options = get_connection_options();
  const bool fast = options != nullptr && options->is_fast_connection_mode_enabled();
  std::unique_ptr<BridgeState> snapshot;
  if (fast) {
    const std::string id = options->get_fast_connection_unique_id();
    snapshot = BridgeStatePersistence::retrieve(id.c_str());
    // The lookup may take a while, so the flag is read again; after a cancel neither the user name
    // nor the fallback warning is of use.
    if (!is_canceled()) {
      if (snapshot != nullptr) {
        load_username_from_persistence(id.c_str());
      } else {
        log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
                 << "BridgeConnection: could not load bridge state from db with unique id: " << id
                 << ", so fallback to the normal connection mode" << log::endl;
      }
    }
  }
  // The default holds when the flag is already set: no connect is tried and the table leads to
  // DISCONNECTED without an event.
  StateEvent result = STATE_EVENT_DISCONNECT;
  if (!is_canceled()) {
    if (snapshot != nullptr) {
      result = perform_fast_connect(*snapshot);
      // Frees the stored state now; otherwise it would live until this method returns, event loop
      // included.
      snapshot.reset();
    } else {
      result = perform_slow_connect();
    }
  }
  // Runs after the connect, when the model holds the configuration just received or restored, and
  // before the transition, so the next state starts with the adjusted time-outs. It also runs
  // after a failed connect.
  check_for_v1_bridge_and_update_connection_timeouts();
  handle_state_event(result);
  // STATE_EVENT_STOP means that the activation was ended, so no loop may follow.
  if (result != STATE_EVENT_STOP) start_event_loop();
}

BridgeConnectionState::StateEvent BridgeConnectionStateConnecting::perform_slow_connect() {
  _retriever = RetrieverProvider::get_retriever(RETRIEVER_TYPE_BRIDGE_CONFIGURATION, get_connection());
  if (_retriever == nullptr) return STATE_EVENT_COULD_NOT_CONNECT;
  RetrieveResult answer = _retriever->retrieve();

  // The answer's judgement was queued before the retriever returned; none
  // means the request never reached an answer (the retriever gave up or the
  // queue dropped it), so there is nothing to wait for.
  const StateEvent judgement = wait_for_next_event_until(std::chrono::steady_clock::now());
  // A cancel outranks the judgement: even a clean answer then ends as STATE_EVENT_DISCONNECT. Only
  // STATE_EVENT_STOP is kept, because connect_common must still see it to leave out the event
  // loop.
  if (is_canceled()) return judgement == STATE_EVENT_STOP ? STATE_EVENT_STOP : STATE_EVENT_DISCONNECT;
  if (judgement == STATE_EVENT_NONE) return STATE_EVENT_COULD_NOT_CONNECT;
  // Failures, including the portal events a remote connection may queue, go to the table
  // unchanged.
  if (judgement != STATE_EVENT_CONNECTED) return judgement;

  // A clean judgement covers the exchange only; the retriever can still report failure or bring no
  // objects.
  if (answer.code != RETURN_CODE_SUCCESS || answer.objects.size() == 0) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeConnectionStateConnecting: could not retrieve bridge version" << log::endl;
    return STATE_EVENT_COULD_NOT_CONNECT;
  }
  BridgeConfiguration* received = nullptr;
  for (IDomainObject* object : answer.objects) {
    if (object != nullptr && object->get_type() == DOMAIN_TYPE_BRIDGE_CONFIGURATION) {
      received = dynamic_cast<BridgeConfiguration*>(object);
      if (received != nullptr) break;
    }
  }
  // Without a configuration object there is nothing to compare or store, so the model and the user
  // name stay as they are.
  if (received == nullptr) return STATE_EVENT_CONNECTED;

  BridgeState* model = state_connecting_model_of(get_bridge());
  const auto* local = dynamic_cast<const LocalBridgeConnectionOptions*>(get_connection_options());
  // On a local connection the IP address stands in for a missing unique id, which gives the model
  // and the user name lookup below a key. The comparison is skipped, as the answer named no
  // bridge.
  if (local != nullptr && state_connecting_text_of(received->get_unique_id()) == nullptr) {
    log_state_connecting_debug("BridgeConnectionState (missing info): using a bridge which does not have a mac in the small config");
    const clip::String address(local->get_ip_address());
    received->DeviceConfiguration::set_unique_id(&address);
    // Starts from a clone of the received network configuration, so its other values survive and
    // only the address is replaced.
    std::unique_ptr<BridgeNetworkConfiguration> network(
        received->get_network_configuration() != nullptr ? received->get_network_configuration()->clone()
                                                         : new BridgeNetworkConfiguration());
    network->set_ip_address(&address);
    received->set_network_configuration(network.get());
  } else {
    // Must precede the update: REPLACE would put the received id into the model and leave no
    // expected id to compare with.
    std::unique_ptr<BridgeConfiguration> current = model != nullptr ? model->get_bridge_config() : nullptr;
    if (!assert_same_bridge(current.get(), received)) {
      log_state_connecting_debug("BridgeConnectionStateConnecting::perform_slow_connect: bridge unique ID mismatch");
      return STATE_EVENT_BRIDGE_UNIQUE_ID_MISMATCH;
    }
  }
  if (model != nullptr) model->update(received, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  if (const char* id = state_connecting_text_of(received->get_unique_id())) load_username_from_persistence(id);
  return STATE_EVENT_CONNECTED;
}

BridgeConnectionState::StateEvent BridgeConnectionStateConnecting::perform_fast_connect(const BridgeState& snapshot) {
  BridgeState* model = state_connecting_model_of(get_bridge());
  std::unique_ptr<BridgeConfiguration> current = model != nullptr ? model->get_bridge_config() : nullptr;
  std::unique_ptr<BridgeConfiguration> stored = snapshot.get_bridge_config();
  // No request is made, so this compares the stored id with the model's; whether the bridge
  // answers is found out later.
  if (!assert_same_bridge(current.get(), stored.get())) {
    log_state_connecting_debug("BridgeConnectionStateConnecting::perform_fast_connect: bridge unique ID mismatch");
    return STATE_EVENT_BRIDGE_UNIQUE_ID_MISMATCH;
  }
  // No heartbeat manager is made here: AUTHENTICATED, entered without one,
  // makes it from the configuration now in the model and polls the bridge
  // once on its own thread, so a dead bridge or an unknown user leaves it.
  int64_t current_utc = 0;
  int64_t stored_utc = 0;
  // With both times known, the snapshot is taken only if it is the newer one: model 10:00:00 and
  // snapshot 10:05:00 differ by 300000 ms, so the snapshot replaces the model. With equal times or
  // a newer model, the model stays. If either time is missing, as with a still empty model, the
  // snapshot is taken.
  if (utc_of(current.get(), &current_utc) && utc_of(stored.get(), &stored_utc)) {
    if (current_utc < stored_utc) {
      if (model != nullptr) model->update(snapshot, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
      log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeConnection: current bridge state is older than the persisted one. Did you change the time "
                  "of bridge ?"
               << log::endl;
    }
  } else if (model != nullptr) {
    model->update(snapshot, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  }
  return STATE_EVENT_AUTHENTICATED;
}

bool BridgeConnectionStateConnecting::assert_same_bridge(const BridgeConfiguration* current,
                                                         const BridgeConfiguration* received) {
  const char* current_id = current != nullptr ? state_connecting_text_of(current->get_unique_id()) : nullptr;
  const char* received_id = received != nullptr ? state_connecting_text_of(received->get_unique_id()) : nullptr;
  // A missing id counts as a match, otherwise the first connect, when the model has no id yet,
  // would fail. For two known ids, "00ab" and "00AB" are the same bridge.
  if (current_id == nullptr || received_id == nullptr || equal_ignoring_case(current_id, received_id)) return true;
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeConnectionStateConnecting::assert_same_bridge: current bridge \"" << current_id
           << "\" is different from  new one \"" << received_id << "\"" << log::endl;
  return false;
}

void BridgeConnectionStateConnecting::check_for_v1_bridge_and_update_connection_timeouts() {
  auto* local = dynamic_cast<LocalBridgeConnectionOptions*>(get_connection_options());
  // Remote options are of another class and keep their time-outs.
  if (local == nullptr) return;
  BridgeState* model = state_connecting_model_of(get_bridge());
  std::unique_ptr<BridgeConfiguration> configuration = model != nullptr ? model->get_bridge_config() : nullptr;
  const char* model_id = configuration != nullptr ? state_connecting_text_of(configuration->get_model_id()) : nullptr;
  // The model id is compared exactly, case included, unlike the unique ids. After a failed first
  // connect the model has no id, so the next attempt gets the longer time-outs.
  if (model_id == nullptr || std::string(model_id) == FIRST_GENERATION_MODEL_ID) {
    local->configure_default_timeouts_for_v1_bridge();
  }
}

}  // namespace zubsdk
