// Reads the bridges out of one SSDP answer datagram, in time linear in its
// length whatever it holds: any host of the LAN may answer a search, so an
// answer is read line by line, each field found once, with no backtracking.
//
// What it reads, within one datagram (a line ends at a CR or an LF; the
// lines named here end with CR LF):
//   - a root-device answer: "LOCATION: http://" anywhere in a line, then
//     that line's text up to its last colon (something before and after the
//     colon) is the address; the next line "SERVER:" with the product token
//     "Lumiport/" (the last one with text before and after it), whose rest
//     is the API version; then a line "ST:" with some text; then a line
//     "USN: uuid:" whose last "-" + 12 letters or digits + "::upnp:rootdevice"
//     (something before the "-") gives the 12 characters; and, when CR LF
//     "zub-bridgeid:" follows straight after, the letters and digits of that
//     line after its blanks are the bridge id, empty when there are none.
//     The id is the bridge id upper-cased when the line is there, else the
//     12 characters turned into an id (upper case, "FFFE" in the middle).
//   - an answer whose bridge-id line follows the SERVER line: LOCATION and
//     SERVER lines as above, then a line "zub-bridgeid:", blanks, and a
//     letter or digit with at least one more character up to the line's end:
//     the id, as received. Only read in what follows the datagram's last
//     root-device answer.
// Each answer is read from where the previous one ended. Blanks are space,
// tab, vertical tab and form feed: a bridge-id line never reaches into the
// next line.
//
// Plain functions without state; any thread.
#pragma once

#include <string>
#include <vector>

namespace zubsdk {

struct SsdpBridgeAnswer {
  std::string unique_id;
  std::string ip;
  std::string api_version;
};

// The answers of one datagram, each list in the order found.
struct SsdpDatagramAnswers {
  std::vector<SsdpBridgeAnswer> root_device;
  // Bridge-id-after-SERVER answers after the last root-device answer (in the
  // whole datagram when it has none).
  std::vector<SsdpBridgeAnswer> id_after_server;
};

class SsdpAnswerReader {
 public:
  SsdpAnswerReader() = delete;

  static SsdpDatagramAnswers read(const std::string& datagram);
};

}  // namespace zubsdk
