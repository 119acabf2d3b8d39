// The transaction framework through a real queue and bridge connections
// whose HTTP transport is the scripted TestHttpClient (instant answers, so
// members on REMOTE and FIFO executors finish together): one merged answer
// per transaction, the members' cache updates applied in one step, handlers
// adding members, refusals answered once, and nothing left alive.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/resource/Scene.h"
#include "src/queue/QueueItemProvider.h"
#include "test_support/domain/ModelSamples.h"
#include "src/domain/object/error/SDKError.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/FifoQueue.h"
#include "src/queue/SmartQueue.h"
#include "src/queue/queueitem/QueueItem.h"
#include "src/queue/queueitem/transaction/TransactionalQueueItem.h"
#include "support/threading/ThreadPool.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/Watchdog.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/http/TestHttpClient.h"
#include "test_support/queue/RecordingQueue.h"

namespace {

using namespace zubsdk;
using zub_test::ResponseRecorder;
using zub_test::TestBridgeConnection;
using zub_test::TestHttpAnswer;
using zub_test::TestHttpClient;
using zub_test::Watchdog;

// Passed as the timeout of waits that sit inside ASSERT_TRUE, so a report that does not come fails
// the test with a message.
constexpr std::chrono::seconds WAIT{120};
// Prefix of the absolute URLs the client sees. Tests append what get_bridge_path_method returns,
// so ROOT + "/lights/1/state" names the request of the member for light 1.
const std::string ROOT = "http://127.0.0.1/api/nouser";

// Splices light between two raw strings. success_for("x") gives
// [{"success":{"/lights/x/state/on":true}}], a single success entry, which is why a transaction of
// three such members is expected to report three responses.
std::string success_for(const std::string& light) {
  return R"([{"success":{"/lights/)" + light + R"(/state/on":true}}])";
}
// The counterpart with a single error entry, so one failing member adds exactly one element to the
// errors of the merged answer.
std::string failure_for(const std::string& light) {
  return R"([{"error":{"type":201,"address":"/lights/)" + light + R"(/state/on","description":"device off"}}])";
}

// One PUT of a light's state with one cache update of that light.
class LightMember : public QueueItem {
 public:
  // No callback is passed: a member's result goes to the handler that its transaction registers
  // with add_commit. The body reads _light and not the parameter, which has been moved from by
  // then. _object ends up as a light with just an identifier and a name, the change this member
  // brings to the model.
  LightMember(std::string light, std::string new_name)
      : QueueItem(static_cast<IBridgeResponseCallback*>(nullptr), BRIDGE_CONNECTION_TYPE_LOCAL),
        _light(std::move(light)) {
    set_type(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE);
    const clip::String identifier(_light.c_str());
    _object.set_identifier(&identifier);
    LightConfiguration configuration;
    const clip::String name(new_name.c_str());
    configuration.set_name(&name);
    _object.set_configuration(&configuration);
  }
  const std::string& light() const { return _light; }
  // A member has no domain object. The overrides that receive one therefore leave the parameter
  // unnamed and work from _light and _object alone.
  const IDomainObject* get_domain_object() const override { return nullptr; }
  BridgePathMethod get_bridge_path_method(const IDomainObject*, const BridgeVersion*) const override {
    return BridgePathMethod("/lights/" + _light + "/state", IBridgeConnection::REQUEST_TYPE_PUT);
  }
  QueueItemSerializerInfo get_serializer_info(const IDomainObject*) const override { return {}; }
  QueueItemParserInfo get_parser_info(const IDomainObject*) const override {
    QueueItemParserInfo info;
    info.parser_type = ZUB_PARSER_TYPE_DEFAULT_RESPONSE;
    info.parse_option = PARSE_OPTION_RESPONSE;
    return info;
  }
  MessageCount get_expected_message_count() const override { return {0, 0}; }
  // Appends one entry and leaves what is already in the list. The entry is built from the address
  // of _object, which is a field and not a local so that it still exists after this call returns.
  void prepare_cache_updates(const IDomainObject*, QueueCacheType,
                             zubsdk_lib::Vector<BridgeStateUpdate>* updates) override {
    updates->push_back(BridgeStateUpdate{DOMAIN_TYPE_LIGHT, _object.get_identifier(), &_object,
                                         BRIDGE_STATE_UPDATE_TYPE_UPDATE});
  }

