#include "src/retrieverprovider/RetrieverProvider.h"

#include "src/retrieverprovider/retriever/DeviceSearchStatusRetriever.h"
#include "src/retrieverprovider/retriever/LightsAndGroupsRetriever.h"
#include "src/retrieverprovider/retriever/ResourceRetrievers.h"

namespace zubsdk {

namespace {

template <typename T>
std::unique_ptr<IRetriever> make(IBridgeConnection* connection) {
  return std::make_unique<T>(connection);
}

using Maker = std::unique_ptr<IRetriever> (*)(IBridgeConnection*);

// Indexed by RetrieverType.
constexpr Maker MAKERS[] = {
    make<FullConfigRetriever>,          make<BridgeConfigurationRetriever>,
    make<GroupsRetriever>,              make<LightsRetriever>,
    make<LightsAndGroupsRetriever>,     make<ScenesRetriever>,
    make<SensorsAndSwitchesRetriever>,  make<RulesRetriever>,
    make<SchedulesRetriever>,           make<ResourceLinksRetriever>,
    make<DeviceSearchStatusRetriever>,  make<HeartbeatBridgeConfigurationRetriever>,
};

}  // namespace

std::unique_ptr<IRetriever> RetrieverProvider::get_retriever(RetrieverType type, IBridgeConnection* connection) {
  const auto index = static_cast<std::size_t>(type);
  if (type < 0 || index >= sizeof(MAKERS) / sizeof(MAKERS[0])) {
    return nullptr;
  }
  return MAKERS[index](connection);
}

}  // namespace zubsdk
