#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "oms_standin.h"

namespace oms_standin {
namespace {

std::atomic<Broker*> g_broker{nullptr};

Broker& CurrentBroker() {
  static Broker silent;
  Broker* broker = g_broker;
  return broker != nullptr ? *broker : silent;
}

// Asks the broker how a call turns out: true to carry it out, false to fail it, or an exception.
bool Allow(Broker& broker, Call call) {
  const Outcome outcome = broker.OnCall(call);
  if (outcome.kind == Outcome::kThrowStandard) throw std::runtime_error(outcome.what);
  if (outcome.kind == Outcome::kThrowForeign) throw ForeignException();
  return outcome.kind == Outcome::kSucceed;
}

// Runs tasks in order on a thread of its own. Those still queued at its end are dropped.
class Worker {
 public:
  ~Worker() {
    {
      const std::lock_guard lock(m_mutex);
      m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }

  void Start() {
    const std::lock_guard lock(m_mutex);
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
  }

  bool IsThisThread() const { return m_thread.get_id() == std::this_thread::get_id(); }

  void Post(std::function<void()> task) {
    const std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
    m_changed.notify_all();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_tasks.empty(); });
  }

 private:
  void Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_changed.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
      if (m_stopping) return;
      // The task keeps its place while it runs, so an empty queue means that all is handled.
      const std::function<void()>& task = m_tasks.front();
      lock.unlock();
      task();
      lock.lock();
      m_tasks.pop_front();
      if (m_tasks.empty()) m_changed.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::function<void()>> m_tasks;
  bool m_stopping = false;
  std::thread m_thread;
};

class Api final : public Connection {
 public:
  explicit Api(Broker& broker) : m_broker(broker) {}

  void SetServerAddress(std::int32_t address1, std::int32_t address2) override {
    Allow(m_broker, Call::kSetServerAddress);
    m_address = {address1, address2};
  }

  void RegisterSpi(COmsStockSpi* spi) override {
    Allow(m_broker, Call::kRegisterSpi);
    m_spi = spi;
  }

  void Init() override {
    if (Allow(m_broker, Call::kInit)) ReportConnected();
    m_worker.Start();
  }

  OmsMessage* NewMessage() override {
    if (!Allow(m_broker, Call::kNewMessage)) return nullptr;
    std::unique_ptr<Message> message = m_broker.MakeRequest();
    const std::lock_guard lock(m_unsentMutex);
    return m_unsent.emplace_back(std::move(message)).get();
  }

  std::int32_t Send(OmsMessage* message) override {
    const bool allowed = Allow(m_broker, Call::kSend);
    const std::unique_ptr<Message> request = TakeUnsent(message);
    if (!allowed || request == nullptr) return -1;
    m_broker.OnRequest(*request, *this);
    return 0;
  }

  void Release() override {
    Allow(m_broker, Call::kRelease);
    if (m_worker.IsThisThread()) throw std::logic_error("Release from within a notification");
    delete this;
  }

  void Deliver(std::unique_ptr<Message> message) override {
    Notify([shared = std::shared_ptr(std::move(message))](COmsStockSpi& spi) {
      spi.OnMessage(shared.get());
    });
  }

  void ReportConnected() override {
    Notify([](COmsStockSpi& spi) { spi.OnConnected(); });
  }

  void ReportDisconnected(std::int32_t reason) override {
    Notify([reason](COmsStockSpi& spi) { spi.OnDisconnected(reason); });
  }

  void WaitUntilIdle() override { m_worker.WaitUntilIdle(); }
  std::array<std::int32_t, 2> Address() const override { return m_address; }
  COmsStockSpi* Spi() const override { return m_spi; }

 private:
  template <typename Notification>
  void Notify(Notification notification) {
    COmsStockSpi* spi = m_spi;
    if (spi != nullptr) m_worker.Post([spi, call = std::move(notification)] { call(*spi); });
  }

  // Null for a message that is not ours, or was sent before. Abandoned messages gather at the
  // front, so the search begins at the back.
  std::unique_ptr<Message> TakeUnsent(const OmsMessage* message) {
    const std::lock_guard lock(m_unsentMutex);
    const auto found = std::find_if(m_unsent.rbegin(), m_unsent.rend(),
                                    [&](const auto& unsent) { return unsent.get() == message; });
    if (found == m_unsent.rend()) return nullptr;
    std::unique_ptr<Message> taken = std::move(*found);
    m_unsent.erase(std::next(found).base());
    return taken;
  }

  Broker& m_broker;
  std::array<std::int32_t, 2> m_address{};
  COmsStockSpi* m_spi = nullptr;
  std::mutex m_unsentMutex;
  std::vector<std::unique_ptr<Message>> m_unsent;
  Worker m_worker;  // Last, so that its thread ends before anything that it uses.
};

}  // namespace

void SetBroker(Broker* broker) { g_broker = broker; }

}  // namespace oms_standin

COmsStockApi* COmsStockApi::CreateCOmsStockApi() {
  using namespace oms_standin;
  Broker& broker = CurrentBroker();
  if (!Allow(broker, Call::kCreate)) return nullptr;
  auto api = std::make_unique<Api>(broker);
  broker.OnCreated(*api);
  return api.release();
}
