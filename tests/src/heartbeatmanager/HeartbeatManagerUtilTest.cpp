// The heartbeat type's cache type and retriever, as one table.
#include <gtest/gtest.h>

#include "src/heartbeatmanager/HeartbeatManagerUtil.h"

namespace {

using namespace zubsdk;

TEST(HeartbeatManagerUtilTest, TypesMapToCacheTypesAndRetrievers) {
  struct Row {
    int type;
    int cache_type;
    RetrieverType retriever;
  };
  const Row rows[] = {
      {0, 1, RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION},  // recovery reads the bridge configuration
      {1, 0, RETRIEVER_TYPE_FULL_CONFIG},
      {2, 1, RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION},
      {3, 2, RETRIEVER_TYPE_LIGHTS_AND_GROUPS},
      {4, 3, RETRIEVER_TYPE_SCENES},
      {5, 4, RETRIEVER_TYPE_SENSORS_AND_SWITCHES},
      {6, 5, RETRIEVER_TYPE_RULES},
      {7, 6, RETRIEVER_TYPE_SCHEDULES},
      {8, 7, RETRIEVER_TYPE_RESOURCE_LINKS},
      {9, 8, RETRIEVER_TYPE_DEVICE_SEARCH_STATUS},
      {10, 9, RETRIEVER_TYPE_FULL_CONFIG},  // unknown: the full configuration
      {1000, 999, RETRIEVER_TYPE_FULL_CONFIG},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    const auto type = static_cast<HeartbeatType>(row.type);
    EXPECT_EQ(row.cache_type, HeartbeatManagerUtil::get_cache_type(type));
    EXPECT_EQ(row.retriever, HeartbeatManagerUtil::get_retriever_type(type));
    if (row.type > 0) {
      EXPECT_EQ(type, HeartbeatManagerUtil::get_heartbeat_type(static_cast<BridgeStateCacheType>(row.cache_type)));
    }
  }
  // A negative type reads the bridge configuration instead of indexing
  // before the table.
  EXPECT_EQ(RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION,
            HeartbeatManagerUtil::get_retriever_type(static_cast<HeartbeatType>(-5)));
}

}  // namespace
