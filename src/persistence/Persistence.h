// Where the application keeps its files, and which device id keys the
// encryption of its key-value databases: told to the library once per
// process, before any database (the device catalogue's included) is used.
//
// Thread-safe, though meant to be called once at start-up: a mutex makes the
// first successful call the only one that takes effect.
#pragma once

namespace zubsdk {

class Persistence {
 public:
  Persistence() = delete;

  // Sets the storage directory (which also moves the file log there) and
  // derives the database key from the key prefix and device_id. The device id
  // is key material: it is never logged.
  // Returns 0 (RETURN_CODE_SUCCESS); RETURN_CODE_NULL_PARAMETER for a
  // null or empty directory or a null device id, also after a location was
  // set; RETURN_CODE_NOT_ALLOWED once a location has been set, logged
  // when the rejected directory differs from the one in force.
  static int set_storage_location(const char* storage_location, const char* device_id);

  // The storage directory; "" before it has been set. The text is owned by
  // the library and stays valid: the location never changes once set.
  static const char* get_storage_location();

  // Replaces the text put in front of the device id to form the key
  // material. Databases are only readable with the prefix they were written
  // with; the default is the one earlier releases used. Must be called before
  // set_storage_location. Returns 0; RETURN_CODE_NULL_PARAMETER for null;
  // RETURN_CODE_NOT_ALLOWED once the storage location is set.
  static int set_key_material_prefix(const char* prefix);

 private:
  static bool _storage_location_set;  // guarded by the mutex in Persistence.cpp; never reset
};

}  // namespace zubsdk
