// The process-wide client that HttpRequest creates on first use is the curl
// transport: requests reach a loopback server without any client installed.
#include <gtest/gtest.h>

#include "support/network/http/HttpRequest.h"
#include "test_support/LoopbackHttpServer.h"
#include "test_support/http/HttpCompletionRecorder.h"

namespace {

using zub_test::HttpCompletionRecorder;
using zub_test::LoopbackHttpServer;
using zubsdk_lib::HttpRequest;
using zubsdk_lib::HttpRequestError;

TEST(CurlDefaultClientTest, FirstRequestCreatesTheCurlTransport) {
  LoopbackHttpServer server;
  server.get_server().Get("/api/config", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{}", "application/json");
  });
  server.start();

  HttpRequest request(server.get_url("/api/config"), 10, 10, 30, false, zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_NORMAL);
  HttpCompletionRecorder done;
  request.do_get(done.callback());
  ASSERT_TRUE(done.wait_for(1));
  EXPECT_EQ(done.at(0).code, HttpRequestError::HTTP_REQUEST_ERROR_NONE);
  EXPECT_EQ(done.at(0).message, "request finished with curl code 0");
  EXPECT_EQ(done.at(0).status, 200u);
  EXPECT_EQ(done.at(0).body, "{}");
  EXPECT_EQ(done.at(0).content_type, "application/json");

  // The same request again: its finished transfer is given back first.
  request.do_get(done.callback());
  ASSERT_TRUE(done.wait_for(2));
  EXPECT_EQ(done.at(1).status, 200u);
  request.cancel();
  EXPECT_EQ(done.size(), 2u);
}

}  // namespace
