#include "src/zubserializer/ZubSerializerProvider.h"

namespace zubsdk {

std::unique_ptr<IZubSerializer> ZubSerializerProvider::get_serializer(ZubSerializerType type,
                                                                      const BridgeVersion* /*version*/) {
  switch (type) {
    // One case per kind whose serializer exists.
    default:
      return nullptr;
  }
}

}  // namespace zubsdk
