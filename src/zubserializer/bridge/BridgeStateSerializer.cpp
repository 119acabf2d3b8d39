/*
 * Writes a bridge's whole stored state as one JSON document, by two routes. serialize walks the
 * state's object list under the model mutex and builds a tree of nodes, section by section. The
 * other route works on text: slots_of tells which sections an entry belongs to, TextWriter::text
 * makes the entry's piece for one slot, and document_text_into joins the pieces, so pieces of
 * unchanged entries can be used again. Both follow the same rules on order, skipped objects and
 * empty sections, so a change to one route needs the same change in the other.
 */
#include "src/zubserializer/bridge/BridgeStateSerializer.h"

#include <map>
#include <mutex>
#include <string>

#include "src/domain/object/device/CompoundDevice.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/ZubSerializerProviderUtil.h"
#include "src/zubserializer/bridge/BridgeConfigurationSerializer.h"
#include "support/json/JSONWriter.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
using zubsdk_lib::JSONNode;

// The group with this identifier is written by neither route, yet it counts when they test for
// more than one group.
constexpr const char* GROUP_ZERO = "0";

// The identifier becomes the member's key, so an object without a set one has no place in a
// section.
bool state_serializer_has_identifier(const IDomainObject& object) {
  const clip::String* identifier = object.get_identifier();
  return identifier != nullptr && !(*identifier == clip::None());
}

// The serializers of one walk, made once per kind.
class Writers {
 public:
  // The version is borrowed and has to outlive this object. serialize makes a new Writers for each
  // walk, so the serializers kept here last no longer than that.
  explicit Writers(const BridgeVersion* version) : _version(version) {}

  // object written with ALL by the serializer of type, named by its
  // identifier, appended to section; nothing for objects without identifier
  // or a null output.
  void write(const IDomainObject& object, ZubSerializerType type, JSONNode* section) {
    if (type == ZUB_SERIALIZER_TYPE_NONE || !state_serializer_has_identifier(object)) {
      return;
    }
    IZubSerializer* serializer = get(type);
    if (serializer == nullptr) {
      return;
    }
    std::unique_ptr<JSONNode> node = serializer->serialize(&object, SERIALIZE_OPTION_ALL);
    if (node == nullptr) {
      return;
    }
    // Set after serializing, so the identifier replaces whatever name the serializer may have
    // given the node.
    node->set_name(object.get_identifier()->get());
    section->push_back(std::move(*node));
  }

  // operator[] adds an empty pointer for a new kind, and the reference lets that same place be
  // filled. For a kind without a serializer it stays null, and the provider is asked again next
  // time. The map keeps ownership, and adding other kinds does not move the serializers already
  // made.
  IZubSerializer* get(ZubSerializerType type) {
    std::unique_ptr<IZubSerializer>& serializer = _serializers[type];
    if (serializer == nullptr) {
      serializer = ZubSerializerProvider::get_serializer(type, _version);
    }
    return serializer.get();
  }

 private:
  const BridgeVersion* _version;
  std::map<ZubSerializerType, std::unique_ptr<IZubSerializer>> _serializers;
};

