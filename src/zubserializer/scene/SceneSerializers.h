// The writers of scenes: request bodies (DEFAULT, CREATE, UPDATE), the
// stored snapshot (ALL) and the body that recalls a scene. Each answers a
// new node owned by the caller, or null for a null object or one of another
// kind. Values follow the value writers of serializer_util (absent: no key;
// unset: "none"). Stateless; any thread.
//
// SceneSerializer (bridges before CLIP API 1.11.0), of a Scene (103):
// "name", "lights" (the scene's light identifiers) and "transitiontime" for
// every option; with ALL also "active", and the node is named by the
// scene's identifier when it has one.
//
// SceneSerializer_1_11_0 (from 1.11.0 on): SceneSerializer's keys, then
// "recycle" (ALL; CREATE writes false when the scene holds none), "picture",
// "storelightstate", "appdata" (when the app data holds a version or data,
// SceneAppDataSerializer_1_11_0 with the same option), and with ALL only
// "owner", "locked", "lastupdated", "version" and "lightstates" (one member
// per light holding a state, named by the light's identifier, as
// SceneLightStateSerializer writes it with ALL; no key when no light holds
// one).
//
// SceneAppDataSerializer_1_11_0: "version" and "data" of a SceneAppData
// (109).
//
// SceneLightStateSerializer: a LightState (302) in its scene form
// (LightStateSerializer::serialize_light_state with the scene flag).
//
// RecallSceneSerializer: {"scene": identifier} of a Scene (an empty object
// for a scene without identifier, "none" for an unset one).
#pragma once

#include "src/zubserializer/IZubSerializer.h"

namespace zubsdk {

class SceneSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

class SceneSerializer_1_11_0 : public SceneSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

class SceneAppDataSerializer_1_11_0 : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

class SceneLightStateSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

class RecallSceneSerializer : public IZubSerializer {
 public:
  std::unique_ptr<zubsdk_lib::JSONNode> serialize(const IDomainObject* object, SerializeOption option) const override;
};

}  // namespace zubsdk