 protected:
  // Accepts whatever was parsed, so this check does not fail a member. In these tests a member
  // fails through an error entry in the answer or by being cancelled.
  bool is_valid_response(const ParseResult&, const IDomainObject*) const override { return true; }

 private:
  std::string _light;
  LightPoint _object;
};

// A transaction whose members are LightMembers; a member's handler may add
// further members (as the scene transactions do). Counts its model applies.
class LightsTransaction : public TransactionalQueueItem {
 public:
  using Handler = std::function<void(LightsTransaction&, const std::string& light, const QueueItemExecutionResult&)>;

  // Stores the light names and creates no member yet; that happens in prepare_commits. The
  // callback is a raw pointer, so the tests declare the recorder before the transaction and it is
  // destroyed after it.
  LightsTransaction(std::vector<std::string> lights, IBridgeResponseCallback* callback,
                    BridgeConnectionType allowed = BRIDGE_CONNECTION_TYPE_REMOTE)
      : TransactionalQueueItem(nullptr, allowed, callback), _lights(std::move(lights)) {}

  // Set this before the transaction is added or prepared. The handler is read without a lock when
  // a member finishes, which can be on another thread.
  void set_handler(Handler handler) { _handler = std::move(handler); }

  // Adds a member for light with this transaction's settings.
  std::shared_ptr<LightMember> add_member(const std::string& light) {
    // The settings go onto the member before add_commit registers it. The lambda captures this as
    // a plain pointer, so it adds no ownership of the transaction and cannot keep it alive.
    // Registering does not send: a handler that adds a member later must also call commit.
    auto member = std::make_shared<LightMember>(light, "renamed " + light);
    set_config_on_queue_item(make_config(), *member);
    members.push_back(member);
    add_commit(member, [this, light](const std::shared_ptr<IQueueItem>&, QueueItemExecutionResult result) {
      if (_handler) _handler(*this, light, result);
    });
    return member;
  }

  // Weak pointers, so this list does not keep members alive and a test can check that the
  // transaction released them.
  std::vector<std::weak_ptr<LightMember>> members;
  // Atomic because the test thread reads it while queue threads may be running update_cache, as
  // when the direct update is checked with requests still open.
  std::atomic<int> applies{0};

  using TransactionalQueueItem::commit;

 protected:
  // Without lights this adds no member, which is how the refusal test makes a transaction that has
  // nothing to commit.
  void prepare_commits() override {
    for (const std::string& light : _lights) add_member(light);
  }
  void update_cache(IBridge* bridge, IBridgeConnection* connection, const QueueItemExecutionResult& result,
                    QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override {
    // Counts calls that carry changes; a null or empty list is passed on uncounted. The count is
    // taken before the base call, because the base receives a non-const pointer and could alter
    // the list. Three members merged into one list give 1, while one call per member would give 3.
    if (updates != nullptr && updates->size() != 0) ++applies;
    TransactionalQueueItem::update_cache(bridge, connection, result, cache_type, updates);
  }

 private:
  std::vector<std::string> _lights;
  Handler _handler;
};

class ConnectionsBridge : public zub_test::RecordingBridge {
 public:
  std::map<BridgeConnectionType, IBridgeConnection*> connections;
  // Looks up the exact type and does not examine the state of the connection. A type that was not
  // registered, such as LOCAL_REMOTE, gives null, so there is no fallback here.
  IBridgeConnection* get_best_bridge_connection(BridgeConnectionType type, bool) override {
    const auto found = connections.find(type);
    return found == connections.end() ? nullptr : found->second;
  }
};

// Holds one bridge with a local and a remote connection, a model of three lights and the current
// queue. The fields are destroyed in reverse order: queue, state, bridge, then the connections
// they use.
class TransactionalQueueItemTest : public ::testing::Test {
 protected:
  TransactionalQueueItemTest() {
    client.reset();
    // One answer serves whichever light is asked for. The "x" matches no light, which does no harm
    // because LightMember accepts any response.
    client.set_default_answer(TestHttpAnswer::ok(200, success_for("x")));
    local.go_to_state(IBridgeConnection::AUTHENTICATED);
    remote.go_to_state(IBridgeConnection::AUTHENTICATED);
    bridge.connections[BRIDGE_CONNECTION_TYPE_LOCAL] = &local;
    bridge.connections[BRIDGE_CONNECTION_TYPE_REMOTE] = &remote;
    bridge.connections[BRIDGE_CONNECTION_TYPE_NONE] = &remote;  // the FIFO executor's
    bridge.set_bridge_state(&state);
    // The ids are those the tests give their members. The name starts as "original", so a member's
    // update to "renamed 1" is a real change to the model.
    for (const char* id : {"1", "2", "3"}) {
      LightPoint light;
      const clip::String identifier(id);
      light.set_identifier(&identifier);
      LightConfiguration configuration;
      const clip::String name("original");
      configuration.set_name(&name);
      light.set_configuration(&configuration);
      state.update(&light, BRIDGE_STATE_UPDATE_TYPE_ADD);
    }
    // Comes last, so that the queue is created on a bridge that already has its connections and
    // its state.
    use(std::make_unique<SmartQueue>(&bridge));
  }
  // Stopping comes first, so that no item is still running while the bridge is detached. The
  // bridge holds raw pointers and is destroyed after queue and state, so both are cleared here
  // before those objects go.
  ~TransactionalQueueItemTest() override {
    queue->stop();
    bridge.set_queue(nullptr);
    bridge.set_bridge_state(nullptr);
  }
  // Stops the old queue before replacing it. The assignment destroys the old queue while the
  // bridge still points at it, so nothing may use the bridge until set_queue has run. On the first
  // call, from the constructor, there is no old queue to stop.
  void use(std::unique_ptr<Queue> next) {
    if (queue) queue->stop();
    queue = std::move(next);
    bridge.set_queue(queue.get());
  }

