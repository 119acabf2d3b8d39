#include "src/zubserializer/ZubSerializerProvider.h"

#include "src/zubserializer/whitelist/WhitelistSerializer.h"

namespace zubsdk {

std::unique_ptr<IZubSerializer> ZubSerializerProvider::get_serializer(ZubSerializerType type,
                                                                      const BridgeVersion* /*version*/) {
  switch (type) {
    // One case per kind whose serializer exists. ZUB_SERIALIZER_TYPE_SCENE
    // chooses by uses_scene_format_1_11_0(version) (src/zubparser/SceneFormat.h).
    case ZUB_SERIALIZER_TYPE_WHITELIST_ENTRY:
      return std::make_unique<WhitelistSerializer>();
    default:
      return nullptr;
  }
}

}  // namespace zubsdk
