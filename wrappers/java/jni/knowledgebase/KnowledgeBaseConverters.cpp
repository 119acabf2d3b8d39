/*
 * Builds Java copies of the native catalogue from the bottom up: texts and nested lists become
 * local references first, are handed to a constructor, setter or field, and are then released. The
 * list work goes through catalogue_array, which takes a lambda that converts a single entry. Small
 * records get their values through a constructor, while a light starts empty and is filled step by
 * step, its device part last. An entry that cannot be converted leaves a null slot in its array,
 * but a catalogue part whose array cannot be made is not built at all.
 */
#include "wrappers/java/jni/knowledgebase/KnowledgeBaseConverters.h"

#include <cstddef>

#include "src/knowledgebase/ImagesKnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/knowledgebase/ManufacturersKnowledgeBase.h"
#include "src/knowledgebase/object/DeviceInfo.h"
#include "src/knowledgebase/object/Gamut.h"
#include "src/knowledgebase/object/GamutColor.h"
#include "src/knowledgebase/object/Image.h"
#include "src/knowledgebase/object/LightInfo.h"
#include "src/knowledgebase/object/Manufacturer.h"
#include "src/knowledgebase/object/ParameterRange.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace zubsdk {
namespace jni {

namespace {

const char kKnowledgeBaseConverterTag[] = "KnowledgeBase";
// JNI looks a field up by its name together with its type descriptor, so these must match the
// declared types of the Java fields exactly, including the leading L and the closing semicolon.
const char kCatalogueGamutSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Gamut;";
const char kCatalogueManufacturerSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Manufacturer;";

// Accepts null, so the converters can release an argument whose conversion gave no object.
void delete_catalogue_local(JNIEnv* env, jobject local) {
  if (local != nullptr) {
    env->DeleteLocalRef(local);
  }
}

// The text as a byte array in the object's "[B" field, when the catalogue
// has it (an empty catalogue text stays unwritten).
void put_catalogue_text(JNIEnv* env, jobject object, const char* field, const char* text) {
  // A null text and an empty one both leave the field as the Java constructor set it, so Java
  // cannot tell the two apart. The null test comes first because text[0] reads through the
  // pointer.
  if (text == nullptr || text[0] == '\0') {
    return;
  }
  // The new byte array is not kept in a variable here because the helper also releases its local
  // reference.
  setObjectFieldAndRelease(env, object, field, "[B", stringutil::StringToByteArray(env, text),
                           kKnowledgeBaseConverterTag);
}

// A new Java array of element_class holding convert(entry) for each entry
// in order; each element's local reference is deleted once stored.
template <typename Entries, typename Convert>
jobjectArray catalogue_array(JNIEnv* env, jclass element_class, const Entries& entries, Convert convert) {
  // A class that is not in the cache gives null here, before NewObjectArray is called with it.
  if (element_class == nullptr) {
    return nullptr;
  }
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(entries.size()), element_class, nullptr);
  // The exception check stands first so that it runs even when array is null, which is just when
  // an OutOfMemoryError may be pending.
  if (clearPendingException(env, kKnowledgeBaseConverterTag, "NewObjectArray") || array == nullptr) {
    return nullptr;
  }
  jsize index = 0;
  for (const auto& entry : entries) {
    jobject element = convert(entry);
    if (element != nullptr) {
      env->SetObjectArrayElement(array, index, element);
      // DeleteLocalRef is one of the few JNI calls allowed while an exception is pending, so it
      // may come before the clearing. Releasing here keeps the count of live references
      // independent of the catalogue's size.
      env->DeleteLocalRef(element);
      clearPendingException(env, kKnowledgeBaseConverterTag, "SetObjectArrayElement");
    }
    // Moves on for a null element too, so a slot and its entry keep the same position: if entry 1
    // of 0 to 2 fails, slot 1 stays null and entry 2 still lands in slot 2.
    ++index;
  }
  return array;
}

}  // namespace

jobject GamutColor_N2J(JNIEnv* env, const GamutColor& color) {
  jbyteArray identifier = stringutil::StringToByteArray(env, color.get_identifier());
  // The casts make both coordinates match the two D parameters of the descriptor, x before y,
  // whatever number type the getters return.
  jobject made = constructObject(env, g_cls_ref_knowledgebase_gamut_color, "([BDD)V", kKnowledgeBaseConverterTag,
                                 identifier, static_cast<jdouble>(color.getX()), static_cast<jdouble>(color.getY()));
  delete_catalogue_local(env, identifier);
  return made;
}

