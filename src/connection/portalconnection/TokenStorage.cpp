/*
 * Turns a client id and an account GUID into one hashed key prefix, and stores, reads or removes
 * entries under it in a shared key-value database. Each database operation takes the same path:
 * lock _mutex, get the open database, build the prefix with hash_for, call the database and turn
 * its result code into a bool. The lock is held to the end, so two operations on one object never
 * mix the halves of a token pair. Database faults are logged as warnings with their numeric code.
 */
#include "src/connection/portalconnection/TokenStorage.h"

#include "support/crypto/Encoding.h"
#include "support/crypto/Hash.h"
#include "support/logging/Log.h"
#include "support/persistence/DbProvider.h"
#include "support/persistence/db/Db.h"

namespace zubsdk {

namespace {

using zubsdk_lib::Db;
using zubsdk_lib::DbResult;
namespace log = zubsdk_lib::log;

// A suffix follows the 45-character hash directly, so this key has 45 + 13 = 58 characters.
// Changing a suffix makes entries already stored under it unreachable.
constexpr const char* SUFFIX_ACCESS_TOKEN = "_ACCESS_TOKEN";
constexpr const char* SUFFIX_REFRESH_TOKEN = "_REFRESH_TOKEN";
constexpr const char* SUFFIX_OAUTH_STATE = "_OATH_STATE";  // the stored form has no U

// Building a std::string from a null pointer is undefined, hence the test.
std::string storage_text_or_empty(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

void token_storage_warn(const char* text, DbResult result) {
  log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_NETWORK << text << static_cast<int64_t>(result)
           << log::endl;
}

// Removes key; a key that was never stored counts as "not found", which
// Db::remove itself does not report.
DbResult remove_existing(Db& db, const std::string& key) {
  // Needed only because get demands an output; the value read is dropped. Callers hold _mutex
  // across both database calls.
  std::string ignored;
  // Any other fault from get is not reported here: the removal is still tried and its result
  // decides.
  if (db.get(key, ignored) == zubsdk_lib::DB_RESULT_KEY_NOT_FOUND) {
    return zubsdk_lib::DB_RESULT_KEY_NOT_FOUND;
  }
  return db.remove(key);
}

}  // namespace

TokenStorage::TokenStorage() = default;
TokenStorage::~TokenStorage() = default;

std::string TokenStorage::create_client_hash(const char* client_id, const char* account_guid) {
  std::string material = storage_text_or_empty(client_id) + storage_text_or_empty(account_guid);
  // Part of the hashed bytes, so it must stay for old entries to be found. Id "app" and GUID "123"
  // give 7 bytes: six characters and the zero.
  material.push_back('\0');
  // The digest has to be the 32 raw bytes: Base64 makes 44 characters of them, and the closing
  // newline gives the 45 of every key. Hex text would give longer keys.
  const std::string hash = zubsdk_lib::Hash::sha256(material, false);
  if (hash.empty()) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << "TokenStorage: Got error" << log::endl;
    return std::string();
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK << "TokenStorage: Got hash of size "
           << static_cast<int64_t>(hash.size()) << log::endl;
  return zubsdk_lib::Encoding::base64_encode(hash);
}

// Touches no member state; lead only names the calling operation in the debug line.
std::string TokenStorage::hash_for(const char* lead, const char* client_id, const char* account_guid) {
  std::string hash = create_client_hash(client_id, account_guid);
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK << lead << storage_text_or_empty(client_id)
           << " with account GUID " << storage_text_or_empty(account_guid) << ", created hash: " << hash << log::endl;
  return hash;
}

std::shared_ptr<Db> TokenStorage::get_db_locked() {
  if (_db == nullptr) {
    std::shared_ptr<Db> db = zubsdk_lib::DbProvider::get_db(DB_NAME);
    // The provider may hand back a database object that is not open, so a null test alone is not
    // enough.
    if (db == nullptr || !db->is_open()) {
      // A database that is not open (no storage location yet) is not kept, so
      // the store works once the location has been set.
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
               << "TokenStorage: could not get database for name: " << DB_NAME << log::endl;
      return nullptr;
    }
    // From here on calls reuse this object and ask neither the provider nor is_open again.
    _db = std::move(db);
  }
  return _db;
}

bool TokenStorage::store_token_pair(const char* client_id, const char* account_guid, const OAuthTokenPair& pair) {
  std::lock_guard<std::mutex> lock(_mutex);
  std::shared_ptr<Db> db = get_db_locked();
  if (db == nullptr) {
    return false;
  }
  const std::string hash = hash_for("TokenStorage::store_token_pair: For client ", client_id, account_guid);
  // The refresh token goes first because reading and removing both take its entry as the sign that
  // a pair exists.
  DbResult result = db->store(hash + SUFFIX_REFRESH_TOKEN, pair.get_refresh_token());
  if (result != zubsdk_lib::DB_RESULT_OK) {
    token_storage_warn("TokenStorage: DB fault code while storing refresh token, DBResultCode: ", result);
    return false;
  }
  result = db->store(hash + SUFFIX_ACCESS_TOKEN, pair.get_access_token());
  if (result != zubsdk_lib::DB_RESULT_OK) {
    token_storage_warn("TokenStorage: DB fault code while storing access token, DBResultCode: ", result);
    return false;
  }
  return true;
}

bool TokenStorage::retrieve_token_pair(const char* client_id, const char* account_guid, OAuthTokenPair* pair) {
  std::lock_guard<std::mutex> lock(_mutex);
  std::shared_ptr<Db> db = get_db_locked();
  if (db == nullptr) {
    return false;
  }
  const std::string hash = hash_for("TokenStorage::retrieve_token_pair: For client ", client_id, account_guid);
  std::string refresh_token;
  std::string access_token;
  bool ok = true;
  DbResult result = db->get(hash + SUFFIX_REFRESH_TOKEN, refresh_token);
  // Without a refresh token the access token is not looked up at all and stays "". A key that is
  // not found simply means no login was stored, so only other codes are logged.
  if (result != zubsdk_lib::DB_RESULT_OK) {
    ok = false;
    if (result != zubsdk_lib::DB_RESULT_KEY_NOT_FOUND) {
      token_storage_warn("TokenStorage: DB fault code while retrieving refresh token, DBResultCode: ", result);
    }
  } else {
    result = db->get(hash + SUFFIX_ACCESS_TOKEN, access_token);
    if (result != zubsdk_lib::DB_RESULT_OK) {
      ok = false;
      // Here "not found" is logged too: a refresh token without its access token is half a pair,
      // not the normal empty case.
      token_storage_warn("TokenStorage: DB fault code while retrieving access token, DBResultCode: ", result);
    }
  }
  // Runs on failure as well, so old tokens in pair are overwritten. With only the refresh token
  // stored, pair gets that token and "", and the answer is false. A null pair just asks whether
  // both exist.
  if (pair != nullptr) {
    pair->set_refresh_token(refresh_token.c_str());
    pair->set_access_token(access_token.c_str());
  }
  return ok;
}

bool TokenStorage::remove_token_pair(const char* client_id, const char* account_guid) {
  std::lock_guard<std::mutex> lock(_mutex);
  std::shared_ptr<Db> db = get_db_locked();
  if (db == nullptr) {
    return false;
  }
  const std::string hash = hash_for("TokenStorage::remove_token_pair: For client ", client_id, account_guid);
  bool ok = true;
  // Goes through remove_existing so that a missing pair can be told from a removed one; a plain
  // remove would answer the same for both.
  DbResult result = remove_existing(*db, hash + SUFFIX_REFRESH_TOKEN);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    ok = false;
    if (result != zubsdk_lib::DB_RESULT_KEY_NOT_FOUND) {
      token_storage_warn("TokenStorage: DB fault while removing refresh token, DBResultCode: ", result);
    }
  }
  // Done whatever happened to the refresh token, so a leftover access token goes too. The plain
  // remove does not report a missing key, so only a real fault counts here.
  result = db->remove(hash + SUFFIX_ACCESS_TOKEN);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    ok = false;
    token_storage_warn("TokenStorage: DB fault while removing access token, DBResultCode: ", result);
  }
  return ok;
}

