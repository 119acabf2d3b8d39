// The bridge's maintenance transfers: firmware upload, backup and restore
// as tasks on the bridge's task thread, and the two configuration updates
// that install a held firmware and start a migration backup.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeBackup.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"
#include "src/domain/types/File.h"
#include "src/persistence/BridgeBackupDataPersistence.h"
#include "src/queue/queueitem/RequestCallbackLambda.h"
#include "support/logging/Log.h"
#include "support/network/http/File.h"
#include "support/network/http/HttpRequest.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

// The three transfers. Outside the unnamed namespace: Bridge::TransferTask,
// a member type of a class with linkage, holds one.
enum TransferKind { TRANSFER_FIRMWARE, TRANSFER_BACKUP, TRANSFER_RESTORE };

namespace {

constexpr int TASK_IDLE = 0;
constexpr int TASK_RUNNING = 1;
constexpr int TASK_CANCEL_REQUESTED = 2;

// What differs between the three transfers.
struct TransferTexts {
  ReturnCode failure;
  const char* local_only;  // refusal over NONE or REMOTE; null: any type
  const char* no_request;
  const char* finished;
};

const TransferTexts& texts_of(TransferKind kind) {
  static const TransferTexts table[] = {
      {RETURN_CODE_FIRMWARE_UPLOADING_FAILED, nullptr,
       "Bridge: uploading firmware failed, becaue the http request is null",
       "Bridge: uploading firmware finished with code: "},
      {RETURN_CODE_BACKUP_FAILED, "Bridge: backup is only supported for local connections",
       "Bridge: backup failed, becaue the http request is null", "Bridge: backup finished with code: "},
      {RETURN_CODE_RESTORE_FAILED, "Bridge: restore is only supported for local connections",
       "Bridge: restoring backup failed, becaue the http request is null",
       "Bridge: restoring backup finished with code: "},
  };
  return table[kind];
}

void bridge_transfers_log_error(const std::string& text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// The outcome an answer gives, by kind. A transport failure arrives with
// status 0 and an empty body, so it fails every kind.
ReturnCode code_of(TransferKind kind, const zubsdk_lib::IHttpResponse& response) {
  const uint32_t status = response.get_status_code();
  switch (kind) {
    case TRANSFER_FIRMWARE: {
      const char* body = response.get_body();
      const std::string_view text(body != nullptr ? body : "", body != nullptr ? response.get_body_size() : 0);
      const bool ok = status >= 200 && status < 300 && text.find(Bridge::FIRMWARE_RESPONSE_OK) != std::string_view::npos;
      return ok ? RETURN_CODE_SUCCESS : RETURN_CODE_FIRMWARE_UPLOADING_FAILED;
    }
    case TRANSFER_BACKUP:
      return status == 200 ? RETURN_CODE_SUCCESS : RETURN_CODE_BACKUP_FAILED;
    case TRANSFER_RESTORE:
      return status == 200 ? RETURN_CODE_SUCCESS : RETURN_CODE_RESTORE_FAILED;
  }
  return RETURN_CODE_UNKNOWN;
}

}  // namespace

// The answer slot of one task. Shared between the task and its request's
// completion, so a completion that arrives after the task gave up (cancel)
// or after the bridge is gone writes into memory that still exists.
struct Bridge::TransferResult {
  std::mutex mutex;  // guards code and body
  std::condition_variable answered;
  ReturnCode code = RETURN_CODE_UNKNOWN;  // -2 until an answer came
  std::string body;                       // the backup answer's bytes
};

struct Bridge::TransferTask {
  TransferKind kind = TRANSFER_FIRMWARE;
  const File* file = nullptr;     // firmware: the application's file, read before the start returns
  std::string bridge_id;          // restore: whose backup to send
  BridgeConnectionType connection_type = BRIDGE_CONNECTION_TYPE_LOCAL;
  IBridgeResponseCallback* callback = nullptr;
  BridgeConnection* connection = nullptr;  // borrowed from the bridge
  std::string user_name;
  std::string content;  // firmware bytes or backup data to upload
  std::shared_ptr<TransferResult> result;
};

// ------------------------------------------------- configuration updates

void Bridge::update_firmware(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) {
  SystemSoftwareUpdate update;
  const clip::Boolean install(true);
  update.set_install(&install);
  BridgeConfiguration configuration;
  configuration.set_system_software_update(&update);
  update_configuration(&configuration, connection_type, callback, false);
}

void Bridge::start_backup(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) {
  BridgeBackup backup;
  backup.set_status(&clip::BridgeBackupStatus::START_MIGRATION);
  BridgeConfiguration configuration;
  configuration.set_backup(&backup);
  update_configuration(&configuration, connection_type, callback, true);
}

// --------------------------------------------------------------- transfers

void Bridge::update_firmware(const File* file, IBridgeResponseCallback* callback) {
  auto task = std::make_unique<TransferTask>();
  task->kind = TRANSFER_FIRMWARE;
  task->file = file;
  start_transfer(std::move(task), callback);
}

void Bridge::backup(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) {
  auto task = std::make_unique<TransferTask>();
  task->kind = TRANSFER_BACKUP;
  task->connection_type = connection_type;
  start_transfer(std::move(task), callback);
}

void Bridge::restore(const char* bridge_id, BridgeConnectionType connection_type, IBridgeResponseCallback* callback) {
  auto task = std::make_unique<TransferTask>();
  task->kind = TRANSFER_RESTORE;
  task->bridge_id = bridge_id != nullptr ? bridge_id : "";
  task->connection_type = connection_type;
  start_transfer(std::move(task), callback);
}

void Bridge::start_transfer(std::unique_ptr<TransferTask> task, IBridgeResponseCallback* callback) {
  const TransferTexts& texts = texts_of(task->kind);
  task->callback = callback;
  ReturnCode refusal = RETURN_CODE_SUCCESS;
  {
    std::lock_guard<std::mutex> lock(_task_mutex);
    const bool local_type = task->connection_type == BRIDGE_CONNECTION_TYPE_LOCAL ||
                            task->connection_type == BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE ||
                            task->connection_type == BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL;
    if (_task_state.load() != TASK_IDLE) {
      refusal = RETURN_CODE_BUSY;
    } else if (task->kind == TRANSFER_FIRMWARE &&
               (task->file == nullptr || task->file->data == nullptr || task->file->size == 0)) {
      refusal = RETURN_CODE_WRONG_PARAMETER;
    } else if (texts.local_only != nullptr && !local_type) {
      bridge_transfers_log_error(texts.local_only);
      refusal = RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED;
    } else {
      IBridgeConnection* connection = get_best_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL, false);
      task->connection = dynamic_cast<BridgeConnection*>(connection);
      BridgeConnectionOptions* options = connection != nullptr ? connection->get_connection_options() : nullptr;
      const char* user_name = options != nullptr ? options->get_user_name() : nullptr;
      if (connection == nullptr) {
        bridge_transfers_log_error("Bridge: no connection available");
        refusal = RETURN_CODE_NO_CONNECTION_AVAILABLE;
      } else if (user_name == nullptr || *user_name == '\0') {
        bridge_transfers_log_error("Bridge: Username cannot be null");
        refusal = texts.failure;
      } else {
        task->user_name = user_name;
        _task_state.store(TASK_RUNNING);
      }
    }
  }
  if (refusal != RETURN_CODE_SUCCESS) {
    BridgeResponseDispatcher::dispatch(callback, this, refusal);
    return;
  }

