/*
 * Checks what the error kinds share and where they differ: equality, the types they answer to,
 * cloning, refused merges, stored texts and the import of transport errors. The tables hold
 * factories rather than errors, because a unique_ptr cannot be copied out of an initializer list
 * and because a test often needs several separate objects with the same values. Small helper
 * functions build one such factory per kind, and each loop calls them to get fresh objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <functional>
#include <memory>
#include <vector>

#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "src/domain/object/error/SDKError.h"
#include "support/network/http/HttpRequestError.h"
#include "tests/src/domain/object/TestObject.h"

namespace {

using namespace zubsdk;
using Make = std::function<std::unique_ptr<Error>()>;
using Portal = PortalConnectionError;

// The lambda captures the message pointer and not the text, so the text must outlive the factory.
// The string literals passed in this program do.
Make http(uint32_t code, const char* message) {
  return [=] { return std::make_unique<HttpError>(code, message); };
}
Make portal(Portal::ErrorEnum kind, uint32_t code, const char* message) {
  return [=] { return std::make_unique<Portal>(kind, code, message); };
}
Make sdk(ReturnCode code, const char* message) {
  return [=] { return std::make_unique<SDKError>(code, message); };
}
// The qualified name keeps this domain error apart from the transport class of the same name in
// zubsdk_lib, which the import test uses as its source.
Make request(zubsdk::HttpRequestError::ErrorCode code, const char* message) {
  return [=] { return std::make_unique<zubsdk::HttpRequestError>(code, message); };
}

// A CLIP error value: absent (nullptr), unset ("") or set (any other text).
std::unique_ptr<clip::String> clip_text(const char* text) {
  // The empty text is taken as the sign for "unset", so this helper cannot build a value that is
  // set to an empty text.
  if (text == nullptr) return nullptr;
  return text[0] == '\0' ? std::make_unique<clip::String>() : std::make_unique<clip::String>(text);
}
// Builds a factory for a CLIP error in which each value can be absent, unset or set on its own,
// since equality treats these as different.
Make clip_error(const char* id, int type, const char* address, const char* description) {
  return [=] {
    // type: -1 absent, 0 unset, else set
    std::unique_ptr<clip::ErrorType> error_type;
    // With -1 neither condition holds and the pointer stays null; 0 gives a default-built type,
    // and 101 a type holding 101.
    if (type == 0) error_type = std::make_unique<clip::ErrorType>();
    if (type > 0) error_type = std::make_unique<clip::ErrorType>(static_cast<clip::ErrorTypeType>(type));
    // The texts are temporaries and the type is a local, all gone once the lambda returns, so the
    // error has to keep copies.
    return std::make_unique<ClipError>(clip_text(id).get(), error_type.get(), clip_text(address).get(),
                                       clip_text(description).get());
  };
}

// One comparison in one direction: a is asked whether it equals b. The order matters, because some
// pairs answer differently when swapped.
struct EqualsCase {
  const char* label;
  Make a;
  Make b;
  bool a_equals_b;
};

TEST(ErrorTest, EqualityTable) {
  // An HTTP error equals a portal error with the same code and text, but the portal error does not
  // equal the HTTP error, since it also needs a matching portal kind. For CLIP errors an absent
  // description differs from an unset one, while two absent or two unset ones are equal. An SDK
  // error built with a null message equals one with an empty message.
  const EqualsCase cases[] = {
      {"http: same code and text", http(404, "not found"), http(404, "not found"), true},
      {"http: other text", http(404, "not found"), http(404, "not Found"), false},
      {"http: prefix of the text", http(404, "ab"), http(404, "abc"), false},
      {"http: other code", http(404, "x"), http(500, "x"), false},
      {"http against portal of the same code and text", http(404, "x"),
       portal(Portal::PORTAL_ERROR_TOKEN_UNKNOWN, 404, "x"), true},
      {"portal against http of the same code and text", portal(Portal::PORTAL_ERROR_TOKEN_UNKNOWN, 404, "x"),
       http(404, "x"), false},
      {"portal: same kind", portal(Portal::PORTAL_ERROR_BAD_REQUEST, 400, "x"),
       portal(Portal::PORTAL_ERROR_BAD_REQUEST, 400, "x"), true},
      {"portal: other kind", portal(Portal::PORTAL_ERROR_BAD_REQUEST, 400, "x"),
       portal(Portal::PORTAL_ERROR_INVALID_REQUEST, 400, "x"), false},
      {"sdk: same", sdk(RETURN_CODE_BUSY, "Invalid method call!"), sdk(RETURN_CODE_BUSY, "Invalid method call!"), true},
      {"sdk: other code", sdk(RETURN_CODE_BUSY, "m"), sdk(RETURN_CODE_ERROR, "m"), false},
      {"sdk: other bytes", sdk(RETURN_CODE_BUSY, "m"), sdk(RETURN_CODE_BUSY, "M"), false},
      {"sdk: null message equals empty one", sdk(RETURN_CODE_BUSY, nullptr), sdk(RETURN_CODE_BUSY, ""), true},
      {"request: same", request(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT, "t"),
       request(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT, "t"), true},
      {"request: other code", request(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT, "t"),
       request(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_OTHER, "t"), false},
      {"clip: both types absent", clip_error(nullptr, -1, "/lights", "d"), clip_error(nullptr, -1, "/lights", "d"),
       true},
      {"clip: same values", clip_error("1", 101, "/a", "d"), clip_error("1", 101, "/a", "d"), true},
      {"clip: other type", clip_error(nullptr, 101, "/a", "d"), clip_error(nullptr, 1, "/a", "d"), false},
      {"clip: absent against unset description", clip_error(nullptr, 1, "/a", nullptr),
       clip_error(nullptr, 1, "/a", ""), false},
      {"clip: both descriptions unset", clip_error(nullptr, 1, "/a", ""), clip_error(nullptr, 1, "/a", ""), true},
      {"clip: other identifier", clip_error("1", 1, "/a", "d"), clip_error("2", 1, "/a", "d"), false},
      {"clip against sdk", clip_error(nullptr, 1, nullptr, nullptr), sdk(RETURN_CODE_ERROR, ""), false},
      {"sdk against http", sdk(RETURN_CODE_ERROR, "x"), http(0, "x"), false},
  };
  for (const EqualsCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::unique_ptr<Error> a = c.a();
    const std::unique_ptr<Error> b = c.b();
    EXPECT_EQ(c.a_equals_b, a->equals(*b));
    // The operator must be the exact opposite of equals, asked in the same direction.
    EXPECT_EQ(!c.a_equals_b, *a != *b);
  }
}

// Pairs a factory with the one type its errors report and the wider set of types they accept.
struct KindCase {
  const char* label;
  Make make;
  DomainType type;
  std::vector<DomainType> answers;  // is_of_type true exactly for these (of the error kinds and 1)
};

TEST(ErrorTest, KindsAnswerTheirTypes) {
  // The portal row lists four types where the others list three, because a portal error also
  // counts as an HTTP error.
  const KindCase cases[] = {
      {"clip", clip_error(nullptr, 1, nullptr, nullptr), DOMAIN_TYPE_CLIP_ERROR,
       {DOMAIN_TYPE_CLIP_ERROR, DOMAIN_TYPE_ERROR, DOMAIN_TYPE_DOMAIN_OBJECT}},
      {"http", http(404, "x"), DOMAIN_TYPE_HTTP_ERROR,
       {DOMAIN_TYPE_HTTP_ERROR, DOMAIN_TYPE_ERROR, DOMAIN_TYPE_DOMAIN_OBJECT}},
      {"request", request(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_OTHER, "x"), DOMAIN_TYPE_HTTP_REQUEST_ERROR,
       {DOMAIN_TYPE_HTTP_REQUEST_ERROR, DOMAIN_TYPE_ERROR, DOMAIN_TYPE_DOMAIN_OBJECT}},
      {"portal", portal(Portal::PORTAL_ERROR_GATEWAY_TIMEOUT, 504, "x"), DOMAIN_TYPE_PORTAL_CONNECTION_ERROR,
       {DOMAIN_TYPE_PORTAL_CONNECTION_ERROR, DOMAIN_TYPE_HTTP_ERROR, DOMAIN_TYPE_ERROR, DOMAIN_TYPE_DOMAIN_OBJECT}},
      {"sdk", sdk(RETURN_CODE_ERROR, "x"), DOMAIN_TYPE_SDK_ERROR,
       {DOMAIN_TYPE_SDK_ERROR, DOMAIN_TYPE_ERROR, DOMAIN_TYPE_DOMAIN_OBJECT}},
  };
  // Two of these types, the CLIP response and the push notification error, belong to no row, so
  // every kind must deny them.
  const DomainType asked[] = {DOMAIN_TYPE_DOMAIN_OBJECT,   DOMAIN_TYPE_CLIP_RESPONSE,
                              DOMAIN_TYPE_ERROR,           DOMAIN_TYPE_CLIP_ERROR,
                              DOMAIN_TYPE_HTTP_ERROR,      DOMAIN_TYPE_HTTP_REQUEST_ERROR,
                              DOMAIN_TYPE_PORTAL_CONNECTION_ERROR, DOMAIN_TYPE_PUSH_NOTIFICATION_ERROR,
                              DOMAIN_TYPE_SDK_ERROR};
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::unique_ptr<Error> error = c.make();
    EXPECT_EQ(c.type, error->get_type());
    for (DomainType type : asked) {
      // Membership in the row's list gives the expected answer, so wrong denials and wrong claims
      // both fail. The "http" row, for example, expects three yes and six no among the nine types
      // asked.
      const bool expected = std::find(c.answers.begin(), c.answers.end(), type) != c.answers.end();
      EXPECT_EQ(expected, error->is_of_type(type)) << "type " << type;
    }
  }
}

// Feeds the merge and clone tests below. A new kind of error is covered there only once it is
// added to this list.
std::vector<Make> one_of_each_kind() {
  return {clip_error("1", 7, "/a", "d"), http(404, "x"), request(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_OTHER, "x"),
          portal(Portal::PORTAL_ERROR_INVALID_CLIENT, 401, "x"), sdk(RETURN_CODE_ERROR, "x")};
}

TEST(ErrorTest, ErrorsRefuseMergesAndHaveNoDeltas) {
  for (const Make& make : one_of_each_kind()) {
    const std::unique_ptr<Error> error = make();
    // Both errors come from one factory and hold equal values, so a refusal cannot be put down to
    // a difference in kind or content.
    const std::unique_ptr<Error> other = make();
    const std::unique_ptr<Error> before(error->clone());
    // The casts give both elements the same type, without which the loop could not deduce the type
    // of its list. Null is refused with the same code as a real object, not as a null parameter.
    for (const IDomainObject* argument : {static_cast<const IDomainObject*>(other.get()),
                                          static_cast<const IDomainObject*>(nullptr)}) {
      EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, error->update_internal(argument));
      EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, error->replace_internal(argument));
      // The result is a null pointer and not an empty delta, so callers must test it before use.
      EXPECT_EQ(nullptr, error->get_deltas(argument));
    }
    EXPECT_TRUE(error->equals(*before));
    EXPECT_TRUE(other->equals(*before));
    EXPECT_FALSE(error->is_empty());
  }
}

TEST(ErrorTest, CloneEqualsItsSourceKeepsTheParentAndOutlivesIt) {
  // Declared outside the loop so that it outlives every error and clone that points to it.
  zub_test::TestObject parent;
  for (const Make& make : one_of_each_kind()) {
    std::unique_ptr<Error> source = make();
    source->set_parent(&parent);
    const std::unique_ptr<Error> copy(source->clone());
    EXPECT_EQ(source->get_type(), copy->get_type());
    EXPECT_TRUE(copy->equals(*source));
    // Both directions are asked, because equality between errors need not be symmetric.
    EXPECT_TRUE(source->equals(*copy));
    EXPECT_EQ(&parent, copy->get_parent());
    // The source is about to be destroyed, so a third object with the same values takes its place
    // in the comparison. A clone that still pointed into the source would read freed memory after
    // the reset.
    const std::unique_ptr<Error> reference = make();
    source.reset();
    EXPECT_TRUE(copy->equals(*reference));  // nothing shared with the source
  }
  // The covariant slot: no cast needed.
  const ClipError clip(nullptr, nullptr, nullptr, nullptr);
  // This compiles only because clone on the concrete class returns that class and not the base.
  const std::unique_ptr<ClipError> clip_copy(clip.clone());
  const Portal portal_error(Portal::PORTAL_ERROR_TOKEN_UNKNOWN, 401, "x");
  const std::unique_ptr<Portal> portal_copy(portal_error.clone());
  EXPECT_EQ(Portal::PORTAL_ERROR_TOKEN_UNKNOWN, portal_copy->get_error());
}

TEST(ErrorTest, ImportKeepsCodesUpToEightAndFoldsTheRestToOther) {
  // Codes 0 to 8 must come through with the same number and with their text.
  for (int32_t code = 0; code <= 8; ++code) {
    const zubsdk_lib::HttpRequestError source("transport " + std::to_string(code),
                                              static_cast<zubsdk_lib::HttpRequestError::ErrorCode>(code));
    const std::unique_ptr<zubsdk::HttpRequestError> imported = zubsdk::HttpRequestError::import(source);
    EXPECT_EQ(code, imported->get_code());
    EXPECT_EQ(source.get_message(), imported->get_message());
  }
  // The first value past the accepted range, larger ones, the largest int and a negative one all
  // become OTHER. Only the code is folded; the text "odd" is kept.
  for (int32_t code : {9, 10, 504, INT32_MAX, -1}) {
    const zubsdk_lib::HttpRequestError source("odd", static_cast<zubsdk_lib::HttpRequestError::ErrorCode>(code));
    const std::unique_ptr<zubsdk::HttpRequestError> imported = zubsdk::HttpRequestError::import(source);
    EXPECT_EQ(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_OTHER, imported->get_code()) << code;
    EXPECT_STREQ("odd", imported->get_message());
  }
}

TEST(ErrorTest, AccessorsGiveTheStoredValuesAndNullTextsReadEmpty) {
  const clip::ErrorType type(static_cast<clip::ErrorTypeType>(101));
  const clip::String address("/lights/1");
  const ClipError clip(nullptr, &type, &address, nullptr);
  EXPECT_EQ(101, clip.get_error_type()->get());
  // A different address shows that the error holds its own copy of the text.
  EXPECT_NE(&address, clip.get_error_address());
  EXPECT_STREQ("/lights/1", clip.get_error_address()->get());
  // A CLIP value that was not given reads as null, whereas the messages of the other kinds below
  // read as an empty text. Only the CLIP getters need a null check.
  EXPECT_EQ(nullptr, clip.get_error_description());
  EXPECT_EQ(nullptr, clip.get_identifier());

  const Portal portal_error(Portal::PORTAL_ERROR_RATE_LIMIT_QUOTA_VIOLATION, 429, nullptr);
  EXPECT_EQ(429u, portal_error.get_code());
  EXPECT_STREQ("", portal_error.get_message());
  // The temporary error lives until the comparison is finished, so the pointer from get_message is
  // still valid while it is read.
  EXPECT_STREQ("", HttpError(500, nullptr).get_message());
  EXPECT_STREQ("", zubsdk::HttpRequestError(zubsdk::HttpRequestError::HTTP_REQUEST_ERROR_OTHER, nullptr).get_message());
  EXPECT_STREQ("", SDKError(RETURN_CODE_ERROR, nullptr).get_message());
}

}  // namespace
