// The ClipActionBuilder natives through the Java class: chains of scene
// recalls, group light states and a light's state update (a Java light of a
// bridge loaded from the medium fixture) build the actions the native
// builder makes; a call between close and the next cleanup still finds its
// builder; a missing device, a missing version and an earlier refusal each
// answer null with their line.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipActionBuilder.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "support/logging/Logger.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"
#include "test_support/java/JavaBridge.h"
#include "test_support/java/JniFrameFixture.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

// Feeds the same input to a Java ClipActionBuilder and to a native one, and expects equal lists of
// actions from both. The fixture's helpers look up the Java methods by name and signature and
// check for exceptions; the two results are then reduced to address, method and body text so that
// they can be compared. Expected values come from a running native builder instead of written-out
// strings, so these tests show that the two sides agree, not what the texts are. Further cases use
// a builder after close, and give input that is refused with null and a log line.
const char kActionBuilderClass[] = "com/tarnell/lighting/zub/sdk/wrapper/domain/resource/builder/ClipActionBuilder";
// The return type of the chained methods. call() puts it behind the argument part, so that part
// has to end with its closing parenthesis.
const char kActionBuilderSelfSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/builder/ClipActionBuilder;";
const char kActionBuilderUser[] = "builderUser5f10";

// What is compared of an action, whichever side built it. The equality operator lets whole vectors
// be compared, order and length included.
struct ActionText {
  std::string address;
  std::string method;
  std::string body;
  bool operator==(const ActionText& other) const {
    return address == other.address && method == other.method && body == other.body;
  }
};

// Found by gtest when a comparison fails, so that the report shows method, address and body
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ActionText& action) {
  return out << action.method << " " << action.address << " " << action.body;
}

// A missing String and a String without text both give "(null)", the marker java_text uses too, so
// a value absent on both sides compares equal.
std::string action_builder_text(const zubsdk::clip::String* text) {
  return text != nullptr && text->get() != nullptr ? std::string(text->get()) : std::string("(null)");
}

class ClipActionBuilderNatives : public zub_test::JniFrameFixture {
 protected:
  void SetUp() override {
    JniFrameFixture::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // class lookup would go on with an env that may not be usable.
    if (HasFatalFailure()) return;
    cls = env->FindClass(kActionBuilderClass);
    ASSERT_NE(nullptr, cls);
  }

  // Hands back a local reference to a fresh Java builder. The tests close it themselves; the
  // fixture does not do it for them.
  jobject new_builder() {
    jobject builder = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
    // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions that
    // return void.
    EXPECT_FALSE(env->ExceptionCheck());
    return builder;
  }
  // Must carry the same three texts as the version in native_actions. The orders differ: this
  // constructor takes 1953188020 before 1.40.0, the native one takes 1.40.0 first.
  jobject java_version() {
    jclass version_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeVersion");
    jobject version = env->NewObject(version_class, env->GetMethodID(version_class, "<init>", "([B[B[B)V"),
                                     zubsdk::stringutil::StringToByteArray(env, "1953188020"),
                                     zubsdk::stringutil::StringToByteArray(env, "1.40.0"),
                                     zubsdk::stringutil::StringToByteArray(env, "1.0"));
    EXPECT_FALSE(env->ExceptionCheck());
    return version;
  }
  // A Java light state: on, brightness 120.
  jobject java_light_state() {
    // The values must stay equal to those in native_light_state, or the action bodies of the two
    // sides would differ for a reason that has nothing to do with the conversion.
    jclass state_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightState");
    jobject state = env->NewObject(state_class, env->GetMethodID(state_class, "<init>", "()V"));
    jclass boolean_class = env->FindClass("java/lang/Boolean");
    jobject on = env->NewObject(boolean_class, env->GetMethodID(boolean_class, "<init>", "(Z)V"), JNI_TRUE);
    env->CallVoidMethod(state, env->GetMethodID(state_class, "setOn", "(Ljava/lang/Boolean;)V"), on);
    EXPECT_FALSE(env->ExceptionCheck());
    jclass integer_class = env->FindClass("java/lang/Integer");
    jobject brightness = env->NewObject(integer_class, env->GetMethodID(integer_class, "<init>", "(I)V"), 120);
    env->CallVoidMethod(state, env->GetMethodID(state_class, "setBrightness", "(Ljava/lang/Integer;)V"), brightness);
    EXPECT_FALSE(env->ExceptionCheck());
    return state;
  }
  // The native twin of java_light_state: on, brightness 120. Change both together.
  std::unique_ptr<zubsdk::LightState> native_light_state() {
    auto state = std::make_unique<zubsdk::LightState>();
    const zubsdk::clip::Boolean on(true);
    const zubsdk::clip::Integer brightness(120);
    state->set_on(&on);
    state->set_brightness(&brightness);
    return state;
  }
  jbyteArray bytes(const char* text) { return zubsdk::stringutil::StringToByteArray(env, text); }
  // A null text stays a null Java reference, which is how a test leaves out a scene's group or
  // passes no group at all.
  jstring string(const char* text) { return text != nullptr ? env->NewStringUTF(text) : nullptr; }