  if (task->kind == TRANSFER_FIRMWARE) {
    if (task->file->size != 0) task->content.assign(task->file->data, static_cast<size_t>(task->file->size));
    task->file = nullptr;  // the application may free it once this returns
  } else if (task->kind == TRANSFER_RESTORE) {
    task->content = BridgeBackupDataPersistence::retrieve(task->bridge_id);
    if (task->content.empty()) {
      // The id is the application's choice of bridge, not a secret.
      bridge_transfers_log_error("Bridge: could not load backup data from the persistence, bridge id: " + task->bridge_id);
      {
        std::lock_guard<std::mutex> lock(_task_mutex);
        _task_state.store(TASK_IDLE);
      }
      BridgeResponseDispatcher::dispatch(callback, this, RETURN_CODE_NO_BACKUP_DATA_FOUND);
      return;
    }
  }

  std::unique_ptr<zubsdk_lib::Thread> previous;
  {
    std::lock_guard<std::mutex> lock(_task_mutex);
    task->result = std::make_shared<TransferResult>();
    _task_result = task->result;
    previous = std::move(_task_thread);
    _task_thread = std::make_unique<zubsdk_lib::Thread>(
        [this](std::unique_ptr<TransferTask> owned) {
          zubsdk_lib::run_guarded(
              "Bridge", [&] { run_transfer(std::move(owned)); }, log::LOG_COMPONENT_TYPE_CORE);
        },
        std::move(task));
  }
  previous.reset();  // its task has ended (the state was idle): joins at once
}

