// clip::Constants holds the spelling of the CLIP interface: the JSON keys of
// its bodies (Attribute), the texts of its values (Value: enumeration texts,
// sensor types, answer kinds, bridge model ids, software-update states) and the
// resource path prefixes (Path). Every reader and writer of CLIP JSON, the
// enumeration tables and the rule-condition attribute paths take their texts
// from here, so the protocol is spelled the same everywhere.
//
// The constants are constexpr pointers to string literals: they are usable in
// constant expressions and during the static initialisation of other tables,
// and from any thread.
//
// Some texts appear under two names on purpose (TYPE and SENSOR_TYPE are both
// "type", STATUS and BACKUP_STATUS both "status"): use the name whose meaning
// applies. Keys are case-sensitive; some contain blanks ("last use date").
#pragma once

namespace zubsdk {
namespace clip {

// Groups the texts in three nested structs that only give scope, so one name can stand in more
// than one of them, as Attribute::XY and Value::XY do. A string literal lives for the whole
// program, so a table row can keep the bare pointer and nobody copies or frees it. Each constant
// is a pointer, not an array: == between two of them compares addresses and sizeof gives the size
// of a pointer. Contents have to be compared with std::strcmp or std::string_view, as
// EnumerationTable and EnumerationReadingMap do. Both compare whole texts, so one changed letter,
// blank or underscore stops a match.
struct Constants {
  // JSON keys of the CLIP bodies.
  struct Attribute {
    // The key cannot be derived by lower-casing the constant's name: IDENTIFIER is "id", not
    // "identifier", and MAXIMUM_SENSITIVITY is "sensitivitymax".
    static constexpr const char* IDENTIFIER = "id";
    static constexpr const char* DESCRIPTION = "description";
    // SENSOR_TYPE is a second literal with this same text. Whether equal literals share one
    // address is left to the compiler, so comparing the two pointers may give true or false; only
    // their contents are certain to be equal.
    static constexpr const char* TYPE = "type";
    static constexpr const char* NAME = "name";
    static constexpr const char* RECYCLE = "recycle";
    static constexpr const char* MODEL_ID = "modelid";
    static constexpr const char* UNIQUE_ID = "uniqueid";
    static constexpr const char* OWNER = "owner";
    static constexpr const char* ADDRESS = "address";
    static constexpr const char* STATE = "state";
    static constexpr const char* LOCATIONS = "locations";
    static constexpr const char* STREAM = "stream";
    static constexpr const char* MANUFACTURER_NAME = "manufacturername";
    static constexpr const char* SW_VERSION = "swversion";
    // The bare key, without slashes. Path::LIGHTS is "/lights/", and the two cannot stand in for
    // each other: appending "3" to this one gives "lights3", and a body key spelled with slashes
    // does not match "lights".
    static constexpr const char* LIGHTS = "lights";
    static constexpr const char* SENSORS = "sensors";
    static constexpr const char* STATUS = "status";
    static constexpr const char* TRANSITION_TIME = "transitiontime";
    static constexpr const char* LAST_UPDATED = "lastupdated";
    static constexpr const char* CREATED = "created";
    static constexpr const char* CONFIG = "config";
    static constexpr const char* URL = "url";
    static constexpr const char* LOCAL_TIME = "localtime";
    static constexpr const char* ALERT = "alert";
    static constexpr const char* ON = "on";
    static constexpr const char* REACHABLE = "reachable";
    static constexpr const char* LED_INDICATION = "ledindication";
    static constexpr const char* PENDING = "pending";
    static constexpr const char* LAST_SCAN = "lastscan";
    static constexpr const char* WHITELIST = "whitelist";
    static constexpr const char* SCENES = "scenes";
    static constexpr const char* GROUPS = "groups";
    static constexpr const char* SCHEDULES = "schedules";
    static constexpr const char* RULES = "rules";
    static constexpr const char* RESOURCE_LINKS = "resourcelinks";
    static constexpr const char* LAST_USE_DATE = "last use date";
    // Not interchangeable with CREATED: "create date" and "created" share their first six letters
    // but are different keys.
    static constexpr const char* CREATE_DATE = "create date";
    static constexpr const char* USERNAME = "username";
    static constexpr const char* DEVICE_TYPE = "devicetype";
    // Only "class" travels; the GROUP_ part belongs to the constant's name. CLASS_ID is a separate
    // key, "classid".
    static constexpr const char* GROUP_CLASS = "class";
    // The underscore is part of the key. It occurs in "all_on", "any_on" and the five increment
    // keys that end in "_inc"; other keys of several words are run together, as in
    // "timestriggered", or hold blanks.
    static constexpr const char* ALL_ON = "all_on";
    static constexpr const char* ANY_ON = "any_on";
    static constexpr const char* PROXY_MODE = "proxymode";
    static constexpr const char* PROXY_NODE = "proxynode";
    static constexpr const char* LUMINAIRE_UNIQUE_ID = "luminaireuniqueid";
    static constexpr const char* BRI = "bri";
    static constexpr const char* EFFECT = "effect";
    static constexpr const char* HUE = "hue";
    static constexpr const char* SAT = "sat";
    // One key for both coordinates: the value is a pair, x first, which clip::DoublePair models,
    // and XY_INC has the same shape. Value::XY has the same text but stands on the value side.
    static constexpr const char* XY = "xy";
    static constexpr const char* CT = "ct";
    static constexpr const char* COLOR_MODE = "colormode";
    // Spelled as the base key plus "_inc", here "bri" and "_inc". It is a literal of its own, so
    // changing BRI does not change this key; the two have to be kept in step by hand. The same
    // holds for the four increments below.
    static constexpr const char* BRI_INC = "bri_inc";
    static constexpr const char* HUE_INC = "hue_inc";
    static constexpr const char* SAT_INC = "sat_inc";
    static constexpr const char* XY_INC = "xy_inc";
    static constexpr const char* CT_INC = "ct_inc";
    static constexpr const char* MODE = "mode";
    static constexpr const char* ACTIONS = "actions";
    static constexpr const char* CONDITIONS = "conditions";
    static constexpr const char* LAST_TRIGGERED = "lasttriggered";
    static constexpr const char* TIMES_TRIGGERED = "timestriggered";
    static constexpr const char* ACTIVE = "active";
    static constexpr const char* VERSION = "version";
    static constexpr const char* LOCKED = "locked";
    static constexpr const char* APP_DATA = "appdata";
    static constexpr const char* PICTURE = "picture";
    static constexpr const char* LIGHT_STATES = "lightstates";
    static constexpr const char* STORE_LIGHT_STATE = "storelightstate";
    static constexpr const char* DATA = "data";
    static constexpr const char* TIME = "time";
    static constexpr const char* COMMAND = "command";
    static constexpr const char* START_TIME = "starttime";
    static constexpr const char* AUTO_DELETE = "autodelete";
    static constexpr const char* SENSOR_TYPE = "type";
    static constexpr const char* PRESENCE = "presence";
    static constexpr const char* DAYLIGHT = "daylight";
    static constexpr const char* BATTERY = "battery";
    static constexpr const char* USERTEST = "usertest";
    static constexpr const char* LONGITUDE = "long";
    static constexpr const char* LATITUDE = "lat";
    static constexpr const char* SUNRISE_OFFSET = "sunriseoffset";
    static constexpr const char* SUNSET_OFFSET = "sunsetoffset";
    static constexpr const char* CONFIGURED = "configured";
    static constexpr const char* HUMIDITY = "humidity";
    static constexpr const char* TEMPERATURE = "temperature";
    static constexpr const char* FLAG = "flag";
    static constexpr const char* RADIUS = "radius";
    static constexpr const char* DEVICE = "device";
    static constexpr const char* SENSITIVITY = "sensitivity";
    static constexpr const char* MAXIMUM_SENSITIVITY = "sensitivitymax";
    static constexpr const char* OPEN = "open";
    static constexpr const char* DARK = "dark";
    static constexpr const char* LIGHT_LEVEL = "lightlevel";
    // Both threshold keys shorten the word to "thold"; writing it out in full would give a key
    // that does not match.
    static constexpr const char* THRESHOLD_DARK = "tholddark";
    static constexpr const char* THRESHOLD_OFFSET = "tholdoffset";
    static constexpr const char* BUTTON_EVENT = "buttonevent";
    static constexpr const char* METHOD = "method";
    static constexpr const char* BODY = "body";
    static constexpr const char* OPERATOR = "operator";
    static constexpr const char* VALUE = "value";
    static constexpr const char* SW_UPDATE = "swupdate";
    // Differs from SW_UPDATE only by the final digit. A comparison of just the first 8 characters
    // would take "swupdate2" for "swupdate", so the length or the terminating null has to take
    // part.
    static constexpr const char* SW_UPDATE2 = "swupdate2";
    static constexpr const char* BRIDGE_ID = "bridgeid";
    static constexpr const char* ZIGBEE_CHANNEL = "zigbeechannel";
    static constexpr const char* MAC = "mac";
    static constexpr const char* DHCP = "dhcp";
    static constexpr const char* IP_ADDRESS = "ipaddress";
    static constexpr const char* NETMASK = "netmask";
    static constexpr const char* GATEWAY = "gateway";
    // The one key in Attribute with capital letters. Code that lower-cases keys before comparing
    // them would no longer match it.
    static constexpr const char* UTC = "UTC";
    static constexpr const char* TIME_ZONE = "timezone";
    static constexpr const char* API_VERSION = "apiversion";
    static constexpr const char* DATASTORE_VERSION = "datastoreversion";
    // The text is "updatestate", without the "sw" that the constant's name suggests;
    // SW_UPDATE_TIME and SW_UPDATE_AUTO_INSTALL drop it too.
    static constexpr const char* SW_UPDATE_STATE = "updatestate";
    static constexpr const char* TOUCH_LINK = "touchlink";
    static constexpr const char* LAST_INSTALL = "lastinstall";
    static constexpr const char* BRIDGE = "bridge";
    static constexpr const char* CHECK_FOR_UPDATE = "checkforupdate";
    static constexpr const char* SW_UPDATE_TIME = "updatetime";
    static constexpr const char* DEVICE_TYPES = "devicetypes";
    // This text and the next two repeat BRIDGE, LIGHTS and SENSORS. The text alone cannot tell the
    // pairs apart, so a reader has to know which object it is in, and a flat map keyed by text has
    // room for only one of each pair.
    static constexpr const char* DEVICE_TYPES_BRIDGE = "bridge";
    static constexpr const char* DEVICE_TYPES_LIGHTS = "lights";
    static constexpr const char* DEVICE_TYPES_SENSORS = "sensors";
    static constexpr const char* TEXT = "text";
    static constexpr const char* NOTIFY = "notify";
    static constexpr const char* SW_UPDATE_AUTO_INSTALL = "autoinstall";
    static constexpr const char* INSTALL = "install";
    static constexpr const char* LAST_CHANGE = "lastchange";
    static constexpr const char* LINK_BUTTON = "linkbutton";
    static constexpr const char* PORTAL_SERVICES = "portalservices";
    static constexpr const char* PORTAL_CONNECTION = "portalconnection";
    static constexpr const char* PORTAL_STATE = "portalstate";
    // The four PORTAL_STATE_ names below the "portalstate" key carry the prefix in C++ only; the
    // texts are short, such as "signedon".
    static constexpr const char* PORTAL_STATE_SIGNED_ON = "signedon";
    static constexpr const char* PORTAL_STATE_INCOMING = "incoming";
    static constexpr const char* PORTAL_STATE_OUTGOING = "outgoing";
    static constexpr const char* PORTAL_STATE_COMMUNICATION = "communication";
    static constexpr const char* REBOOT = "reboot";
    static constexpr const char* FACTORY_NEW = "factorynew";
    static constexpr const char* REPLACES_BRIDGE_ID = "replacesbridgeid";
    static constexpr const char* STARTER_KIT_ID = "starterkitid";
    static constexpr const char* BACKUP = "backup";
    static constexpr const char* BACKUP_STATUS = "status";
    static constexpr const char* BACKUP_ERROR_CODE = "errorcode";
    // Same text as LAST_UPDATED, in a separate literal. Editing one leaves the other with the old
    // spelling.
    static constexpr const char* BACKUP_LAST_UPDATED = "lastupdated";
    static constexpr const char* HOMEKIT = "homekit";
    static constexpr const char* HOMEKIT_RESET_PAIRING = "factoryreset";
    static constexpr const char* INTERNET_SERVICES = "internetservices";
    static constexpr const char* INTERNET = "internet";
    static constexpr const char* REMOTE_ACCESS = "remoteaccess";
    static constexpr const char* CLASS_ID = "classid";
    static constexpr const char* LINKS = "links";
    static constexpr const char* SCENE = "scene";
    static constexpr const char* AVAILABLE = "available";
    static constexpr const char* ZGP = "zgp";
    static constexpr const char* ZLL = "zll";
    static constexpr const char* CLIP = "clip";
    // The plural, "whitelists", is a different key from WHITELIST, "whitelist".
    static constexpr const char* WHITELISTS = "whitelists";
    static constexpr const char* CAPABILITIES = "capabilities";
    static constexpr const char* STREAMING = "streaming";
    static constexpr const char* RENDERER = "renderer";
    static constexpr const char* PROXY = "proxy";
  };