JSONNode section_named(const char* name) {
  JSONNode node(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  node.set_name(name);
  return node;
}

// The objects of one kind in list order (borrowed from the state's list).
zubsdk_lib::Vector<const IDomainObject*> of_type(const zubsdk_lib::UniqueVectorPtr<IDomainObject>& list,
                                                 DomainType type) {
  zubsdk_lib::Vector<const IDomainObject*> objects;
  for (const IDomainObject* object : list) {
    // is_of_type also accepts the more special kinds: a luminaire has to pass as a light, and a
    // compound sensor as a sensor, to reach the code below that unpacks them.
    if (object != nullptr && object->is_of_type(type)) {
      objects.push_back(object);
    }
  }
  return objects;
}

void write_lights(const zubsdk_lib::Vector<const IDomainObject*>& lights, Writers* writers, JSONNode* document) {
  // Only an empty list leaves the section out. If there are lights but none can be written, for
  // lack of an identifier say, "lights" is still written as an empty object.
  if (lights.empty()) {
    return;
  }
  JSONNode section = section_named(A::LIGHTS);
  for (const IDomainObject* light : lights) {
    // A luminaire is not written itself; its member lights stand in the same section as the
    // others, under their own identifiers.
    if (!light->is_of_type(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE)) {
      writers->write(*light, ZUB_SERIALIZER_TYPE_LIGHT, &section);
      continue;
    }
    // Members of a luminaire sit inside its light sources.
    const auto* luminaire = dynamic_cast<const ICompoundDevice*>(light);
    const std::unique_ptr<clip::Array<IDevice>> members =
        luminaire != nullptr ? luminaire->get_devices(DOMAIN_TYPE_LIGHT) : nullptr;
    // Null when the cast failed or the luminaire gave no array. The unique_ptr keeps the array
    // alive while the loop reads its elements.
    if (members != nullptr) {
      for (const IDevice* member : members->elements()) {
        if (member != nullptr) {
          writers->write(*member, ZUB_SERIALIZER_TYPE_LIGHT, &section);
        }
      }
    }
  }
  document->push_back(std::move(section));
}

void write_sensors(const zubsdk_lib::Vector<const IDomainObject*>& sensors, Writers* writers, JSONNode* document) {
  if (sensors.empty()) {
    return;
  }
  JSONNode section = section_named(A::SENSORS);
  // Picks the serializer by the sensor's own kind; for a kind without one the type is NONE, which
  // write skips.
  const auto write_sensor = [&](const IDomainObject& sensor) {
    writers->write(sensor, ZubSerializerProviderUtil::get_serializer_type(&sensor), &section);
  };
  for (const IDomainObject* sensor : sensors) {
    const auto* compound = dynamic_cast<const CompoundDevice*>(sensor);
    // The cast gives access to the members, the kind confirms that this is a compound sensor.
    // Anything failing either test is written as a single sensor.
    if (compound == nullptr || !sensor->is_of_type(DOMAIN_TYPE_COMPOUND_SENSOR)) {
      write_sensor(*sensor);
      continue;
    }
    for (const IDevice* member : compound->get_devices_internal()) {
      if (member != nullptr) {
        write_sensor(*member);
      }
    }
  }
  document->push_back(std::move(section));
}

// A section of objects each written by the serializer of its own kind, or
// by fixed_type when that is given.
void write_section(const char* name, const zubsdk_lib::Vector<const IDomainObject*>& objects,
                   ZubSerializerType fixed_type, Writers* writers, JSONNode* document) {
  if (objects.empty()) {
    return;
  }
  JSONNode section = section_named(name);
  for (const IDomainObject* object : objects) {
    // NONE as fixed_type means "choose for each object", not "write nothing". Rules and resource
    // links use it; schedules and scenes pass their type.
    const ZubSerializerType type =
        fixed_type != ZUB_SERIALIZER_TYPE_NONE ? fixed_type : ZubSerializerProviderUtil::get_serializer_type(object);
    writers->write(*object, type, &section);
  }
  document->push_back(std::move(section));
}

void write_config(const BridgeState& state, const zubsdk_lib::Vector<const IDomainObject*>& whitelist,
                  Writers* writers, JSONNode* document) {
  const BridgeConfiguration* configuration = state.get_bridge_config_internal();
  // The whitelist has its place inside "config", so without a configuration its entries are not
  // written either.
  if (configuration == nullptr) {
    return;
  }
  std::unique_ptr<JSONNode> config = BridgeConfigurationSerializer().serialize(configuration, SERIALIZE_OPTION_ALL);
  if (config == nullptr) {
    return;
  }
  config->set_name(A::CONFIG);
  if (!whitelist.empty()) {
    JSONNode entries = section_named(A::WHITELIST);
    // Calls the serializer directly rather than through write, which would skip entries without an
    // identifier and replace the name the serializer gave.
    IZubSerializer* serializer = writers->get(ZUB_SERIALIZER_TYPE_WHITELIST_ENTRY);
    for (const IDomainObject* entry : whitelist) {
      // The whitelist writer names each member by its user name.
      std::unique_ptr<JSONNode> node =
          serializer != nullptr ? serializer->serialize(entry, SERIALIZE_OPTION_ALL) : nullptr;
      if (node != nullptr) {
        entries.push_back(std::move(*node));
      }
    }
    config->push_back(std::move(entries));
  }
  document->push_back(std::move(*config));
}

// The whole text has to match, so "00" or "10" is not group zero. get() is reached only for a set
// identifier.
bool is_group_zero(const IDomainObject& group) {
  const clip::String* identifier = group.get_identifier();
  return identifier != nullptr && !(*identifier == clip::None()) && std::string(identifier->get()) == GROUP_ZERO;
}

// texts joined with commas, empty ones left out, into out.
void append_joined(const std::vector<const std::string*>& texts, std::string* out) {
  // Stays true past skipped texts, so commas stand only between texts with content: "a", "" and
  // "b" give "a,b".
  bool first = true;
  for (const std::string* text : texts) {
    if (text == nullptr || text->empty()) {
      continue;
    }
    if (!first) {
      out->push_back(',');
    }
    first = false;
    out->append(*text);
  }
}

// "name":{texts} into out, after a comma unless it comes first.
void append_section(const char* name, const std::vector<const std::string*>& texts, bool* first, std::string* out) {
  // The flag belongs to the caller and is shared by successive sections. It is cleared even if all
  // texts are empty, because the name and a pair of braces are written in any case.
  if (!*first) {
    out->push_back(',');
  }
  *first = false;
  zubsdk_lib::JSONWriter::append_string(name, out);
  out->append(":{");
  append_joined(texts, out);
  out->push_back('}');
}

}  // namespace

