// The road through the Objective-C HTTP client: with ObjcHttpClient as the
// process's transport, a core bridge pairs with the simulator on loopback and
// changes a light; every exchange goes through the URL-task seam.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "support/network/http/HttpRequest.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/e2e/ConnectedBridge.h"
#include "wrappers/objc/http/ObjcHttpClient.h"
#include "wrappers/objc/platform/UrlTask.h"

namespace zub_test {
namespace {

std::atomic<int> objc_road_tasks{0};

// Installed before main: the process's one client, never destroyed.
const bool OBJC_ROAD_CLIENT_INSTALLED = [] {
  zubsdk_ios::set_url_task_factory([](zubsdk_ios::UrlTaskRequest request, zubsdk_ios::UrlTaskCompletion completion,
                                      zubsdk_ios::ServerTrustHook hook) {
    ++objc_road_tasks;
    return zubsdk_ios::create_platform_url_task(std::move(request), std::move(completion), std::move(hook));
  });
  zubsdk_lib::HttpRequest::set_http_client(new zubsdk_lib::ObjcHttpClient());
  return true;
}();

class ObjcHttpClientRoadTest : public ConnectedBridge {};

TEST_F(ObjcHttpClientRoadTest, PairsAndChangesALightThroughTheUrlTaskSeam) {
  ASSERT_TRUE(OBJC_ROAD_CLIENT_INSTALLED);
  options->set_user_name("");
  simulator.press_link_button();
  connect();
  const std::string stored = zubsdk::BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ID);
  ASSERT_FALSE(stored.empty());

  const auto light = this->light("1");
  ASSERT_NE(nullptr, light);
  zubsdk::LightState wish;
  const zubsdk::clip::Integer bri(42);
  wish.set_brightness(&bri);
  const int tasks_before = objc_road_tasks.load();
  ResponseRecorder answer;
  light->update_state(&wish, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &answer, true);
  ASSERT_TRUE(answer.wait_for_count(1, WAIT));
  EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, answer.events()[0].value.code);
  EXPECT_GT(objc_road_tasks.load(), tasks_before);

  const auto sent = requests("PUT", "/api/" + stored + "/lights/1/state");
  ASSERT_EQ(1u, sent.size());
  EXPECT_EQ(R"({"bri":42})", sent[0].body);
  const auto held = light_state("1");
  ASSERT_NE(nullptr, held);
  ASSERT_NE(nullptr, held->get_brightness());
  EXPECT_EQ(42, held->get_brightness()->get());
}

}  // namespace
}  // namespace zub_test
