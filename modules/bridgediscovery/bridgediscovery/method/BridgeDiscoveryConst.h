// The protocol constants the discovery methods share: the SSDP group and
// search datagram, the expressions that describe SSDP answers, and the paths
// and expression of the address checks. Every expression is used with the
// default (ECMAScript) grammar, searched for anywhere in a text, case
// matters, and "." stays inside one line.
//
// Each translation unit that includes this header has its own copy.
#pragma once

#include <string>

namespace zubsdk {
namespace bridge_discovery_const {

const std::string UDP_SOCKET_IP = "239.255.255.250";
const unsigned int UDP_SOCKET_PORT = 1900;

// 90 bytes; no blank after "HOST:", "ST:" or "MX:".
const std::string UPNP_REQUEST_MESSAGE = "M-SEARCH * HTTP/1.1\r\nHOST:" + UDP_SOCKET_IP + ":" +
                                         std::to_string(UDP_SOCKET_PORT) +
                                         "\r\nST:ssdp:all\r\nMan:\"ssdp:discover\"\r\nMX:3\r\n\r\n";

// The two SSDP answer expressions describe what a bridge's answer looks
// like. The search does not run them (a backtracking matcher costs a crafted
// datagram a tenth of a second and more): SsdpAnswerReader takes the same
// fields from each datagram in linear time, except that the white space
// after "zub-bridgeid:" stays on its line; the tests compare the two.
//
// Groups: 1 address, 2 server version, 3 the last 12 characters of the
// uuid, 5 the bridge id when the answer carries one.
const std::string UPNP_RESPONSE_REGEX =
    "LOCATION: http://(.+):.+\\r\\nSERVER:.+Lumiport/(.+)\\r\\nST:.+\\r\\nUSN: "
    "uuid:.+-([0-9a-zA-Z]{12})::upnp:rootdevice(\\r\\nzub-bridgeid:\\s*([0-9a-zA-Z]*))?";
// Groups: 1 address, 2 server version, 3 the bridge id.
const std::string UPNP_RESPONSE_REGEX_19 =
    "LOCATION: http://(.+):.+\\r\\nSERVER:.+Lumiport/(.+)\\r\\nzub-bridgeid:\\s*([0-9a-zA-Z].+)\\r\\n";

const std::string NUPNP_HTTP_URL_PATH = "/api/nupnp";
const std::string IPCHECK_BRIDGE_CONFIG_HTTP_URL_PATH = "/api/nouser/config";
const std::string IPCHECK_BRIDGE_DESCRIPTION_HTTP_URL_PATH = "/description.xml";

// Five consecutive elements of a bridge's device description, one per line
// with nothing else between them: the model description, the model name
// (the product name and at least one more character), the model number,
// the model URL and the serial number of 12 letters or digits (group 1).
const std::string IPCHECK_HTTP_RESPONSE_REGEX =
    "<modelDescription>Quillmoor lighting bridge<\\/modelDescription>\\n"
    "<modelName>Quillmoor bridge .+<\\/modelName>\\n"
    "<modelNumber>.+</modelNumber>\\n"
    "<modelURL>http:\\/\\/www\\.example\\.com\\/bridge<\\/modelURL>\\n"
    "<serialNumber>([0-9a-zA-Z]{12})<\\/serialNumber>";

}  // namespace bridge_discovery_const
}  // namespace zubsdk
