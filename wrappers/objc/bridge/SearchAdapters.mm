#import "wrappers/objc/bridge/SearchAdapters.h"

#include <mutex>
#include <utility>
#include <vector>

#import "wrappers/objc/bridge/FoundDevicesCallback.h"
#include "src/domain/object/device/bridge/IBridge.h"

namespace zubsdk_ios {
namespace {

class SearchAdapters {
 public:
  FoundDevicesCallback* adapter_for(YQDBridge* wrapper) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const std::unique_ptr<FoundDevicesCallback>& adapter : _adapters) {
      if (adapter->take_over(wrapper)) {
        return adapter.get();
      }
    }
    _adapters.push_back(std::make_unique<FoundDevicesCallback>(wrapper));
    return _adapters.back().get();
  }

 private:
  std::mutex _mutex;  // guards _adapters
  std::vector<std::unique_ptr<FoundDevicesCallback>> _adapters;
};

// The deleter of the wrappers' pointer: lets go of the core bridge (deleting
// it when that was its last owner), then deletes the adapters.
struct SearchAdapterKeeper {
  std::shared_ptr<zubsdk::IBridge> bridge;
  std::shared_ptr<SearchAdapters> adapters;

  void operator()(zubsdk::IBridge* /*same as bridge*/) {
    bridge.reset();
    adapters.reset();
  }
};

}  // namespace

std::shared_ptr<zubsdk::IBridge> keep_with_search_adapters(std::shared_ptr<zubsdk::IBridge> bridge) {
  if (std::get_deleter<SearchAdapterKeeper>(bridge) != nullptr) {
    return bridge;
  }
  zubsdk::IBridge* const core = bridge.get();
  return std::shared_ptr<zubsdk::IBridge>(core,
                                          SearchAdapterKeeper{std::move(bridge), std::make_shared<SearchAdapters>()});
}

FoundDevicesCallback* search_adapter_for(const std::shared_ptr<zubsdk::IBridge>& bridge, YQDBridge* wrapper) {
  SearchAdapterKeeper* const keeper = std::get_deleter<SearchAdapterKeeper>(bridge);
  return keeper == nullptr ? nullptr : keeper->adapters->adapter_for(wrapper);
}

}  // namespace zubsdk_ios
