/*
 * Defines the two connection state constants and the table from which JSON code takes their texts.
 */
#include "src/domain/types/clip/enumeration/ConnectionState.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const ConnectionState ConnectionState::DISCONNECTED{CONNECTION_STATE_TYPE_DISCONNECTED};
const ConnectionState ConnectionState::CONNECTED{CONNECTION_STATE_TYPE_CONNECTED};

namespace {

// Both rows are marked read only, unlike those of PortalConnectionState, which uses the same two
// text constants for reading and writing. DISCONNECTED has number 0, as an unset value does, so
// the number alone can't tell them apart.
constexpr EnumerationMember<ConnectionState> CONNECTION_STATE_MEMBERS[] = {
    {&ConnectionState::DISCONNECTED, CONNECTION_STATE_TYPE_DISCONNECTED, "DISCONNECTED", Constants::Value::DISCONNECTED, ENUMERATION_TEXT_USE_READ_ONLY},
    {&ConnectionState::CONNECTED, CONNECTION_STATE_TYPE_CONNECTED, "CONNECTED", Constants::Value::CONNECTED, ENUMERATION_TEXT_USE_READ_ONLY},
};

constexpr EnumerationTable<ConnectionState> CONNECTION_STATE_TABLE(CONNECTION_STATE_MEMBERS);

}  // namespace

const EnumerationTable<ConnectionState>& ConnectionState::get_table() { return CONNECTION_STATE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
