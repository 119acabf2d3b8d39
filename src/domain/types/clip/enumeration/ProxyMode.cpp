/*
 * Defines the three proxy mode objects and the constant table that get_table() returns, tying each
 * object to its number, member name and CLIP text.
 */
#include "src/domain/types/clip/enumeration/ProxyMode.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const ProxyMode ProxyMode::NONE{PROXY_MODE_TYPE_NONE};
const ProxyMode ProxyMode::AUTO{PROXY_MODE_TYPE_AUTO};
const ProxyMode ProxyMode::MANUAL{PROXY_MODE_TYPE_MANUAL};

namespace {

// Each row repeats the number its object was built with above, so change both together: MANUAL is
// PROXY_MODE_TYPE_MANUAL, 2, in both places.
constexpr EnumerationMember<ProxyMode> PROXY_MODE_MEMBERS[] = {
    {&ProxyMode::NONE, PROXY_MODE_TYPE_NONE, "NONE", Constants::Value::NONE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ProxyMode::AUTO, PROXY_MODE_TYPE_AUTO, "AUTO", Constants::Value::AUTO, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ProxyMode::MANUAL, PROXY_MODE_TYPE_MANUAL, "MANUAL", Constants::Value::MANUAL, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<ProxyMode> PROXY_MODE_TABLE(PROXY_MODE_MEMBERS);

}  // namespace

const EnumerationTable<ProxyMode>& ProxyMode::get_table() { return PROXY_MODE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