  TestHttpClient& client = TestHttpClient::install();
  LocalBridgeConnectionOptions options{"127.0.0.1", "app", "device"};
  TestBridgeConnection local{&options};
  TestBridgeConnection remote{&options};
  ConnectionsBridge bridge;
  BridgeState state;
  std::unique_ptr<Queue> queue;
};

TEST_F(TransactionalQueueItemTest, MembersFinishingTogetherGiveOneMergedAnswerAndOneApply) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Queue>(IBridge*)> make_queue;
  };
  // Both cases run the same transaction, which allows REMOTE; just the kind of queue differs. On a
  // FIFO queue the bridge is asked for type NONE, which the fixture maps to the remote connection.
  const Case cases[] = {
      {"REMOTE", [](IBridge* b) { return std::make_unique<SmartQueue>(b); }},
      {"FIFO", [](IBridge* b) { return std::make_unique<FifoQueue>(b); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Watchdog watchdog(c.name);
    use(c.make_queue(&bridge));
    ResponseRecorder recorder;
    auto transaction = std::make_shared<LightsTransaction>(std::vector<std::string>{"1", "2", "3"}, &recorder);
    std::weak_ptr<LightsTransaction> weak = transaction;
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(transaction));
    ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
    // Stopping before counting lets a wrongly queued second report run first, so that the count
    // would show it as 2.
    queue->stop();
    EXPECT_EQ(1u, recorder.count());
    EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.events()[0].value.code);
    EXPECT_EQ(3u, recorder.events()[0].value.responses.size());  // every member's success entry
    EXPECT_EQ(1, transaction->applies.load());
    EXPECT_EQ(0u, transaction->get_commit_count());  // members released
    for (const auto& member : transaction->members) EXPECT_TRUE(member.expired());
    // Drops the test's own reference. If the weak pointer still has an object after that, a queue,
    // a member or a stored handler is keeping the transaction alive, for instance through a cycle.
    transaction.reset();
    EXPECT_TRUE(weak.expired());
    client.reset();
    client.set_default_answer(TestHttpAnswer::ok(200, success_for("x")));
  }
}

TEST_F(TransactionalQueueItemTest, AFailureAfterASuccessIsAnErrorAndKeepsTheFirstChange) {
  Watchdog watchdog("error after success");
  // The answer set for this URL wins over the default one, so light 2 fails while light 1 still
  // gets the fixture's success.
  client.set_answer(ROOT + "/lights/2/state", TestHttpAnswer::ok(200, failure_for("2")));
  ResponseRecorder recorder;
  auto transaction = std::make_shared<LightsTransaction>(std::vector<std::string>{"1"}, &recorder);
  // Light 2 goes out only once light 1 has succeeded.
  transaction->set_handler([](LightsTransaction& self, const std::string& light, const QueueItemExecutionResult&) {
    if (light == "1") {
      // Runs inside the report of light 1, when the transaction has no other member open. It must
      // not report yet, even though its first member is done: the new member joins it, and the
      // second commit sends that member.
      self.add_member("2");
      self.commit();
    }
  });
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(transaction));
  ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
  queue->stop();
  EXPECT_EQ(1u, recorder.count());
  EXPECT_EQ(RETURN_CODE_ERROR, recorder.events()[0].value.code);
  EXPECT_EQ(1u, recorder.events()[0].value.errors.size());
  // No rollback: both requests went out and, with AFTER_EXECUTION, both
  // changes reached the model in one step.
  EXPECT_EQ(1u, client.count_requests(ROOT + "/lights/1/state"));
  EXPECT_EQ(1u, client.count_requests(ROOT + "/lights/2/state"));
  EXPECT_EQ(1, transaction->applies.load());
}

