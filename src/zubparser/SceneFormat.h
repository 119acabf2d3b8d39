// Bridges speak the newer scene format from CLIP API version 1.11.0 on: the
// scene parser and serializer rows of the providers choose by it.
#pragma once

namespace zubsdk {

class BridgeVersion;

// The first CLIP API version of the newer scene format.
constexpr const char SCENE_FORMAT_1_11_0_VERSION[] = "1.11.0";

// True when version (borrowed, may be null) has a CLIP API version of at
// least 1.11.0 (BridgeVersion::compare, greater or equal); false for null and
// for a version whose API version is absent or unset.
bool uses_scene_format_1_11_0(const BridgeVersion* version);

}  // namespace zubsdk
