#include "src/zubserializer/ZubSerializerProvider.h"

namespace zubsdk {

std::unique_ptr<IZubSerializer> ZubSerializerProvider::get_serializer(ZubSerializerType type,
                                                                      const BridgeVersion* /*version*/) {
  switch (type) {
    // One case per kind whose serializer exists. ZUB_SERIALIZER_TYPE_SCENE
    // chooses by uses_scene_format_1_11_0(version) (src/zubparser/SceneFormat.h).
    default:
      return nullptr;
  }
}

}  // namespace zubsdk