TEST_F(TransactionalQueueItemTest, DirectUpdatesAreAppliedOnceBeforeAnyMemberRuns) {
  Watchdog watchdog("direct");
  // Held answers keep the requests open, so an apply seen before release_held cannot come from a
  // finished member.
  client.set_default_answer(TestHttpAnswer::ok(200, success_for("x")).hold());
  ResponseRecorder recorder;
  auto transaction = std::make_shared<LightsTransaction>(std::vector<std::string>{"1", "2"}, &recorder);
  transaction->set_cache_type(QUEUE_CACHE_TYPE_DIRECT, true);
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(transaction));
  // One held request is enough. The changes of both members are due in the model before the first
  // request goes out, so the test need not wait for the second.
  ASSERT_TRUE(client.wait_for_held(1, WAIT));
  // Both members' changes went to the model in one step while the requests
  // are still open.
  EXPECT_EQ(1, transaction->applies.load());
  // Replaced before the release because the second member may not have sent its request yet. With
  // the old default that request would be held after the release, and nothing would free it.
  client.set_default_answer(TestHttpAnswer::ok(200, success_for("x")));
  client.release_held();
  ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
  queue->stop();
  EXPECT_EQ(1u, recorder.count());
  // Still 1 after completion: with direct updates, the end of the transaction must not apply the
  // same changes again.
  EXPECT_EQ(1, transaction->applies.load());
}

// Refused before anything went out: one answer each, never a silent one.
TEST_F(TransactionalQueueItemTest, ATransactionThatNeverCommitsAnswersOnce) {
  Watchdog watchdog("refusals");
  {
    ResponseRecorder recorder;
    auto empty = std::make_shared<LightsTransaction>(std::vector<std::string>{}, &recorder);
    // The refusal shows twice, in the return value of add and in one report to the callback. Code
    // that relies on the callback alone still gets its answer.
    EXPECT_EQ(RETURN_CODE_ERROR, queue->add(empty));
    ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
    EXPECT_EQ(RETURN_CODE_ERROR, recorder.events()[0].value.code);
    ASSERT_EQ(1u, recorder.events()[0].value.errors.size());
    // The cast gives null for another error class, so this tells an error raised by the SDK from
    // one parsed out of a bridge answer.
    EXPECT_NE(nullptr, dynamic_cast<const SDKError*>(recorder.events()[0].value.errors[0].get()));
    empty->cancel();  // a later cancel adds nothing
    queue->stop();
    EXPECT_EQ(1u, recorder.count());
  }
  {
    // The previous block stopped its queue, so this one needs a new queue to be refused for its
    // connection type and not for a stopped queue.
    use(std::make_unique<SmartQueue>(&bridge));
    ResponseRecorder recorder;
    // No executor for NONE on a smart queue.
    auto refused = std::make_shared<LightsTransaction>(std::vector<std::string>{"1"}, &recorder,
                                                       BRIDGE_CONNECTION_TYPE_NONE);
    EXPECT_NE(RETURN_CODE_SUCCESS, queue->add(refused));
    ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
    queue->stop();
    EXPECT_EQ(1u, recorder.count());
    EXPECT_EQ(RETURN_CODE_CANCELED, recorder.events()[0].value.code);
    EXPECT_EQ(0u, client.get_requests().size());
  }
}

