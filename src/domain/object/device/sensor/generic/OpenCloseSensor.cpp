/*
 * Provides the open/close family's default type text.
 */
#include "src/domain/object/device/sensor/generic/OpenCloseSensor.h"

namespace zubsdk {

const clip::String& OpenCloseFamily::default_type() {
  // Built once, on the first call; later calls return the same object.
  static const clip::String text("CLIPOpenClose");
  return text;
}

template class FamilySensor<OpenCloseFamily>;

}  // namespace zubsdk
