#pragma once

namespace zubsdk {

// The parts of the catalogue, and the class each one is.
// A fixed underlying type: callers may hand in any int, which then finds no part.
enum KnowledgeBaseType : int {
  KNOWLEDGE_BASE_TYPE_LIGHTS = 0,         // LightsKnowledgeBase
  KNOWLEDGE_BASE_TYPE_IMAGES = 1,         // ImagesKnowledgeBase
  KNOWLEDGE_BASE_TYPE_MANUFACTURERS = 2,  // ManufacturersKnowledgeBase
  KNOWLEDGE_BASE_TYPE_SENSORS = 3,        // SensorsKnowledgeBase
};

}  // namespace zubsdk