jobject Gamut_N2J(JNIEnv* env, const Gamut& gamut) {
  // The points are converted before the gamut because its constructor takes the finished array. If
  // that array cannot be made, points is null and the constructor is still called with it.
  jobjectArray points = catalogue_array(env, g_cls_ref_knowledgebase_gamut_color, gamut.get_color_points(),
                                        [env](const GamutColor& color) { return GamutColor_N2J(env, color); });
  jbyteArray identifier = stringutil::StringToByteArray(env, gamut.get_identifier());
  jobject made = constructObject(env, g_cls_ref_knowledgebase_gamut,
                                 "([B[Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/GamutColor;)V",
                                 kKnowledgeBaseConverterTag, identifier, points);
  delete_catalogue_local(env, identifier);
  delete_catalogue_local(env, points);
  return made;
}

jobject Image_N2J(JNIEnv* env, const Image& image) {
  jbyteArray identifier = stringutil::StringToByteArray(env, image.get_identifier());
  jbyteArray type = stringutil::StringToByteArray(env, image.get_type());
  jbyteArray color = stringutil::StringToByteArray(env, image.get_color());
  jbyteArray uri = stringutil::StringToByteArray(env, image.get_uri());
  jbyteArray version = stringutil::StringToByteArray(env, image.get_version());
  // All five parameters have the same type, so only their order tells them apart: identifier,
  // type, color, uri, version.
  jobject made = constructObject(env, g_cls_ref_knowledgebase_image, "([B[B[B[B[B)V", kKnowledgeBaseConverterTag,
                                 identifier, type, color, uri, version);
  // Runs whether or not the constructor gave an object, so a failed image leaves no references
  // behind.
  for (jobject local : {identifier, type, color, uri, version}) {
    delete_catalogue_local(env, local);
  }
  return made;
}

jobject Manufacturer_N2J(JNIEnv* env, const Manufacturer& manufacturer) {
  jbyteArray identifier = stringutil::StringToByteArray(env, manufacturer.get_identifier());
  jbyteArray name = stringutil::StringToByteArray(env, manufacturer.get_name());
  jobject made = constructObject(env, g_cls_ref_knowledgebase_manufacturer, "([B[B)V", kKnowledgeBaseConverterTag,
                                 identifier, name);
  delete_catalogue_local(env, identifier);
  delete_catalogue_local(env, name);
  return made;
}

jobject ParameterRange_N2J(JNIEnv* env, const ParameterRange* range) {
  if (range == nullptr) {
    return nullptr;
  }
  // Each value becomes a byte array of its own, so the element class is that of byte[] and the
  // finished array matches the [[B in the constructor's descriptor.
  jobjectArray values =
      catalogue_array(env, g_cls_ref_bytearray, range->get_values_as_string(),
                      [env](const char* value) { return static_cast<jobject>(stringutil::StringToByteArray(env, value)); });
  jbyteArray name = stringutil::StringToByteArray(env, range->get_param_name());
  jobject made = constructObject(env, g_cls_ref_knowledgebase_parameter_range, "([B[[B)V",
                                 kKnowledgeBaseConverterTag, name, values);
  delete_catalogue_local(env, name);
  delete_catalogue_local(env, values);
  return made;
}

// Fills an object that already exists, since LightInfo_N2J passes in the light it is building.
// Nothing is reported back, and a part that gives no object does not stop the parts after it.
void DeviceInfo_N2J(JNIEnv* env, const DeviceInfo& info, jobject java_info) {
  if (java_info == nullptr) {
    return;
  }
  put_catalogue_text(env, java_info, "productName", info.get_product_name());
  put_catalogue_text(env, java_info, "friendlyName", info.get_friendly_name());
  setObjectFieldAndRelease(env, java_info, "manufacturer", kCatalogueManufacturerSig,
                           Manufacturer_N2J(env, info.get_manufacturer()), kKnowledgeBaseConverterTag);
  // The setter takes Java strings, so both the element class and the conversion differ from the
  // byte arrays used for the other texts. Without an array the setter is not called and the object
  // keeps the features it was constructed with.
  jobjectArray features = catalogue_array(env, g_cls_ref_string, info.get_supported_features(),
                                          [env](const char* name) { return static_cast<jobject>(stringutil::toJava(env, name)); });
  if (features != nullptr) {
    callVoidMethod(env, java_info, "setSupportedFeatures", "([Ljava/lang/String;)V", kKnowledgeBaseConverterTag,
                   features);
    env->DeleteLocalRef(features);
  }
}