  jobject set_username(jobject builder, const char* user) {
    return call(builder, "setUsername", "(Ljava/lang/String;)", string(user));
  }
  // With a null group the Java method receives null for its second argument; the native side of
  // the comparison passes a null pointer for the same case.
  jobject recall_scene(jobject builder, const char* scene, const char* group) {
    return call(builder, "recallScene", "(Ljava/lang/String;Ljava/lang/String;)", string(scene), string(group));
  }
  jobject set_group_light_state(jobject builder, const char* group, jobject state) {
    return call(builder, "setGroupLightState",
                "(Ljava/lang/String;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightState;)",
                string(group), state);
  }
  // The state parameter is a plain Object in the Java method. JNI matches the declared signature
  // and not the class of the argument, so naming LightState here would find no method.
  jobject update_device_state(jobject builder, jobject device, jobject state) {
    return call(builder, "updateDeviceState",
                "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;Ljava/lang/Object;)", device, state);
  }
  // Does not go through call(), since it returns a List and not the builder. A refused build comes
  // back as a null reference without a Java exception, so callers check for null themselves.
  jobject build(jobject builder, jobject version) {
    jobject list = env->CallObjectMethod(
        builder,
        env->GetMethodID(cls, "build", "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeVersion;)Ljava/util/List;"),
        version);
    EXPECT_FALSE(env->ExceptionCheck());
    return list;
  }
  // The ASSERT ends only this helper; the calling test runs on after a failure here.
  void close(jobject builder) {
    env->CallVoidMethod(builder, env->GetMethodID(cls, "close", "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
  }
  // Calls a builder method that returns the builder. For setUsername the signature becomes
  // "(Ljava/lang/String;)" followed by the builder's own type. The arguments go on as C varargs,
  // where nothing checks them against the signature, so they must already have the JNI types it
  // names.
  template <typename... Args>
  jobject call(jobject builder, const char* name, const char* arguments, Args... args) {
    const std::string signature = std::string(arguments) + kActionBuilderSelfSig;
    jobject self = env->CallObjectMethod(builder, env->GetMethodID(cls, name, signature.c_str()), args...);
    EXPECT_FALSE(env->ExceptionCheck()) << name;
    return self;
  }

  // Reads a String getter of any Java object through its runtime class. The native copy is a char
  // array owned here; when there is none the answer is "(null)", which stays distinct from an
  // empty text.
  std::string java_text(jobject object, const char* getter) {
    jclass object_class = env->GetObjectClass(object);
    jobject value = env->CallObjectMethod(object, env->GetMethodID(object_class, getter, "()Ljava/lang/String;"));
    EXPECT_FALSE(env->ExceptionCheck()) << getter;
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(value)));
    return native ? std::string(native.get()) : std::string("(null)");
  }
  // Walks the Java list by index and copies the texts out, so the result does not depend on the
  // Java objects afterwards. Local references made on the way are left to the enclosing frame,
  // which suits the short lists of these tests.
  std::vector<ActionText> java_actions(jobject list) {
    std::vector<ActionText> actions;
    jclass list_class = env->GetObjectClass(list);
    const jint size = env->CallIntMethod(list, env->GetMethodID(list_class, "size", "()I"));
    EXPECT_FALSE(env->ExceptionCheck());
    for (jint i = 0; i < size; ++i) {
      jobject action = env->CallObjectMethod(list, env->GetMethodID(list_class, "get", "(I)Ljava/lang/Object;"), i);
      EXPECT_FALSE(env->ExceptionCheck());
      actions.push_back({java_text(action, "getAddress"), java_text(action, "getMethod"), java_text(action, "getBody")});
    }
    return actions;
  }
  // Builds with the native twin of java_version and copies the texts while the built array is
  // still alive. A null result and an empty one both give an empty vector, so each test checks the
  // size of the expected list before comparing.
  static std::vector<ActionText> native_actions(zubsdk::ClipActionBuilder& builder) {
    const zubsdk::clip::String clip_version("1.40.0");
    const zubsdk::clip::String firmware("1953188020");
    const zubsdk::clip::String datastore("1.0");
    const zubsdk::BridgeVersion version(nullptr, &clip_version, &firmware, &datastore);
    std::unique_ptr<zubsdk::clip::Array<zubsdk::ClipAction>> built = builder.build(&version);
    std::vector<ActionText> actions;
    if (built) {
      for (const zubsdk::ClipAction* action : built->get()) {
        actions.push_back({action_builder_text(action->get_address()), action_builder_text(action->get_method()),
                           action_builder_text(action->get_body())});
      }
    }
    return actions;
  }

