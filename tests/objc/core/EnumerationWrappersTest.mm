// The eighteen enumeration wrappers, both ways, and the exported constants.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "objc/support/ObjcTest.h"
#include "src/domain/types/clip/Constants.h"
#include "wrappers/objc/core/YQDEnumerationWrappers+Private.h"

namespace {

// What an unwrap answered: no object, an unset value, or a set value's number.
struct Unwrapped {
  enum Kind { NO_OBJECT, UNSET, SET } kind;
  int32_t number;
  bool operator==(const Unwrapped& other) const {
    return kind == other.kind && (kind != SET || number == other.number);
  }
};

std::ostream& operator<<(std::ostream& out, const Unwrapped& value) {
  static const char* const names[] = {"no object", "unset", "set "};
  out << names[value.kind];
  if (value.kind == Unwrapped::SET) {
    out << value.number;
  }
  return out;
}

template <typename Value>
Unwrapped unwrapped(const std::unique_ptr<Value>& value) {
  if (!value) {
    return {Unwrapped::NO_OBJECT, 0};
  }
  if (*value == zubsdk::clip::None()) {
    return {Unwrapped::UNSET, 0};
  }
  return {Unwrapped::SET, static_cast<int32_t>(value->get())};
}

// One wrapper: the numbers of its table row, its members (core number and the
// Objective-C number it crosses as) and its methods.
struct EnumerationRow {
  const char* name;
  int32_t wrap_null;
  int32_t wrap_unset;
  bool has_unwrap;
  int32_t unwrap_no_object;
  bool unwraps_unset;
  int32_t unwrap_unset;
  std::vector<std::pair<int32_t, int32_t>> members;  // core, Objective-C
  std::function<int32_t()> wrap_null_pointer;
  std::function<int32_t()> wrap_unset_value;
  std::function<int32_t(int32_t core)> wrap_set_value;
  std::function<Unwrapped(int32_t number)> unwrap;
};

std::vector<EnumerationRow> enumeration_rows() {
  std::vector<EnumerationRow> rows;
  rows.push_back({"YQDAlertModeWrapper", 0, 1, true, 0, false, 1, {{1, YQDAlertModeNone}, {2, YQDAlertModeSelect}, {3, YQDAlertModeLSelect}},
                  [] { return static_cast<int32_t>([YQDAlertModeWrapper wrapClipAlertMode:nullptr]); },
                  [] {
                    zubsdk::clip::Alert value;
                    return static_cast<int32_t>([YQDAlertModeWrapper wrapClipAlertMode:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::Alert value(static_cast<zubsdk::clip::Alert::value_type>(core));
                    return static_cast<int32_t>([YQDAlertModeWrapper wrapClipAlertMode:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDAlertModeWrapper unwrapClipAlertMode:static_cast<YQDAlertMode>(number)]); }});
  rows.push_back({"YQDBridgeBackupErrorCodeWrapper", -1, 0, false, -1, false, 0, {{0, YQDBridgeBackupErrorCodeNone}, {1, YQDBridgeBackupErrorCodeExportFailed}, {2, YQDBridgeBackupErrorCodeImportFailed}},
                  [] { return static_cast<int32_t>([YQDBridgeBackupErrorCodeWrapper wrapClipBridgeBackupErrorCode:nullptr]); },
                  [] {
                    zubsdk::clip::BridgeBackupErrorCode value;
                    return static_cast<int32_t>([YQDBridgeBackupErrorCodeWrapper wrapClipBridgeBackupErrorCode:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::BridgeBackupErrorCode value(static_cast<zubsdk::clip::BridgeBackupErrorCode::value_type>(core));
                    return static_cast<int32_t>([YQDBridgeBackupErrorCodeWrapper wrapClipBridgeBackupErrorCode:&value]);
                  },
                  nullptr});
  rows.push_back({"YQDBridgeBackupStatusWrapper", -1, 0, true, -1, true, 0, {{0, YQDBridgeBackupStatusNone}, {1, YQDBridgeBackupStatusIdle}, {2, YQDBridgeBackupStatusStartMigration}, {3, YQDBridgeBackupStatusFilereadyDisabled}, {4, YQDBridgeBackupStatusPrepareRestore}, {5, YQDBridgeBackupStatusRestoring}},
                  [] { return static_cast<int32_t>([YQDBridgeBackupStatusWrapper wrapClipBridgeBackupStatus:nullptr]); },
                  [] {
                    zubsdk::clip::BridgeBackupStatus value;
                    return static_cast<int32_t>([YQDBridgeBackupStatusWrapper wrapClipBridgeBackupStatus:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::BridgeBackupStatus value(static_cast<zubsdk::clip::BridgeBackupStatus::value_type>(core));
                    return static_cast<int32_t>([YQDBridgeBackupStatusWrapper wrapClipBridgeBackupStatus:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDBridgeBackupStatusWrapper unwrapClipBridgeBackupStatus:static_cast<YQDBridgeBackupStatus>(number)]); }});
  rows.push_back({"YQDButtonEventWrapper", -1, 0, true, -1, true, 0, {{0, YQDButtonEventUnknown}, {16, YQDButtonEventScene1}, {17, YQDButtonEventScene2}, {18, YQDButtonEventScene3}, {19, YQDButtonEventScene4}, {20, YQDButtonEventScene5}, {21, YQDButtonEventScene6}, {22, YQDButtonEventScene7}, {23, YQDButtonEventScene8}, {34, YQDButtonEventToggle}, {98, YQDButtonEventPressButton1}, {99, YQDButtonEventReleaseButton1}, {100, YQDButtonEventPressButton2}, {101, YQDButtonEventReleaseButton2}, {1000, YQDButtonEventDimmerOnInitialPress}, {1001, YQDButtonEventDimmerOnStillPressed}, {1002, YQDButtonEventDimmerOnRelease}, {1003, YQDButtonEventDimmerOnReleaseLong}, {2000, YQDButtonEventDimmerBrightnessUpInitialPress}, {2001, YQDButtonEventDimmerBrightnessUpStillPressed}, {2002, YQDButtonEventDimmerBrightnessUpRelease}, {2003, YQDButtonEventDimmerBrightnessUpReleaseLong}, {3000, YQDButtonEventDimmerBrightnessDownInitialPress}, {3001, YQDButtonEventDimmerBrightnessDownStillPressed}, {3002, YQDButtonEventDimmerBrightnessDownRelease}, {3003, YQDButtonEventDimmerBrightnessDownReleaseLong}, {4000, YQDButtonEventDimmerOffInitialPress}, {4001, YQDButtonEventDimmerOffStillPressed}, {4002, YQDButtonEventDimmerOffRelease}, {4003, YQDButtonEventDimmerOffReleaseLong}},
                  [] { return static_cast<int32_t>([YQDButtonEventWrapper wrapClipButtonEvent:nullptr]); },
                  [] {
                    zubsdk::clip::ButtonEvent value;
                    return static_cast<int32_t>([YQDButtonEventWrapper wrapClipButtonEvent:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::ButtonEvent value(static_cast<zubsdk::clip::ButtonEvent::value_type>(core));
                    return static_cast<int32_t>([YQDButtonEventWrapper wrapClipButtonEvent:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDButtonEventWrapper unwrapClipButtonEvent:static_cast<YQDButtonEvent>(number)]); }});
  rows.push_back({"YQDClipErrorTypeWrapper", -1, 0, false, -1, false, 0, {},
                  [] { return static_cast<int32_t>([YQDClipErrorTypeWrapper wrapClipErrorType:nullptr]); },
                  [] {
                    zubsdk::clip::ErrorType value;
                    return static_cast<int32_t>([YQDClipErrorTypeWrapper wrapClipErrorType:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::ErrorType value(static_cast<zubsdk::clip::ErrorType::value_type>(core));
                    return static_cast<int32_t>([YQDClipErrorTypeWrapper wrapClipErrorType:&value]);
                  },
                  nullptr});
  rows.push_back({"YQDConnectionStateWrapper", -1, -1, true, -1, false, -1, {{0, YQDConnectionStateDisconnected}, {1, YQDConnectionStateConnected}},
                  [] { return static_cast<int32_t>([YQDConnectionStateWrapper wrapConnectionState:nullptr]); },
                  [] {
                    zubsdk::clip::ConnectionState value;
                    return static_cast<int32_t>([YQDConnectionStateWrapper wrapConnectionState:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::ConnectionState value(static_cast<zubsdk::clip::ConnectionState::value_type>(core));
                    return static_cast<int32_t>([YQDConnectionStateWrapper wrapConnectionState:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDConnectionStateWrapper unwrapConnectionState:static_cast<YQDConnectionState>(number)]); }});
  rows.push_back({"YQDDeviceSoftwareUpdateStateWrapper", -1, 0, true, -1, false, 0, {{0, YQDDeviceSoftwareUpdateStateUnknown}, {1, YQDDeviceSoftwareUpdateStateNotUpdatable}, {2, YQDDeviceSoftwareUpdateStateNoUpdates}, {3, YQDDeviceSoftwareUpdateStateTransferring}, {4, YQDDeviceSoftwareUpdateStateReadyToInstall}, {5, YQDDeviceSoftwareUpdateStateInstalling}, {6, YQDDeviceSoftwareUpdateStateBatteryLow}, {7, YQDDeviceSoftwareUpdateStateImageRejected}, {8, YQDDeviceSoftwareUpdateStateError}},
                  [] { return static_cast<int32_t>([YQDDeviceSoftwareUpdateStateWrapper wrapDeviceSoftwareUpdateState:nullptr]); },
                  [] {
                    zubsdk_ios::DeviceSoftwareUpdateStateValue value;
                    return static_cast<int32_t>([YQDDeviceSoftwareUpdateStateWrapper wrapDeviceSoftwareUpdateState:&value]);
                  },
                  [](int32_t core) {
                    zubsdk_ios::DeviceSoftwareUpdateStateValue value(static_cast<zubsdk_ios::DeviceSoftwareUpdateStateValue::value_type>(core));
                    return static_cast<int32_t>([YQDDeviceSoftwareUpdateStateWrapper wrapDeviceSoftwareUpdateState:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDDeviceSoftwareUpdateStateWrapper unwrapDeviceSoftwareUpdateState:static_cast<YQDDeviceSoftwareUpdateState>(number)]); }});
  rows.push_back({"YQDGroupClassWrapper", -1, 0, true, -1, true, 0, {{0, YQDGroupClassNone}, {1, YQDGroupClassLivingRoom}, {2, YQDGroupClassKitchen}, {3, YQDGroupClassDining}, {4, YQDGroupClassBedroom}, {5, YQDGroupClassKidsBedroom}, {6, YQDGroupClassBathroom}, {7, YQDGroupClassNursery}, {8, YQDGroupClassRecreation}, {9, YQDGroupClassOffice}, {10, YQDGroupClassGym}, {11, YQDGroupClassHallway}, {12, YQDGroupClassToilet}, {13, YQDGroupClassFrontDoor}, {14, YQDGroupClassGarage}, {15, YQDGroupClassTerrace}, {16, YQDGroupClassGarden}, {17, YQDGroupClassDriveway}, {18, YQDGroupClassCarport}, {19, YQDGroupClassTV}, {20, YQDGroupClassFree}, {21, YQDGroupClassOther}},
                  [] { return static_cast<int32_t>([YQDGroupClassWrapper wrapClipGroupClass:nullptr]); },
                  [] {
                    zubsdk::clip::GroupClass value;
                    return static_cast<int32_t>([YQDGroupClassWrapper wrapClipGroupClass:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::GroupClass value(static_cast<zubsdk::clip::GroupClass::value_type>(core));
                    return static_cast<int32_t>([YQDGroupClassWrapper wrapClipGroupClass:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDGroupClassWrapper unwrapClipGroupClass:static_cast<YQDGroupClass>(number)]); }});
  rows.push_back({"YQDGroupTypeWrapper", -1, 0, true, -1, true, 0, {{0, YQDGroupTypeLightGroup}, {1, YQDGroupTypeLightSource}, {2, YQDGroupTypeLuminaire}, {3, YQDGroupTypeRoom}, {4, YQDGroupTypeEntertainment}},
                  [] { return static_cast<int32_t>([YQDGroupTypeWrapper wrapClipGroupType:nullptr]); },
                  [] {
                    zubsdk::clip::GroupType value;
                    return static_cast<int32_t>([YQDGroupTypeWrapper wrapClipGroupType:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::GroupType value(static_cast<zubsdk::clip::GroupType::value_type>(core));
                    return static_cast<int32_t>([YQDGroupTypeWrapper wrapClipGroupType:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDGroupTypeWrapper unwrapClipGroupType:static_cast<YQDGroupType>(number)]); }});
  rows.push_back({"YQDLightColorModeWrapper", -1, 0, false, -1, false, 0, {{1, YQDLightColorModeHueSaturation}, {2, YQDLightColorModeXY}, {3, YQDLightColorModeColorTemperature}},
                  [] { return static_cast<int32_t>([YQDLightColorModeWrapper wrapLightColorMode:nullptr]); },
                  [] {
                    zubsdk::clip::ColorMode value;
                    return static_cast<int32_t>([YQDLightColorModeWrapper wrapLightColorMode:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::ColorMode value(static_cast<zubsdk::clip::ColorMode::value_type>(core));
                    return static_cast<int32_t>([YQDLightColorModeWrapper wrapLightColorMode:&value]);
                  },
                  nullptr});
  rows.push_back({"YQDLightEffectModeWrapper", 0, 1, true, 0, true, 1, {{0, YQDLightEffectModeNone}, {1, YQDLightEffectModeColorLoop}},
                  [] { return static_cast<int32_t>([YQDLightEffectModeWrapper wrapLightEffectMode:nullptr]); },
                  [] {
                    zubsdk::clip::Effect value;
                    return static_cast<int32_t>([YQDLightEffectModeWrapper wrapLightEffectMode:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::Effect value(static_cast<zubsdk::clip::Effect::value_type>(core));
                    return static_cast<int32_t>([YQDLightEffectModeWrapper wrapLightEffectMode:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDLightEffectModeWrapper unwrapLightEffectMode:static_cast<YQDLightEffectMode>(number)]); }});
  rows.push_back({"YQDLightModeWrapper", -1, 0, true, -1, true, 0, {{0, YQDLightModeNone}, {1, YQDLightModeHomeAutomation}, {2, YQDLightModeStreaming}},
                  [] { return static_cast<int32_t>([YQDLightModeWrapper wrapClipLightMode:nullptr]); },
                  [] {
                    zubsdk::clip::LightMode value;
                    return static_cast<int32_t>([YQDLightModeWrapper wrapClipLightMode:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::LightMode value(static_cast<zubsdk::clip::LightMode::value_type>(core));
                    return static_cast<int32_t>([YQDLightModeWrapper wrapClipLightMode:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDLightModeWrapper unwrapClipLightMode:static_cast<YQDLightMode>(number)]); }});
  rows.push_back({"YQDPortalConnectionStateWrapper", -1, 0, false, -1, false, 0, {{0, YQDPortalConnectionStateNone}, {1, YQDPortalConnectionStateDisconnected}, {2, YQDPortalConnectionStateConnecting}, {3, YQDPortalConnectionStateConnected}},
                  [] { return static_cast<int32_t>([YQDPortalConnectionStateWrapper wrapPortalConnectionState:nullptr]); },
                  [] {
                    zubsdk::clip::PortalConnectionState value;
                    return static_cast<int32_t>([YQDPortalConnectionStateWrapper wrapPortalConnectionState:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::PortalConnectionState value(static_cast<zubsdk::clip::PortalConnectionState::value_type>(core));
                    return static_cast<int32_t>([YQDPortalConnectionStateWrapper wrapPortalConnectionState:&value]);
                  },
                  nullptr});
  rows.push_back({"YQDProxyModeWrapper", 0, 0, true, 0, false, 0, {{0, YQDProxyModeNone}, {1, YQDProxyModeAuto}, {2, YQDProxyModeManual}},
                  [] { return static_cast<int32_t>([YQDProxyModeWrapper wrapClipProxyMode:nullptr]); },
                  [] {
                    zubsdk::clip::ProxyMode value;
                    return static_cast<int32_t>([YQDProxyModeWrapper wrapClipProxyMode:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::ProxyMode value(static_cast<zubsdk::clip::ProxyMode::value_type>(core));
                    return static_cast<int32_t>([YQDProxyModeWrapper wrapClipProxyMode:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDProxyModeWrapper unwrapClipProxyMode:static_cast<YQDProxyMode>(number)]); }});
  rows.push_back({"YQDResourceLinkTypeWrapper", -1, 0, true, -1, true, 0, {{0, YQDResourceLinkTypeNone}, {1, YQDResourceLinkTypeLink}},
                  [] { return static_cast<int32_t>([YQDResourceLinkTypeWrapper wrapClipResourceLinkType:nullptr]); },
                  [] {
                    zubsdk::clip::ResourceLinkType value;
                    return static_cast<int32_t>([YQDResourceLinkTypeWrapper wrapClipResourceLinkType:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::ResourceLinkType value(static_cast<zubsdk::clip::ResourceLinkType::value_type>(core));
                    return static_cast<int32_t>([YQDResourceLinkTypeWrapper wrapClipResourceLinkType:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDResourceLinkTypeWrapper unwrapClipResourceLinkType:static_cast<YQDResourceLinkType>(number)]); }});
  rows.push_back({"YQDScheduleStatusWrapper", -1, 0, true, -1, true, 0, {{0, YQDScheduleStatusNone}, {1, YQDScheduleStatusEnabled}, {2, YQDScheduleStatusDisabled}, {3, YQDScheduleStatusErrors}},
                  [] { return static_cast<int32_t>([YQDScheduleStatusWrapper wrapScheduleStatus:nullptr]); },
                  [] {
                    zubsdk::clip::ScheduleStatus value;
                    return static_cast<int32_t>([YQDScheduleStatusWrapper wrapScheduleStatus:&value]);
                  },
                  [](int32_t core) {
                    zubsdk::clip::ScheduleStatus value(static_cast<zubsdk::clip::ScheduleStatus::value_type>(core));
                    return static_cast<int32_t>([YQDScheduleStatusWrapper wrapScheduleStatus:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDScheduleStatusWrapper unwrapScheduleStatus:static_cast<YQDScheduleStatus>(number)]); }});
  rows.push_back({"YQDSystemSoftwareUpdateStateWrapper", -1, 0, true, -1, false, 0, {{0, YQDSystemSoftwareUpdateStateUnknown}, {1, YQDSystemSoftwareUpdateStateNoUpdates}, {2, YQDSystemSoftwareUpdateStateTransferring}, {3, YQDSystemSoftwareUpdateStateAnyReadyToInstall}, {4, YQDSystemSoftwareUpdateStateAllReadyToInstall}, {5, YQDSystemSoftwareUpdateStateInstalling}},
                  [] { return static_cast<int32_t>([YQDSystemSoftwareUpdateStateWrapper wrapSystemSoftwareUpdateState:nullptr]); },
                  [] {
                    zubsdk_ios::SystemSoftwareUpdateStateValue value;
                    return static_cast<int32_t>([YQDSystemSoftwareUpdateStateWrapper wrapSystemSoftwareUpdateState:&value]);
                  },
                  [](int32_t core) {
                    zubsdk_ios::SystemSoftwareUpdateStateValue value(static_cast<zubsdk_ios::SystemSoftwareUpdateStateValue::value_type>(core));
                    return static_cast<int32_t>([YQDSystemSoftwareUpdateStateWrapper wrapSystemSoftwareUpdateState:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDSystemSoftwareUpdateStateWrapper unwrapSystemSoftwareUpdateState:static_cast<YQDSystemSoftwareUpdateState>(number)]); }});
  rows.push_back({"YQDSystemSoftwareUpdateVersionWrapper", -1, -1, true, -1, false, -1, {{0, YQDSystemSoftwareUpdateVersionV1}, {1, YQDSystemSoftwareUpdateVersionV2}},
                  [] { return static_cast<int32_t>([YQDSystemSoftwareUpdateVersionWrapper wrapSystemSoftwareUpdateVersion:nullptr]); },
                  [] {
                    zubsdk_ios::SystemSoftwareUpdateVersionValue value;
                    return static_cast<int32_t>([YQDSystemSoftwareUpdateVersionWrapper wrapSystemSoftwareUpdateVersion:&value]);
                  },
                  [](int32_t core) {
                    zubsdk_ios::SystemSoftwareUpdateVersionValue value(static_cast<zubsdk_ios::SystemSoftwareUpdateVersionValue::value_type>(core));
                    return static_cast<int32_t>([YQDSystemSoftwareUpdateVersionWrapper wrapSystemSoftwareUpdateVersion:&value]);
                  },
                  [](int32_t number) { return unwrapped([YQDSystemSoftwareUpdateVersionWrapper unwrapSystemSoftwareUpdateVersion:static_cast<YQDSystemSoftwareUpdateVersion>(number)]); }});
  return rows;
}

class EnumerationWrappersTest : public zub_test::ObjcTest {};

// What the row's numbers say an unwrap of number gives.
Unwrapped expected_unwrap(const EnumerationRow& row, int32_t number, int32_t core) {
  if (number == row.unwrap_no_object) {
    return {Unwrapped::NO_OBJECT, 0};
  }
  if (row.unwraps_unset && number == row.unwrap_unset) {
    return {Unwrapped::UNSET, 0};
  }
  return {Unwrapped::SET, core};
}

TEST_F(EnumerationWrappersTest, EveryWrapperBothWays) {
  const std::vector<EnumerationRow> rows = enumeration_rows();
  ASSERT_EQ(rows.size(), 18u);
  for (const EnumerationRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.wrap_null_pointer(), row.wrap_null);
    EXPECT_EQ(row.wrap_unset_value(), row.wrap_unset);
    for (const auto& member : row.members) {
      EXPECT_EQ(row.wrap_set_value(member.first), member.second) << "member " << member.first;
      if (row.has_unwrap) {
        EXPECT_EQ(row.unwrap(member.second), expected_unwrap(row, member.second, member.first))
            << "member " << member.first;
      }
    }
    // Numbers outside the enumeration pass unchecked (the effect's members
    // are shifted by 2 on the Objective-C side, so its raw numbers are too).
    const int32_t shift = std::string(row.name) == "YQDLightEffectModeWrapper" ? 2 : 0;
    EXPECT_EQ(row.wrap_set_value(77), 77 + shift);
    EXPECT_EQ(row.wrap_set_value(-5), -5 + shift);
    if (row.has_unwrap) {
      for (int32_t number : {-1, 0, 77 + shift}) {
        EXPECT_EQ(row.unwrap(number), expected_unwrap(row, number, number - shift)) << "number " << number;
      }
    }
  }
}

// Literal rows: what the row numbers mean for the cases that matter most.
TEST_F(EnumerationWrappersTest, NumbersThatStandForTwoThings) {
  using zubsdk::clip::GroupType;
  zubsdk::clip::GroupType room(zubsdk::clip::GROUP_TYPE_TYPE_ROOM);
  zubsdk::clip::GroupType light_group(zubsdk::clip::GROUP_TYPE_TYPE_LIGHT_GROUP);
  zubsdk::clip::GroupType unset_group;
  EXPECT_EQ([YQDGroupTypeWrapper wrapClipGroupType:nullptr], -1);
  EXPECT_EQ([YQDGroupTypeWrapper wrapClipGroupType:&unset_group], 0);
  EXPECT_EQ([YQDGroupTypeWrapper wrapClipGroupType:&light_group], 0);
  EXPECT_EQ([YQDGroupTypeWrapper wrapClipGroupType:&room], 3);
  EXPECT_EQ(unwrapped([YQDGroupTypeWrapper unwrapClipGroupType:YQDGroupTypeLightGroup]), (Unwrapped{Unwrapped::UNSET, 0}));
  EXPECT_EQ(unwrapped([YQDGroupTypeWrapper unwrapClipGroupType:YQDGroupTypeNoValue]), (Unwrapped{Unwrapped::NO_OBJECT, 0}));
  EXPECT_EQ(unwrapped([YQDGroupTypeWrapper unwrapClipGroupType:YQDGroupTypeRoom]), (Unwrapped{Unwrapped::SET, 3}));

  zubsdk::clip::Alert unset_alert;
  zubsdk::clip::Alert none_alert(zubsdk::clip::ALERT_TYPE_NONE);
  EXPECT_EQ([YQDAlertModeWrapper wrapClipAlertMode:&unset_alert], 1);
  EXPECT_EQ([YQDAlertModeWrapper wrapClipAlertMode:&none_alert], 1);
  EXPECT_EQ([YQDAlertModeWrapper wrapClipAlertMode:nullptr], 0);
  EXPECT_EQ(unwrapped([YQDAlertModeWrapper unwrapClipAlertMode:static_cast<YQDAlertMode>(0)]), (Unwrapped{Unwrapped::NO_OBJECT, 0}));
  EXPECT_EQ(unwrapped([YQDAlertModeWrapper unwrapClipAlertMode:YQDAlertModeNone]), (Unwrapped{Unwrapped::SET, 1}));
  EXPECT_EQ(unwrapped([YQDAlertModeWrapper unwrapClipAlertMode:YQDAlertModeSelect]), (Unwrapped{Unwrapped::SET, 2}));

  zubsdk::clip::ConnectionState unset_connection;
  EXPECT_EQ([YQDConnectionStateWrapper wrapConnectionState:&unset_connection], -1);
  EXPECT_EQ(unwrapped([YQDConnectionStateWrapper unwrapConnectionState:static_cast<YQDConnectionState>(0)]), (Unwrapped{Unwrapped::SET, 0}));

  zubsdk::clip::ProxyMode unset_proxy;
  zubsdk::clip::ProxyMode none_proxy(zubsdk::clip::PROXY_MODE_TYPE_NONE);
  EXPECT_EQ([YQDProxyModeWrapper wrapClipProxyMode:nullptr], 0);
  EXPECT_EQ([YQDProxyModeWrapper wrapClipProxyMode:&unset_proxy], 0);
  EXPECT_EQ([YQDProxyModeWrapper wrapClipProxyMode:&none_proxy], 0);
  EXPECT_EQ(unwrapped([YQDProxyModeWrapper unwrapClipProxyMode:static_cast<YQDProxyMode>(0)]), (Unwrapped{Unwrapped::NO_OBJECT, 0}));

  EXPECT_EQ(unwrapped([YQDDeviceSoftwareUpdateStateWrapper unwrapDeviceSoftwareUpdateState:static_cast<YQDDeviceSoftwareUpdateState>(0)]), (Unwrapped{Unwrapped::SET, 0}));
  EXPECT_EQ(unwrapped([YQDDeviceSoftwareUpdateStateWrapper unwrapDeviceSoftwareUpdateState:static_cast<YQDDeviceSoftwareUpdateState>(-1)]), (Unwrapped{Unwrapped::NO_OBJECT, 0}));

  zubsdk::clip::Enumeration<zubsdk::clip::SystemSoftwareUpdateVersionType> unset_version;
  zubsdk::clip::Enumeration<zubsdk::clip::SystemSoftwareUpdateVersionType> v2(zubsdk::clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2);
  EXPECT_EQ([YQDSystemSoftwareUpdateVersionWrapper wrapSystemSoftwareUpdateVersion:&unset_version], -1);
  EXPECT_EQ([YQDSystemSoftwareUpdateVersionWrapper wrapSystemSoftwareUpdateVersion:&v2], 1);

  EXPECT_EQ(unwrapped([YQDButtonEventWrapper unwrapClipButtonEvent:static_cast<YQDButtonEvent>(1002)]), (Unwrapped{Unwrapped::SET, zubsdk::clip::BUTTON_EVENT_TYPE_CODE_DIMMER_ON_RELEASE}));
}

// Both effect members round-trip: they cross as 2 and 3, clear of the
// no-value (0) and unset (1) numbers.
TEST_F(EnumerationWrappersTest, BothLightEffectMembersRoundTrip) {
  zubsdk::clip::Effect none(zubsdk::clip::EFFECT_TYPE_NONE);
  zubsdk::clip::Effect color_loop(zubsdk::clip::EFFECT_TYPE_COLOR_LOOP);
  zubsdk::clip::Effect unset;
  EXPECT_EQ([YQDLightEffectModeWrapper wrapLightEffectMode:nullptr], YQDLightEffectModeNoValue);
  EXPECT_EQ([YQDLightEffectModeWrapper wrapLightEffectMode:&unset], YQDLightEffectModeUnset);
  EXPECT_EQ([YQDLightEffectModeWrapper wrapLightEffectMode:&none], YQDLightEffectModeNone);
  EXPECT_EQ([YQDLightEffectModeWrapper wrapLightEffectMode:&color_loop], YQDLightEffectModeColorLoop);
  EXPECT_EQ(YQDLightEffectModeNone, 2);
  EXPECT_EQ(YQDLightEffectModeColorLoop, 3);
  EXPECT_EQ(unwrapped([YQDLightEffectModeWrapper unwrapLightEffectMode:YQDLightEffectModeNone]), (Unwrapped{Unwrapped::SET, zubsdk::clip::EFFECT_TYPE_NONE}));
  EXPECT_EQ(unwrapped([YQDLightEffectModeWrapper unwrapLightEffectMode:YQDLightEffectModeColorLoop]), (Unwrapped{Unwrapped::SET, zubsdk::clip::EFFECT_TYPE_COLOR_LOOP}));
  EXPECT_EQ(unwrapped([YQDLightEffectModeWrapper unwrapLightEffectMode:YQDLightEffectModeUnset]), (Unwrapped{Unwrapped::UNSET, 0}));
  EXPECT_EQ(unwrapped([YQDLightEffectModeWrapper unwrapLightEffectMode:YQDLightEffectModeNoValue]), (Unwrapped{Unwrapped::NO_OBJECT, 0}));
}

TEST_F(EnumerationWrappersTest, ExportedConstantsSpellTheirTexts) {
  using Attribute = zubsdk::clip::Constants::Attribute;
  const std::vector<std::pair<NSString*, const char*>> attributes = {
      {YQDClipAttributeOn, Attribute::ON},
      {YQDClipAttributeBattery, Attribute::BATTERY},
      {YQDClipAttributeAlert, Attribute::ALERT},
      {YQDClipAttributeUsertest, Attribute::USERTEST},
      {YQDClipAttributeURL, Attribute::URL},
      {YQDClipAttributeLedIndication, Attribute::LED_INDICATION},
      {YQDClipAttributeLongitude, Attribute::LONGITUDE},
      {YQDClipAttributeLatitude, Attribute::LATITUDE},
      {YQDClipAttributeSunriseOffset, Attribute::SUNRISE_OFFSET},
      {YQDClipAttributeSunsetOffset, Attribute::SUNSET_OFFSET},
      {YQDClipAttributeConfigured, Attribute::CONFIGURED},
      {YQDClipAttributeRadius, Attribute::RADIUS},
      {YQDClipAttributeDevice, Attribute::DEVICE},
      {YQDClipAttributeSensitivity, Attribute::SENSITIVITY},
      {YQDClipAttributeMaximumSensitivity, Attribute::MAXIMUM_SENSITIVITY},
      {YQDClipAttributeThresholdDark, Attribute::THRESHOLD_DARK},
      {YQDClipAttributeThresholdOffset, Attribute::THRESHOLD_OFFSET},
  };
  for (const auto& attribute : attributes) {
    EXPECT_STREQ([attribute.first UTF8String], attribute.second);
  }
  EXPECT_STREQ([YQDClipAttributeMaximumSensitivity UTF8String], "sensitivitymax");
  const std::vector<std::pair<NSString*, const char*>> features = {
      {YQDSUPPORTEDFEATURE_SCENES, "SCENES"},
      {YQDSUPPORTEDFEATURE_EFFECTS, "EFFECTS"},
      {YQDSUPPORTEDFEATURE_DEEP_DIMMING, "DEEP_DIMMING"},
      {YQDSUPPORTEDFEATURE_STREAM_RENDERING, "STREAM_RENDERING"},
      {YQDSUPPORTEDFEATURE_STREAM_PROXYING, "STREAM_PROXYING"},
  };
  for (const auto& feature : features) {
    EXPECT_STREQ([feature.first UTF8String], feature.second);
  }
}

}  // namespace
