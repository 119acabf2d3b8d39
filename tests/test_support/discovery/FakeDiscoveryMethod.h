// Fake discovery methods for BridgeDiscovery tests, installed through the
// provider's factory: each option bit gets a script (the results and code
// to report, and when), and every fake records what it was asked.
//
//   zub_test::FakeDiscoveryMethods fakes;            // installs the factory
//   fakes.script(BRIDGE_DISCOVERY_OPTION_UPNP, {{{"ID1", "127.0.0.2", ""}}});
//   fakes.script(BRIDGE_DISCOVERY_OPTION_NUPNP, {{}, RETURN_CODE_SUCCESS, Delivery::WHEN_RELEASED});
//   discovery.search(5, &recorder);
//   fakes.wait_for_event("search N");
//   fakes.release(BRIDGE_DISCOVERY_OPTION_NUPNP);
//   fakes.events()                                  // "search U", "search N", ...
//
// An option without a script gives null (the provider's "not available").
// A fake delivers once per search: at once (through the dispatcher's
// detached thread, or from a thread of its own), after a delay, or when its
// option is released; a stop before that delivers the scripted results at
// once with RETURN_CODE_STOPPED. A fake's own thread is joined when the
// fake is destroyed.
//
// Threads: every operation from any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryOption.h"
#include "modules/bridgediscovery/bridgediscovery/method/IBridgeDiscoveryMethod.h"
#include "support/threading/Thread.h"

namespace zub_test {

class FakeDiscoveryMethods {
 public:
  enum class Delivery { AT_ONCE, AFTER_DELAY, WHEN_RELEASED };

  struct Script {
    std::vector<zubsdk::BridgeDiscoveryResult> results;
    zubsdk::BridgeDiscoveryReturnCode code = zubsdk::RETURN_CODE_SUCCESS;
    Delivery delivery = Delivery::AT_ONCE;
    std::chrono::milliseconds delay{0};  // for AFTER_DELAY
    // AT_ONCE: call the callback from a thread of the fake's own rather than
    // through the dispatcher. AFTER_DELAY and WHEN_RELEASED always do.
    bool own_thread = false;
  };

  // What the fakes share with this object; outlives the fakes.
  struct Shared;

  // Installs a factory that makes fakes from the scripts.
  FakeDiscoveryMethods();
  // Restores the built-in factory.
  ~FakeDiscoveryMethods();
  FakeDiscoveryMethods(const FakeDiscoveryMethods&) = delete;
  FakeDiscoveryMethods& operator=(const FakeDiscoveryMethods&) = delete;

  // The script of later fakes of option.
  void script(zubsdk::BridgeDiscoveryOption option, Script script);
  // Fakes of option waiting for a release deliver now; later ones at once.
  void release(zubsdk::BridgeDiscoveryOption option);

  // "create U", "search U", "stop N", "deliver I", ... in order (U UPnP,
  // N N-UPnP, I IP scan).
  std::vector<std::string> events() const;
  // Waits until event was recorded; false on time-out.
  bool wait_for_event(const std::string& event, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

  // Fakes alive in the process.
  static int live_instances();

 private:
  std::shared_ptr<Shared> _shared;
};

// One fake method (see FakeDiscoveryMethods).
class FakeDiscoveryMethod : public zubsdk::IBridgeDiscoveryMethod {
 public:
  FakeDiscoveryMethod(std::shared_ptr<FakeDiscoveryMethods::Shared> shared, zubsdk::BridgeDiscoveryOption option,
                      FakeDiscoveryMethods::Script script);
  // Ends a wait and joins the fake's own thread.
  ~FakeDiscoveryMethod() override;

  void search(zubsdk::IBridgeDiscoveryCallback* callback) override;
  bool is_searching() override;
  void stop() override;
  int get_type() const override;

 private:
  // Reports the scripted results once.
  void deliver(zubsdk::IBridgeDiscoveryCallback* callback, zubsdk::BridgeDiscoveryReturnCode code);
  void wait_and_deliver(zubsdk::IBridgeDiscoveryCallback* callback);

  const std::shared_ptr<FakeDiscoveryMethods::Shared> _shared;
  const zubsdk::BridgeDiscoveryOption _option;
  const FakeDiscoveryMethods::Script _script;
  const std::string _letter;
  std::atomic<bool> _searching{false};
  std::atomic<bool> _delivered{false};
  std::mutex _mutex;  // guards _stopped
  std::condition_variable _stopped_changed;
  bool _stopped = false;
  zubsdk_lib::Thread _thread;  // the fake's own delivery thread, if any
};

}  // namespace zub_test
