#import "wrappers/objc/knownbridges/YQDKnownBridge+Private.h"

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"

namespace {

NSDate* known_bridge_date(const zubsdk_lib::Date& date) {
  return [NSDate dateWithTimeIntervalSince1970:static_cast<double>(date.get_time_ms()) / 1000.0];
}

}  // namespace

@implementation YQDKnownBridge

@synthesize uniqueId = _uniqueId;
@synthesize ipAddress = _ipAddress;
@synthesize name = _name;
@synthesize firstConnected = _firstConnected;
@synthesize lastConnected = _lastConnected;

- (instancetype)initWithCppKnownBridge:(zubsdk::KnownBridge)knownBridge {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _uniqueId = [[YQDClipTypesWrapper wrapString:knownBridge.get_unique_id()] retain];
  _ipAddress = [[YQDClipTypesWrapper wrapString:knownBridge.get_ip_address()] retain];
  _name = [[YQDClipTypesWrapper wrapString:knownBridge.get_name()] retain];
  _firstConnected = [known_bridge_date(knownBridge.get_first_connected()) retain];
  _lastConnected = [known_bridge_date(knownBridge.get_last_connected()) retain];
  return self;
}

- (void)dealloc {
  [_uniqueId release];
  [_ipAddress release];
  [_name release];
  [_firstConnected release];
  [_lastConnected release];
  [super dealloc];
}

+ (NSMutableArray*)wrapKnownBridgesVector:(zubsdk_lib::Vector<zubsdk::KnownBridge>)knownBridges {
  NSMutableArray* list = [NSMutableArray arrayWithCapacity:knownBridges.size()];
  for (const zubsdk::KnownBridge& knownBridge : knownBridges) {
    YQDKnownBridge* wrapper = [[YQDKnownBridge alloc] initWithCppKnownBridge:knownBridge];
    if (wrapper != nil) {
      [list addObject:wrapper];
      [wrapper release];
    }
  }
  return list;
}

- (NSMutableArray*)propertiesForDescription {
  return [NSMutableArray arrayWithObjects:@"uniqueId", @"ipAddress", @"name", @"firstConnected", @"lastConnected", nil];
}

@end
