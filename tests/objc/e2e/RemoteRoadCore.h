// C++ side of the Objective-C remote road (FakePortal and the log capture:
// objc/support/ObjcFakePortal.h): the timings of the remote connection. The
// core headers behind them do not compile in Objective-C++, hence these
// plain declarations.
#pragma once

#include <string>

namespace zubsdk {
class BridgeConnectionOptions;
}  // namespace zubsdk

namespace zub_test {

// The portal's token calls of the roads answer within 2/5/5 s.
void shorten_token_call_timeouts();

// The remote connection timings of the roads: answers within 2/5/5 s, a
// request the portal asks to be sent again (after a token refresh) sent
// again up to three times.
void shorten_remote_timings(zubsdk::BridgeConnectionOptions* options);

// True when text holds word as a whole word (token texts are short).
bool holds_word(const std::string& text, const std::string& word);

}  // namespace zub_test
