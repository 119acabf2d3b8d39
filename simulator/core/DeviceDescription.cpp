/*
 * Builds the UPnP description of the bridge as one text from its configuration and listening
 * address. xml() takes the serial number from serial_number() and uses it twice, as the serial and
 * as the tail of the UDN. Its values pass through element(), which escapes them, so a bridge name
 * with markup characters cannot break the document.
 */
#include "simulator/core/DeviceDescription.h"

#include <cctype>

namespace zubsim {

namespace {

std::string lower(std::string text) {
  // tolower is undefined for negative values other than EOF, hence the cast through unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Names are the model's and may hold markup characters.
std::string escape(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      // One pass over the source text, so the "&" of an entity just written is not escaped again.
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// "<name>value</name>\n" with value escaped.
std::string element(const char* name, const std::string& value) {
  return std::string("<") + name + ">" + escape(value) + "</" + name + ">\n";
}

}  // namespace

std::string DeviceDescription::serial_number(const BridgeConfig& config) {
  // The length test comes first and keeps both substr calls in range. "02AB34FFFE0B1D2F" gives
  // "02ab340b1d2f".
  if (config.bridge_id.has_value() && config.bridge_id->size() == 16 &&
      lower(config.bridge_id->substr(6, 4)) == "fffe") {
    return lower(config.bridge_id->substr(0, 6) + config.bridge_id->substr(10));
  }
  std::string serial;
  for (const char c : config.mac) {
    if (c != ':') serial += c;
  }
  return lower(serial);
}

std::string DeviceDescription::xml(const BridgeConfig& config, const std::string& address) {
  // Cuts at the last colon, dropping the port; an address without a colon stays whole.
  const std::string host = address.substr(0, address.rfind(':'));
  const std::string serial = serial_number(config);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<root xmlns=\"urn:schemas-upnp-org:device-1-0\">\n"
         "<specVersion>\n" +
         element("major", "1") + element("minor", "0") + "</specVersion>\n" +
         element("URLBase", "http://" + address + "/") + "<device>\n" +
         element("deviceType", "urn:schemas-upnp-org:device:Basic:1") +
         element("friendlyName", config.name + " (" + host + ")") + element("manufacturer", "Quillmoor") +
         element("manufacturerURL", "http://www.example.com/") + element("modelDescription", MODEL_DESCRIPTION) +
         element("modelName", MODEL_NAME_PREFIX + config.model_id) + element("modelNumber", config.model_id) +
         element("modelURL", MODEL_URL) + element("serialNumber", serial) +
         element("UDN", "uuid:5a1b0c00-0000-4000-8000-" + serial) + element("presentationURL", "index.html") +
         "</device>\n"
         "</root>\n";
}

}  // namespace zubsim