TEST_F(TransactionalQueueItemTest, ACompoundLightWithoutMembersIsRefusedWithOneError) {
  Watchdog watchdog("compound without members");
  // Default constructed and given no member lights, so the transaction built from it has no
  // request to make. It is refused at add with nothing sent, like the empty transaction above.
  const LightSource light;
  ResponseRecorder recorder;
  const auto transaction = QueueItemProvider::get_item(QUEUE_ITEM_TYPE_TRANSACTIONAL_DELETE_COMPOUND_LIGHT_STATE_QUEUE_ITEM,
                                                       &recorder, BRIDGE_CONNECTION_TYPE_REMOTE, &light);
  ASSERT_NE(nullptr, transaction);
  EXPECT_TRUE(transaction->is_of_type(QUEUE_ITEM_TYPE_TRANSACTIONAL));
  EXPECT_EQ(RETURN_CODE_ERROR, queue->add(transaction));
  ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
  queue->stop();
  EXPECT_EQ(1u, recorder.count());
  EXPECT_EQ(RETURN_CODE_ERROR, recorder.events()[0].value.code);
  EXPECT_EQ(1u, recorder.events()[0].value.errors.size());
  EXPECT_EQ(0u, client.get_requests().size());
}

TEST_F(TransactionalQueueItemTest, ExecuteAndCancelAfterCommitChangeNothing) {
  Watchdog watchdog("execute and cancel");
  // Holding the answer keeps the member running, so execute and cancel below meet a transaction
  // that is committed but not finished.
  client.set_default_answer(TestHttpAnswer::ok(200, success_for("x")).hold());
  ResponseRecorder recorder;
  auto transaction = std::make_shared<LightsTransaction>(std::vector<std::string>{"1"}, &recorder);
  EXPECT_TRUE(transaction->is_of_type(QUEUE_ITEM_TYPE_TRANSACTIONAL));
  // A transaction answers for its own kind and not for that of its members, which are of this
  // type.
  EXPECT_FALSE(transaction->is_of_type(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE));
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(transaction));
  ASSERT_TRUE(client.wait_for_held(1, WAIT));
  // The members do the sending, so running the transaction itself is refused with a code and
  // produces no report.
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, transaction->execute().code);
  // Too late to have an effect: the member goes on, and the final code is SUCCESS, not CANCELED.
  transaction->cancel();
  client.release_held();
  ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
  queue->stop();
  EXPECT_EQ(1u, recorder.count());
  EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.events()[0].value.code);
}

// A queue that takes the first item it is given and refuses (cancels)
// every later one, as a queue stopped meanwhile would.
class StoppingQueue : public zub_test::RecordingQueue {
 public:
  explicit StoppingQueue(IQueue& real) : _real(real) {}
  ReturnCode add(const std::shared_ptr<IQueueItem>& item) override {
    // exchange returns the previous value: the first call sees false and passes its item on, later
    // calls see true. Being atomic, it lets just one of two simultaneous calls count as the first.
    if (_taken.exchange(true)) {
      // The cancel makes the refused item report. Without it, the transaction would wait for a
      // member that no queue is going to run.
      item->cancel();
      return RETURN_CODE_NOT_ALLOWED;
    }
    return _real.add(item);
  }

 private:
  IQueue& _real;
  std::atomic<bool> _taken{false};
};

TEST_F(TransactionalQueueItemTest, MembersAddedByAHandlerMeetingAStoppedQueueGiveOneAnswer) {
  Watchdog watchdog("stopped queue in handler");
  auto dispatcher = std::make_shared<zubsdk_lib::ThreadPool>(1, true);
  ResponseRecorder recorder;
  // Wraps the fixture's queue, which must outlive it because only a reference is kept.
  StoppingQueue stopping(*queue);
  auto transaction = std::make_shared<LightsTransaction>(std::vector<std::string>{"1"}, &recorder);
  transaction->set_handler([](LightsTransaction& self, const std::string& light, const QueueItemExecutionResult&) {
    if (light == "1") {
      self.add_member("2");
      self.add_member("3");
      self.commit();  // both are cancelled and report on this thread
    }
  });
  // This test calls prepare and commit itself instead of queue->add, so that the members go to the
  // stopping queue. The dispatcher and the cache type are therefore set by hand, and before
  // prepare.
  transaction->set_callback_dispatcher(dispatcher);
  transaction->set_cache_type(QUEUE_CACHE_TYPE_AFTER_EXECUTION, true);
  zub_test::LogCapture capture;
  ASSERT_EQ(RETURN_CODE_SUCCESS, transaction->prepare(&bridge, &stopping, BRIDGE_CONNECTION_TYPE_REMOTE));
  // Sends light 1, the one item that reaches the real queue. Its handler then commits lights 2 and
  // 3, both of which are cancelled inside that commit call. One success and two cancellations must
  // merge into a single CANCELED answer.
  transaction->commit();
  ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
  // The queue stops before the dispatcher closes, so that no member is left to post a report to a
  // closed dispatcher.
  queue->stop();
  dispatcher->close();
  EXPECT_EQ(1u, recorder.count());
  EXPECT_EQ(RETURN_CODE_CANCELED, recorder.events()[0].value.code);
  // The change of light 1, which succeeded, still reaches the model, in one step.
  EXPECT_EQ(1, transaction->applies.load());
  // Members that report while commit is still running must not make the transaction finish a
  // second time.
  EXPECT_EQ(0u, capture.count_containing("already finished"));
  EXPECT_EQ(0u, transaction->get_commit_count());
}

