#include "platform/NativeMessageQueue.h"

#include "engine/Log.h"
#include "engine/PerWorld.h"
#include "platform/NativeBridge.h"

#include <algorithm>
#include <utility>

namespace platform {

struct NativeMessageQueue::Registration::Table {
  struct Entry {
    std::uint64_t id;
    std::string objectName;
    std::string methodName;
    Receiver receiver;
  };
  std::vector<Entry> entries;
  std::uint64_t nextId = 1;

  void Remove(std::uint64_t id) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                  entries.end());
  }
};

namespace {
// Callers keep the queue by reference across worlds, so it is emptied rather than made anew.
const engine::WorldStartHook kEmptyAtEachWorld([] { NativeMessageQueue::Instance().Clear(); });
}  // namespace

NativeMessageQueue::Registration::Registration(Registration&& other) noexcept
    : table_(std::move(other.table_)), id_(std::exchange(other.id_, 0)) {}

NativeMessageQueue::Registration& NativeMessageQueue::Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    Reset();
    table_ = std::move(other.table_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void NativeMessageQueue::Registration::Reset() {
  if (auto table = table_.lock()) table->Remove(id_);
  table_.reset();
  id_ = 0;
}

bool NativeMessageQueue::Registration::Active() const {
  auto table = table_.lock();
  if (!table) return false;
  return std::any_of(table->entries.begin(), table->entries.end(), [this](const auto& e) { return e.id == id_; });
}

NativeMessageQueue::NativeMessageQueue() : table_(std::make_shared<Registration::Table>()) {}

NativeMessageQueue::~NativeMessageQueue() = default;

NativeMessageQueue& NativeMessageQueue::Instance() {
  static NativeMessageQueue queue;
  return queue;
}

NativeMessageQueue::Registration NativeMessageQueue::Register(std::string objectName, std::string methodName,
                                                              Receiver receiver) {
  std::uint64_t id = table_->nextId++;
  table_->entries.push_back({id, std::move(objectName), std::move(methodName), std::move(receiver)});
  return Registration(table_, id);
}

void NativeMessageQueue::Post(std::string objectName, std::string methodName, std::string text) {
  queue_.push_back({std::move(objectName), std::move(methodName), std::move(text)});
}

std::size_t NativeMessageQueue::DeliverPending() {
  if (NativeBridge::InCall() || delivering_) {
    engine::Log::Error("native messages are delivered between frames only, not inside a call");
    return 0;
  }
  delivering_ = true;
  std::size_t count = queue_.size();
  for (std::size_t n = 0; n < count && !queue_.empty(); ++n) {
    Message message = std::move(queue_.front());
    queue_.pop_front();

    // Looked up again for each message: a receiver may come or go while an earlier one runs.
    std::vector<std::uint64_t> ids;
    for (const auto& e : table_->entries) {
      if (e.objectName == message.objectName && e.methodName == message.methodName) ids.push_back(e.id);
    }
    if (ids.empty()) {
      // The text may carry keys or ids: only the address is logged.
      engine::Log::Warningf("native message {}.{} has no receiver; dropped", message.objectName,
                            message.methodName);
      continue;
    }
    for (std::uint64_t id : ids) {
      auto it = std::find_if(table_->entries.begin(), table_->entries.end(),
                             [id](const auto& e) { return e.id == id; });
      if (it == table_->entries.end()) continue;
      Receiver receiver = it->receiver;
      try {
        receiver(message.text);
      } catch (const std::exception& e) {
        engine::Log::Errorf("native message {}.{} failed: {}", message.objectName, message.methodName, e.what());
      } catch (...) {
        engine::Log::Errorf("native message {}.{} failed", message.objectName, message.methodName);
      }
    }
  }
  delivering_ = false;
  return count;
}

void NativeMessageQueue::Clear() {
  queue_.clear();
  table_->entries.clear();
}

}  // namespace platform
