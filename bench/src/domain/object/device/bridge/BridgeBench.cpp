// update_resource with use-delta on a large bridge at 1x and 4x its size:
// the stored copy is looked up and the difference taken, so the cost must
// not grow with the bridge. Baseline in the same run: a plain clone of the
// resource (what an update without use-delta sends). The queue is left out:
// the item provider answers no item, so the operation ends after building
// what it would send.
#include <benchmark/benchmark.h>

#include <memory>

#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/resource/Group.h"
#include "src/queue/QueueItemProvider.h"
#include "test_support/domain/LargeBridgeModel.h"

namespace {

using namespace zubsdk;
using zub_test::LargeBridgeModel;
using zub_test::LargeBridgeSize;

class NoItems : public QueueItemProvider::TestHook {
 public:
  std::shared_ptr<IQueueItem> make_item(const IDomainObject*, OperationType, IBridgeResponseCallback*,
                                        BridgeConnectionType) override {
    return nullptr;
  }
};

struct LargeBridge {
  explicit LargeBridge(const LargeBridgeSize& size) : bridge("001122FFFE334455", nullptr) {
    auto* state = static_cast<BridgeState*>(bridge.get_state());
    state->set_persistence_enabled(false);
    const LargeBridgeModel::Objects objects = LargeBridgeModel::all(size);
    state->update(objects, BRIDGE_STATE_UPDATE_TYPE_ADD);
    const LargeBridgeModel::Objects groups = LargeBridgeModel::groups(size);
    // A group from the middle of the list, renamed: one attribute differs.
    changed.reset(dynamic_cast<Group*>(groups[groups.size() / 2]->clone()));
    const clip::String name("Renamed");
    changed->set_name(&name);
  }
  Bridge bridge;
  std::unique_ptr<Group> changed;
};

void BM_UpdateResourceUseDelta(benchmark::State& state) {
  NoItems hook;
  QueueItemProvider::set_test_hook(&hook);
  LargeBridge large(LargeBridgeSize::scaled(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    large.bridge.update_resource(large.changed.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr, true);
  }
  QueueItemProvider::set_test_hook(nullptr);
}

void BM_CloneResource(benchmark::State& state) {
  LargeBridge large(LargeBridgeSize::scaled(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::unique_ptr<Group> copy(large.changed->clone());
    benchmark::DoNotOptimize(copy.get());
  }
}

}  // namespace

BENCHMARK(BM_UpdateResourceUseDelta)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CloneResource)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
