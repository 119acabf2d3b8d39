/*
 * Holds the settings for reaching a bridge through the cloud portal, checks them and turns them
 * into a connection string. The constructor taking a portal options object delegates to the one
 * taking plain texts, which stores them and composes the string. A later change of the unique id
 * composes it again; the other portal texts play no part in it. Validation is a separate step, so
 * an object with missing texts can be built, copied and completed before is_valid is asked.
 */
#include "src/connection/RemoteBridgeConnectionOptions.h"

#include "src/Sdk.h"
#include "support/logging/Log.h"
#include "support/std/util/StringUtil.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

constexpr char REMOTE_NO_USER[] = "nouser";

constexpr int REMOTE_DEFAULT_CONNECT_TIMEOUT = 8;
constexpr int REMOTE_DEFAULT_RECEIVE_TIMEOUT = 30;
constexpr int REMOTE_DEFAULT_REQUEST_TIMEOUT = 30;
constexpr int REMOTE_DEFAULT_MAX_RETRY_COUNT = 3;

// Taking the getter as a member pointer lets the delegating constructor read each text without
// testing for null options itself. Null options yield null, which the target constructor stores as
// an empty text.
const char* portal_text(const IPortalConnectionOptions* options, const char* (IPortalConnectionOptions::*getter)() const) {
  return options == nullptr ? nullptr : (options->*getter)();
}

}  // namespace

RemoteBridgeConnectionOptions::RemoteBridgeConnectionOptions(const char* unique_id, const char* account_guid,
                                                             const char* callback_url, const char* app_id,
                                                             const char* app_name, const char* device_id,
                                                             const char* device_name, const char* client_id,
                                                             const char* client_secret)
    : BridgeConnectionOptions(app_name, device_name, BRIDGE_CONNECTION_TYPE_REMOTE, REMOTE_DEFAULT_CONNECT_TIMEOUT,
                              REMOTE_DEFAULT_RECEIVE_TIMEOUT, REMOTE_DEFAULT_REQUEST_TIMEOUT, REMOTE_DEFAULT_MAX_RETRY_COUNT),
      _unique_id(zubsdk_lib::to_upper_case(text_or_empty(unique_id))),
      _account_guid(text_or_empty(account_guid)),
      _callback_url(text_or_empty(callback_url)),
      _client_id(text_or_empty(client_id)),
      _client_secret(text_or_empty(client_secret)),
      _app_id(text_or_empty(app_id)),
      _device_id(text_or_empty(device_id)) {
  // Must come after the members are initialised, because it reads _unique_id. An override in a
  // derived class could not be reached during construction; the qualified call makes that plain.
  RemoteBridgeConnectionOptions::construct_connection_string();
}

RemoteBridgeConnectionOptions::RemoteBridgeConnectionOptions(const char* unique_id,
                                                             const IPortalConnectionOptions* portal_options)
    : RemoteBridgeConnectionOptions(unique_id, portal_text(portal_options, &IPortalConnectionOptions::get_account_guid),
                                    portal_text(portal_options, &IPortalConnectionOptions::get_callback_url),
                                    portal_text(portal_options, &IPortalConnectionOptions::get_app_id),
                                    portal_text(portal_options, &IPortalConnectionOptions::get_app_name),
                                    portal_text(portal_options, &IPortalConnectionOptions::get_device_id),
                                    portal_text(portal_options, &IPortalConnectionOptions::get_device_name),
                                    portal_text(portal_options, &IPortalConnectionOptions::get_client_id),
                                    portal_text(portal_options, &IPortalConnectionOptions::get_client_secret)) {}

RemoteBridgeConnectionOptions* RemoteBridgeConnectionOptions::clone() const {
  // The constructor starts from the default time-outs and knows no user name, so
  // clone_bridge_fields has to follow it to carry over the base class's settings. Upper-casing the
  // stored id a second time changes nothing.
  auto* copy = new RemoteBridgeConnectionOptions(_unique_id.c_str(), _account_guid.c_str(), _callback_url.c_str(),
                                                 _app_id.c_str(), app_name().c_str(), _device_id.c_str(),
                                                 device_name().c_str(), _client_id.c_str(), _client_secret.c_str());
  clone_bridge_fields(copy);
  return copy;
}

bool RemoteBridgeConnectionOptions::is_valid() const {
  // The order of the table decides which text is reported when several are missing, as the loop
  // stops at the first empty one. The log gets the field's name, not its value. Unique id, account
  // GUID and application name are not required.
  const struct {
    const std::string& text;
    const char* message;
  } required[] = {
      {_client_id, "RemoteBridgeConnectionOptions::is_valid: client ID is not set"},
      {_client_secret, "RemoteBridgeConnectionOptions::is_valid: client secret is not set"},
      {_app_id, "RemoteBridgeConnectionOptions::is_valid: app ID is not set"},
      {_device_id, "RemoteBridgeConnectionOptions::is_valid: device ID is not set"},
      {device_name(), "RemoteBridgeConnectionOptions::is_valid: device name is not set"},
      {_callback_url, "RemoteBridgeConnectionOptions::is_valid: callback URL is not set"},
  };
  for (const auto& field : required) {
    if (field.text.empty()) {
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << field.message << log::endl;
      return false;
    }
  }
  return true;
}

void RemoteBridgeConnectionOptions::construct_connection_string() {
  // For the id "AB12" and the user name "u1" the string ends in "/AB12/u1", without a user name in
  // "/AB12/nouser", and in "/AB12" while the user name is disabled. With no id, a known user name
  // is left out too.
  std::string connection_string = std::string(Sdk::get_remote_api_url()) + Sdk::get_remote_path_bridges();
  if (!_unique_id.empty()) {
    connection_string += "/" + _unique_id;
    if (!is_username_disabled()) {
      connection_string += "/";
      connection_string += user_name().empty() ? std::string(REMOTE_NO_USER) : user_name();
    }
  }
  set_connection_string(std::move(connection_string));
}

void RemoteBridgeConnectionOptions::set_unique_id(const char* unique_id) {
  // Made into a separate text first, so a pointer obtained from get_unique_id() may be passed in
  // although the assignment replaces the text it points to.
  const std::string text = zubsdk_lib::to_upper_case(text_or_empty(unique_id));
  change_and_recompose([this, &text] { _unique_id = text; });
}

}  // namespace zubsdk
