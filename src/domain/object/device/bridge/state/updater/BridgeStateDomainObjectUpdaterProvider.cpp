#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdaterProvider.h"

#include "src/domain/object/IDomainObject.h"

namespace zubsdk {

namespace {

using Make = std::unique_ptr<BridgeStateDomainObjectUpdater> (*)();

template <typename Updater>
std::unique_ptr<BridgeStateDomainObjectUpdater> make() {
  return std::make_unique<Updater>();
}

struct Row {
  DomainType type;
  Make make;
};

// Tested in order; the per-kind updaters take their rows above the last,
// which catches every object.
constexpr Row ROWS[] = {
    {DOMAIN_TYPE_DOMAIN_OBJECT, &make<BridgeStateDomainObjectUpdater>},
};

}  // namespace

std::unique_ptr<BridgeStateDomainObjectUpdater> BridgeStateDomainObjectUpdaterProvider::get_updater(
    const BridgeStateUpdate& record) {
  for (const Row& row : ROWS) {
    if (record.object != nullptr && record.object->is_of_type(row.type)) {
      return row.make();
    }
  }
  return std::make_unique<BridgeStateDomainObjectUpdater>();
}

}  // namespace zubsdk