TEST_F(TransactionalQueueItemTest, ANestedTransactionReportsToTheOuterOne) {
  Watchdog watchdog("nested");
  ResponseRecorder outer_recorder;
  ResponseRecorder inner_recorder;
  auto inner = std::make_shared<LightsTransaction>(std::vector<std::string>{"2", "3"}, &inner_recorder);
  class Outer : public LightsTransaction {
   public:
    Outer(std::shared_ptr<IQueueItem> nested, IBridgeResponseCallback* callback)
        : LightsTransaction({"1"}, callback), _nested(std::move(nested)) {}

   protected:
    void prepare_commits() override {
      // The base adds the member for light 1 first, and the inner transaction then joins it as one
      // more member.
      LightsTransaction::prepare_commits();
      // Must come before add_commit, which moves _nested away and leaves it null. The move also
      // means that this object keeps no reference of its own to the inner transaction, so the two
      // do not hold each other for good.
      set_config_on_queue_item(make_config(), *_nested);
      add_commit(std::move(_nested));  // the inner one holds this one until it reports
    }

   private:
    std::shared_ptr<IQueueItem> _nested;
  };
  auto outer = std::make_shared<Outer>(inner, &outer_recorder);
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(outer));
  ASSERT_TRUE(outer_recorder.wait_for_count(1, WAIT));
  queue->stop();
  EXPECT_EQ(1u, outer_recorder.count());
  // The inner transaction's own callback gets nothing, since its result goes to the outer one. The
  // merged answer has one entry from light 1 and two from the inner members, 3 in total.
  EXPECT_EQ(0u, inner_recorder.count());
  EXPECT_EQ(RETURN_CODE_SUCCESS, outer_recorder.events()[0].value.code);
  EXPECT_EQ(3u, outer_recorder.events()[0].value.responses.size());
  EXPECT_EQ(3u, client.get_requests().size());
}

// Many transactions whose members finish together on REMOTE workers: each
// answers exactly once and applies its members' changes exactly once.
TEST_F(TransactionalQueueItemTest, ConcurrentMembersCompleteEachTransactionExactlyOnce) {
  // A longer limit than the other tests use, for 1000 transactions of three members, or 3000
  // requests.
  Watchdog watchdog("rounds", std::chrono::seconds(300));
  constexpr int ROUNDS = 1000;
  // Each recorder is allocated on its own, so its address stays valid while the vector grows; the
  // transactions keep raw pointers to them. Declared before the transactions, the recorders are
  // also destroyed after them.
  std::vector<std::unique_ptr<ResponseRecorder>> recorders;
  std::vector<std::shared_ptr<LightsTransaction>> transactions;
  for (int round = 0; round < ROUNDS; ++round) {
    recorders.push_back(std::make_unique<ResponseRecorder>());
    transactions.push_back(
        std::make_shared<LightsTransaction>(std::vector<std::string>{"1", "2", "3"}, recorders.back().get()));
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(transactions.back()));
  }
  // Waits for all rounds before stopping, because stop cancels items that are still waiting and
  // would change what is tested.
  for (int round = 0; round < ROUNDS; ++round) {
    ASSERT_TRUE(recorders[round]->wait_for_count(1, WAIT)) << round;
  }
  queue->stop();
  for (int round = 0; round < ROUNDS; ++round) {
    EXPECT_EQ(1u, recorders[round]->count()) << round;
    EXPECT_EQ(1, transactions[round]->applies.load()) << round;
  }
  std::vector<std::weak_ptr<LightsTransaction>> weak(transactions.begin(), transactions.end());
  transactions.clear();
  for (const auto& gone : weak) EXPECT_TRUE(gone.expired());
}

// ---------------------------------------------------------------- the kinds

// Requests whose method is method and whose URL contains piece.
std::size_t count_requests(const TestHttpClient& client, const std::string& method, const std::string& piece) {
  std::size_t count = 0;
  for (const auto& request : client.get_requests()) {
    // piece may match anywhere in the URL, so callers choose one that leaves out the other
    // requests of the test.
    if (request.method == method && request.url.find(piece) != std::string::npos) ++count;
  }
  return count;
}

