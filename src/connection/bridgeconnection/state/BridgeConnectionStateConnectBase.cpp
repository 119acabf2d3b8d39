/*
 * Reduces the error list of one answer to a single state event and passes the errors on.
 * handle_errors lets process_errors judge the list, queues the event to the state itself and hands
 * a non-empty list to the connection. The judgement touches no member, so the remote states call
 * it too and add the portal's view before they queue anything.
 */
#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnectBase.h"

#include <typeinfo>

#include "src/EnumNames.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

BridgeConnectionStateConnectBase::BridgeConnectionStateConnectBase(BridgeConnection* connection, std::string name,
                                                                   bool connected, bool authenticated)
    : BridgeConnectionState(connection, std::move(name), connected, authenticated) {}

BridgeConnectionState::ErrorHandlingResult BridgeConnectionStateConnectBase::handle_errors(
    zubsdk_lib::UniqueVectorPtr<const Error> errors, bool flag) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeConnectionStateConnecting::handle_errors_internal" << log::endl;
  StateEvent event = STATE_EVENT_NONE;
  // The judgement must come first, since the move below gives the list away.
  const ErrorHandlingResult result = process_errors(errors, flag, &event);
  if (event != STATE_EVENT_NONE) send_state_event(event);
  if (errors.size() > 0) send_connection_error(std::move(errors));
  return result;
}

BridgeConnectionState::ErrorHandlingResult BridgeConnectionStateConnectBase::process_errors(
    const zubsdk_lib::UniqueVectorPtr<const Error>& errors, bool /*flag*/, StateEvent* event) {
  bool canceled = false;
  bool failed = false;
  for (const Error* error : errors) {
    if (error == nullptr) {
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeConnectionStateConnecting: error object is nullptr, ignoring." << log::endl;
      continue;
    }
    // typeid matches the exact class, so an error of a derived class falls to the last branch.
    if (typeid(*error) == typeid(HttpRequestError)) {
      const auto* transport = static_cast<const HttpRequestError*>(error);
      (transport->get_code() == HttpRequestError::HTTP_REQUEST_ERROR_CANCELED ? canceled : failed) = true;
    } else if (typeid(*error) == typeid(HttpError)) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeConnectionStateConnecting: retriever returned http error" << log::endl;
      failed = true;
      // One HTTP error settles the result; the entries behind it are neither judged nor logged.
      break;
    } else {
      // An ignored kind sets neither flag: a list with nothing else in it ends like an empty one,
      // with STATE_EVENT_CONNECTED and ERROR_HANDLING_NONE.
      const char* name = EnumNames::lookup(error->get_type());
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeConnectionStateConnecting: ignoring error object of type "
               << (name != nullptr ? name : "(nullptr)") << log::endl;
    }
  }
  // A failure outweighs a cancel whatever their order: a canceled request followed by an HTTP
  // error gives STATE_EVENT_COULD_NOT_CONNECT.
  if (failed) {
    *event = STATE_EVENT_COULD_NOT_CONNECT;
    return ERROR_HANDLING_HANDLED;
  }
  // A canceled request was stopped on purpose by whoever held it (the
  // application's raw request, a stopped recovery poll). It says nothing
  // about the bridge and asks for no disconnect: a disconnect while
  // connecting is the connect's own cancel flag, and one while restoring
  // queues its own event.
  if (canceled) {
    *event = STATE_EVENT_NONE;
    return ERROR_HANDLING_HANDLED;
  }
  *event = STATE_EVENT_CONNECTED;
  return ERROR_HANDLING_NONE;
}

}  // namespace zubsdk