jobject LightInfo_N2J(JNIEnv* env, const LightInfo* info) {
  if (info == nullptr) {
    return nullptr;
  }
  // Starting from the constructor without arguments means that a list that cannot be made costs
  // the light that list only; the light itself is given up just when this call fails.
  jobject made = constructObject(env, g_cls_ref_knowledgebase_light_info, "()V", kKnowledgeBaseConverterTag);
  if (made == nullptr) {
    return nullptr;
  }
  put_catalogue_text(env, made, "modelIdentifier", info->get_model_id());
  put_catalogue_text(env, made, "swVersion", info->get_sw_version());
  put_catalogue_text(env, made, "lightType", info->get_light_type());
  // The helper releases the gamut's reference after the store. The arrays below go through
  // callVoidMethod instead and are therefore deleted here by hand.
  setObjectFieldAndRelease(env, made, "gamut", kCatalogueGamutSig, Gamut_N2J(env, info->get_gamut()),
                           kKnowledgeBaseConverterTag);
  jobjectArray images = catalogue_array(env, g_cls_ref_knowledgebase_image, info->get_images(),
                                        [env](const Image& image) { return Image_N2J(env, image); });
  if (images != nullptr) {
    callVoidMethod(env, made, "setImages", "([Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Image;)V",
                   kKnowledgeBaseConverterTag, images);
    env->DeleteLocalRef(images);
  }
  // The list holds the ranges themselves while ParameterRange_N2J takes a pointer, so the lambda
  // passes the address of the entry, which is read only during that call.
  jobjectArray ranges = catalogue_array(env, g_cls_ref_knowledgebase_parameter_range, info->get_param_ranges(),
                                        [env](const ParameterRange& range) { return ParameterRange_N2J(env, &range); });
  if (ranges != nullptr) {
    callVoidMethod(env, made, "setParameterRanges",
                   "([Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/ParameterRange;)V",
                   kKnowledgeBaseConverterTag, ranges);
    env->DeleteLocalRef(ranges);
  }
  // The same native object now serves as the DeviceInfo and adds product name, friendly name,
  // manufacturer and supported features to the Java light made above.
  DeviceInfo_N2J(env, *info, made);
  return made;
}

jobject LightsKnowledgeBase_N2J(JNIEnv* env, const LightsKnowledgeBase* lights) {
  if (lights == nullptr) {
    return nullptr;
  }
  // These gamuts are separate Java objects from the ones inside the lights, because LightInfo_N2J
  // converts a light's gamut again. Java code cannot match the two by reference.
  jobjectArray gamuts = catalogue_array(env, g_cls_ref_knowledgebase_gamut, lights->get_gamuts(),
                                        [env](const Gamut& gamut) { return Gamut_N2J(env, gamut); });
  jobjectArray infos = catalogue_array(env, g_cls_ref_knowledgebase_light_info, lights->get_lights(),
                                       [env](const LightInfo& info) { return LightInfo_N2J(env, &info); });
  jobject made = nullptr;
  // The constructor needs both arrays. If either is missing, made stays null and the array that
  // does exist is still released below. An empty catalogue list is no failure: it gives an array
  // of length 0, and the object is built.
  if (gamuts != nullptr && infos != nullptr) {
    made = constructObject(env, g_cls_ref_knowledgebase_lights,
                           "([Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Gamut;"
                           "[Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/LightInfo;)V",
                           kKnowledgeBaseConverterTag, gamuts, infos);
  }
  delete_catalogue_local(env, gamuts);
  delete_catalogue_local(env, infos);
  return made;
}

jobject ImagesKnowledgeBase_N2J(JNIEnv* env, const ImagesKnowledgeBase* images) {
  if (images == nullptr) {
    return nullptr;
  }
  jobjectArray array = catalogue_array(env, g_cls_ref_knowledgebase_image, images->get_images(),
                                       [env](const Image& image) { return Image_N2J(env, image); });
  jobject made = nullptr;
  // No array means no object, so the caller sees null rather than a part with a missing list; an
  // empty list still gives a part, with an array of length 0.
  if (array != nullptr) {
    made = constructObject(env, g_cls_ref_knowledgebase_images,
                           "([Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Image;)V",
                           kKnowledgeBaseConverterTag, array);
    env->DeleteLocalRef(array);
  }
  return made;
}

jobject ManufacturersKnowledgeBase_N2J(JNIEnv* env, const ManufacturersKnowledgeBase* manufacturers) {
  if (manufacturers == nullptr) {
    return nullptr;
  }
  jobjectArray array =
      catalogue_array(env, g_cls_ref_knowledgebase_manufacturer, manufacturers->get_manufacturers(),
                      [env](const Manufacturer& manufacturer) { return Manufacturer_N2J(env, manufacturer); });
  jobject made = nullptr;
  // Same rule as for the images: the part is built around a real array, possibly of length 0, or
  // not at all.
  if (array != nullptr) {
    made = constructObject(env, g_cls_ref_knowledgebase_manufacturers,
                           "([Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Manufacturer;)V",
                           kKnowledgeBaseConverterTag, array);
    env->DeleteLocalRef(array);
  }
  return made;
}

}  // namespace jni
}  // namespace zubsdk