// Answers a bit mask with bit 1 << slot set for each slot the entry belongs to, and 0 for an entry
// that has no section.
unsigned BridgeStateSerializer::slots_of(const IDomainObject& entry, const IDomainObject* configuration) {
  // One row per slot: the kind an entry of that slot is of (0: by identity).
  static constexpr struct {
    Slot slot;
    DomainType type;
  } KINDS[] = {
      {SLOT_LIGHTS, DOMAIN_TYPE_LIGHT},       {SLOT_GROUPS, DOMAIN_TYPE_GROUP},
      {SLOT_WHITELIST, DOMAIN_TYPE_WHITELIST_ENTRY}, {SLOT_SCHEDULES, DOMAIN_TYPE_SCHEDULE},
      {SLOT_SCENES, DOMAIN_TYPE_SCENE},       {SLOT_SENSORS, DOMAIN_TYPE_SENSOR},
      {SLOT_RULES, DOMAIN_TYPE_RULE},         {SLOT_RESOURCE_LINKS, DOMAIN_TYPE_RESOURCE_LINK},
  };
  // The configuration is recognised by its address, so another object of the same class does not
  // get the slot, and a null configuration matches nothing.
  unsigned slots = &entry == configuration ? 1u << SLOT_CONFIGURATION : 0u;
  for (const auto& kind : KINDS) {
    if (entry.is_of_type(kind.type)) {
      // Bits are collected instead of returning at the first match, so an entry that is of several
      // listed kinds gets all their slots.
      slots |= 1u << kind.slot;
    }
  }
  return slots;
}

// Works like Writers::get, but its serializers live as long as this TextWriter and serve many
// texts. A scene serializer once made therefore keeps its format.
IZubSerializer* BridgeStateSerializer::TextWriter::get(ZubSerializerType type) {
  std::unique_ptr<IZubSerializer>& serializer = _serializers[type];
  if (serializer == nullptr) {
    serializer = ZubSerializerProvider::get_serializer(type, _version);
  }
  return serializer.get();
}

void BridgeStateSerializer::TextWriter::append_member(const IDomainObject& object, ZubSerializerType type,
                                                      std::string* out) {
  if (type == ZUB_SERIALIZER_TYPE_NONE || !state_serializer_has_identifier(object)) {
    return;
  }
  IZubSerializer* serializer = get(type);
  const std::unique_ptr<JSONNode> node =
      serializer != nullptr ? serializer->serialize(&object, SERIALIZE_OPTION_ALL) : nullptr;
  if (node == nullptr) {
    return;
  }
  // The comma comes only after the node is known to exist, so a skipped object leaves no stray
  // comma. Two lights of one luminaire, 3 and 4, give "3":{...},"4":{...} as a single text.
  if (!out->empty()) {
    out->push_back(',');
  }
  zubsdk_lib::JSONWriter::append_string(object.get_identifier()->get(), out);
  out->push_back(':');
  zubsdk_lib::JSONWriter::append(*node, out);
}