  // A local reference made in SetUp. Frames pushed later inside a test do not free it when they
  // are popped.
  jclass cls = nullptr;
};

// Both builders are taken through the same steps in the same order: user, scene recalls, then
// group light state. The null fields of a case decide which steps are skipped on both sides.
TEST_F(ClipActionBuilderNatives, ChainsBuildWhatTheNativeBuilderMakes) {
  struct Case {
    const char* label;
    const char* user;
    std::vector<std::pair<const char*, const char*>> recalls;  // scene, group (may be null)
    const char* light_state_group;                             // null: no group light state
  };
  const std::vector<Case> cases = {
      {"one recall on every light", kActionBuilderUser, {{"sc3ne01", nullptr}}, nullptr},
      {"a recall on a group, no user", nullptr, {{"sc3ne02", "4"}}, nullptr},
      {"a group light state", kActionBuilderUser, {}, "7"},
      {"two recalls then a group light state", kActionBuilderUser, {{"sc3ne01", "1"}, {"sc3ne02", nullptr}}, "0"},
  };
  for (const Case& c : cases) {
    // A frame of its own for each case, so that the builder, strings and lists of one case are
    // released before the next begins.
    ASSERT_EQ(0, env->PushLocalFrame(64));
    zubsdk::ClipActionBuilder native;
    jobject builder = new_builder();
    const zubsdk::clip::String user(c.user);
    if (c.user != nullptr) {
      native.set_username(&user);
      // The Java method must answer the very same object, not an equal one, for calls to be
      // chained on one builder.
      EXPECT_TRUE(env->IsSameObject(builder, set_username(builder, c.user))) << c.label;
    }
    for (const auto& recall : c.recalls) {
      const zubsdk::clip::String scene(recall.first);
      const zubsdk::clip::String group(recall.second);
      // A recall without a group hands the native builder a null pointer instead of the String
      // made from null, to match the null that the Java side receives.
      native.recall_scene(&scene, recall.second != nullptr ? &group : nullptr);
      EXPECT_TRUE(env->IsSameObject(builder, recall_scene(builder, recall.first, recall.second))) << c.label;
    }
    if (c.light_state_group != nullptr) {
      const zubsdk::clip::String group(c.light_state_group);
      // The temporary light state lives until the end of this statement, so it is still there
      // while the native builder reads it.
      native.set_group_light_state(&group, native_light_state().get());
      EXPECT_TRUE(env->IsSameObject(builder, set_group_light_state(builder, c.light_state_group, java_light_state())))
          << c.label;
    }
    const std::vector<ActionText> expected = native_actions(native);
    // Without this check a refused native build would give an empty expected list, and an empty
    // Java list would then pass as equal.
    ASSERT_FALSE(expected.empty()) << c.label;
    jobject list = build(builder, java_version());
    ASSERT_NE(nullptr, list) << c.label;
    EXPECT_EQ(expected, java_actions(list)) << c.label;
    // Has to come before the frame is popped, since that frees the local reference to the builder.
    close(builder);
    env->PopLocalFrame(nullptr);
  }
}

