/*
 * Replaces the real discovery methods with scripted ones and logs what happens to them. The
 * factory copies the script of the requested option into a new fake, and search then delivers
 * either on the calling thread through the dispatcher or from a thread of the fake. Scripts,
 * releases and events live in a shared block that the factory and the fakes co-own. Stop flags
 * belong to the single fake, so a waiting fake may need both mutexes: the shared one is taken
 * first, then its own.
 */
#include "test_support/discovery/FakeDiscoveryMethod.h"

#include <algorithm>
#include <map>
#include <utility>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryCallbackDispatcher.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodProvider.h"

namespace zub_test {

namespace {

// Process-wide rather than part of Shared, so it also counts fakes left over from an earlier
// FakeDiscoveryMethods object.
std::atomic<int> fake_discovery_live_instances{0};

std::string fake_discovery_letter(zubsdk::BridgeDiscoveryOption option) {
  switch (option) {
    case zubsdk::BRIDGE_DISCOVERY_OPTION_UPNP: return "U";
    case zubsdk::BRIDGE_DISCOVERY_OPTION_NUPNP: return "N";
    case zubsdk::BRIDGE_DISCOVERY_OPTION_IPSCAN: return "I";
  }
  return "?";
}

}  // namespace

struct FakeDiscoveryMethods::Shared {
  mutable std::mutex mutex;  // guards every field below
  mutable std::condition_variable changed;  // a new event or a release
  std::map<int, Script> scripts;
  std::map<int, bool> released;
  std::vector<std::string> events;

  // Takes the mutex itself, and std::mutex is not recursive, so a caller must not hold it already.
  void record(const std::string& event) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      events.push_back(event);
    }
    changed.notify_all();
  }
};

FakeDiscoveryMethods::FakeDiscoveryMethods() : _shared(std::make_shared<Shared>()) {
  // The factory captures this copy rather than the object itself, so fakes can go on using the
  // shared state after FakeDiscoveryMethods is gone.
  std::shared_ptr<Shared> shared = _shared;
  zubsdk::BridgeDiscoveryMethodProvider::set_factory(
      [shared](zubsdk::BridgeDiscoveryOption option) -> zubsdk::IBridgeDiscoveryMethod* {
        Script script;
        {
          std::lock_guard<std::mutex> lock(shared->mutex);
          auto found = shared->scripts.find(option);
          // Without a script no fake is made and no create event is logged.
          if (found == shared->scripts.end()) return nullptr;
          // Copied under the lock, so a later call to script changes only fakes created after it.
          script = found->second;
        }
        shared->record("create " + fake_discovery_letter(option));
        return new FakeDiscoveryMethod(shared, option, std::move(script));
      });
}

FakeDiscoveryMethods::~FakeDiscoveryMethods() { zubsdk::BridgeDiscoveryMethodProvider::set_factory(nullptr); }

void FakeDiscoveryMethods::script(zubsdk::BridgeDiscoveryOption option, Script script) {
  std::lock_guard<std::mutex> lock(_shared->mutex);
  _shared->scripts[option] = std::move(script);
}

void FakeDiscoveryMethods::release(zubsdk::BridgeDiscoveryOption option) {
  {
    std::lock_guard<std::mutex> lock(_shared->mutex);
    // Stays set, since nothing clears it: the release covers waiting fakes and those that start
    // waiting later.
    _shared->released[option] = true;
  }
  _shared->changed.notify_all();
}

std::vector<std::string> FakeDiscoveryMethods::events() const {
  std::lock_guard<std::mutex> lock(_shared->mutex);
  return _shared->events;
}

bool FakeDiscoveryMethods::wait_for_event(const std::string& event, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_shared->mutex);
  // Searches the whole log, so an event recorded before the call counts and the wait returns at
  // once. A repeat of the same event cannot be told from its first occurrence.
  return _shared->changed.wait_for(lock, timeout, [&] {
    return std::find(_shared->events.begin(), _shared->events.end(), event) != _shared->events.end();
  });
}

int FakeDiscoveryMethods::live_instances() { return fake_discovery_live_instances.load(); }

FakeDiscoveryMethod::FakeDiscoveryMethod(std::shared_ptr<FakeDiscoveryMethods::Shared> shared,
                                         zubsdk::BridgeDiscoveryOption option, FakeDiscoveryMethods::Script script)
    : _shared(std::move(shared)), _option(option), _script(std::move(script)), _letter(fake_discovery_letter(option)) {
  ++fake_discovery_live_instances;
}

FakeDiscoveryMethod::~FakeDiscoveryMethod() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopped = true;
  }
  _stopped_changed.notify_all();
  {
    // A release is announced on the shared condition.
    std::lock_guard<std::mutex> lock(_shared->mutex);
  }
  _shared->changed.notify_all();
  _thread.join();
  // Counted down after the join, so a fake whose delivery thread is still running is still counted
  // as alive.
  --fake_discovery_live_instances;
}

