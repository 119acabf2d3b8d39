// The dispatcher that refreshes any Java domain object from its native
// counterpart: devices go to the device dispatcher, resources to the
// resource dispatcher.
#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/common/ConverterSeams.h"
#include "wrappers/java/jni/device/LightConverters.h"

namespace zubsdk {
namespace jni {

namespace {

void log_domain_object_error(const char* text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << "DomainObject - " << text << zubsdk_lib::log::endl;
}

}  // namespace

jobject DomainObject_N2J(JNIEnv* env, const IDomainObject* native, jobject java_object, jlong key) {
  if (native == nullptr) {
    log_domain_object_error("Object was null - nothing to translate");
    return nullptr;
  }
  if (native->is_of_type(DOMAIN_TYPE_DEVICE)) {
    return Device_N2J(env, dynamic_cast<const IDevice*>(native), java_object, key);
  }
  if (native->is_of_type(DOMAIN_TYPE_RESOURCE)) {
    return Resource_N2J(env, dynamic_cast<const IBridgeResource*>(native), java_object, key);
  }
  log_domain_object_error("Domain Type not supported, cannot translate");
  return nullptr;
}

}  // namespace jni
}  // namespace zubsdk