// A device update needs the same light on both sides. The native one is fetched from the state of
// the loaded bridge; the Java one is made from that bridge's session key and the same id "1",
// which ties it to the same native bridge.
TEST_F(ClipActionBuilderNatives, ALightStateUpdateBuildsWhatTheNativeBuilderMakes) {
  zub_test::JavaBridge bridge(env);
  bridge.load(zub_test::read_fixture("clip/full-config-medium.json"));
  const zubsdk::clip::String light_id("1");
  std::unique_ptr<zubsdk::IDevice> native_light =
      bridge.native()->get_state()->get_device(zubsdk::DOMAIN_TYPE_LIGHT, &light_id);
  ASSERT_NE(nullptr, native_light);
  // State and configuration are taken off the native light, so that it brings neither into the
  // expected action; the Java light below is made from a key, an id and a number alone.
  native_light->set_state(nullptr);
  native_light->set_configuration(nullptr);
  zubsdk::ClipActionBuilder native;
  const zubsdk::clip::String user(kActionBuilderUser);
  native.set_username(&user);
  native.update_device_state(native_light.get(), native_light_state().get());
  const std::vector<ActionText> expected = native_actions(native);
  ASSERT_EQ(1u, expected.size());

  jclass light_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint");
  // The signature asks for a long, a byte array and an int. The last argument is cast to jint
  // because varargs pass it on exactly as it is written.
  jobject light = env->NewObject(light_class, env->GetMethodID(light_class, "<init>", "(J[BI)V"), bridge.key(),
                                 bytes("1"), static_cast<jint>(0));
  ASSERT_FALSE(env->ExceptionCheck());
  jobject builder = new_builder();
  set_username(builder, kActionBuilderUser);
  EXPECT_TRUE(env->IsSameObject(builder, update_device_state(builder, light, java_light_state())));
  jobject list = build(builder, java_version());
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(expected, java_actions(list));
  // The action names its light, as a Java device of the bridge.
  jclass list_class = env->GetObjectClass(list);
  jobject action = env->CallObjectMethod(list, env->GetMethodID(list_class, "get", "(I)Ljava/lang/Object;"), 0);
  ASSERT_FALSE(env->ExceptionCheck());
  jclass action_class = env->GetObjectClass(action);
  jobject device = env->CallObjectMethod(
      action, env->GetMethodID(action_class, "getDevice", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;"));
  ASSERT_FALSE(env->ExceptionCheck());
  ASSERT_NE(nullptr, device);
  // IsInstanceOf answers true for a null reference, so the null check before it is what makes this
  // one mean something.
  EXPECT_TRUE(env->IsInstanceOf(device, light_class));

  // A light the bridge does not have cannot be converted.
  jobject unknown = env->NewObject(light_class, env->GetMethodID(light_class, "<init>", "(J[BI)V"), bridge.key(),
                                   bytes("99"), static_cast<jint>(0));
  ASSERT_FALSE(env->ExceptionCheck());
  // Opened right before the refused call, so that the count of one below belongs to that call
  // alone.
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  EXPECT_EQ(nullptr, update_device_state(builder, unknown, java_light_state()));
  EXPECT_EQ(1u, capture.count_containing("ClipActionBuilder - Device could not be converted, cannot continue"));
  close(builder);
}

// Updates and then deletes one scene, which gives two actions. Comparing whole vectors also checks
// that the Java builder keeps them in this order.
TEST_F(ClipActionBuilderNatives, ResourceActionsBuildWhatTheNativeBuilderMakes) {
  const zubsdk::clip::String scene_id("sc3ne07");
  const zubsdk::clip::String scene_name("Evening");
  zubsdk::Scene native_scene;
  native_scene.set_identifier(&scene_id);
  native_scene.set_name(&scene_name);
  zubsdk::ClipActionBuilder native;
  native.update_resource(&native_scene).delete_resource(&native_scene);
  const std::vector<ActionText> expected = native_actions(native);
  ASSERT_EQ(2u, expected.size());

  jclass scene_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/resource/Scene");
  // The cast makes the argument a full 64-bit jlong; a bare 0 would travel through the varargs as
  // an int, while the J in the signature reads a long.
  jobject scene = env->NewObject(scene_class, env->GetMethodID(scene_class, "<init>", "(J)V"), static_cast<jlong>(0));
  ASSERT_FALSE(env->ExceptionCheck());
  env->CallVoidMethod(scene, env->GetMethodID(scene_class, "setIdentifier", "(Ljava/lang/String;)V"),
                      string("sc3ne07"));
  ASSERT_FALSE(env->ExceptionCheck());
  env->CallVoidMethod(scene, env->GetMethodID(scene_class, "setName", "(Ljava/lang/String;)V"), string("Evening"));
  ASSERT_FALSE(env->ExceptionCheck());
  // Names the parameter type as the Java methods declare it. The Scene passed below is accepted as
  // a BridgeResource, but its own class must not appear in the signature.
  const char* resource_sig = "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;)";
  jobject builder = new_builder();
  EXPECT_TRUE(env->IsSameObject(builder, call(builder, "updateResource", resource_sig, scene)));
  EXPECT_TRUE(env->IsSameObject(builder, call(builder, "deleteResource", resource_sig, scene)));
  jobject list = build(builder, java_version());
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(expected, java_actions(list));
  close(builder);
}

// Closing does not take the builder away at once: recall and build still succeed, and the recall
// made after close is in the list. Only after a cleanup has finished do the same two calls answer
// null.
TEST_F(ClipActionBuilderNatives, ACallAfterCloseStillWorksUntilTheNextCleanup) {
  jobject builder = new_builder();
  close(builder);
  EXPECT_TRUE(env->IsSameObject(builder, recall_scene(builder, "sc3ne01", nullptr)));
  jobject list = build(builder, java_version());
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(1u, java_actions(list).size());

  zubsdk::jni::cleanupSessions();
  // The calls below expect the builder to be gone, so the test waits for the cleanup to end before
  // it makes them.
  zubsdk::jni::waitForSessionCleanup();
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  EXPECT_EQ(nullptr, recall_scene(builder, "sc3ne01", nullptr));
  EXPECT_EQ(nullptr, build(builder, java_version()));
  // Two lines, one from the recall and one from the build: each call looks for its builder anew
  // and reports for itself.
  EXPECT_EQ(2u, capture.count_containing("ClipActionBuilder - Invalid session, cannot continue. No builder found."));
}

// Four refused calls on one builder give four lines of three kinds: the device line twice, from
// the update and the delete, and the resource and version lines once each.
TEST_F(ClipActionBuilderNatives, RefusalsAnswerNullWithTheirLine) {
  jobject builder = new_builder();
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  EXPECT_EQ(nullptr, update_device_state(builder, nullptr, java_light_state()));
  EXPECT_EQ(nullptr, call(builder, "deleteDevice", "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;)",
                          static_cast<jobject>(nullptr)));
  EXPECT_EQ(nullptr, call(builder, "createResource",
                          "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;)",
                          static_cast<jobject>(nullptr)));
  EXPECT_EQ(nullptr, build(builder, nullptr));
  const std::vector<std::string> messages = capture.messages();
  EXPECT_EQ(2u, capture.count_containing("ClipActionBuilder - Device was null, cannot continue"));
  EXPECT_EQ(1u, capture.count_containing("ClipActionBuilder - Resource was null, cannot continue"));
  EXPECT_EQ(1u, capture.count_containing("ClipActionBuilder - Bridge version was null, cannot create session"));

  // The refusals collected nothing: the builder still builds.
  EXPECT_TRUE(env->IsSameObject(builder, recall_scene(builder, "sc3ne01", nullptr)));
  jobject list = build(builder, java_version());
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(1u, java_actions(list).size());
  close(builder);
}

// Unlike the null device or resource, which leave the builder usable, this refusal lasts: the
// scene recall before it was accepted, yet build answers null for the whole chain.
TEST_F(ClipActionBuilderNatives, AnEarlierRefusalOfTheNativeBuilderMakesBuildAnswerNull) {
  jobject builder = new_builder();
  recall_scene(builder, "sc3ne01", nullptr);
  // A group light state without a group is refused by the native builder,
  // which then hands out no partial list.
  set_group_light_state(builder, nullptr, java_light_state());
  EXPECT_EQ(nullptr, build(builder, java_version()));
  close(builder);
}

}  // namespace
