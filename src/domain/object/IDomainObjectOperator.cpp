#include "src/domain/object/IDomainObjectOperator.h"

// The cast needs the complete bridge interface. Until that header exists in
// this tree no IBridge can be made, so no bridge is an operator.
#if __has_include("src/domain/object/device/bridge/IBridge.h")
#include "src/domain/object/device/bridge/IBridge.h"
#define ZUB_HAVE_IBRIDGE 1
#endif

namespace zubsdk {

IDomainObjectOperator* as_domain_object_operator(IBridge* bridge) {
#ifdef ZUB_HAVE_IBRIDGE
  return dynamic_cast<IDomainObjectOperator*>(bridge);
#else
  (void)bridge;
  return nullptr;
#endif
}

}  // namespace zubsdk
