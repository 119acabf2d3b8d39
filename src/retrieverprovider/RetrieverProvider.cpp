/*
 * Turns a RetrieverType into a new retriever through a table of maker functions, so a new kind
 * needs an enum value and a table entry at the same position.
 */
#include "src/retrieverprovider/RetrieverProvider.h"

#include "src/retrieverprovider/retriever/DeviceSearchStatusRetriever.h"
#include "src/retrieverprovider/retriever/LightsAndGroupsRetriever.h"
#include "src/retrieverprovider/retriever/ResourceRetrievers.h"

namespace zubsdk {

namespace {

// Each instantiation has the same signature whatever T is, which is what lets makers of different
// classes share one table.
template <typename T>
std::unique_ptr<IRetriever> retriever_provider_make(IBridgeConnection* connection) {
  return std::make_unique<T>(connection);
}

using Maker = std::unique_ptr<IRetriever> (*)(IBridgeConnection*);

// Indexed by RetrieverType.
constexpr Maker MAKERS[] = {
    retriever_provider_make<FullConfigRetriever>,          retriever_provider_make<BridgeConfigurationRetriever>,
    retriever_provider_make<GroupsRetriever>,              retriever_provider_make<LightsRetriever>,
    retriever_provider_make<LightsAndGroupsRetriever>,     retriever_provider_make<ScenesRetriever>,
    retriever_provider_make<SensorsAndSwitchesRetriever>,  retriever_provider_make<RulesRetriever>,
    retriever_provider_make<SchedulesRetriever>,           retriever_provider_make<ResourceLinksRetriever>,
    retriever_provider_make<DeviceSearchStatusRetriever>,  retriever_provider_make<HeartbeatBridgeConfigurationRetriever>,
};

}  // namespace

std::unique_ptr<IRetriever> RetrieverProvider::get_retriever(RetrieverType type, IBridgeConnection* connection) {
  const auto index = static_cast<std::size_t>(type);
  // The bounds come from the table itself: with its 12 entries, type 11 gives the last maker,
  // while 12 and -1 give null instead of reading outside it.
  if (type < 0 || index >= sizeof(MAKERS) / sizeof(MAKERS[0])) {
    return nullptr;
  }
  return MAKERS[index](connection);
}

}  // namespace zubsdk
