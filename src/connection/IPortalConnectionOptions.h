// IPortalConnectionOptions is what identifies an application and its device
// to the cloud portal. Implemented by PortalConnectionOptions (the portal's
// own options) and RemoteBridgeConnectionOptions (a remote connection's).
//
// Every getter answers a pointer into the options object, never null (an
// unset text is ""); it stays valid until that text is set again or the
// object is destroyed.
#pragma once

namespace zubsdk {

class IPortalConnectionOptions {
 public:
  virtual ~IPortalConnectionOptions() = default;

  virtual const char* get_account_guid() const = 0;
  virtual const char* get_callback_url() const = 0;
  virtual const char* get_client_id() const = 0;
  virtual const char* get_client_secret() const = 0;
  virtual const char* get_app_name() const = 0;
  virtual const char* get_device_name() const = 0;
  virtual const char* get_app_id() const = 0;
  virtual const char* get_device_id() const = 0;
};

}  // namespace zubsdk
