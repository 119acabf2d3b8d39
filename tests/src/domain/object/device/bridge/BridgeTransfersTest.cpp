// Firmware upload, backup and restore of a real bridge through a local
// connection to the fake bridge on loopback: outcomes, refusals, what is
// stored on the device, the headers, the monitor, and the task's end when
// the bridge or its connection goes while an answer is held.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/types/File.h"
#include "src/persistence/BridgeBackupDataPersistence.h"
#include "src/persistence/GenericDataPersistence.h"
#include "support/persistence/Persistence.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/TestSupport.h"
#include "test_support/bridge/FakeBridge.h"
#include "test_support/bridge/RecordingMonitorObserver.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/queue/RecordingQueue.h"

namespace {

using namespace zubsdk;
using zub_test::FakeBridge;
using zub_test::FakeBridgeRequest;
using zub_test::ResponseRecorder;
using zub_test::TestBridgeConnection;

// Upper limit for each wait on another thread, not a pause: a wait ends as soon as its condition
// holds.
constexpr std::chrono::seconds WAIT(30);
constexpr char USER[] = "transfer-user-7c1e";
// The bridge reports its id in capitals; an application may hold it in
// either case.
constexpr char BRIDGE_TRANSFERS_BRIDGE_ID[] = "00aa11fffebb22cc";
constexpr char STORED_ID[] = "00AA11FFFEBB22CC";

// Each test gets its own fake bridge and its own Bridge with one local connection. Tasks that run
// are checked through result_of, calls that are turned down at once through
// expect_refused_at_once.
class BridgeTransfersTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, and the fixture does not clear the storage between tests, so a
  // backup stored by one test can still be there in the next.
  static void SetUpTestSuite() {
    zub_test::use_temp_storage_location("bridge-transfers");
  }

  void SetUp() override {
    fake.start();
    fake.add_user(USER);
    bridge = std::make_unique<Bridge>(BRIDGE_TRANSFERS_BRIDGE_ID, std::make_unique<zub_test::RecordingQueue>());
    // Needs the bridge to exist already, because attach_local hands the new connection to it.
    local = attach_local(USER);
  }

  void TearDown() override {
    // Release comes first, so that a test that ended early with a request on hold does not leave
    // it held while the bridge is destroyed. Resetting a bridge that the test has already
    // destroyed does nothing.
    fake.release();
    bridge.reset();
    // Results are delivered on detached threads that use the recorders.
    EXPECT_TRUE(BridgeResponseDispatcher::wait_until_idle(WAIT));
  }

  // Gives the bridge a local connection that counts as authenticated without a real handshake.
  // With a null user the options keep no user name, which is how the tests get a connection that
  // cannot identify itself.
  TestBridgeConnection* attach_local(const char* user) {
    LocalBridgeConnectionOptions options(fake.get_ip_address().c_str(), "app", "device");
    if (user != nullptr) options.set_user_name(user);
    // Tests count the requests that reach the fake bridge, and a retry would add to that count.
    options.set_max_retry_count(0);
    auto connection = std::make_unique<TestBridgeConnection>(&options);
    connection->go_to_state(IBridgeConnection::AUTHENTICATED);
    // The stub states never reach DISCONNECTED: removal must not wait 30 s.
    connection->script_wait_for_state(RETURN_CODE_SUCCESS);
    EXPECT_EQ(RETURN_CODE_SUCCESS, connection->set_bridge(bridge.get()));
    // The raw pointer stays usable only until the connection is removed or the bridge is
    // destroyed.
    return connection.release();  // the bridge owns it
  }

  // The one result of a task, delivered on another thread.
  ReturnCode result_of(ResponseRecorder& recorder) {
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a ReturnCode.
    EXPECT_TRUE(recorder.wait_for_count(1, WAIT));
    // Guards the access to events()[0] after a timeout. The test has already failed at this point,
    // so returning UNKNOWN cannot hide the timeout, even where UNKNOWN is the expected code.
    if (recorder.count() == 0) return RETURN_CODE_UNKNOWN;
    const auto event = recorder.events()[0];
    EXPECT_NE(std::this_thread::get_id(), event.thread);
    EXPECT_TRUE(event.value.errors.empty());
    EXPECT_TRUE(event.value.responses.empty());
    return event.value.code;
  }

