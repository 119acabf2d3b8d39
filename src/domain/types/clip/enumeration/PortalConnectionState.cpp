/*
 * Defines the portal connection state constants and the table that links them to their CLIP texts.
 * As in the sibling enumerations, the static objects are listed by address in a file-local array,
 * and get_table() returns the table built over it.
 */
#include "src/domain/types/clip/enumeration/PortalConnectionState.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const PortalConnectionState PortalConnectionState::NONE{PORTAL_CONNECTION_STATE_TYPE_NONE};
const PortalConnectionState PortalConnectionState::DISCONNECTED{PORTAL_CONNECTION_STATE_TYPE_DISCONNECTED};
const PortalConnectionState PortalConnectionState::CONNECTING{PORTAL_CONNECTION_STATE_TYPE_CONNECTING};
const PortalConnectionState PortalConnectionState::CONNECTED{PORTAL_CONNECTION_STATE_TYPE_CONNECTED};

namespace {

// The rows are marked for reading and writing, so these states can go back out as JSON, while
// ConnectionState marks its own rows read only. DISCONNECTED and CONNECTED take their texts from
// the same constants as that type, so a change to either text affects both.
constexpr EnumerationMember<PortalConnectionState> PORTAL_CONNECTION_STATE_MEMBERS[] = {
    {&PortalConnectionState::NONE, PORTAL_CONNECTION_STATE_TYPE_NONE, "NONE", Constants::Value::NONE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&PortalConnectionState::DISCONNECTED, PORTAL_CONNECTION_STATE_TYPE_DISCONNECTED, "DISCONNECTED", Constants::Value::DISCONNECTED, ENUMERATION_TEXT_USE_READ_WRITE},
    {&PortalConnectionState::CONNECTING, PORTAL_CONNECTION_STATE_TYPE_CONNECTING, "CONNECTING", Constants::Value::CONNECTING, ENUMERATION_TEXT_USE_READ_WRITE},
    {&PortalConnectionState::CONNECTED, PORTAL_CONNECTION_STATE_TYPE_CONNECTED, "CONNECTED", Constants::Value::CONNECTED, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<PortalConnectionState> PORTAL_CONNECTION_STATE_TABLE(PORTAL_CONNECTION_STATE_MEMBERS);

}  // namespace

const EnumerationTable<PortalConnectionState>& PortalConnectionState::get_table() { return PORTAL_CONNECTION_STATE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
