/*
 * Writes a schedule or timer as JSON, with its command as a nested object and its time pattern as
 * text. The command is written by the CLIP action writer from ZubSerializerProvider and then
 * renamed to its key. Most keys go out with every option; recycle, creation time, a timer's start
 * time and the node name depend on it.
 */
#include "src/zubserializer/schedule/ScheduleSerializer.h"

#include "src/domain/object/resource/Schedule.h"
#include "src/domain/object/resource/Timer.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

// to_string hands over a heap array, which the unique_ptr frees with delete[]. The text is copied
// into a std::string before that, and a null text writes no key.
void add_time(const char* key, const ITimePattern& pattern, zubsdk_lib::JSONNode* node) {
  std::unique_ptr<char[]> text(pattern.to_string());
  if (text != nullptr) {
    serializer_util::add_to_json(key, std::string(text.get()), node);
  }
}

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> ScheduleSerializer::serialize(const IDomainObject* object,
                                                                    SerializeOption option) const {
  // Timers are let in under their own type and then handled through the Schedule base, so both
  // share the code below.
  if (object == nullptr || !(object->is_of_type(DOMAIN_TYPE_SCHEDULE) || object->is_of_type(DOMAIN_TYPE_TIMER))) {
    return nullptr;
  }
  const auto* schedule = dynamic_cast<const Schedule*>(object);
  if (schedule == nullptr) {
    return nullptr;
  }
  using Attribute = clip::Constants::Attribute;
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  serializer_util::add_to_json(Attribute::NAME, schedule->get_name(), node.get());
  serializer_util::add_to_json(Attribute::DESCRIPTION, schedule->get_description(), node.get());
  if (const ClipAction* command = schedule->get_clip_action()) {
    std::unique_ptr<IZubSerializer> writer =
        ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_CLIP_ACTION, nullptr);
    // Without a writer or a usable command the key is left out and the rest of the schedule is
    // still written.
    std::unique_ptr<zubsdk_lib::JSONNode> written =
        writer != nullptr ? writer->serialize(command, SERIALIZE_OPTION_DEFAULT) : nullptr;
    if (written != nullptr) {
      written->set_name(Attribute::COMMAND);
      node->push_back(std::move(*written));
    }
  }
  // Local time takes precedence: a schedule holding both patterns writes only the local one, and
  // UTC time is used when there is no local pattern.
  if (const ITimePattern* local_time = schedule->get_local_time()) {
    add_time(Attribute::LOCAL_TIME, *local_time, node.get());
  } else if (const ITimePattern* utc_time = schedule->get_utc_time()) {
    add_time(Attribute::TIME, *utc_time, node.get());
  }
  serializer_util::add_to_json(Attribute::AUTO_DELETE, schedule->get_auto_delete(), node.get());
  // Written with every option and whatever its value, unlike the status of a rule.
  serializer_util::add_to_json(Attribute::STATUS, schedule->get_status(), node.get());
  if (option == SERIALIZE_OPTION_ALL || option == SERIALIZE_OPTION_CREATE) {
    serializer_util::add_to_json(Attribute::RECYCLE, schedule->get_recycle(), node.get());
  }
  if (option == SERIALIZE_OPTION_ALL) {
    serializer_util::add_to_json(Attribute::CREATED, schedule->get_creation_time(), node.get());
    // The cast tells a timer from a plain schedule, which has no start time to write.
    if (const auto* timer = dynamic_cast<const Timer*>(schedule)) {
      serializer_util::add_to_json(Attribute::START_TIME, timer->get_start_time(), node.get());
    }
    const clip::String* identifier = schedule->get_identifier();
    // The node is named only by a set identifier, so the name is not taken from an unset value.
    if (identifier != nullptr && !(*identifier == clip::None())) {
      node->set_name(identifier->get());
    }
  }
  return node;
}

}  // namespace zubsdk