std::string BridgeStateSerializer::TextWriter::text(const IDomainObject& entry, Slot slot) {
  // Written in the room the last text left, then copied out at its size: a
  // text grown in a new string would be moved several times on the way.
  std::string& out = _scratch;
  // One scratch string serves all calls on this writer, so two texts cannot be made with it at the
  // same time.
  out.clear();
  switch (slot) {
    case SLOT_LIGHTS:
      // Unpacks luminaires as write_lights does, so one entry may give several members, or an
      // empty text that the join leaves out.
      if (!entry.is_of_type(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE)) {
        append_member(entry, ZUB_SERIALIZER_TYPE_LIGHT, &out);
      } else if (const auto* luminaire = dynamic_cast<const ICompoundDevice*>(&entry)) {
        // Members of a luminaire sit inside its light sources.
        const std::unique_ptr<clip::Array<IDevice>> members = luminaire->get_devices(DOMAIN_TYPE_LIGHT);
        if (members != nullptr) {
          for (const IDevice* member : members->elements()) {
            if (member != nullptr) {
              append_member(*member, ZUB_SERIALIZER_TYPE_LIGHT, &out);
            }
          }
        }
      }
      break;
    case SLOT_GROUPS:
      // Group zero gives an empty text but still has its place in the slot. document_text_into
      // counts that place when it tests for more than one group.
      if (!is_group_zero(entry)) {
        append_member(entry, ZUB_SERIALIZER_TYPE_GROUP, &out);
      }
      break;
    case SLOT_CONFIGURATION: {
      // Unlike the other slots, this text is the bare object without a key; document_text_into
      // writes the key and fits the whitelist in before the closing brace.
      const std::unique_ptr<JSONNode> config = BridgeConfigurationSerializer().serialize(&entry, SERIALIZE_OPTION_ALL);
      if (config != nullptr) {
        zubsdk_lib::JSONWriter::append(*config, &out);
      }
      break;
    }
    case SLOT_WHITELIST: {
      // The whitelist writer names each member by its user name.
      IZubSerializer* serializer = get(ZUB_SERIALIZER_TYPE_WHITELIST_ENTRY);
      const std::unique_ptr<JSONNode> node =
          serializer != nullptr ? serializer->serialize(&entry, SERIALIZE_OPTION_ALL) : nullptr;
      if (node != nullptr) {
        // In the tree the node's name becomes the key by itself; as text it has to be written out.
        zubsdk_lib::JSONWriter::append_string(node->get_name(), &out);
        out.push_back(':');
        zubsdk_lib::JSONWriter::append(*node, &out);
      }
      break;
    }
    case SLOT_SCHEDULES:
      append_member(entry, ZUB_SERIALIZER_TYPE_SCHEDULE, &out);
      break;
    case SLOT_SCENES:
      append_member(entry, ZUB_SERIALIZER_TYPE_SCENE, &out);
      break;
    case SLOT_SENSORS: {
      const auto* compound = dynamic_cast<const CompoundDevice*>(&entry);
      // Follows write_sensors: a compound sensor gives the texts of its members, each by the
      // serializer of its own kind, joined into one piece.
      if (compound == nullptr || !entry.is_of_type(DOMAIN_TYPE_COMPOUND_SENSOR)) {
        append_member(entry, ZubSerializerProviderUtil::get_serializer_type(&entry), &out);
        break;
      }
      for (const IDevice* member : compound->get_devices_internal()) {
        if (member != nullptr) {
          append_member(*member, ZubSerializerProviderUtil::get_serializer_type(member), &out);
        }
      }
      break;
    }
    case SLOT_RULES:
    case SLOT_RESOURCE_LINKS:
      // Chosen by the entry's kind, as write_section does for these two sections when given NONE.
      append_member(entry, ZubSerializerProviderUtil::get_serializer_type(&entry), &out);
      break;
    // No section belongs to this value; it gives an empty text.
    case SLOT_COUNT:
      break;
  }
  return std::string(out);
}

std::string BridgeStateSerializer::document_text(const SlotTexts& texts) {
  std::string out;
  document_text_into(texts, &out);
  return out;
}

