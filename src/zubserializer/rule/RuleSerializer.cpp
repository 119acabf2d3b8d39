/*
 * Writes a rule as JSON by turning the option into a single bit and testing it against one mask
 * per key. Plain values are added directly, while conditions and actions go through add_list,
 * which gets an element writer from ZubSerializerProvider. Status is the one key with an extra
 * condition beside its mask.
 */
#include "src/zubserializer/rule/RuleSerializer.h"

#include "src/domain/object/resource/Rule.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

// The option columns of the key table as bits.
enum : unsigned {
  // Each bit position is the numeric value of the option, so bit_of can compute the matching bit
  // with a shift.
  DEFAULT = 1u << SERIALIZE_OPTION_DEFAULT,
  ALL = 1u << SERIALIZE_OPTION_ALL,
  CREATE = 1u << SERIALIZE_OPTION_CREATE,
  UPDATE = 1u << SERIALIZE_OPTION_UPDATE,
};

// One mask per key: a set bit means the key is written with that option. A new option needs a bit
// above, its place in these masks and a range in bit_of that covers it.
struct Columns {
  unsigned name = DEFAULT | ALL | CREATE | UPDATE;
  unsigned owner = ALL;
  unsigned last_triggered = ALL;
  unsigned created = ALL;
  unsigned times_triggered = ALL;
  unsigned status = ALL;  // UPDATE: only an enabling or disabling status
  unsigned recycle = ALL | CREATE;
  unsigned lists = DEFAULT | ALL | CREATE | UPDATE;
};
constexpr Columns COLUMNS;

// The range check also protects the shift, which is undefined for a negative count or one as wide
// as the type. It relies on DEFAULT being the lowest option and UPDATE the highest.
unsigned bit_of(SerializeOption option) {
  return option >= SERIALIZE_OPTION_DEFAULT && option <= SERIALIZE_OPTION_UPDATE ? 1u << option : DEFAULT;
}

// None is ruled out before the value is read, so an unset status does not count as either.
bool is_enabling_or_disabling(const clip::RuleStatus* status) {
  return status != nullptr && !(*status == clip::None()) &&
         (status->get() == clip::RULE_STATUS_TYPE_ENABLED || status->get() == clip::RULE_STATUS_TYPE_DISABLED);
}

// Each element written by the serializer of type into an array named key,
// added to node when it holds at least one element.
template <typename E>
void add_list(const char* key, const clip::Array<E>* list, ZubSerializerType type, zubsdk_lib::JSONNode* node) {
  if (list == nullptr) {
    return;
  }
  // One writer serves the whole list; without one the key is left out.
  std::unique_ptr<IZubSerializer> serializer = ZubSerializerProvider::get_serializer(type, nullptr);
  if (serializer == nullptr) {
    return;
  }
  zubsdk_lib::JSONNode array(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
  array.set_name(key);
  for (const E* element : list->elements()) {
    // Elements are written with DEFAULT whatever the option of the rule. An element the writer
    // answers with null is skipped, so a list of only such elements counts as empty below.
    if (std::unique_ptr<zubsdk_lib::JSONNode> written = serializer->serialize(element, SERIALIZE_OPTION_DEFAULT)) {
      array.push_back(std::move(*written));
    }
  }
  if (!array.empty()) {
    node->push_back(std::move(array));
  }
}

}  // namespace

std::unique_ptr<zubsdk_lib::JSONNode> RuleSerializer::serialize(const IDomainObject* object,
                                                                SerializeOption option) const {
  if (object == nullptr || !object->is_of_type(DOMAIN_TYPE_RULE)) {
    return nullptr;
  }
  const auto* rule = dynamic_cast<const Rule*>(object);
  if (rule == nullptr) {
    return nullptr;
  }
  const unsigned column = bit_of(option);
  using Attribute = clip::Constants::Attribute;
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  if (COLUMNS.name & column) serializer_util::add_to_json(Attribute::NAME, rule->get_name(), node.get());
  if (COLUMNS.owner & column) serializer_util::add_to_json(Attribute::OWNER, rule->get_owner(), node.get());
  if (COLUMNS.last_triggered & column) {
    serializer_util::add_to_json(Attribute::LAST_TRIGGERED, rule->get_last_triggered(), node.get());
  }
  if (COLUMNS.created & column) serializer_util::add_to_json(Attribute::CREATED, rule->get_created(), node.get());
  if (COLUMNS.times_triggered & column) {
    serializer_util::add_to_json(Attribute::TIMES_TRIGGERED, rule->get_times_triggered(), node.get());
  }
  // column holds exactly one bit, so equality is a test for UPDATE. With UPDATE the mask gives 0
  // and the value decides: ENABLED is written, another status is not. With ALL the mask matches
  // and the value is not looked at.
  if ((COLUMNS.status & column) || (column == UPDATE && is_enabling_or_disabling(rule->get_status()))) {
    serializer_util::add_to_json(Attribute::STATUS, rule->get_status(), node.get());
  }
  if (COLUMNS.recycle & column) serializer_util::add_to_json(Attribute::RECYCLE, rule->get_recycle(), node.get());
  if (COLUMNS.lists & column) {
    add_list(Attribute::CONDITIONS, rule->get_conditions(), ZUB_SERIALIZER_TYPE_CLIP_CONDITION, node.get());
    add_list(Attribute::ACTIONS, rule->get_actions(), ZUB_SERIALIZER_TYPE_RULE_CLIP_ACTION, node.get());
  }
  return node;
}

}  // namespace zubsdk