// A scene of three lights, of which the first two have states.
std::unique_ptr<Scene> scene_with_two_states() {
  auto scene = zub_test::ModelSamples::scene(1, 3);
  Scene::Lights lights(zubsdk_lib::Vector<LightPoint*>{});
  const Scene::Lights* held = scene->get_lights();
  for (LightPoint* light : held->get()) {
    // The size of the new list decides: at 0 and 1 the light is taken as it is, and at 2 the third
    // light is rebuilt with its identifier alone. That third light must cause no state request.
    if (lights.get().size() < 2) {
      lights.add(light);
    } else {
      const LightPoint without_state(light->get_identifier(), nullptr, nullptr, nullptr, nullptr);
      lights.add(&without_state);
    }
  }
  // Done after the loop, because held points at the scene's current list, which this call
  // replaces.
  scene->set_lights(&lights);
  return scene;
}

TEST_F(TransactionalQueueItemTest, CreatingASceneSendsItWithoutStatesThenOneRequestPerState) {
  Watchdog watchdog("create scene");
  // (A scene that has an identifier is created by an update of that id.)
  client.set_answer(ROOT + "/scenes", TestHttpAnswer::ok(200, R"([{"success":{"id":"newScene1"}}])"));
  client.set_default_answer(TestHttpAnswer::ok(200, R"([{"success":{"/scenes/newScene1/lightstates/101/on":true}}])"));
  const auto scene = scene_with_two_states();
  // With an identifier the scene would be sent as an update, so it is cleared to get the POST.
  scene->set_identifier(nullptr);
  ResponseRecorder recorder;
  const auto item = QueueItemProvider::get_item(scene.get(), OPERATION_TYPE_CREATE, &recorder,
                                                BRIDGE_CONNECTION_TYPE_REMOTE);
  ASSERT_NE(nullptr, item);
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(item));
  ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
  queue->stop();
  EXPECT_EQ(1u, recorder.count());
  EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.events()[0].value.code);
  // One entry from the create and one from each state request, 1 + 2; the light without a state
  // adds none.
  EXPECT_EQ(3u, recorder.events()[0].value.responses.size());  // the id and the two states
  const auto requests = client.get_requests();
  ASSERT_EQ(3u, requests.size());
  EXPECT_EQ("POST", requests[0].method);
  EXPECT_EQ(ROOT + "/scenes", requests[0].url);
  EXPECT_EQ(std::string::npos, requests[0].body.find("lightstates"));
  // The id in these URLs exists just in the bridge's answer to the POST, so the state requests
  // depend on the create having been parsed first.
  EXPECT_EQ(2u, count_requests(client, "PUT", "/scenes/newScene1/"));
}

TEST_F(TransactionalQueueItemTest, AFailedSceneCreateSendsNoStates) {
  Watchdog watchdog("failed create");
  client.set_answer(ROOT + "/scenes",
                    TestHttpAnswer::ok(200, R"([{"error":{"type":7,"address":"/scenes","description":"invalid"}}])"));
  const auto scene = scene_with_two_states();
  scene->set_identifier(nullptr);
  ResponseRecorder recorder;
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(QueueItemProvider::get_item(scene.get(), OPERATION_TYPE_CREATE,
                                                                        &recorder, BRIDGE_CONNECTION_TYPE_REMOTE)));
  ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
  queue->stop();
  EXPECT_EQ(1u, recorder.count());
  EXPECT_EQ(RETURN_CODE_ERROR, recorder.events()[0].value.code);
  EXPECT_EQ(1u, recorder.events()[0].value.errors.size());
  // Without a created scene there is no id to address the states with, so the failed POST stays
  // the sole request.
  EXPECT_EQ(1u, client.get_requests().size());
}

