/*
 * Builds the list of adapters through which shared tests create bridge configuration objects from
 * slots and read the slots back. Two pairs of helpers do the conversion: one pair clones the
 * constant a slot names, the other compares a held object with the same constants to name the slot
 * again. Each adapter's make and read lambdas apply these helpers attribute by attribute, and as()
 * gives the reader its concrete class. Only the index ties a slot to its attribute, so the
 * attribute names, the slots used by make and the slots returned by read must keep one order.
 * part_adapters() builds the list once and hands out a reference.
 */
#include "PartTable.h"

#include <gtest/gtest.h>

#include <utility>

#include "src/domain/object/device/bridge/configuration/BridgeBackup.h"
#include "src/domain/object/device/bridge/configuration/BridgeHomekitAttributes.h"
#include "src/domain/object/device/bridge/configuration/BridgeInternetServicesConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgePortalConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgePortalState.h"
#include "src/domain/object/device/bridge/configuration/BridgeTimeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdateAutoInstall.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zub_test {

namespace {

using namespace zubsdk;

// The three values a CLIP attribute takes for UNSET, A and B.
template <typename V>
struct Values {
  // The three values must differ under clip::is_equal. slot_of tests them in this order and
  // returns the first match, so an equal pair would hide the later slot.
  V unset;
  V a;
  V b;
};

// Hands out a fresh clone that the caller owns, so the shared constants are never passed on
// themselves. ABSENT becomes a null pointer, while UNSET becomes a real object that carries no
// value.
template <typename V>
std::unique_ptr<V> value(Slot slot, const Values<V>& values) {
  switch (slot) {
    case ABSENT: return nullptr;
    case UNSET: return std::unique_ptr<V>(values.unset.clone());
    case A: return std::unique_ptr<V>(values.a.clone());
    case B: return std::unique_ptr<V>(values.b.clone());
  }
  // Reached only with a number outside the four enumerators. Leaving out a default case lets a
  // compiler warn when Slot gains an enumerator that is not handled here.
  return nullptr;
}

// The reverse of value(): it compares by content, not by address, so a copy held by an object is
// still recognised. With NUMBERS, a held 11 gives A and a held 25 gives B, while a held 12 records
// a failure and gives ABSENT.
template <typename V>
Slot slot_of(const V* held, const Values<V>& values) {
  if (held == nullptr) return ABSENT;
  if (clip::is_equal(held, &values.unset)) return UNSET;
  if (clip::is_equal(held, &values.a)) return A;
  if (clip::is_equal(held, &values.b)) return B;
  // ADD_FAILURE marks the test as failed but does not stop it, so a slot must still be returned.
  // ABSENT is only a filler here.
  ADD_FAILURE() << "a value that no slot gives";
  return ABSENT;
}

// Patterns, compared with their own is_equal.
template <typename P>
struct Patterns {
  // An ordinary pattern that fills the UNSET slot. It must differ from a and b, because
  // pattern_slot_of compares with it first.
  P unset;
  P a;
  P b;
};

template <typename P>
std::unique_ptr<P> pattern(Slot slot, const Patterns<P>& patterns) {
  switch (slot) {
    case ABSENT: return nullptr;
    case UNSET: return std::unique_ptr<P>(patterns.unset.clone());
    case A: return std::unique_ptr<P>(patterns.a.clone());
    case B: return std::unique_ptr<P>(patterns.b.clone());
  }
  return nullptr;
}

// Works like slot_of, but through the pattern's member is_equal, which takes a reference. The null
// check therefore has to come before the first comparison.
template <typename P>
Slot pattern_slot_of(const P* held, const Patterns<P>& patterns) {
  if (held == nullptr) return ABSENT;
  if (held->is_equal(patterns.unset)) return UNSET;
  if (held->is_equal(patterns.a)) return A;
  if (held->is_equal(patterns.b)) return B;
  ADD_FAILURE() << "a pattern that no slot gives";
  return ABSENT;
}

const Values<clip::String> TEXTS{clip::String(), clip::String("text-a"), clip::String("text-b")};
// False is a set value and belongs to slot B. If a class turned an unset Boolean into false, UNSET
// would read back as B and the mix-up would show.
const Values<clip::Boolean> TRUTHS{clip::Boolean(), clip::Boolean(true), clip::Boolean(false)};
const Values<clip::Integer> NUMBERS{clip::Integer(), clip::Integer(11), clip::Integer(25)};
const Values<clip::BridgeBackupStatus> BACKUP_STATUSES{clip::BridgeBackupStatus(), clip::BridgeBackupStatus::IDLE,
                                                       clip::BridgeBackupStatus::START_MIGRATION};
const Values<clip::BridgeBackupErrorCode> BACKUP_ERRORS{clip::BridgeBackupErrorCode(),
                                                        clip::BridgeBackupErrorCode::NONE,
                                                        clip::BridgeBackupErrorCode::EXPORT_FAILED};
const Values<clip::PortalConnectionState> PORTAL_CONNECTIONS{clip::PortalConnectionState(),
                                                             clip::PortalConnectionState::CONNECTED,
                                                             clip::PortalConnectionState::DISCONNECTED};
const Values<clip::ConnectionState> CONNECTIONS{clip::ConnectionState(), clip::ConnectionState::CONNECTED,
                                                clip::ConnectionState::DISCONNECTED};
// A and B differ only in the last field, 0 against 1. A copy or comparison that lost that field
// would make B read back as A.
const Patterns<AbsoluteTimePattern> DATES{AbsoluteTimePattern(TimePatternDate{2020, 1, 1, 0, 0, 0}),
                                          AbsoluteTimePattern(TimePatternDate{2024, 5, 17, 8, 30, 0}),
                                          AbsoluteTimePattern(TimePatternDate{2024, 5, 17, 8, 30, 1})};
const Patterns<TruncatedTimePattern> TIMES{TruncatedTimePattern(TimePatternTime{0, 0, 0}),
                                           TruncatedTimePattern(TimePatternTime{3, 0, 0}),
                                           TruncatedTimePattern(TimePatternTime{4, 30, 0})};

// The portal configuration's state as one attribute: UNSET is a state whose
// signed-on value is unset; an empty state reads ABSENT.
std::unique_ptr<BridgePortalState> portal_state(Slot slot) {
  // Returns before a state is built, because ABSENT has to reach the configuration as a null
  // pointer and not as a state object with nothing in it.
  if (slot == ABSENT) return nullptr;
  // This owner keeps the clone alive during the constructor call below. Only the signed-on value
  // follows the slot; the other three arguments are always null.
  const std::unique_ptr<clip::Boolean> signed_on = value(slot, TRUTHS);
  return std::make_unique<BridgePortalState>(signed_on.get(), nullptr, nullptr, nullptr);
}

Slot portal_state_slot_of(const BridgePortalState* state) {
  // Relies on is_empty() counting an unset signed-on value as content. If such a state were empty,
  // a state built for UNSET would read back as ABSENT.
  if (state == nullptr || state->is_empty()) return ABSENT;
  return slot_of(state->get_signed_on(), TRUTHS);
}

template <typename T>
const T& as(const IDomainObject& object) {
  // The pointer form of dynamic_cast yields null for another class instead of throwing, so the
  // mismatch can be recorded as a test failure.
  const auto* typed = dynamic_cast<const T*>(&object);
  if (typed == nullptr) {
    ADD_FAILURE() << "an object of another class";
    // The function returns a reference, so the fallback must outlive the call. There is one
    // default-constructed object per T, which means T needs a default constructor.
    static const T fallback;
    return fallback;
  }
  return *typed;
}

// Fills in only what every adapter needs. The flags keep their defaults from the struct, and
// make_default, make and read stay empty until the caller assigns them; calling an empty
// std::function throws std::bad_function_call.
PartAdapter adapter(const char* name, DomainType type, std::vector<std::string> attributes) {
  PartAdapter part;
  part.name = name;
  part.type = type;
  part.attributes = std::move(attributes);
  return part;
}

// Every push_back below stores a copy of the adapter, so its flags and functions must all be set
// before that line. Changing the local variable afterwards would not reach the list.
std::vector<PartAdapter> make_adapters() {
  std::vector<PartAdapter> adapters;

  PartAdapter network = adapter("network", DOMAIN_TYPE_BRIDGE_CONFIGURATION_NETWORK,
                                {"zigbee channel", "mac", "dhcp", "ip address", "netmask", "gateway"});
  network.make_default = [] { return std::make_unique<BridgeNetworkConfiguration>(); };
  // The slots are indexed without a bounds check, so the caller must pass at least one for each
  // attribute name, six in this case.
  network.make = [](const std::vector<Slot>& s) {
    // The temporary clones live until the end of this statement and are then deleted. That
    // suffices for the constructor call, but the object must hold copies of its own; the other
    // make functions depend on the same.
    return std::make_unique<BridgeNetworkConfiguration>(value(s[0], NUMBERS).get(), value(s[1], TEXTS).get(),
                                                        value(s[2], TRUTHS).get(), value(s[3], TEXTS).get(),
                                                        value(s[4], TEXTS).get(), value(s[5], TEXTS).get());
  };
  network.read = [](const IDomainObject& o) {
    const auto& n = as<BridgeNetworkConfiguration>(o);
    return std::vector<Slot>{slot_of(n.get_zigbee_channel(), NUMBERS), slot_of(n.get_mac(), TEXTS),
                             slot_of(n.get_dhcp(), TRUTHS),           slot_of(n.get_ip_address(), TEXTS),
                             slot_of(n.get_netmask(), TEXTS),         slot_of(n.get_gateway(), TEXTS)};
  };
  adapters.push_back(network);

  PartAdapter time = adapter("time", DOMAIN_TYPE_BRIDGE_CONFIGURATION_TIME, {"utc", "local time", "time zone"});
  time.make_default = [] { return std::make_unique<BridgeTimeConfiguration>(); };
  time.make = [](const std::vector<Slot>& s) {
    // The first two attributes are time patterns and go through pattern() with DATES; the time
    // zone is a text and goes through value(). Both dates draw on one table, so they can also be
    // given equal values.
    return std::make_unique<BridgeTimeConfiguration>(pattern(s[0], DATES).get(), pattern(s[1], DATES).get(),
                                                     value(s[2], TEXTS).get());
  };
  time.read = [](const IDomainObject& o) {
    const auto& t = as<BridgeTimeConfiguration>(o);
    return std::vector<Slot>{pattern_slot_of(t.get_utc(), DATES), pattern_slot_of(t.get_local_time(), DATES),
                             slot_of(t.get_time_zone(), TEXTS)};
  };
  adapters.push_back(time);

  PartAdapter backup = adapter("backup", DOMAIN_TYPE_BRIDGE_CONFIGURATION_BACKUP, {"status", "error code"});
  backup.make_default = [] { return std::make_unique<BridgeBackup>(); };
  backup.make = [](const std::vector<Slot>& s) {
    return std::make_unique<BridgeBackup>(value(s[0], BACKUP_STATUSES).get(), value(s[1], BACKUP_ERRORS).get());
  };
  backup.read = [](const IDomainObject& o) {
    const auto& b = as<BridgeBackup>(o);
    return std::vector<Slot>{slot_of(b.get_status(), BACKUP_STATUSES), slot_of(b.get_error_code(), BACKUP_ERRORS)};
  };
  adapters.push_back(backup);

  PartAdapter homekit = adapter("home-automation attributes", DOMAIN_TYPE_BRIDGE_CONFIGURATION_HOMEKIT,
                                {"reset pairing"});
  homekit.make_default = [] { return std::make_unique<BridgeHomekitAttributes>(); };
  homekit.make = [](const std::vector<Slot>& s) {
    return std::make_unique<BridgeHomekitAttributes>(value(s[0], TRUTHS).get());
  };
  homekit.read = [](const IDomainObject& o) {
    return std::vector<Slot>{slot_of(as<BridgeHomekitAttributes>(o).get_reset_pairing(), TRUTHS)};
  };
  adapters.push_back(homekit);

  // The third attribute is a nested object folded into a single slot. Its own four attributes are
  // varied separately by the portal state adapter that follows.
  PartAdapter portal = adapter("portal", DOMAIN_TYPE_BRIDGE_CONFIGURATION_PORTAL,
                               {"portal services", "portal connection", "portal state"});
  portal.make_default = [] { return std::make_unique<BridgePortalConfiguration>(); };
  portal.make = [](const std::vector<Slot>& s) {
    return std::make_unique<BridgePortalConfiguration>(value(s[0], TRUTHS).get(), value(s[1], PORTAL_CONNECTIONS).get(),
                                                       portal_state(s[2]).get());
  };
  portal.read = [](const IDomainObject& o) {
    const auto& p = as<BridgePortalConfiguration>(o);
    return std::vector<Slot>{slot_of(p.get_portal_services(), TRUTHS),
                             slot_of(p.get_portal_connection(), PORTAL_CONNECTIONS),
                             portal_state_slot_of(p.get_portal_state())};
  };
  adapters.push_back(portal);

  PartAdapter state = adapter("portal state", DOMAIN_TYPE_BRIDGE_PORTAL_STATE,
                              {"signed on", "incoming", "outgoing", "communication"});
  // Overrides the default of true, so a clone of this class is expected to come back without the
  // parent of its source.
  state.clone_keeps_parent = false;
  state.make_default = [] { return std::make_unique<BridgePortalState>(); };
  state.make = [](const std::vector<Slot>& s) {
    return std::make_unique<BridgePortalState>(value(s[0], TRUTHS).get(), value(s[1], TRUTHS).get(),
                                               value(s[2], TRUTHS).get(), value(s[3], PORTAL_CONNECTIONS).get());
  };
  state.read = [](const IDomainObject& o) {
    const auto& p = as<BridgePortalState>(o);
    return std::vector<Slot>{slot_of(p.get_signed_on(), TRUTHS), slot_of(p.get_incoming(), TRUTHS),
                             slot_of(p.get_outgoing(), TRUTHS), slot_of(p.get_communication(), PORTAL_CONNECTIONS)};
  };
  adapters.push_back(state);

  PartAdapter services = adapter("internet services", DOMAIN_TYPE_BRIDGE_INTERNET_SERVICES_CONFIGURATION,
                                 {"internet", "remote access", "time", "software update"});
  services.delta_carries_identifier = false;
  services.make_default = [] { return std::make_unique<BridgeInternetServicesConfiguration>(); };
  services.make = [](const std::vector<Slot>& s) {
    // All four attributes share one table, so a swapped index still compiles and still yields
    // valid slots. Only comparing the slots read with those put in reveals it, and the same swap
    // in make and read would cancel out.
    return std::make_unique<BridgeInternetServicesConfiguration>(value(s[0], CONNECTIONS).get(),
                                                                 value(s[1], CONNECTIONS).get(),
                                                                 value(s[2], CONNECTIONS).get(),
                                                                 value(s[3], CONNECTIONS).get());
  };
  services.read = [](const IDomainObject& o) {
    const auto& i = as<BridgeInternetServicesConfiguration>(o);
    return std::vector<Slot>{slot_of(i.get_internet(), CONNECTIONS), slot_of(i.get_remote_access(), CONNECTIONS),
                             slot_of(i.get_time(), CONNECTIONS), slot_of(i.get_sw_update(), CONNECTIONS)};
  };
  adapters.push_back(services);

  // Is supported takes part in no delta: it is not an attribute here.
  PartAdapter auto_install = adapter("auto-install", DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE_AUTO_INSTALL,
                                     {"on", "update time"});
  auto_install.make_default = [] { return std::make_unique<SystemSoftwareUpdateAutoInstall>(); };
  auto_install.make = [](const std::vector<Slot>& s) {
    // The last argument stays null for every slot combination, so the two listed attributes are
    // the only ones that vary.
    return std::make_unique<SystemSoftwareUpdateAutoInstall>(value(s[0], TRUTHS).get(), pattern(s[1], TIMES).get(),
                                                             nullptr);
  };
  auto_install.read = [](const IDomainObject& o) {
    const auto& a = as<SystemSoftwareUpdateAutoInstall>(o);
    return std::vector<Slot>{slot_of(a.get_on(), TRUTHS), pattern_slot_of(a.get_update_time(), TIMES)};
  };
  adapters.push_back(auto_install);

  PartAdapter version = adapter("version", DOMAIN_TYPE_BRIDGE_CONFIGURATION_VERSION,
                                {"clip version", "firmware version", "datastore version"});
  version.clone_keeps_identifier = true;
  version.merge_takes_identifier = true;
  version.make_default = [] { return std::make_unique<BridgeVersion>(); };
  version.make = [](const std::vector<Slot>& s) {
    // The first constructor argument is not among the listed attributes and stays null. This
    // shifts the slots by one: s[0] feeds the second parameter and s[2] the fourth.
    return std::make_unique<BridgeVersion>(nullptr, value(s[0], TEXTS).get(), value(s[1], TEXTS).get(),
                                           value(s[2], TEXTS).get());
  };
  version.read = [](const IDomainObject& o) {
    const auto& v = as<BridgeVersion>(o);
    return std::vector<Slot>{slot_of(v.get_clip_version(), TEXTS), slot_of(v.get_firmware_version(), TEXTS),
                             slot_of(v.get_datastore_version(), TEXTS)};
  };
  adapters.push_back(version);

  return adapters;
}

}  // namespace

const std::vector<PartAdapter>& part_adapters() {
  // Built on the first call and kept until the program ends, so references to the list stay valid.
  // Building it does not touch the value constants above, because the lambdas read those only when
  // they are called.
  static const std::vector<PartAdapter> adapters = make_adapters();
  return adapters;
}

}  // namespace zub_test
