/*
 * Defines the colour mode constants and the table that links them to the short CLIP texts, such as
 * "ct" for COLOR_TEMPERATURE, for JSON reading and writing.
 */
#include "src/domain/types/clip/enumeration/ColorMode.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const ColorMode ColorMode::HUE_SATURATION{COLOR_MODE_TYPE_HUE_SATURATION};
const ColorMode ColorMode::XY{COLOR_MODE_TYPE_XY};
const ColorMode ColorMode::COLOR_TEMPERATURE{COLOR_MODE_TYPE_COLOR_TEMPERATURE};

namespace {

// No row has number 0, the number of a default-constructed ColorMode, so looking up an unset value
// by its number can match nothing here; the rows cover 1 to 3.
constexpr EnumerationMember<ColorMode> COLOR_MODE_MEMBERS[] = {
    {&ColorMode::HUE_SATURATION, COLOR_MODE_TYPE_HUE_SATURATION, "HUE_SATURATION", Constants::Value::HUE_SATURATION, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ColorMode::XY, COLOR_MODE_TYPE_XY, "XY", Constants::Value::XY, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ColorMode::COLOR_TEMPERATURE, COLOR_MODE_TYPE_COLOR_TEMPERATURE, "COLOR_TEMPERATURE", Constants::Value::COLOR_TEMPERATURE, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<ColorMode> COLOR_MODE_TABLE(COLOR_MODE_MEMBERS);

}  // namespace

const EnumerationTable<ColorMode>& ColorMode::get_table() { return COLOR_MODE_TABLE; }

}  // namespace clip
}  // namespace zubsdk
