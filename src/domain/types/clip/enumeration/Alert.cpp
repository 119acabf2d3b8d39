/*
 * Defines the static Alert members and the constant table that get_table() hands out, whose rows
 * tie each member's address to its number, name and CLIP text.
 */
#include "src/domain/types/clip/enumeration/Alert.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const Alert Alert::NONE{ALERT_TYPE_NONE};
const Alert Alert::SELECT{ALERT_TYPE_SELECT};
const Alert Alert::LSELECT{ALERT_TYPE_LSELECT};

namespace {

// Static objects have constant addresses, so the rows may point at the members and the array still
// be constexpr.
constexpr EnumerationMember<Alert> ALERT_MEMBERS[] = {
    {&Alert::NONE, ALERT_TYPE_NONE, "NONE", Constants::Value::NONE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&Alert::SELECT, ALERT_TYPE_SELECT, "SELECT", Constants::Value::SELECT, ENUMERATION_TEXT_USE_READ_WRITE},
    {&Alert::LSELECT, ALERT_TYPE_LSELECT, "LSELECT", Constants::Value::LSELECT, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<Alert> ALERT_TABLE(ALERT_MEMBERS);

}  // namespace

const EnumerationTable<Alert>& Alert::get_table() { return ALERT_TABLE; }

}  // namespace clip
}  // namespace zubsdk
