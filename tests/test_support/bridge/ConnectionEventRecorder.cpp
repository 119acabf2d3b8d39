/*
 * Turns both connection callbacks into one kind of notice and hands it to record, so events and
 * errors land in a single sequence.
 */
#include "test_support/bridge/ConnectionEventRecorder.h"

#include "test_support/ResponseRecorder.h"

namespace zub_test {

void ConnectionEventRecorder::on_connection_event(zubsdk::IBridgeConnection* connection,
                                                  zubsdk::ConnectionEvent event) {
  ConnectionNotice notice;
  notice.connection = connection;
  notice.event = event;
  record(std::move(notice));
}

void ConnectionEventRecorder::on_connection_error(zubsdk::IBridgeConnection* connection,
                                                  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) {
  ConnectionNotice notice;
  notice.connection = connection;
  notice.is_error = true;
  for (const zubsdk::Error* error : errors) {
    // Null entries are skipped, so errors may be shorter than the list received. Messages are kept
    // as strings, not as pointers to the errors.
    if (error != nullptr) notice.errors.push_back(sdk_error_message(*error));
  }
  record(std::move(notice));
}

}  // namespace zub_test
