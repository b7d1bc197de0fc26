// The whole gateway under many threads and under damaged packets. The sanitizers judge too.
#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/gateway_test.h"

namespace test {
namespace {

using oms_standin::Connection;
using oms_standin::Message;

constexpr int kRequests = LOAD_REQUESTS;
constexpr int kThreads = 8;

std::string OrderIdOf(int ref) { return "order " + std::to_string(ref); }

// Runs `work` on kThreads threads at once, with each thread's number. Each thread is up before the
// next is made: under QEMU, Windows threads that start at the same moment crash.
template <typename Work>
void RunAtOnce(Work work) {
  std::atomic<int> started{0};
  std::vector<std::thread> threads;
  for (int number = 0; number < kThreads; ++number) {
    threads.emplace_back([&, number] {
      ++started;
      while (started < kThreads) std::this_thread::yield();
      work(number);
    });
    while (started <= number) std::this_thread::yield();
  }
  for (std::thread& thread : threads) thread.join();
}

// The broker gives each order's own id back, as the contract number of an answer and of a report.
class ManyThreads : public ConnectedTest {
 protected:
  void OnRequest(Message& request, Connection& connection) override {
    for (const int kind : {0, 1}) {
      auto message = std::make_unique<Message>();
      message->SetKind(kind);
      message->SetFuncCode(request.GetFuncCode());
      message->SetRef(request.GetRef());
      message->SetString(1, "contractNum", request.GetString(1, "localOrderId"));
      connection.Deliver(std::move(message));
    }
  }

  void OnData(Received received) override {
    const int ref = std::stoi(received.nameRefAndCode.at(1));
    const Texts& columns = received.grid.at(0);
    const auto column = std::find(columns.begin(), columns.end(), "contractNum") - columns.begin();
    if (received.grid.at(1).at(static_cast<std::size_t>(column)) != OrderIdOf(ref)) ++m_mixedUp;
    auto& counts = received.nameRefAndCode.at(0) == "prope8" ? m_reports : m_answers;
    ++counts.at(static_cast<std::size_t>(ref));
  }

  // Written on the library's thread alone. The first two are indexed by the reference number.
  std::vector<int> m_answers = std::vector<int>(kRequests);
  std::vector<int> m_reports = std::vector<int>(kRequests);
  int m_mixedUp = 0;
};

TEST_F(ManyThreads, EveryReferenceIsAnsweredOnceWithItsOwnData) {
  std::atomic<int> refused{0};
  const auto sendShare = [&](int firstRef) {
    // Two known codes and one that is passed through.
    const char* const codes[] = {"00100030", "66000001", "03700002"};
    for (int ref = firstRef; ref < kRequests; ref += kThreads) {
      const Bytes packet = Pack({{"localOrderId", OrderIdOf(ref)}, {"orderQty", "100"}});
      if (cvUnEntry(0, codes[ref % 3], packet.data(), LengthOf(packet), ref, nullptr) != 1) {
        ++refused;
      }
      // The connected flag, too, is written on one side while it is read on the other.
      if (ref % 100 == 0) m_connection->ReportConnected();
      if (cvTestConnect(nullptr) != 1) ++refused;
    }
  };
  RunAtOnce(sendShare);
  m_connection->WaitUntilIdle();

  EXPECT_EQ(refused, 0);
  EXPECT_EQ(m_mixedUp, 0);
  EXPECT_EQ(std::count(m_answers.begin(), m_answers.end(), 1), kRequests);
  EXPECT_EQ(std::count(m_reports.begin(), m_reports.end(), 1), kRequests);
}

class DamagedPackets : public ConnectedTest {
 protected:
  void OnRequest(Message& /*request*/, Connection& /*connection*/) override { ++m_sent; }

  // Offers the packet as a login, an order, an instruction query and a passed-through request, and
  // gives how many of them were sent. Each of the others must have been refused.
  int Offer(const Bytes& packet) {
    m_sent = 0;
    int accepted = 0;
    const auto count = [&](const std::string& result, const char* refusal) {
      if (result == kDone) {
        ++accepted;
      } else {
        EXPECT_EQ(result, refusal);
      }
    };
    count(Login(packet), packet.empty() ? kLoginRefused : kLoginFailed);
    for (const char* code : {"00100030", "02100289", "03700002"}) {
      count(Request(code, packet), kRequestFailed);
    }
    EXPECT_EQ(m_sent, accepted);
    return m_sent;
  }

  const Bytes m_valid = Pack({{"acctId", "42"},
                              {"orderPrice", "10.5"},
                              {"orderQty", "2147483647"},
                              {"packNum", ""},
                              {"string1", std::nullopt},
                              {"instructId", "ZL9"}});

 private:
  int m_sent = 0;
};

TEST_F(DamagedPackets, EveryTruncationIsRefused) {
  ASSERT_EQ(Offer(m_valid), 4);
  for (auto end = m_valid.begin(); end != m_valid.end(); ++end) {
    EXPECT_EQ(Offer(Bytes(m_valid.begin(), end)), 0) << end - m_valid.begin() << " bytes";
  }
}

TEST_F(DamagedPackets, RandomChangesAreRefusedOrSent) {
  std::mt19937 random(1);
  const int rounds = kRequests / 5;
  int whollyRefused = 0;
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Bytes packet = m_valid;
    for (auto changes = 1 + random() % 3; changes > 0; --changes) {
      const auto byte = static_cast<char>(random() % 4 == 0 ? 0 : random());
      packet[random() % packet.size()] = byte;
    }
    if (Offer(packet) == 0) ++whollyRefused;
  }
  // Both roads were taken.
  EXPECT_GT(whollyRefused, rounds / 10);
  EXPECT_LT(whollyRefused, rounds - rounds / 10);
}

}  // namespace
}  // namespace test
