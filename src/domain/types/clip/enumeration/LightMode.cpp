/*
 * Defines the light mode constants and the table that gives JSON code their names and CLIP texts.
 */
#include "src/domain/types/clip/enumeration/LightMode.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const LightMode LightMode::NONE{LIGHT_MODE_TYPE_NONE};
const LightMode LightMode::HOME_AUTOMATION{LIGHT_MODE_TYPE_HOME_AUTOMATION};
const LightMode LightMode::STREAMING{LIGHT_MODE_TYPE_STREAMING};

namespace {

// The text is not always the name in lower case: HOME_AUTOMATION, number 1, is "homeautomation"
// without the underscore. Each text therefore has its own constant and can't be derived from the
// name column.
constexpr EnumerationMember<LightMode> LIGHT_MODE_MEMBERS[] = {
    {&LightMode::NONE, LIGHT_MODE_TYPE_NONE, "NONE", Constants::Value::NONE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&LightMode::HOME_AUTOMATION, LIGHT_MODE_TYPE_HOME_AUTOMATION, "HOME_AUTOMATION", Constants::Value::HOME_AUTOMATION, ENUMERATION_TEXT_USE_READ_WRITE},
    {&LightMode::STREAMING, LIGHT_MODE_TYPE_STREAMING, "STREAMING", Constants::Value::STREAMING, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<LightMode> LIGHT_MODE_TABLE(LIGHT_MODE_MEMBERS);

}  // namespace

const EnumerationTable<LightMode>& LightMode::get_table() { return LIGHT_MODE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
