// BridgeConfigurationSerializer writes a BridgeConfiguration
// (DOMAIN_TYPE_BRIDGE_CONFIGURATION): the body of an update of /config and the
// "config" object of the stored snapshot. Members in order, each by the writers
// of serializer_util (an absent value writes nothing, an unset one "none"):
// 1. "name"; "zigbeechannel", "dhcp", "ipaddress", "netmask", "gateway";
//    "starterkitid";
// 2. "UTC" (the UTC time's pattern text); 3. "timezone", "linkbutton",
//    "portalservices";
// 4. UPDATE only: "reboot", "touchlink";
// 5. the software update, when it writes at least one member: with any option
//    but ALL and a set version "v1", "swupdate" {"updatestate": 3 when the
//    install flag is true, "checkforupdate"}; otherwise "swupdate2"
//    {"autoinstall" {"on", "updatetime"}, "checkforupdate"; ALL adds
//    "bridge", "state", "lastchange", "version"; UPDATE adds "install"};
// 6. UPDATE only: "homekit" {"factoryreset"} when that value is set;
// 7. "backup" {"status"} when the status is set; ALL adds "errorcode";
// 8. ALL only: "mac", "bridgeid", "modelid", "localtime", "swversion",
//    "apiversion", "datastoreversion", "portalconnection", "factorynew",
//    "replacesbridgeid", "portalstate" {"signedon", "incoming", "outgoing",
//    "communication"} (when it writes a member).
// A configuration lacking its network, time, portal or auto-install part
// writes no keys for it. Null for other objects. Stateless; any thread.
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class BridgeConfigurationSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

}  // namespace zubsdk
