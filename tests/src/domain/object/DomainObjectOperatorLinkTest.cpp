#include "src/domain/object/DomainObjectOperatorLink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "src/domain/object/FetchOperationMetaData.h"
#include "src/domain/object/IDomainObjectOperator.h"

namespace {

using namespace zubsdk;

alignas(16) char operator_link_bridge_storage[16];
IBridge* const OPERATOR_LINK_BRIDGE = reinterpret_cast<IBridge*>(operator_link_bridge_storage);

// Counts cancels; anything else is unused here.
class CountingOperator : public IDomainObjectOperator {
 public:
  void perform_operation(OperationType, const IDomainObject*, BridgeConnectionType, IBridgeResponseCallback*,
                         std::shared_ptr<IQueueItem>*) override {}
  IQueue* get_queue() override { return nullptr; }
  IBridgeConnection* get_best_bridge_connection(BridgeConnectionType, bool) override { return nullptr; }
  void fetch_internal(IDomainObject*, BridgeConnectionType, IBridgeResponseCallback*,
                      std::shared_ptr<FetchOperationMetaData>*) override {}
  void cancel_fetch_internal(const std::shared_ptr<FetchOperationMetaData>&) override {
    ++cancels;
    alive.load();  // touches the operator: a call after invalidate would race with its destruction
  }
  std::atomic<int> cancels{0};
  std::atomic<bool> alive{true};
};

// Objects cancelling through a link while their bridge goes away: every
// cancel either runs before invalidate returns or does nothing, and the
// operator can be destroyed right after invalidate.
TEST(DomainObjectOperatorLinkTest, CancelsRacingInvalidateNeverOutliveTheOperator) {
  for (int round = 0; round < 20; ++round) {
    auto counting = std::make_unique<CountingOperator>();
    const std::shared_ptr<DomainObjectOperatorLink> link = DomainObjectOperatorLink::create(OPERATOR_LINK_BRIDGE, counting.get());
    const auto metadata = std::make_shared<FetchOperationMetaData>();
    std::atomic<int> answered{0};
    std::vector<std::thread> objects;
    for (int t = 0; t < 4; ++t) {
      objects.emplace_back([&] {
        for (int i = 0; i < 50; ++i) {
          const std::shared_ptr<DomainObjectOperatorLink> found = DomainObjectOperatorLink::find(OPERATOR_LINK_BRIDGE);
          if (link->cancel_fetch(metadata)) {
            ++answered;
          }
          (void)found;
        }
      });
    }
    link->invalidate();
    const int cancels_at_invalidate = counting->cancels.load();
    counting.reset();  // the bridge is gone
    for (std::thread& object : objects) {
      object.join();
    }
    EXPECT_EQ(cancels_at_invalidate, answered.load());
    EXPECT_EQ(nullptr, DomainObjectOperatorLink::find(OPERATOR_LINK_BRIDGE));
  }
}

}  // namespace
