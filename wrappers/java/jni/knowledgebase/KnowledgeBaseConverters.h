// The device catalogue as Java objects: light-model records, gamuts,
// images, manufacturers and parameter ranges, and the three catalogue parts
// built from them. Texts cross as byte arrays (an empty catalogue text
// stays unwritten), except the supported feature names, which become Java
// strings.
//
// Every converter takes the calling thread's environment, answers a new
// local reference the caller owns (null when the Java object cannot be
// made; a raised exception is logged and cleared) and deletes every other
// local reference it makes, so converting a whole catalogue stays inside the
// caller's local frame. The native entries are only read.
#pragma once

#include <jni.h>

namespace zubsdk {

class DeviceInfo;
class Gamut;
class GamutColor;
class Image;
class ImagesKnowledgeBase;
class LightInfo;
class LightsKnowledgeBase;
class Manufacturer;
class ManufacturersKnowledgeBase;
class ParameterRange;

namespace jni {

// A new Java LightInfo with its device-info part; null for null.
jobject LightInfo_N2J(JNIEnv* env, const LightInfo* info);
// Writes the device-info part of info into the Java light info java_info.
void DeviceInfo_N2J(JNIEnv* env, const DeviceInfo& info, jobject java_info);
jobject Gamut_N2J(JNIEnv* env, const Gamut& gamut);
jobject GamutColor_N2J(JNIEnv* env, const GamutColor& color);
jobject Image_N2J(JNIEnv* env, const Image& image);
jobject Manufacturer_N2J(JNIEnv* env, const Manufacturer& manufacturer);
// Null for null.
jobject ParameterRange_N2J(JNIEnv* env, const ParameterRange* range);

// The catalogue parts, their entries in catalogue order; null for null.
jobject LightsKnowledgeBase_N2J(JNIEnv* env, const LightsKnowledgeBase* lights);
jobject ImagesKnowledgeBase_N2J(JNIEnv* env, const ImagesKnowledgeBase* images);
jobject ManufacturersKnowledgeBase_N2J(JNIEnv* env, const ManufacturersKnowledgeBase* manufacturers);

}  // namespace jni
}  // namespace zubsdk
