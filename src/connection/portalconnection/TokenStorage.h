// TokenStorage keeps the portal's token pair and the OAuth state of each
// (client id, account GUID) combination in the encrypted key-value database
// "OAUTH_TOKEN_DB", so that a remote connection can be re-established after a
// restart without a new login. Each PortalAuthentication owns one.
//
// Entries (the database encrypts keys and values once a key is set):
//   <client hash>"_ACCESS_TOKEN"   the access token
//   <client hash>"_REFRESH_TOKEN"  the refresh token
//   <client hash>"_OATH_STATE"     the state of the latest login URL
// The client hash is the Base64 text of SHA-256(client id, account GUID, one
// zero byte) including the newline that ends the Base64 text: every key is
// 45 characters plus its suffix. Stored files depend on this form.
//
// Every operation answers true on success. Null texts count as "". Values
// are never logged; the client id, account GUID and hash (none of them a
// secret) appear in the debug lines.
//
// Threads: any. One mutex per object serialises its operations; the database
// itself is shared process-wide by name and does its own locking.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "src/connection/portalconnection/OAuthTokenPair.h"

namespace zubsdk_lib {
class Db;
}  // namespace zubsdk_lib

namespace zubsdk {

class TokenStorage {
 public:
  static constexpr const char* DB_NAME = "OAUTH_TOKEN_DB";

  TokenStorage();
  ~TokenStorage();
  TokenStorage(const TokenStorage&) = delete;
  TokenStorage& operator=(const TokenStorage&) = delete;

  // Stores the refresh token, then (when that worked) the access token.
  bool store_token_pair(const char* client_id, const char* account_guid, const OAuthTokenPair& pair);
  // Reads the refresh token, then (when found) the access token, and always
  // writes what was read into pair ("" where nothing was read). False when
  // either is missing or unreadable; a missing refresh token is no warning.
  bool retrieve_token_pair(const char* client_id, const char* account_guid, OAuthTokenPair* pair);
  // Removes both token entries. False when no refresh token was stored (so
  // the caller can report that there was nothing to remove) or a removal
  // failed.
  bool remove_token_pair(const char* client_id, const char* account_guid);

  bool store_oauth_state(const char* client_id, const char* account_guid, const std::string& state);
  // False, state untouched, when none is stored.
  bool retrieve_oauth_state(const char* client_id, const char* account_guid, std::string* state);
  // False when none was stored.
  bool remove_oauth_state(const char* client_id, const char* account_guid);

  // The Base64 text of SHA-256(client id, account GUID, zero byte), ending
  // with "\n"; "" when hashing failed.
  static std::string create_client_hash(const char* client_id, const char* account_guid);

 private:
  // Opens the database on first use and keeps it once open. Null (after an
  // error line) when it cannot be opened. Called with _mutex held.
  std::shared_ptr<zubsdk_lib::Db> get_db_locked();
  // The client hash, with the debug lines every operation writes.
  static std::string hash_for(const char* lead, const char* client_id, const char* account_guid);

  std::mutex _mutex;                     // guards _db and serialises the operations
  std::shared_ptr<zubsdk_lib::Db> _db;   // null until first opened
};

}  // namespace zubsdk
