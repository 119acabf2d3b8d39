#include "src/domain/object/BridgeResponseDispatcher.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include "src/domain/object/error/SDKError.h"
#include "support/logging/Log.h"
#include "support/threading/Thread.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// Count of detached deliveries in flight, with its wake-up for waiters.
struct InFlight {
  std::mutex mutex;  // guards count
  std::condition_variable idle;
  std::size_t count = 0;
};

// Never destroyed: a delivery thread may finish while the process exits.
InFlight& in_flight() {
  static InFlight* const instance = new InFlight();
  return *instance;
}

// What one detached delivery needs, held on the heap until it has run.
struct Delivery {
  IBridgeResponseCallback* callback;
  IBridge* bridge;
  ReturnCode code;
  zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses;
  zubsdk_lib::UniqueVectorPtr<const Error> errors;
};

void count_delivery_started() {
  InFlight& state = in_flight();
  std::lock_guard<std::mutex> lock(state.mutex);
  ++state.count;
}

void count_delivery_ended() {
  InFlight& state = in_flight();
  std::lock_guard<std::mutex> lock(state.mutex);
  --state.count;
  if (state.count == 0) {
    state.idle.notify_all();
  }
}

void deliver(std::unique_ptr<Delivery> delivery) {
  if (delivery->callback != nullptr) {
    // A throwing callback is logged; the count below must drop all the same.
    zubsdk_lib::run_guarded(
        "BridgeResponseDispatcher",
        [&delivery] {
          (*delivery->callback)(delivery->bridge, delivery->code, std::move(delivery->responses),
                                std::move(delivery->errors));
        },
        log::LOG_COMPONENT_TYPE_CORE);
  } else {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE << "Bridge: no callback defined " << log::endl;
  }
  delivery.reset();  // frees whatever the callback left in the lists
  count_delivery_ended();
}

}  // namespace

void BridgeResponseDispatcher::dispatch(IBridgeResponseCallback* callback, const IBridge* bridge, ReturnCode code) {
  if (callback == nullptr) {
    return;
  }
  zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses;
  zubsdk_lib::UniqueVectorPtr<const Error> errors;
  errors.push_back(new SDKError(code, "Invalid method call!"));
  (*callback)(const_cast<IBridge*>(bridge), code, std::move(responses), std::move(errors));
}

void BridgeResponseDispatcher::dispatch(IBridgeResponseCallback* callback, const IBridge* bridge, ReturnCode code,
                                        zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                                        zubsdk_lib::UniqueVectorPtr<const Error> errors) {
  auto delivery = std::make_unique<Delivery>(
      Delivery{callback, const_cast<IBridge*>(bridge), code, std::move(responses), std::move(errors)});
  count_delivery_started();
  Delivery* const raw = delivery.release();
  try {
    zubsdk_lib::Thread thread([raw] { deliver(std::unique_ptr<Delivery>(raw)); });
    thread.detach();
  } catch (const std::system_error&) {
    // No thread to be had: deliver here rather than lose the result.
    deliver(std::unique_ptr<Delivery>(raw));
  }
}

void BridgeResponseDispatcher::dispatch_detached(std::function<void()> delivery) {
  count_delivery_started();
  auto shared = std::make_shared<std::function<void()>>(std::move(delivery));
  auto run = [shared] {
    zubsdk_lib::run_guarded("BridgeResponseDispatcher", *shared, log::LOG_COMPONENT_TYPE_CORE);
    count_delivery_ended();
  };
  try {
    zubsdk_lib::Thread thread(run);
    thread.detach();
  } catch (const std::system_error&) {
    // No thread to be had: deliver here rather than lose the result.
    run();
  }
}

std::size_t BridgeResponseDispatcher::get_deliveries_in_flight() {
  InFlight& state = in_flight();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.count;
}

bool BridgeResponseDispatcher::wait_until_idle(std::chrono::milliseconds timeout) {
  InFlight& state = in_flight();
  std::unique_lock<std::mutex> lock(state.mutex);
  return state.idle.wait_for(lock, timeout, [&state] { return state.count == 0; });
}

}  // namespace zubsdk