// Request bodies of a scene update never carry light states: with either
// cache type the scene goes first, then one request per light state.
TEST_F(TransactionalQueueItemTest, UpdatingASceneSendsTheSceneThenOneRequestPerState) {
  for (const QueueCacheType cache_type : {QUEUE_CACHE_TYPE_AFTER_EXECUTION, QUEUE_CACHE_TYPE_DIRECT}) {
    SCOPED_TRACE(static_cast<int>(cache_type));
    Watchdog watchdog("update scene");
    // Each cache type gets a new queue, since the pass before stopped its own. The client is reset
    // as well, so that the count of 3 covers this pass alone.
    use(std::make_unique<SmartQueue>(&bridge));
    client.reset();
    client.set_answer(ROOT + "/scenes/1", TestHttpAnswer::ok(200, R"([{"success":{"/scenes/1/name":"Scene 1"}}])"));
    client.set_default_answer(TestHttpAnswer::ok(200, R"([{"success":{"/scenes/1/lightstates/100/on":true}}])"));
    const auto scene = scene_with_two_states();
    ResponseRecorder recorder;
    const auto item = QueueItemProvider::get_item(scene.get(), OPERATION_TYPE_UPDATE, &recorder,
                                                  BRIDGE_CONNECTION_TYPE_REMOTE);
    ASSERT_NE(nullptr, item);
    item->set_cache_type(cache_type, true);
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(item));
    ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
    queue->stop();
    EXPECT_EQ(1u, recorder.count());
    EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.events()[0].value.code);
    const auto requests = client.get_requests();
    ASSERT_EQ(3u, requests.size());
    EXPECT_EQ(ROOT + "/scenes/1", requests[0].url);
    EXPECT_EQ("PUT", requests[0].method);
    // The trailing "/l" leaves out the scene's own PUT, whose URL ends at "/scenes/1", so 2 of the
    // 3 requests match.
    EXPECT_EQ(2u, count_requests(client, "PUT", "/scenes/1/l"));
  }
  // The bridge's create-on-update answer (801): no light states follow.
  use(std::make_unique<SmartQueue>(&bridge));
  client.reset();
  client.set_answer(ROOT + "/scenes/1", TestHttpAnswer::ok(200, R"([{"error":{"type":801,"address":"/scenes/1",)"
                                                                R"("description":"not available"}}])"));
  const auto scene = scene_with_two_states();
  ResponseRecorder recorder;
  ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(QueueItemProvider::get_item(scene.get(), OPERATION_TYPE_UPDATE,
                                                                        &recorder, BRIDGE_CONNECTION_TYPE_REMOTE)));
  ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
  queue->stop();
  EXPECT_EQ(RETURN_CODE_ERROR, recorder.events()[0].value.code);
  EXPECT_EQ(1u, client.get_requests().size());
}

TEST_F(TransactionalQueueItemTest, ACompoundLightStateIsOneGroupActionOrOneRequestPerMember) {
  struct Case {
    CompoundLightUpdateMode mode;
    std::size_t group_actions;
    std::size_t light_states;
  };
  // Both modes act on a compound light with two members: the group mode expects one PUT to a group
  // action, the other one PUT per member, hence 2.
  const Case cases[] = {{COMPOUND_LIGHT_UPDATE_MODE_GROUP, 1, 0}, {1, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Watchdog watchdog("compound light state");
    use(std::make_unique<SmartQueue>(&bridge));
    client.reset();
    client.set_default_answer(TestHttpAnswer::ok(200, R"([{"success":{"/lights/1/state/on":true}}])"));
    auto light = zub_test::ModelSamples::light_source(1, 2);
    light->set_update_mode(c.mode);
    // Hides the fixture's state, the bridge's model, for the rest of the loop body.
    auto state = zub_test::ModelSamples::light_state(2);
    // The parent ties the state to the compound light, so it must be set before get_item chooses
    // the kind of transaction.
    state->set_parent(light.get());
    ResponseRecorder recorder;
    const auto item = QueueItemProvider::get_item(state.get(), OPERATION_TYPE_UPDATE, &recorder,
                                                  BRIDGE_CONNECTION_TYPE_REMOTE);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(QUEUE_ITEM_TYPE_TRANSACTIONAL_UPDATE_COMPOUND_LIGHT_STATE_QUEUE_ITEM, item->get_type());
    light.reset();  // the transaction holds its own copy
    ASSERT_EQ(RETURN_CODE_SUCCESS, queue->add(item));
    ASSERT_TRUE(recorder.wait_for_count(1, WAIT));
    queue->stop();
    EXPECT_EQ(1u, recorder.count());
    EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.events()[0].value.code);
    EXPECT_EQ(c.group_actions, count_requests(client, "PUT", "/action"));
    EXPECT_EQ(c.light_states, count_requests(client, "PUT", "/state"));
    // The sum rules out extra requests, such as a group action sent along with the single states.
    EXPECT_EQ(c.group_actions + c.light_states, client.get_requests().size());
  }
}

}  // namespace
