// SSDP answers read the way the search read them before its linear reader:
// std::regex searches with the two answer expressions over the collected
// text (the datagrams joined with one "\n"), the first expression to the
// end, then the second over what follows its last match. The tests compare
// the linear reader with it on ordinary answers, the fuzz target on short
// inputs of any kind, and the benchmark times it as the former cost.
//
// The matcher backtracks and recurses per character: slow on long or
// hostile text, which is why the search no longer uses it.
//
// Header only, so that the fuzz target and the benchmark (built without the
// tests) can include it. Plain functions; any thread.
#pragma once

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryConst.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"

namespace zub_test {

// How the white space after "zub-bridgeid:" is read.
enum class SsdpIdSpace {
  ANY,     // "\s*" as written: it may cross line ends into the next line or datagram
  BLANKS,  // space, tab, vertical tab and form feed only, as the linear reader reads it
};

// expression with each "\s*" replaced by blanks when space is BLANKS.
inline std::string ssdp_expression(std::string expression, SsdpIdSpace space) {
  if (space == SsdpIdSpace::BLANKS) {
    const std::string any = "\\s*";
    for (std::size_t at = expression.find(any); at != std::string::npos; at = expression.find(any, at)) {
      expression.replace(at, any.size(), "[ \\t\\v\\f]*");
    }
  }
  return expression;
}

// The bridges of datagrams as "id@ip#api", in the order found.
inline std::vector<std::string> expression_read_ssdp(const std::vector<std::string>& datagrams,
                                                     SsdpIdSpace space = SsdpIdSpace::ANY) {
  const std::regex root_device(ssdp_expression(zubsdk::bridge_discovery_const::UPNP_RESPONSE_REGEX, space));
  const std::regex id_after_server(ssdp_expression(zubsdk::bridge_discovery_const::UPNP_RESPONSE_REGEX_19, space));
  std::string text;
  for (const std::string& datagram : datagrams) {
    if (datagram.empty()) continue;
    if (!text.empty()) text.push_back('\n');
    text += datagram;
  }
  std::vector<std::string> found;
  std::string::const_iterator begin = text.begin();
  std::smatch match;
  while (std::regex_search(begin, text.cend(), match, root_device)) {
    std::string id;
    if (match[5].matched) {
      id = match[5].str();
      std::transform(id.begin(), id.end(), id.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    } else {
      id = zubsdk::BridgeDiscoveryMethodUtil::get_unique_bridge_id_from_mac(match[3].str());
    }
    found.push_back(id + "@" + match[1].str() + "#" + match[2].str());
    begin = match[0].second;
  }
  while (std::regex_search(begin, text.cend(), match, id_after_server)) {
    found.push_back(match[3].str() + "@" + match[1].str() + "#" + match[2].str());
    begin = match[0].second;
  }
  return found;
}

}  // namespace zub_test
