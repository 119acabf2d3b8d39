// CompoundLight is a light made of lights: the lights of one physical fixture
// that the bridge binds with a group (a light-source group binds the lights of
// one light source, a luminaire group the light sources of one multi-source
// luminaire). It is at once a compound device (the member list) and a light
// point (so it can be named, shown and switched like one). LightSource and
// MultiSourceLuminaire are the concrete kinds; their identifiers follow the
// backing group ("LS_" / "MSL_" + the group's identifier, CompoundLightUtil).
//
// Kinds: get_type answers the stored kind (252 light source, 253 luminaire);
// is_of_type also answers 255 (compound light), then CompoundDevice's 23, then
// the light point's kinds (202, 22, 1). Use dynamic_cast to move between
// these interfaces.
//
// Operations both bases implement are decided here once: setting state and
// configuration and merging a confirmed state are the light part's (unless a
// subclass decides otherwise), software-update data the members' (the first
// member's, handed to every member), and is_of_type, is_empty, equals,
// update_state, update_configuration, update_configuration_internal and fetch
// are the compound light's own.
//
// The group: an owned copy of the bridge group that backs the compound light,
// whose parent is the compound light; optional. The update mode tells the
// request queue how a state sent to the compound light is applied: 0 as one
// action of the backing group, any other value as an update of each member.
//
// Ownership: members and group are owned (getters return them, valid until
// the next change); members have the compound light as parent. Not locked;
// see IDomainObject.h.
#pragma once

#include <cstdint>
#include <memory>

#include "src/domain/object/device/CompoundDevice.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/resource/Group.h"

namespace zubsdk {

// How a state sent to a compound light is applied: COMPOUND_LIGHT_UPDATE_MODE_GROUP
// as one action of the backing group, any other value per member light.
using CompoundLightUpdateMode = int32_t;
constexpr CompoundLightUpdateMode COMPOUND_LIGHT_UPDATE_MODE_GROUP = 0;

class CompoundLight : public CompoundDevice, public LightPoint {
 public:
  ~CompoundLight() override;

  CompoundLight& operator=(const CompoundLight&) = delete;

  // The backing group's copy (owned), or null.
  const Group* get_group() const { return _group.get(); }
  CompoundLightUpdateMode get_update_mode() const { return _update_mode; }
  void set_update_mode(CompoundLightUpdateMode update_mode) { _update_mode = update_mode; }

  // The backing group's name, or null without a group.
  const clip::String* get_name() const override;

  // 255, else CompoundDevice's answer, else the light point's.
  bool is_of_type(DomainType type) const override;

  // The light part, the members and the group (if any) are all empty.
  bool is_empty() const override;

  // other is a compound light with the same update mode, groups on neither
  // side or equal ones, and the light parts' deltas are empty both ways.
  bool equals(const IDomainObject& other) const override;

  // The light part's.
  ReturnCode set_state(const IDeviceState* state) override;
  ReturnCode set_configuration(const IDeviceConfiguration* configuration) override;
  ReturnCode update_state_internal(const IDeviceState* state) override;

  // The members': the first member's data, or null; handed to every member.
  const DeviceSoftwareUpdate* get_device_software_update() const override;
  void set_device_software_update(const DeviceSoftwareUpdate* software_update) override;

  // As LightPoint's, with the delta taken against get_state() (for a light
  // source its first member's state) and the compound light as the parent of
  // what is sent, so the queue makes a compound-light transaction that follows
  // the update mode. Null logs "CompoundLight: state is null"
  // (RETURN_CODE_NULL_PARAMETER).
  void update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                    IBridgeResponseCallback* callback, bool use_delta) override;
  // The same for a configuration ("CompoundLight: configuration is null").
  void update_configuration(const IDeviceConfiguration* configuration, BridgeConnectionType connection_type,
                            IBridgeResponseCallback* callback, bool use_delta) override;

  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_WRONG_PARAMETER for
  // anything but a light configuration; otherwise the group (if any) and the
  // light part's configuration take its name (when it has one); 0.
  ReturnCode update_configuration_internal(const IDeviceConfiguration* configuration) override;

  // A changed backing group: the held copy (if any) merges group and the
  // configuration takes group's name. RETURN_CODE_NULL_PARAMETER for null; else
  // 0.
  ReturnCode update_internal_group(const Group* group);

  // Compound lights are not fetched: callback gets RETURN_CODE_NOT_SUPPORTED at
  // once, on the caller's thread.
  void fetch(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) override;
  void fetch(IBridge* bridge, BridgeConnectionType connection_type, IBridgeResponseCallback* callback) override;

  // Rebuilt through the concrete class's constructor from info, group and
  // members (so identifier, configuration and light type follow them), with
  // the same parent and update mode.
  CompoundLight* clone() const override = 0;
  // The concrete class's merge.
  ReturnCode update_internal(const IDomainObject* other) override = 0;
  // The concrete classes' merge: state and configuration follow the members
  // and the group, so replacing is merging.
  ReturnCode replace_internal(const IDomainObject* other) override;

 protected:
  // Kind type, members copied from devices (parented here), complete as
  // given, a copy of info, a copy of group parented here (none for null), no
  // identifier, state, configuration or software-update data; update mode 0.
  CompoundLight(DomainType type, const LightInfo* info, const Group* group,
                const zubsdk_lib::Vector<IDevice*>& devices, bool complete);

  // Takes group over (null: none) with the compound light as parent.
  void set_group_copy(std::unique_ptr<Group> group);

  // The first member as a light point, or null.
  const LightPoint* first_member() const;

  // Merge steps both concrete classes share once the members are taken: a
  // copy of group (parent this), the configuration takes its name and model
  // id, and the identifier becomes prefix type's name for the group.
  void take_group(const Group& group, DomainType identifier_type);

  // Builds the configuration from group (name, model id and unique id, the
  // unique id also as luminaire unique id) or an empty one without group,
  // and names the compound light after the group for identifier_type.
  void configure_from_group(const Group* group, DomainType identifier_type);

  // Deltas of the group as both concrete classes take them: this group's
  // delta against other's, else a copy of other's, else none.
  void put_group_delta(const CompoundLight& other, CompoundLight& delta) const;

  // The configuration held by the light part (for the constructors' and
  // merges' own changes).
  LightConfiguration* configuration();

 private:
  std::unique_ptr<Group> _group;  // parent: this compound light
  CompoundLightUpdateMode _update_mode = COMPOUND_LIGHT_UPDATE_MODE_GROUP;
};

}  // namespace zubsdk
