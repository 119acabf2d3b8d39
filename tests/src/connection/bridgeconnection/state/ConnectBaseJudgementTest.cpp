// The connect judgement of the connecting and restoring states, and the
// same-bridge check of the connect: the rules every connect road turns on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/connection/bridgeconnection/state/BridgeConnectionStateConnecting.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "src/domain/object/error/SDKError.h"

namespace zub_test {
namespace {

using zubsdk::BridgeConnectionState;
using zubsdk::Error;

// The using declaration makes process_errors callable from the tests. They call it through the
// class name, so no JudgingState is ever built and no connection is needed.
class JudgingState : public zubsdk::BridgeConnectionStateConnectBase {
 public:
  explicit JudgingState(zubsdk::BridgeConnection* connection)
      : BridgeConnectionStateConnectBase(connection, "Connecting", false, false) {}
  using BridgeConnectionStateConnectBase::process_errors;
};

// Each row lists factories instead of error objects, so its errors are created fresh just before
// the call. The row then pins both outputs together: the returned result and the event written
// through the pointer.
TEST(ConnectBaseJudgementTest, ErrorKindsGiveTheirEvent) {
  using Make = std::function<const Error*()>;
  const Make canceled = [] {
    return new zubsdk::HttpRequestError(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_CANCELED, "canceled");
  };
  const Make refused = [] {
    return new zubsdk::HttpRequestError(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_CONNECT_FAILED, "refused");
  };
  const Make status = [] { return new zubsdk::HttpError(500, "server error"); };
  // Also answers to the HTTP-error kind; the remote states judge it.
  const Make portal = [] {
    return new zubsdk::PortalConnectionError(zubsdk::PortalConnectionError::PORTAL_ERROR_INVALID_CLIENT, 401, "x");
  };
  const Make other = [] { return new zubsdk::SDKError(zubsdk::RETURN_CODE_ERROR, "other"); };
  // A null entry in the list must be skipped without being dereferenced, and it must count as no
  // error: its row expects the same outcome as the empty list.
  const Make none = [] { return nullptr; };
  struct Case {
    const char* name;
    std::vector<Make> errors;
    BridgeConnectionState::StateEvent event;
    BridgeConnectionState::ErrorHandlingResult result;
  };
  // The two mixed rows fix the precedence. For {canceled, refused} the cancel alone would give
  // NONE, but the later transport failure replaces it with COULD_NOT_CONNECT. For {status,
  // canceled} the cancel comes last and still must not turn COULD_NOT_CONNECT back into NONE.
  const Case cases[] = {
      {"clean answer", {}, BridgeConnectionState::STATE_EVENT_CONNECTED, BridgeConnectionState::ERROR_HANDLING_NONE},
      {"null entry", {none}, BridgeConnectionState::STATE_EVENT_CONNECTED, BridgeConnectionState::ERROR_HANDLING_NONE},
      // A cancel ends that request only, not the connection.
      {"canceled", {canceled}, BridgeConnectionState::STATE_EVENT_NONE, BridgeConnectionState::ERROR_HANDLING_HANDLED},
      {"transport failure", {refused}, BridgeConnectionState::STATE_EVENT_COULD_NOT_CONNECT,
       BridgeConnectionState::ERROR_HANDLING_HANDLED},
      {"failure wins over a cancel", {canceled, refused}, BridgeConnectionState::STATE_EVENT_COULD_NOT_CONNECT,
       BridgeConnectionState::ERROR_HANDLING_HANDLED},
      {"http status", {status}, BridgeConnectionState::STATE_EVENT_COULD_NOT_CONNECT,
       BridgeConnectionState::ERROR_HANDLING_HANDLED},
      {"scan ends at an http status", {status, canceled}, BridgeConnectionState::STATE_EVENT_COULD_NOT_CONNECT,
       BridgeConnectionState::ERROR_HANDLING_HANDLED},
      {"portal error left alone", {portal}, BridgeConnectionState::STATE_EVENT_CONNECTED,
       BridgeConnectionState::ERROR_HANDLING_NONE},
      {"other kinds ignored", {other}, BridgeConnectionState::STATE_EVENT_CONNECTED,
       BridgeConnectionState::ERROR_HANDLING_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zubsdk_lib::UniqueVectorPtr<const Error> errors;
    // The raw pointers go straight into the vector and the test deletes none of them itself.
    for (const Make& make : c.errors) errors.push_back(make());
    // Starting from NONE means that a CONNECTED or COULD_NOT_CONNECT seen afterwards was written
    // by the call.
    BridgeConnectionState::StateEvent event = BridgeConnectionState::STATE_EVENT_NONE;
    EXPECT_EQ(JudgingState::process_errors(errors, true, &event), c.result);
    EXPECT_EQ(event, c.event);
  }
}

// Two configurations count as different bridges only when both carry an id and the ids differ by
// more than letter case. A missing id on either side gives no ground to refuse.
TEST(ConnectBaseJudgementTest, SameBridgeUnlessBothIdsDiffer) {
  // A null id leaves the configuration without a unique id, which is how the rows express "not
  // known".
  auto configuration = [](const char* id) {
    auto made = std::make_unique<zubsdk::BridgeConfiguration>();
    if (id != nullptr) {
      const zubsdk::clip::String unique_id(id);
      // The qualified name selects the setter of the base class directly, without virtual
      // dispatch.
      made->DeviceConfiguration::set_unique_id(&unique_id);
    }
    return made;
  };
  struct Case {
    const char* current;
    const char* received;
    bool same;
  };
  const Case cases[] = {
      {"00AA11FFFEBB22CC", "00aa11fffebb22cc", true},  // case is ignored
      {nullptr, "00AA11FFFEBB22CC", true},             // a new bridge object knows no id yet
      {"00AA11FFFEBB22CC", nullptr, true},             // a small configuration without id
      {"00AA11FFFEBB22CC", "00AA11FFFEBB22CD", false},
  };
  for (const Case& c : cases) {
    // Null ids are shown as "-", because building a std::string from a null pointer is undefined.
    SCOPED_TRACE(std::string(c.current != nullptr ? c.current : "-") + " / " + (c.received ? c.received : "-"));
    auto current = configuration(c.current);
    auto received = configuration(c.received);
    EXPECT_EQ(zubsdk::BridgeConnectionStateConnecting::assert_same_bridge(current.get(), received.get()), c.same);
  }
  // Here the whole current configuration is absent, not just its id, and the answer is still
  // "same". The temporary configuration lives until the end of the full expression, so the raw
  // pointer stays valid during the call.
  EXPECT_TRUE(zubsdk::BridgeConnectionStateConnecting::assert_same_bridge(nullptr, configuration("AB").get()));
}

}  // namespace
}  // namespace zub_test
