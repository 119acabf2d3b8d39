// The light-state road on the watch build's transport: ObjcHttpClient,
// installed before main as the process's HTTP client on its Linux URL-task
// body, carries every exchange of this executable; a URL-task factory that
// counts shows the road really runs through it.
#include <gtest/gtest.h>

#include <atomic>

#include "support/network/http/HttpRequest.h"
#include "wrappers/objc/http/ObjcHttpClient.h"
#include "wrappers/objc/platform/UrlTask.h"

namespace zub_test {

std::atomic<int> watch_road_url_tasks{0};

namespace {

const bool WATCH_ROAD_CLIENT_INSTALLED = [] {
  zubsdk_ios::set_url_task_factory([](zubsdk_ios::UrlTaskRequest request, zubsdk_ios::UrlTaskCompletion completion,
                                      zubsdk_ios::ServerTrustHook hook) {
    ++watch_road_url_tasks;
    return zubsdk_ios::create_platform_url_task(std::move(request), std::move(completion), std::move(hook));
  });
  zubsdk_lib::HttpRequest::set_http_client(new zubsdk_lib::ObjcHttpClient());
  return true;
}();

// Runs after every road of the executable: each went through URL tasks.
class WatchTransportCheck : public ::testing::Environment {
 public:
  void TearDown() override {
    EXPECT_TRUE(WATCH_ROAD_CLIENT_INSTALLED);
    EXPECT_GT(watch_road_url_tasks.load(), 0) << "no exchange went through the URL-task seam";
  }
};

::testing::Environment* const WATCH_TRANSPORT_CHECK = ::testing::AddGlobalTestEnvironment(new WatchTransportCheck());

}  // namespace
}  // namespace zub_test
