/*
 * Defines the light effect constants and the table that maps them to and from CLIP text.
 */
#include "src/domain/types/clip/enumeration/Effect.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const Effect Effect::NONE{EFFECT_TYPE_NONE};
const Effect Effect::COLOR_LOOP{EFFECT_TYPE_COLOR_LOOP};

namespace {

// NONE is a set value with number 0 and the text "none"; a default-constructed Effect also has
// number 0 but is unset.
constexpr EnumerationMember<Effect> EFFECT_MEMBERS[] = {
    {&Effect::NONE, EFFECT_TYPE_NONE, "NONE", Constants::Value::NONE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&Effect::COLOR_LOOP, EFFECT_TYPE_COLOR_LOOP, "COLOR_LOOP", Constants::Value::COLOR_LOOP, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<Effect> EFFECT_TABLE(EFFECT_MEMBERS);

}  // namespace

const EnumerationTable<Effect>& Effect::get_table() { return EFFECT_TABLE; }

}  // namespace clip
}  // namespace zubsdk