  // CLIP value texts.
  struct Value {
    static constexpr const char* ERROR = "error";
    static constexpr const char* SUCCESS = "success";
    // An ordinary text of four letters, not a JSON null and not an unset value. In
    // EnumerationReadingMap a text goes through find(), while what a JSON null reads as comes from
    // get_null_member().
    static constexpr const char* NONE = "none";
    static constexpr const char* ENABLED = "enabled";
    static constexpr const char* DISABLED = "disabled";
    static constexpr const char* SELECT = "select";
    // Ends with the whole of SELECT, so a search for "select" inside a text would hit both; only a
    // whole comparison separates them.
    static constexpr const char* LSELECT = "lselect";
    // No key in Attribute has the text "hs", whereas XY and COLOR_TEMPERATURE below equal
    // Attribute::XY and Attribute::CT.
    static constexpr const char* HUE_SATURATION = "hs";
    static constexpr const char* XY = "xy";
    static constexpr const char* COLOR_TEMPERATURE = "ct";
    static constexpr const char* COLOR_LOOP = "colorloop";
    static constexpr const char* LIGHT_SOURCE = "LightSource";
    static constexpr const char* LIGHT_GROUP = "LightGroup";
    static constexpr const char* LUMINAIRE = "Luminaire";
    static constexpr const char* ROOM = "Room";
    static constexpr const char* ENTERTAINMENT = "Entertainment";
    // Differs from Attribute::TEMPERATURE only in its capital letter, and so do HUMIDITY,
    // DAYLIGHT, LIGHT_LEVEL and PRESENCE from their namesakes. Since find_by_text is
    // case-sensitive, looking up "temperature" does not find a row spelled "Temperature".
    static constexpr const char* TEMPERATURE = "Temperature";
    static constexpr const char* HUMIDITY = "Humidity";
    static constexpr const char* DAYLIGHT = "Daylight";
    static constexpr const char* LIGHT_LEVEL = "LightLevel";
    static constexpr const char* GENERIC_FLAG = "GenericFlag";
    static constexpr const char* GENERIC_STATUS = "GenericStatus";
    static constexpr const char* PRESENCE = "Presence";
    static constexpr const char* GEOFENCE = "Geofence";
    static constexpr const char* OPEN_CLOSE = "OpenClose";
    static constexpr const char* SWITCH = "Switch";
    // Only the first word has a capital and the blank is kept, so "Living Room" or "Livingroom"
    // would not match. "Kids bedroom" and "Front door" follow the same pattern.
    static constexpr const char* LIVING_ROOM = "Living room";
    static constexpr const char* KITCHEN = "Kitchen";
    static constexpr const char* DINING = "Dining";
    static constexpr const char* BEDROOM = "Bedroom";
    static constexpr const char* KIDS_BEDROOM = "Kids bedroom";
    static constexpr const char* BATHROOM = "Bathroom";
    static constexpr const char* NURSERY = "Nursery";
    static constexpr const char* RECREATION = "Recreation";
    static constexpr const char* OFFICE = "Office";
    static constexpr const char* GYM = "Gym";
    static constexpr const char* HALLWAY = "Hallway";
    static constexpr const char* TOILET = "Toilet";
    static constexpr const char* FRONT_DOOR = "Front door";
    static constexpr const char* GARAGE = "Garage";
    static constexpr const char* TERRACE = "Terrace";
    static constexpr const char* GARDEN = "Garden";
    static constexpr const char* DRIVEWAY = "Driveway";
    static constexpr const char* CARPORT = "Carport";
    static constexpr const char* TV = "TV";
    static constexpr const char* FREE = "Free";
    static constexpr const char* OTHER = "Other";
    static constexpr const char* AUTO = "auto";
    static constexpr const char* MANUAL = "manual";
    static constexpr const char* HOME_AUTOMATION = "homeautomation";
    static constexpr const char* STREAMING = "streaming";
    static constexpr const char* CONNECTED = "connected";
    // Contains "connected" from its fourth character on, so a substring test for CONNECTED would
    // accept the opposite state as well.
    static constexpr const char* DISCONNECTED = "disconnected";
    static constexpr const char* CONNECTING = "connecting";
    static constexpr const char* LOOP_ERROR = "looperror";
    static constexpr const char* RESOURCE_DELETED = "resourcedeleted";
    static constexpr const char* EQ = "eq";
    static constexpr const char* GT = "gt";
    static constexpr const char* LT = "lt";
    static constexpr const char* DX = "dx";
    static constexpr const char* DDX = "ddx";
    static constexpr const char* STABLE = "stable";
    // One text with a blank inside. Splitting at blanks would leave "stable" as the last part,
    // which is the opposite value; "not in" and "in" behave the same way.
    static constexpr const char* NOT_STABLE = "not stable";
    static constexpr const char* IN = "in";
    static constexpr const char* NOT_IN = "not in";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* START_MIGRATION = "startmigration";
    // This text and "prepare_restore" are the two in Value that keep an underscore;
    // "startmigration" just above is run together.
    static constexpr const char* FILEREADY_DISABLED = "fileready_disabled";
    static constexpr const char* PREPARE_RESTORE = "prepare_restore";
    static constexpr const char* RESTORING = "restoring";
    static constexpr const char* LINK = "Link";
    static constexpr const char* BRIDGE_V1_MODEL_ID = "VRX205";
    // Differs from BRIDGE_V1_MODEL_ID in the last character only, so a comparison by the common
    // prefix "VRX20" cannot tell the two models apart.
    static constexpr const char* BRIDGE_V2_MODEL_ID = "VRX207";
    // A text that is really sent, unlike a text with no row in a table: for the latter,
    // find_by_text gives null rather than this value.
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* NOT_UPDATABLE = "notupdatable";
    static constexpr const char* NO_UPDATES = "noupdates";
    static constexpr const char* TRANSFERRING = "transferring";
    // The next two texts end with this one, prefixed by "any" and "all". They are three distinct
    // values, and a test on the ending would merge them.
    static constexpr const char* READY_TO_INSTALL = "readytoinstall";
    static constexpr const char* ANY_READY_TO_INSTALL = "anyreadytoinstall";
    static constexpr const char* ALL_READY_TO_INSTALL = "allreadytoinstall";
    static constexpr const char* INSTALLING = "installing";
    static constexpr const char* BATTERY_LOW = "batterylow";
    static constexpr const char* IMAGE_REJECTED = "imagerejected";
    static constexpr const char* V1 = "v1";
    static constexpr const char* V2 = "v2";
  };

  // Resource path prefixes. Each begins and ends with a slash, so a resource
  // identifier can be appended directly ("/lights/" + "3").
  struct Path {
    // The constant is a pointer, so one side of the + has to be a std::string: std::string(LIGHTS)
    // + "3" gives "/lights/3". The identifier must not bring its own slash, or the result is
    // "/lights//3". A further segment does need one, as in "/lights/3" + "/state".
    static constexpr const char* LIGHTS = "/lights/";
    static constexpr const char* SCENES = "/scenes/";
    static constexpr const char* GROUPS = "/groups/";
    static constexpr const char* SCHEDULES = "/schedules/";
    static constexpr const char* SENSORS = "/sensors/";
    static constexpr const char* RULES = "/rules/";
    // When a path is taken apart, the identifier starts right after the prefix: at index 15 here,
    // at index 8 for "/lights/". Because the closing slash belongs to the prefix, a path that ends
    // in "/resourcelinks" does not match it.
    static constexpr const char* RESOURCE_LINKS = "/resourcelinks/";
  };
};

}  // namespace clip
}  // namespace zubsdk
