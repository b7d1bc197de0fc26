// A small host: it loads the gateway, logs in, trades a little and prints what comes back.
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "oms_gateway.h"
#include "record_owner.h"
#include "recpak_host.h"

namespace {

// Every text that the gateway gives is GBK.
std::string ToUtf8(const std::string& gbk) {
  constexpr UINT kGbkCodePage = 936;
  std::wstring wide(gbk.size() + 1, L'\0');
  std::string utf8(3 * wide.size(), '\0');
  MultiByteToWideChar(kGbkCodePage, 0, gbk.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, utf8.data(), static_cast<int>(utf8.size()),
                      nullptr, nullptr);
  return utf8.c_str();
}

// The gateway stays loaded to the end of the process, since its callback stays registered.
template <typename Function>
Function* FindExport(const char* name) {
  static const HMODULE gateway = LoadLibraryA("oms_gateway.dll");
  const FARPROC address = gateway != nullptr ? GetProcAddress(gateway, name) : nullptr;
  if (address == nullptr) throw std::runtime_error(std::string("cannot load ") + name);
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

struct Answer {
  std::string name;
  std::string ref;
  std::string funcCode;
  std::string packet;
};

// Carries answers from the client library's thread to the host's.
class Inbox {
 public:
  void Put(Answer answer) {
    const std::lock_guard lock(m_mutex);
    m_answers.push_back(std::move(answer));
    m_arrived.notify_one();
  }

  Answer Take() {
    std::unique_lock lock(m_mutex);
    if (!m_arrived.wait_for(lock, kPatience, [this] { return !m_answers.empty(); })) {
      throw std::runtime_error("no answer came");
    }
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
  }

 private:
  static constexpr std::chrono::seconds kPatience{10};

  std::mutex m_mutex;
  std::condition_variable m_arrived;
  std::deque<Answer> m_answers;
};

Inbox g_inbox;

// The pointers end with this call, so it copies everything, and leaves the work to the host.
void OMS_STDCALL OnData(const char* answerName, const void* packet, std::int32_t len,
                        const char* refText, const char* funcCode) noexcept {
  const char* bytes = static_cast<const char*>(packet);
  g_inbox.Put({answerName, refText, funcCode, {bytes, bytes + len}});
}

// Waits for the next answer, and prints each record's columns that are not empty.
void Expect(const std::string& name) {
  const Answer answer = g_inbox.Take();
  std::cout << "< name " << answer.name << ", ref " << answer.ref << ", code \"" << answer.funcCode
            << "\"\n";

  const gateway::RecordOwner records(
      CreateRecordSetReader(answer.packet.data(), static_cast<std::int32_t>(answer.packet.size())));
  if (!records) throw std::runtime_error("unreadable packet");
  for (int record = 0; record < records->RecordCount(); ++record, records->NextRecord()) {
    std::cout << "   ";
    for (int column = 0; column < records->FieldCount(); ++column) {
      const std::string value = ToUtf8(records->StringValueAt(column));
      if (!value.empty()) std::cout << ' ' << records->FieldName(column) << '=' << value;
    }
    std::cout << '\n';
  }

  if (answer.name != name) throw std::runtime_error("expected the answer " + name);
  // A request that failed keeps its answer's name, as a rule, and has this column instead.
  if (name != "100000" && records->FindField("error_no") != -1) {
    throw std::runtime_error("the request failed");
  }
}

const char* Setting(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr) throw std::runtime_error(std::string(variable) + " is not set");
  return value;
}

constexpr const char* kAccount = "880001";

// A request's packet: the credentials, which every request repeats, and then its own fields.
std::vector<char> Pack(const RecordFields& own) {
  RecordFields fields = {{"optMode", "W1"},
                         {"optId", "1001"},
                         {"optPwd", Setting("OMS_OPERATOR_PASSWORD")},
                         {"acctId", kAccount},
                         {"tradePwd", Setting("OMS_TRADE_PASSWORD")}};
  fields.insert(fields.end(), own.begin(), own.end());
  return PackRecord(fields);
}

// The gateway for one thread: each operation calls an export, and throws its message if it fails.
class Gateway {
 public:
  Gateway() { m_init(OnData); }
  // Ends the client library's thread, also after a cvConnect that failed.
  ~Gateway() { m_disconnect(nullptr); }

  void Connect(std::int32_t address1, std::int32_t address2) {
    Check(m_connect(address1, address2, m_errbuf));
  }

  void Login(std::int32_t ref) {
    const std::vector<char> packet = Pack({});
    Check(m_checkAccount(packet.data(), Length(packet), ref, m_errbuf, 0));
  }

  void Request(std::int32_t ref, const char* funcCode, const RecordFields& fields) {
    const std::vector<char> packet = Pack(fields);
    Check(m_unEntry(0, funcCode, packet.data(), Length(packet), ref, m_errbuf));
  }

  void Disconnect() { Check(m_disconnect(m_errbuf)); }

 private:
  static std::int32_t Length(const std::vector<char>& packet) {
    return static_cast<std::int32_t>(packet.size());
  }

  void Check(std::int32_t result) const {
    if (result != 1) throw std::runtime_error(ToUtf8(m_errbuf));
  }

  decltype(cvInit)* m_init = FindExport<decltype(cvInit)>("cvInit");
  decltype(cvConnect)* m_connect = FindExport<decltype(cvConnect)>("cvConnect");
  decltype(cvCheckAccount)* m_checkAccount = FindExport<decltype(cvCheckAccount)>("cvCheckAccount");
  decltype(cvUnEntry)* m_unEntry = FindExport<decltype(cvUnEntry)>("cvUnEntry");
  decltype(cvDisConnect)* m_disconnect = FindExport<decltype(cvDisConnect)>("cvDisConnect");
  char m_errbuf[OMS_GATEWAY_ERRBUF_SIZE] = "";
};

void Trade() {
  Gateway gateway;
  std::cout << "> connect\n";
  gateway.Connect(1, 2);  // What the two address values mean is up to the client library.

  std::cout << "> log in\n";
  gateway.Login(1);
  Expect(kAccount);  // A login's answer is named after the account.

  std::cout << "> buy 200 of 600001 at 10.50\n";
  gateway.Request(2, "00100030",
                  {{"exchId", "0"},
                   {"stkId", "600001"},
                   {"orderType", "B"},
                   {"orderPrice", "10.50"},
                   {"orderQty", "200"}});
  Expect("100030");
  Expect("prope8");  // The execution report.

  std::cout << "> query positions\n";
  gateway.Request(3, "00800220", {{"maxRowNum", "100"}, {"packNum", "1"}});
  Expect("800220");

  std::cout << "> withdraw an order that does not exist\n";
  gateway.Request(4, "00100110", {{"exchId", "0"}, {"contractNum", "C9999"}});
  Expect("100000");  // An error notice.

  std::cout << "> disconnect\n";
  gateway.Disconnect();
}

}  // namespace

int main() {
  SetConsoleOutputCP(CP_UTF8);
  try {
    Trade();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "Failed: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