void FakeDiscoveryMethod::search(zubsdk::IBridgeDiscoveryCallback* callback) {
  _shared->record("search " + _letter);
  // Set before delivery starts, because deliver clears it and could otherwise be overtaken by this
  // store.
  _searching = true;
  if (_script.delivery == FakeDiscoveryMethods::Delivery::AT_ONCE && !_script.own_thread) {
    deliver(callback, _script.code);
    return;
  }
  _thread = zubsdk_lib::Thread([this, callback] { wait_and_deliver(callback); });
}

bool FakeDiscoveryMethod::is_searching() { return _searching.load(); }

void FakeDiscoveryMethod::stop() {
  _shared->record("stop " + _letter);
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopped = true;
  }
  _stopped_changed.notify_all();
  {
    // Taking the shared mutex for a moment closes a gap. A waiter tests _stopped while holding it,
    // so after this block the waiter is either asleep and gets the notification, or will test
    // again and see the flag. Without it, the notification could fall between the test and the
    // sleep and be lost. _mutex is already released here, because the waiter locks the two in the
    // opposite order.
    std::lock_guard<std::mutex> lock(_shared->mutex);
  }
  _shared->changed.notify_all();
}

int FakeDiscoveryMethod::get_type() const {
  switch (_option) {
    case zubsdk::BRIDGE_DISCOVERY_OPTION_UPNP: return TYPE_UPNP;
    case zubsdk::BRIDGE_DISCOVERY_OPTION_NUPNP: return TYPE_NUPNP;
    case zubsdk::BRIDGE_DISCOVERY_OPTION_IPSCAN: return TYPE_IPSCAN;
  }
  return 0;
}

void FakeDiscoveryMethod::wait_and_deliver(zubsdk::IBridgeDiscoveryCallback* callback) {
  bool stopped = false;
  switch (_script.delivery) {
    case FakeDiscoveryMethods::Delivery::AT_ONCE:
      break;
    case FakeDiscoveryMethods::Delivery::AFTER_DELAY: {
      std::unique_lock<std::mutex> lock(_mutex);
      // wait_for returns the predicate's value. With a delay of 50 ms, a stop after 10 ms gives
      // true at once and the code becomes RETURN_CODE_STOPPED; with no stop it gives false after
      // 50 ms and the scripted code is used.
      stopped = _stopped_changed.wait_for(lock, _script.delay, [&] { return _stopped; });
      break;
    }
    case FakeDiscoveryMethods::Delivery::WHEN_RELEASED: {
      // Stop and release are both announced on the shared condition.
      std::unique_lock<std::mutex> lock(_shared->mutex);
      // The predicate runs with the shared mutex held and locks _mutex inside it. It also copies
      // the flag out, so when a stop and a release have both happened, the stop decides the code.
      _shared->changed.wait(lock, [&] {
        std::lock_guard<std::mutex> own(_mutex);
        stopped = _stopped;
        return _stopped || _shared->released[_option];
      });
      break;
    }
  }
  deliver(callback, stopped ? zubsdk::RETURN_CODE_STOPPED : _script.code);
}

void FakeDiscoveryMethod::deliver(zubsdk::IBridgeDiscoveryCallback* callback, zubsdk::BridgeDiscoveryReturnCode code) {
  // The exchange lets a single call through, even if two threads arrive together.
  if (_delivered.exchange(true)) return;
  _shared->record("deliver " + _letter);
  // Cleared before the callback runs, so a callback that asks is_searching sees false.
  _searching = false;
  if (_script.delivery == FakeDiscoveryMethods::Delivery::AT_ONCE && !_script.own_thread) {
    zubsdk_lib::Vector<zubsdk::BridgeDiscoveryResult*> results;
    for (const zubsdk::BridgeDiscoveryResult& result : _script.results) {
      // The script is const and stays with the fake, so the callback gets heap copies of its
      // results.
      results.push_back(new zubsdk::BridgeDiscoveryResult(result));
    }
    zubsdk::BridgeDiscoveryCallbackDispatcher::dispatch(callback, results, code);
    return;
  }
  zubsdk_lib::UniqueVectorPtr<const zubsdk::BridgeDiscoveryResult> results;
  for (const zubsdk::BridgeDiscoveryResult& result : _script.results) {
    results.push_back(new zubsdk::BridgeDiscoveryResult(result));
  }
  // The last thing this thread does with the fake: the search thread may
  // delete it (and join this thread) as soon as the callback has run.
  (*callback)(std::move(results), code);
}

}  // namespace zub_test