  ReturnCode upload_firmware(const std::string& bytes) {
    // The bytes are freed as soon as the call returns: the bridge copied them.
    auto data = std::make_unique<char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), data.get());
    auto file = std::make_unique<File>();
    file->data = data.get();
    file->size = bytes.size();
    // The recorder lives in this stack frame and the result arrives on another thread, so the
    // function must wait in result_of before it returns.
    ResponseRecorder recorder;
    bridge->update_firmware(file.get(), &recorder);
    file.reset();
    data.reset();
    return result_of(recorder);
  }

  ReturnCode run_backup(BridgeConnectionType type = BRIDGE_CONNECTION_TYPE_LOCAL) {
    ResponseRecorder recorder;
    bridge->backup(type, &recorder);
    return result_of(recorder);
  }

  // The id is passed on exactly as given, so that callers can try both spellings.
  ReturnCode run_restore(const char* id, BridgeConnectionType type = BRIDGE_CONNECTION_TYPE_LOCAL) {
    ResponseRecorder recorder;
    bridge->restore(id, type, &recorder);
    return result_of(recorder);
  }

  // Starts a firmware upload of held_file that FakeBridge keeps unanswered
  // until fake.release(); its answer goes to recorder.
  void start_held_upload(ResponseRecorder& recorder) {
    // The hold must be in place before the upload starts, or the answer could go out first.
    fake.hold();
    bridge->update_firmware(&held_file, &recorder);
    // Once the request has arrived the task is certainly running. A failed ASSERT leaves only this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(fake.wait_for(1, [](const FakeBridgeRequest& r) { return r.path == "/updater"; }));
  }

  std::vector<FakeBridgeRequest> requests_to(const std::string& method, const std::string& path) const {
    std::vector<FakeBridgeRequest> found;
    for (const FakeBridgeRequest& request : fake.get_requests()) {
      if (request.method == method && request.path == path) found.push_back(request);
    }
    return found;
  }

  // The marker text keeps a missing header apart from one that was sent empty.
  static std::string header(const FakeBridgeRequest& request, const std::string& name) {
    const auto it = request.headers.find(name);
    return it == request.headers.end() ? "<absent>" : it->second;
  }

  // Declared before the bridge, so it is destroyed after it.
  FakeBridge fake;
  std::unique_ptr<Bridge> bridge;
  TestBridgeConnection* local = nullptr;  // owned by the bridge
  const std::string held_firmware = "firmware-image";
  // Points into held_firmware, which must therefore be declared first and live as long as an
  // upload may read it.
  const File held_file{held_firmware.data(), held_firmware.size()};
};

// Neither condition is enough alone: status 200 without the text fails, and so does the text with
// status 500. The text may stand anywhere in the body.
TEST_F(BridgeTransfersTest, FirmwareSucceedsOnlyWithASuccessStatusAndUploadOk) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    ReturnCode expected;
  };
  const std::vector<Case> cases = {
      {"Upload OK inside longer text", 200, "<html><body>Upload OK, rebooting</body></html>", RETURN_CODE_SUCCESS},
      {"CLIP success list", 200, R"([{"success":{"/config/swupdate":"ok"}}])",
       RETURN_CODE_FIRMWARE_UPLOADING_FAILED},
      {"server error saying Upload OK", 500, "Upload OK", RETURN_CODE_FIRMWARE_UPLOADING_FAILED},
  };
  // The explicit length keeps the zero byte at index 2. Without it the string would end after
  // "FW", and a truncated upload would go unnoticed.
  const std::string firmware("FW\0\x7f image", 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Makes the count of one request below apply to this case alone.
    fake.clear_requests();
    fake.force_answer("POST", "/updater", c.status, c.body, 1, "text/html");
    EXPECT_EQ(c.expected, upload_firmware(firmware));
    const auto sent = requests_to("POST", "/updater");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(firmware, sent[0].upload);
    EXPECT_EQ(USER, header(sent[0], "zub-whitelist"));
  }
  fake.stop();  // a transport failure: nobody listens any more
  EXPECT_EQ(RETURN_CODE_FIRMWARE_UPLOADING_FAILED, upload_firmware(firmware));
}

TEST_F(BridgeTransfersTest, BackupIsStoredAtFullLengthUnderTheUpperCasedIdAndRestoredByEitherCase) {
  // The first of three zero bytes is at index 2, so any step that treated the data as a C string
  // would keep 2 bytes of the 10.
  const std::string backup("BK\0\0\x01zz\0end", 10);
  fake.set_backup_data(backup);
  ASSERT_EQ(RETURN_CODE_SUCCESS, run_backup());
  // Reads the table directly with the capital id although the bridge was created with the
  // lower-case one, which shows the key that was really written.
  EXPECT_EQ(backup, GenericDataPersistence::retrieve(BridgeBackupDataPersistence::DB_NAME, STORED_ID));
  const auto fetched = requests_to("GET", "/backup");
  ASSERT_EQ(1u, fetched.size());
  EXPECT_EQ(USER, header(fetched[0], "zub-whitelist"));

  // A failed backup leaves what is stored.
  fake.force_answer("GET", "/backup", 503, "busy", 1, "text/plain");
  EXPECT_EQ(RETURN_CODE_BACKUP_FAILED, run_backup());
  EXPECT_EQ(backup, BridgeBackupDataPersistence::retrieve(STORED_ID));

  // The lower-case id has to find the entry stored under capitals.
  ASSERT_EQ(RETURN_CODE_SUCCESS, run_restore(BRIDGE_TRANSFERS_BRIDGE_ID));
  const auto restored = requests_to("POST", "/backup");
  ASSERT_EQ(1u, restored.size());
  EXPECT_EQ(backup, restored[0].upload);
  EXPECT_EQ(USER, header(restored[0], "zub-whitelist"));
  EXPECT_EQ("migration", header(restored[0], "zub-backupmode"));

  fake.force_answer("POST", "/backup", 500, "failed", 1, "text/plain");
  // RESTORE_FAILED rather than NO_BACKUP_DATA_FOUND also shows that the capital id found the
  // stored data and the request went out.
  EXPECT_EQ(RETURN_CODE_RESTORE_FAILED, run_restore(STORED_ID));
}

