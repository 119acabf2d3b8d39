// The upload a multipart/form-data body carries (RFC 7578): the content of
// its first part named "file". Clients send a firmware image or a backup so;
// the simulator keeps that part and drops the others, which no route reads.
#pragma once

#include <string>

namespace zubsim {

// Replaces *body, a whole multipart/form-data body under the boundary that
// content_type (the request's Content-Type) names, with the content of its
// first part named "file" (empty when it has none). Works in place: the
// upload takes no memory beside the body's. False, with *body unchanged,
// when content_type names no boundary or the body is not such a form that
// ends with its closing delimiter.
bool take_multipart_upload(const std::string& content_type, std::string* body);

}  // namespace zubsim