void Bridge::run_transfer(std::unique_ptr<TransferTask> task) {
  const TransferTexts& texts = texts_of(task->kind);
  const std::shared_ptr<TransferResult> result = task->result;
  const TransferKind kind = task->kind;
  // Holds only the shared slot: safe to run after the task or bridge is gone.
  RequestCallbackLambda completion(
      [result, kind](zubsdk_lib::UniqueVectorPtr<const Error> /*errors*/, const zubsdk_lib::IHttpResponse& response) {
        const ReturnCode code = code_of(kind, response);
        std::string body;
        if (kind == TRANSFER_BACKUP && response.get_body() != nullptr) {
          body.assign(response.get_body(), response.get_body_size());
        }
        const std::lock_guard<std::mutex> lock(result->mutex);
        result->code = code;
        result->body = std::move(body);
        result->answered.notify_all();
      });

  std::map<std::string, std::string> headers = {{HEADER_WHITELIST_ENTRY, task->user_name}};
  if (kind == TRANSFER_RESTORE) headers.emplace(BACKUP_HEADER_BACKUP_MODE, BACKUP_MODE_MIGRATION);
  // The user name rides in a header and a backup is the bridge's whole data:
  // nothing of these exchanges may reach a log or a monitor.
  constexpr auto level = zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_HIGH;
  zubsdk_lib::File upload(std::move(task->content));
  std::unique_ptr<zubsdk_lib::HttpRequest> request;
  if (task->connection != nullptr) {
    if (kind == TRANSFER_BACKUP) {
      request = task->connection->do_get_internal(BACKUP_RESOURCE_PATH, true, headers, BACKUP_TIMEOUT, BACKUP_TIMEOUT,
                                                  &completion, level);
    } else {
      const bool firmware = kind == TRANSFER_FIRMWARE;
      const int timeout = firmware ? FIRMWARE_TIMEOUT : BACKUP_RESTORE_TIMEOUT;
      request = task->connection->do_post_internal(firmware ? FIRMWARE_RESOURCE_PATH : BACKUP_RESOURCE_PATH, true,
                                                   nullptr, &upload, headers, timeout, timeout, &completion, level);
    }
  }

  ReturnCode code = texts.failure;
  if (request != nullptr) {
    std::string body;
    {
      std::unique_lock<std::mutex> lock(result->mutex);
      result->answered.wait(lock, [&] {
        return result->code != RETURN_CODE_UNKNOWN || _task_state.load() == TASK_CANCEL_REQUESTED;
      });
      code = result->code;
      body = std::move(result->body);
    }
    // Cancelling waits for a running completion, which takes the result's
    // lock: no lock is held here.
    if (_task_state.load() == TASK_CANCEL_REQUESTED) request->cancel();
    if (kind == TRANSFER_BACKUP) {
      const std::unique_ptr<BridgeConfiguration> configuration = configuration_copy();
      const clip::String* id = configuration != nullptr ? configuration->get_unique_id() : nullptr;
      if (id == nullptr || id->get() == nullptr) {
        bridge_transfers_log_error("Bridge: backup failed, becaue the bridge config is null");
        code = RETURN_CODE_BACKUP_FAILED;
      } else if (code == RETURN_CODE_SUCCESS) {
        BridgeBackupDataPersistence::persist(id->get(), body);
      }
    }
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << texts.finished << static_cast<int>(code)
             << log::endl;
    request.reset();
  } else {
    bridge_transfers_log_error(texts.no_request);
  }

  IBridgeResponseCallback* const callback = task->callback;
  task.reset();
  {
    std::lock_guard<std::mutex> lock(_task_mutex);
    _task_state.store(TASK_IDLE);
    _task_result.reset();
  }
  BridgeResponseDispatcher::dispatch(callback, this, code, zubsdk_lib::UniqueVectorPtr<const ClipResponse>(),
                                     zubsdk_lib::UniqueVectorPtr<const Error>());
}

void Bridge::cancel_task() {
  std::shared_ptr<TransferResult> result;
  std::unique_ptr<zubsdk_lib::Thread> thread;
  {
    std::lock_guard<std::mutex> lock(_task_mutex);
    if (_task_state.load() == TASK_RUNNING) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "Bridge: cancel task being executed"
               << log::endl;
      _task_state.store(TASK_CANCEL_REQUESTED);
      result = _task_result;
    }
    thread = std::move(_task_thread);
  }
  if (result != nullptr) {
    // Taking the slot's lock orders the wake after the waiter's check.
    { const std::lock_guard<std::mutex> lock(result->mutex); }
    result->answered.notify_all();
  }
  if (thread != nullptr) thread->join();
}

}  // namespace zubsdk