// Replaces what written held, so passing the same string again can reuse its room. It must not be
// one of the strings in texts, as it is cleared before they are read.
void BridgeStateSerializer::document_text_into(const SlotTexts& texts, std::string* written) {
  // The sections written from one slot each, after the configuration's
  // place in the order.
  static constexpr struct {
    Slot slot;
    const char* name;
  } LATER_SECTIONS[] = {
      {SLOT_SCHEDULES, A::SCHEDULES}, {SLOT_SCENES, A::SCENES},
      {SLOT_SENSORS, A::SENSORS},     {SLOT_RULES, A::RULES},
      {SLOT_RESOURCE_LINKS, A::RESOURCE_LINKS},
  };
  // An estimate for reserve: 2 for the outer braces and each text's length plus one for a comma,
  // so texts of 10 and 20 give 2 + 11 + 21 = 34. Section names and inner punctuation are not
  // counted; the addition below leaves room for them, and falling short costs only a reallocation.
  std::size_t size = 2;
  for (const auto& slot : texts) {
    for (const std::string* text : slot) {
      size += text != nullptr ? text->size() + 1 : 0;
    }
  }
  std::string& out = *written;
  out.clear();
  out.reserve(size + 128);
  out.push_back('{');
  bool first = true;
  // Tests for entries, not for content: if all texts are empty, the section is still written as an
  // empty object, as in the tree.
  if (!texts[SLOT_LIGHTS].empty()) {
    append_section(A::LIGHTS, texts[SLOT_LIGHTS], &first, &out);
  }
  // Group zero's empty text is counted, so group zero alone writes no section, while groups 0 and
  // 1 write one holding only group 1.
  if (texts[SLOT_GROUPS].size() > 1) {
    append_section(A::GROUPS, texts[SLOT_GROUPS], &first, &out);
  }
  // Only the slot's first text is used. If it is missing or empty, the whitelist is left out with
  // it, as in write_config.
  const std::string* config = texts[SLOT_CONFIGURATION].empty() ? nullptr : texts[SLOT_CONFIGURATION].front();
  if (config != nullptr && !config->empty()) {
    if (!first) {
      out.push_back(',');
    }
    first = false;
    zubsdk_lib::JSONWriter::append_string(A::CONFIG, &out);
    out.push_back(':');
    if (texts[SLOT_WHITELIST].empty()) {
      out.append(*config);
    } else {
      // The whitelist is the configuration's last member.
      out.append(*config, 0, config->size() - 1);
      // The closing brace was cut off above and is put back after the whitelist: {"name":"a"}
      // becomes {"name":"a","whitelist":{...}}. For "{}" just the opening brace remains, so the
      // whitelist comes first and gets no comma.
      bool whitelist_first = *config == "{}";
      append_section(A::WHITELIST, texts[SLOT_WHITELIST], &whitelist_first, &out);
      out.push_back('}');
    }
  }
  // The order of the rows is the order in the document and has to match the calls in serialize.
  for (const auto& section : LATER_SECTIONS) {
    if (!texts[section.slot].empty()) {
      append_section(section.name, texts[section.slot], &first, &out);
    }
  }
  out.push_back('}');
}

// The option is ignored: objects are written with ALL whichever value is given. A null object and
// one that is not a BridgeState both give null.
std::unique_ptr<JSONNode> BridgeStateSerializer::serialize(const IDomainObject* object,
                                                           SerializeOption /*option*/) const {
  const auto* state = dynamic_cast<const BridgeState*>(object);
  if (state == nullptr) {
    return nullptr;
  }
  // Held until the return, because the lists below are raw pointers into the model. As the mutex
  // is recursive, a thread that already holds it can call this.
  std::lock_guard<std::recursive_mutex> lock(state->get_model_mutex());
  const zubsdk_lib::UniqueVectorPtr<IDomainObject>& list = state->get_domain_objects_internal();
  Writers writers(_version);
  auto document = std::make_unique<JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);

  write_lights(of_type(list, DOMAIN_TYPE_LIGHT), &writers, document.get());

  const zubsdk_lib::Vector<const IDomainObject*> groups = of_type(list, DOMAIN_TYPE_GROUP);
  // The count is taken before group zero is filtered out, as in document_text_into.
  if (groups.size() > 1) {
    zubsdk_lib::Vector<const IDomainObject*> written_groups;
    written_groups.reserve(groups.size());
    for (const IDomainObject* group : groups) {
      const clip::String* identifier = group->get_identifier();
      // Groups without a set identifier pass this filter, but write then skips them for want of a
      // key.
      if (identifier == nullptr || *identifier == clip::None() || std::string(identifier->get()) != GROUP_ZERO) {
        written_groups.push_back(group);
      }
    }
    JSONNode section = section_named(A::GROUPS);
    for (const IDomainObject* group : written_groups) {
      writers.write(*group, ZUB_SERIALIZER_TYPE_GROUP, &section);
    }
    document->push_back(std::move(section));
  }

  write_config(*state, of_type(list, DOMAIN_TYPE_WHITELIST_ENTRY), &writers, document.get());
  write_section(A::SCHEDULES, of_type(list, DOMAIN_TYPE_SCHEDULE), ZUB_SERIALIZER_TYPE_SCHEDULE, &writers,
                document.get());
  write_section(A::SCENES, of_type(list, DOMAIN_TYPE_SCENE), ZUB_SERIALIZER_TYPE_SCENE, &writers, document.get());
  write_sensors(of_type(list, DOMAIN_TYPE_SENSOR), &writers, document.get());
  write_section(A::RULES, of_type(list, DOMAIN_TYPE_RULE), ZUB_SERIALIZER_TYPE_NONE, &writers, document.get());
  write_section(A::RESOURCE_LINKS, of_type(list, DOMAIN_TYPE_RESOURCE_LINK), ZUB_SERIALIZER_TYPE_NONE, &writers,
                document.get());
  return document;
}

}  // namespace zubsdk