TEST_F(BridgeTransfersTest, RestoreOfAnUnknownIdIsRefusedAndLeavesTheBridgeIdle) {
  ResponseRecorder recorder;
  // This id must be one that no test in the suite stores, because the storage is shared.
  bridge->restore("FFEEDDFFFECCBBAA", BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  expect_refused_at_once(recorder, RETURN_CODE_NO_BACKUP_DATA_FOUND);
  EXPECT_TRUE(requests_to("POST", "/backup").empty());
  // A refusal that left the task marked as running would make this backup come back busy.
  EXPECT_EQ(RETURN_CODE_SUCCESS, run_backup());  // not -5
}

TEST_F(BridgeTransfersTest, ASecondTaskWhileOneRunsIsBusy) {
  ResponseRecorder upload;
  ASSERT_NO_FATAL_FAILURE(start_held_upload(upload));
  for (int kind = 0; kind < 3; ++kind) {
    ResponseRecorder second;
    if (kind == 0) bridge->backup(BRIDGE_CONNECTION_TYPE_LOCAL, &second);
    // Run on its own, this test has no backup stored for the id, so BUSY also shows that the
    // running task is checked before the stored data.
    if (kind == 1) bridge->restore(BRIDGE_TRANSFERS_BRIDGE_ID, BRIDGE_CONNECTION_TYPE_LOCAL, &second);
    if (kind == 2) bridge->update_firmware(&held_file, &second);
    expect_refused_at_once(second, RETURN_CODE_BUSY);
  }
  fake.release();
  // The three refusals must not disturb the upload that was already running.
  EXPECT_EQ(RETURN_CODE_SUCCESS, result_of(upload));
}

TEST_F(BridgeTransfersTest, RefusalsBeforeAnyRequest) {
  const char data[] = "x";
  File null_data;
  null_data.size = 4;
  File empty;
  empty.data = data;
  const File nothing;
  struct Case {
    const char* name;
    // Takes the callback as a parameter so that each case reports to a fresh recorder.
    std::function<void(IBridgeResponseCallback*)> call;
    ReturnCode expected;
  };
  const std::vector<Case> cases = {
      {"null file", [&](IBridgeResponseCallback* cb) { bridge->update_firmware(static_cast<const File*>(nullptr), cb); },
       RETURN_CODE_WRONG_PARAMETER},
      {"null data with a size", [&](IBridgeResponseCallback* cb) { bridge->update_firmware(&null_data, cb); },
       RETURN_CODE_WRONG_PARAMETER},
      // An empty image would go out as an empty upload, which a bridge
      // answers "Upload OK".
      {"bytes of size 0", [&](IBridgeResponseCallback* cb) { bridge->update_firmware(&empty, cb); },
       RETURN_CODE_WRONG_PARAMETER},
      {"no bytes at all", [&](IBridgeResponseCallback* cb) { bridge->update_firmware(&nothing, cb); },
       RETURN_CODE_WRONG_PARAMETER},
      {"backup over REMOTE", [&](IBridgeResponseCallback* cb) { bridge->backup(BRIDGE_CONNECTION_TYPE_REMOTE, cb); },
       RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED},
      {"backup over NONE", [&](IBridgeResponseCallback* cb) { bridge->backup(BRIDGE_CONNECTION_TYPE_NONE, cb); },
       RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED},
      {"restore over REMOTE",
       [&](IBridgeResponseCallback* cb) { bridge->restore(BRIDGE_TRANSFERS_BRIDGE_ID, BRIDGE_CONNECTION_TYPE_REMOTE, cb); },
       RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResponseRecorder recorder;
    c.call(&recorder);
    expect_refused_at_once(recorder, c.expected);
  }
  // Checked after the loop, so it covers all the cases together.
  EXPECT_TRUE(fake.get_requests().empty());
}

TEST_F(BridgeTransfersTest, WithoutUserNameEachTransferFailsWithItsOwnCode) {
  ASSERT_TRUE(bridge->remove_bridge_connection(reinterpret_cast<IBridgeConnection**>(&local)));
  // The replacement is local and authenticated like the first, so the missing user name is the
  // only difference.
  attach_local(nullptr);
  // Without a stored backup the restore would stop at NO_BACKUP_DATA_FOUND and never get as far as
  // the user name.
  BridgeBackupDataPersistence::persist(STORED_ID, "stored");
  const std::string firmware = "fw";
  File file;
  file.data = firmware.data();
  file.size = firmware.size();
  ResponseRecorder upload, backup, restore;
  // The three calls follow each other without a wait. If one of them left the bridge occupied, the
  // next would report BUSY instead of its own code.
  bridge->update_firmware(&file, &upload);
  bridge->backup(BRIDGE_CONNECTION_TYPE_LOCAL, &backup);
  bridge->restore(STORED_ID, BRIDGE_CONNECTION_TYPE_LOCAL, &restore);
  expect_refused_at_once(upload, RETURN_CODE_FIRMWARE_UPLOADING_FAILED);
  expect_refused_at_once(backup, RETURN_CODE_BACKUP_FAILED);
  expect_refused_at_once(restore, RETURN_CODE_RESTORE_FAILED);
  EXPECT_TRUE(fake.get_requests().empty());
}

TEST_F(BridgeTransfersTest, WithoutLocalConnectionNothingStarts) {
  ASSERT_TRUE(bridge->remove_bridge_connection(reinterpret_cast<IBridgeConnection**>(&local)));
  ResponseRecorder recorder;
  bridge->backup(BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  expect_refused_at_once(recorder, RETURN_CODE_NO_CONNECTION_AVAILABLE);
}

TEST_F(BridgeTransfersTest, RemoteLocalUsesTheLocalConnection) {
  // Unlike plain REMOTE, which is refused, this type is accepted, and the request arrives at the
  // fake bridge on loopback.
  EXPECT_EQ(RETURN_CODE_SUCCESS, run_backup(BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL));
  EXPECT_EQ(1u, requests_to("GET", "/backup").size());
}

TEST_F(BridgeTransfersTest, NoMonitorSeesTheTransfers) {
  // Created before the first transfer so that it would see all three. The restore relies on the
  // backup just before it.
  zub_test::RecordingMonitorObserver monitor;
  ASSERT_EQ(RETURN_CODE_SUCCESS, run_backup());
  ASSERT_EQ(RETURN_CODE_SUCCESS, run_restore(STORED_ID));
  ASSERT_EQ(RETURN_CODE_SUCCESS, upload_firmware("firmware"));
  EXPECT_TRUE(monitor.requests().empty());
  EXPECT_TRUE(monitor.responses().empty());
  // The user name travels in a request header, so it must not turn up in any text the monitor
  // collected.
  EXPECT_EQ(std::string::npos, monitor.all_text().find(USER));
}

TEST_F(BridgeTransfersTest, DestroyingTheBridgeDuringAHeldUploadGivesMinusTwo) {
  ResponseRecorder recorder;
  ASSERT_NO_FATAL_FAILURE(start_held_upload(recorder));
  // The fake bridge is still holding its answer, so the result has to come from the destruction
  // itself.
  bridge.reset();
  EXPECT_EQ(RETURN_CODE_UNKNOWN, result_of(recorder));
  // Waiting for the dispatcher before counting gives a wrongly sent second result time to show up.
  EXPECT_TRUE(BridgeResponseDispatcher::wait_until_idle(WAIT));
  EXPECT_EQ(1u, recorder.count());
}

TEST_F(BridgeTransfersTest, RemovingTheConnectionDuringAHeldBackupEndsTheTaskOnce) {
  fake.hold();
  ResponseRecorder recorder;
  bridge->backup(BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  ASSERT_TRUE(fake.wait_for(1, [](const FakeBridgeRequest& r) { return r.path == "/backup"; }));
  // Removal runs on its own thread, so that if it waits for the held request it cannot keep this
  // thread from releasing it.
  std::thread remover([this] {
    IBridgeConnection* connection = local;
    bridge->remove_bridge_connection(&connection);
  });
  fake.release();
  remover.join();
  const ReturnCode code = result_of(recorder);
  // Release and removal race: the backup succeeds if the answer gets through first and fails if
  // the connection goes first. Both are correct, but a missing or second result is not.
  EXPECT_TRUE(code == RETURN_CODE_SUCCESS || code == RETURN_CODE_BACKUP_FAILED) << code;
  // The bridge is destroyed before the count, so that a task wrongly left open would deliver its
  // extra result by then.
  bridge.reset();
  EXPECT_TRUE(BridgeResponseDispatcher::wait_until_idle(WAIT));
  EXPECT_EQ(1u, recorder.count());
}

}  // namespace
