/*
 * Converts the sections that zubsim::LargeBridge generates into the library's own JSONNode type.
 * Each public method pairs one generator with the member name its node shall carry, and a shared
 * helper does the conversion by way of text. Equal sizes are passed straight through to the
 * generator.
 */
#include "test_support/domain/LargeBridgeText.h"

#include <memory>

#include "support/json/JSONWorker.h"

namespace zub_test {

namespace {

// The section's text read back by the library's parser, named as its member.
zubsdk_lib::JSONNode node_of(const zubsim::Json& section, const char* name) {
  // Text is the common ground between the two JSON types, so the section is dumped and parsed
  // again.
  std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(section.dump());
  // A null parse result becomes a default node instead of being dereferenced. Otherwise the
  // content is moved out, and the emptied node is freed with its unique_ptr.
  zubsdk_lib::JSONNode result = node != nullptr ? std::move(*node) : zubsdk_lib::JSONNode();
  // The dump holds the section's value without its key, so the name has to be set afterwards; a
  // default node gets it too.
  result.set_name(name);
  return result;
}

}  // namespace

zubsdk_lib::JSONNode LargeBridgeText::lights(const LargeBridgeSize& size) {
  return node_of(zubsim::LargeBridge::lights(size), "lights");
}
zubsdk_lib::JSONNode LargeBridgeText::groups(const LargeBridgeSize& size) {
  return node_of(zubsim::LargeBridge::groups(size), "groups");
}
zubsdk_lib::JSONNode LargeBridgeText::scenes(const LargeBridgeSize& size) {
  return node_of(zubsim::LargeBridge::scenes(size), "scenes");
}
zubsdk_lib::JSONNode LargeBridgeText::config(const LargeBridgeSize& size) {
  return node_of(zubsim::LargeBridge::config(size), "config");
}
zubsdk_lib::JSONNode LargeBridgeText::sensors(const LargeBridgeSize& size) {
  return node_of(zubsim::LargeBridge::sensors(size), "sensors");
}
zubsdk_lib::JSONNode LargeBridgeText::rules(const LargeBridgeSize& size) {
  return node_of(zubsim::LargeBridge::rules(size), "rules");
}
zubsdk_lib::JSONNode LargeBridgeText::schedules(const LargeBridgeSize& size) {
  return node_of(zubsim::LargeBridge::schedules(size), "schedules");
}
// The member name is written without the underscore that the method names have.
zubsdk_lib::JSONNode LargeBridgeText::resource_links(const LargeBridgeSize& size) {
  return node_of(zubsim::LargeBridge::resource_links(size), "resourcelinks");
}
zubsdk_lib::JSONNode LargeBridgeText::whitelist(const LargeBridgeSize& size) {
  return node_of(zubsim::LargeBridge::whitelist(size), "whitelist");
}

}  // namespace zub_test