// The state shares the client hash with the token pair but has its own entry: storing or removing
// one leaves the other alone.
bool TokenStorage::store_oauth_state(const char* client_id, const char* account_guid, const std::string& state) {
  std::lock_guard<std::mutex> lock(_mutex);
  std::shared_ptr<Db> db = get_db_locked();
  if (db == nullptr) {
    return false;
  }
  const std::string hash = hash_for("TokenStorage::store_oauth_state: For client ", client_id, account_guid);
  const DbResult result = db->store(hash + SUFFIX_OAUTH_STATE, state);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    token_storage_warn("TokenStorage: DB fault code while storing oauth state, DBResultCode: ", result);
    return false;
  }
  return true;
}

bool TokenStorage::retrieve_oauth_state(const char* client_id, const char* account_guid, std::string* state) {
  std::lock_guard<std::mutex> lock(_mutex);
  std::shared_ptr<Db> db = get_db_locked();
  if (db == nullptr) {
    return false;
  }
  const std::string hash = hash_for("TokenStorage::retrieve_oauth_state: For client ", client_id, account_guid);
  std::string value;
  // Read into a local first, so the caller's text changes only on success.
  const DbResult result = db->get(hash + SUFFIX_OAUTH_STATE, value);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    if (result != zubsdk_lib::DB_RESULT_KEY_NOT_FOUND) {
      token_storage_warn("TokenStorage: DB fault code while retrieving oauth state, DBResultCode: ", result);
    }
    return false;
  }
  // A null state is allowed and turns the call into a test for existence.
  if (state != nullptr) {
    *state = value;
  }
  return true;
}

bool TokenStorage::remove_oauth_state(const char* client_id, const char* account_guid) {
  std::lock_guard<std::mutex> lock(_mutex);
  std::shared_ptr<Db> db = get_db_locked();
  if (db == nullptr) {
    return false;
  }
  const std::string hash = hash_for("TokenStorage::remove_oauth_state: For client ", client_id, account_guid);
  // An absent state gives false without a warning; other faults give false with one.
  const DbResult result = remove_existing(*db, hash + SUFFIX_OAUTH_STATE);
  if (result != zubsdk_lib::DB_RESULT_OK) {
    if (result != zubsdk_lib::DB_RESULT_KEY_NOT_FOUND) {
      token_storage_warn("TokenStorage: DB fault while removing oauth state, DBResultCode: ", result);
    }
    return false;
  }
  return true;
}

}  // namespace zubsdk
