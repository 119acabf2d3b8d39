// An application's use of the binding's collections, compiled (never linked
// or run) by the objc_typed_collections tests with every warning an error,
// as plain Objective-C and as Objective-C++. As it stands it compiles: the
// collections are read and handed back with the element types their
// headers name, and untyped collections still go both ways. With
// ZUB_WRONG_ELEMENT set to one of the cases at the end, the line of that
// case marked "refused" hands a collection to a variable or parameter of
// another element type, and the compiler must refuse it there.
#import "ZubSDK.h"

void zub_typed_collections(YQDBridge* bridge, YQDScene* scene, YQDGroup* group, YQDRule* rule,
                           YQDLightsKnowledgeBase* catalogue, YQDLightPoint* light);

void zub_typed_collections(YQDBridge* bridge, YQDScene* scene, YQDGroup* group, YQDRule* rule,
                           YQDLightsKnowledgeBase* catalogue, YQDLightPoint* light) {
  NSArray<NSString*>* identifiers = scene.lightIdentifiers;
  NSArray<YQDLightPoint*>* sceneLights = scene.lights;
  [group setLights:sceneLights];
  group.lightIdentifiers = identifiers;
  NSDictionary<NSString*, YQDGroupLightLocation*>* locations = group.lightLocations;
  [group setLightLocationsWithMap:locations];
  NSDictionary<NSString*, YQDGamut*>* gamuts = catalogue.gamuts;
  NSArray<YQDLightInfo*>* models = catalogue.lights;
  NSArray<YQDClipCondition*>* conditions = rule.conditions;
  rule.conditions = conditions;
  NSArray<YQDBridgeConnection*>* connections = [bridge bridgeConnections];
  // A list of one kind of device narrows to a subclass without a cast.
  NSArray<YQDLightPoint*>* stateLights = [bridge.bridgeState getDevicesOfType:YQDDomainTypeLight];
  YQDLightPoint* first = [[bridge.bridgeState getDevicesOfType:YQDDomainTypeLight] firstObject];
  NSArray* untyped = scene.lights;
  scene.lightIdentifiers = untyped;
  [light updateState:light.lightState
      allowedConnectionTypes:YQDBridgeConnectionTypeLocal
           completionHandler:^(NSArray<YQDClipResponse*>* responses, NSArray<YQDError*>* errors, int returnCode) {
             YQDClipResponse* response = [responses firstObject];
             YQDError* error = [errors firstObject];
             (void)response;
             (void)error;
             (void)returnCode;
           }];
  (void)gamuts;
  (void)models;
  (void)connections;
  (void)stateLights;
  (void)first;

#if ZUB_WRONG_ELEMENT == 1
  NSArray<NSNumber*>* numbers = scene.lightIdentifiers;  // refused
  (void)numbers;
#elif ZUB_WRONG_ELEMENT == 2
  NSArray<NSString*>* names = scene.lights;  // refused
  (void)names;
#elif ZUB_WRONG_ELEMENT == 3
  [group setLights:scene.lightIdentifiers];  // refused
#elif ZUB_WRONG_ELEMENT == 4
  NSDictionary<NSString*, YQDImage*>* images = catalogue.gamuts;  // refused
  (void)images;
#elif ZUB_WRONG_ELEMENT == 5
  NSArray<NSString*>* devices = [bridge.bridgeState getDevices];  // refused
  (void)devices;
#elif ZUB_WRONG_ELEMENT == 6
  rule.actions = rule.conditions;  // refused
#elif ZUB_WRONG_ELEMENT == 7
  NSArray<YQDGroup*>* groups = [bridge bridgeConnections];  // refused
  (void)groups;
#elif ZUB_WRONG_ELEMENT == 8
  [light updateState:light.lightState
      allowedConnectionTypes:YQDBridgeConnectionTypeLocal
           completionHandler:^(NSArray<YQDClipResponse*>* responses, NSArray<YQDError*>* errors, int returnCode) {
             (void)responses;
             (void)returnCode;
             NSArray<YQDClipResponse*>* mixed = errors;  // refused
             (void)mixed;
           }];
#endif
}
