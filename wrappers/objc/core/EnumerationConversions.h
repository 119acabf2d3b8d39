// The eighteen enumeration conversions of the binding, one alias each over
// EnumerationConversion: the no-value number, the unset number, whether the
// unset number unwraps to an unset value, and the member offset.
//
// The light effect is the one enumeration whose Objective-C numbers are not
// the core's: 0 and 1 are kept for no value and unset, so its members NONE (0)
// and COLOR_LOOP (1) cross as 2 and 3.
#pragma once

#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/enumeration/Alert.h"
#include "src/domain/types/clip/enumeration/BridgeBackupErrorCode.h"
#include "src/domain/types/clip/enumeration/BridgeBackupStatus.h"
#include "src/domain/types/clip/enumeration/ButtonEvent.h"
#include "src/domain/types/clip/enumeration/ColorMode.h"
#include "src/domain/types/clip/enumeration/ConnectionState.h"
#include "src/domain/types/clip/enumeration/DeviceSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/Effect.h"
#include "src/domain/types/clip/enumeration/ErrorType.h"
#include "src/domain/types/clip/enumeration/GroupClass.h"
#include "src/domain/types/clip/enumeration/GroupType.h"
#include "src/domain/types/clip/enumeration/LightMode.h"
#include "src/domain/types/clip/enumeration/PortalConnectionState.h"
#include "src/domain/types/clip/enumeration/ProxyMode.h"
#include "src/domain/types/clip/enumeration/ResourceLinkType.h"
#include "src/domain/types/clip/enumeration/ScheduleStatus.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateVersionType.h"
#include "wrappers/objc/core/EnumerationConversion.h"

namespace zubsdk_ios {

// The software-update states and version have no class of their own.
using DeviceSoftwareUpdateStateValue = zubsdk::clip::Enumeration<zubsdk::clip::DeviceSoftwareUpdateStateType>;
using SystemSoftwareUpdateStateValue = zubsdk::clip::Enumeration<zubsdk::clip::SystemSoftwareUpdateStateType>;
using SystemSoftwareUpdateVersionValue =
    zubsdk::clip::Enumeration<zubsdk::clip::SystemSoftwareUpdateVersionType>;

using AlertModeConversion =
    EnumerationConversion<zubsdk::clip::Alert, 0, 1, false>;
using BridgeBackupErrorCodeConversion =
    EnumerationConversion<zubsdk::clip::BridgeBackupErrorCode, -1, 0, true>;
using BridgeBackupStatusConversion =
    EnumerationConversion<zubsdk::clip::BridgeBackupStatus, -1, 0, true>;
using ButtonEventConversion =
    EnumerationConversion<zubsdk::clip::ButtonEvent, -1, 0, true>;
using ClipErrorTypeConversion =
    EnumerationConversion<zubsdk::clip::ErrorType, -1, 0, true>;
using ConnectionStateConversion =
    EnumerationConversion<zubsdk::clip::ConnectionState, -1, -1, false>;
using DeviceSoftwareUpdateStateConversion =
    EnumerationConversion<DeviceSoftwareUpdateStateValue, -1, 0, false>;
using GroupClassConversion =
    EnumerationConversion<zubsdk::clip::GroupClass, -1, 0, true>;
using GroupTypeConversion =
    EnumerationConversion<zubsdk::clip::GroupType, -1, 0, true>;
using LightColorModeConversion =
    EnumerationConversion<zubsdk::clip::ColorMode, -1, 0, true>;
using LightEffectModeConversion =
    EnumerationConversion<zubsdk::clip::Effect, 0, 1, true, 2>;
using LightModeConversion =
    EnumerationConversion<zubsdk::clip::LightMode, -1, 0, true>;
using PortalConnectionStateConversion =
    EnumerationConversion<zubsdk::clip::PortalConnectionState, -1, 0, true>;
using ProxyModeConversion =
    EnumerationConversion<zubsdk::clip::ProxyMode, 0, 0, false>;
using ResourceLinkTypeConversion =
    EnumerationConversion<zubsdk::clip::ResourceLinkType, -1, 0, true>;
using ScheduleStatusConversion =
    EnumerationConversion<zubsdk::clip::ScheduleStatus, -1, 0, true>;
using SystemSoftwareUpdateStateConversion =
    EnumerationConversion<SystemSoftwareUpdateStateValue, -1, 0, false>;
using SystemSoftwareUpdateVersionConversion =
    EnumerationConversion<SystemSoftwareUpdateVersionValue, -1, -1, false>;

}  // namespace zubsdk_ios
