// From a delivered message to the packet that the host's callback receives.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "recpak_interceptor.h"
#include "tests/support/gateway_test.h"
#include "tests/support/reference.h"
#include "tests/support/spies.h"

namespace test {
namespace {

using oms_standin::Message;

class Answers : public ConnectedTest, public recpak::Interceptor {
 protected:
  Answers() { recpak::SetInterceptor(this); }
  ~Answers() override { recpak::SetInterceptor(nullptr); }

  RecordReader* OnReader(RecordReader* reader) override { return reader; }

  RecordWriter* OnWriter(RecordWriter* writer) override {
    if (m_hasWriter) return SpyOn(writer, m_trace);
    writer->Release();
    return nullptr;
  }

  void OnData(Received received) override {
    m_trace.Add("callback");
    m_received.push_back(std::move(received));
  }

  // Delivers the message on the library's thread, and leaves only its calls in the trace.
  std::vector<Received> Deliver(const Message& message) {
    m_trace.Take();
    m_connection->Deliver(SpyOn(message, m_trace));
    m_connection->WaitUntilIdle();
    return std::exchange(m_received, {});
  }

  Received ReceiveOne(const Message& message) {
    const std::vector<Received> received = Deliver(message);
    EXPECT_EQ(received.size(), 1u);
    return received.at(0);
  }

  void ExpectAsListed(const Entry& entry, Message message, const std::string& funcCode);

  Trace m_trace;
  bool m_hasWriter = true;

 private:
  std::vector<Received> m_received;
};

Message AnswerTo(const char* funcCode, std::int32_t kind = 0) {
  Message message;
  message.SetKind(kind);
  message.SetFuncCode(funcCode);
  message.SetRef(7);
  return message;
}

constexpr std::int16_t kLastRow = 3;

// Every row and field has a value of its own.
std::string ValueOf(int row, const std::string& field) { return field + '@' + std::to_string(row); }

std::string FieldOf(const Item& column) {
  return column.Has("instruction id") ? "instructId" : column.After("from").value_or(column.name);
}

std::string ListedValue(const Item& column, int recordRow) {
  if (column.Has("error id")) return "the id";
  if (column.Has("error message")) return "the message";
  if (const auto constant = column.After("always")) return *constant;
  const auto fixedRow = column.After("of row");
  const std::string value = ValueOf(fixedRow ? std::stoi(*fixedRow) : recordRow, FieldOf(column));
  return column.Has("instruction id") ? "ZL" + value : value;
}

Grid ListedGrid(const std::vector<Item>& columns, const std::string& rows) {
  Grid grid(1);
  for (const Item& column : columns) grid[0].push_back(column.name);
  const int first = std::stoi(rows);
  const int last = rows.find("to the last") != std::string::npos ? kLastRow : first;
  for (int row = first; row <= last; ++row) {
    Texts& record = grid.emplace_back();
    for (const Item& column : columns) record.push_back(ListedValue(column, row));
  }
  return grid;
}

std::string ListedName(const std::string& line) {
  if (line == "the empty text") return "";
  const Item name = ItemsOf(line).at(0);
  return name.marks.empty() ? name.name : ListedValue(name, 0);
}

// Fills the message with all that the entry reads, and delivers it with each kind of success byte.
void Answers::ExpectAsListed(const Entry& entry, Message message, const std::string& funcCode) {
  const std::string name = entry.lines.at("Name");
  const std::vector<Item> columns = ItemsOf(entry.lines.at("Columns"));
  const std::vector<Item> failureColumns = ItemsOf(
      entry.Line("Columns on failure", "`error_no` (error id), `error_info` (error message)"));
  const std::string start = ItemsOf(entry.Line("Start", "`Start`")).at(0).name;
  const bool onlyOne = entry.Line("Success", "") == "exactly 1";

  message.SetError("the id", "the message");
  for (std::int16_t row = 0; row <= kLastRow; ++row) {
    for (const auto* list : {&columns, &failureColumns}) {
      for (const Item& column : *list) {
        const std::string field = FieldOf(column);
        message.SetString(row, field.c_str(), ValueOf(row, field).c_str());
      }
    }
  }

  for (const int success : {0, 1, 2}) {
    SCOPED_TRACE(entry.heading + ", success byte " + std::to_string(success));
    message.SetSuccess(static_cast<std::uint8_t>(success));
    const bool failed = message.Kind() == 0 && (onlyOne ? success != 1 : success == 0);
    const Received received = ReceiveOne(message);
    EXPECT_EQ(
        received.nameRefAndCode,
        (Texts{ListedName(failed ? entry.Line("Name on failure", name) : name), "7", funcCode}));
    EXPECT_EQ(received.grid, failed ? ListedGrid(failureColumns, "1 only")
                                    : ListedGrid(columns, entry.lines.at("Rows")));
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "AddRef\n" + start + "\n", m_trace.Take());
  }
}

TEST_F(Answers, EveryLayoutIsAsTheReferenceLists) {
  const std::vector<Entry> entries = ReadReference("answers.md");
  // The kind decides ahead of the code.
  ExpectAsListed(entries.at(0), AnswerTo("00100030", 1), "");
  ExpectAsListed(entries.at(1), AnswerTo("00100030", 2), "00100030");
  ExpectAsListed(entries.at(1), AnswerTo("unlisted", -1), "unlisted");

  std::set<std::string> codes;
  for (const Entry& entry : entries) {
    for (const Item& code : ItemsOf(entry.heading)) {
      codes.insert(code.name);
      ExpectAsListed(entry, AnswerTo(code.name.c_str()), code.name);
    }
  }
  EXPECT_EQ(codes.size(), 32u) << "all but the four of the SB group";
}

TEST_F(Answers, TheSbGroupChoosesItsRecord) {
  const Texts contract = {"contractNum"};
  const Texts error = {"error_no", "error_info", "errorcode", "failinfo"};
  const Texts failure = {"error_no",  "error_info", "GetErrId",
                         "GetErrMsg", "errorcode",  "failinfo"};
  const std::string unknown = "未知错误";
  const std::string longText(300, '0');
  const char* const big = longText.c_str();
  const char* const none = nullptr;
  const struct {
    std::uint8_t success;
    const char *successFlg, *errId, *errMsg, *errorcode, *failinfo;
    Grid expected;
  } cases[] = {
      {1, none, none, none, none, none, {contract, {"C1"}}},
      {2, "1", "E", "M", "0", "F", {contract, {"C1"}}},
      {0, "0", "E", "M", none, "F", {contract, {"C1"}}},

      {1, none, "E", "M", "9", "F", {error, {"9", "F", "9", "F"}}},
      {0, "0", "E", "M", "00", none, {error, {"00", "", "00", ""}}},
      {1, none, "E", "M", "", "F", {error, {"", "F", "", "F"}}},
      {1, none, none, none, big, big, {error, {big, big, big, big}}},

      {0, "1", "E", "M", "9", "F", {failure, {"E", "M", "E", "M", "9", "F"}}},
      {0, none, none, none, "9", "F", {failure, {"9", "F", "NULL", "NULL", "9", "F"}}},
      {0, "00", "0", "", "9", "F", {failure, {"9", unknown, "0", "", "9", "F"}}},
      {0, "", "0", none, none, none, {failure, {"-1", unknown, "0", "NULL", "NULL", "NULL"}}},
      {0, " 0", none, none, "0", "", {failure, {"-1", unknown, "NULL", "NULL", "0", ""}}},
      {0, none, "", "M", "9", none, {failure, {"", "M", "", "M", "9", "NULL"}}},
      {0, big, big, big, none, none, {failure, {big, big, big, big, "NULL", "NULL"}}},
  };
  for (const char* code : {"03700002", "03700003", "28008001", "28008002"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << code << ", case " << &c - cases);
      Message message = AnswerTo(code);
      message.SetSuccess(c.success);
      message.SetError(c.errId, c.errMsg);
      message.SetString(0, "successFlg", c.successFlg);
      message.SetString(1, "successFlg", "0");  // Only row 0 counts.
      message.SetString(1, "errorcode", c.errorcode);
      message.SetString(1, "failinfo", c.failinfo);
      message.SetString(1, "contractNum", "C1");

      Received received = ReceiveOne(message);
      for (std::string& value : received.grid.at(1)) value = GbkToUtf8(value);
      EXPECT_EQ(received.nameRefAndCode, (Texts{"SB", "7", "SB"}));
      EXPECT_EQ(received.grid, c.expected);
    }
  }
}

TEST_F(Answers, AreDroppedWithoutARouteOrAWriter) {
  const char* const unrouted[] = {"00400100", "00100030 ", "0100030", "00100031", "", nullptr};
  for (const char* code : unrouted) {
    EXPECT_TRUE(Deliver(AnswerTo(code)).empty()) << Shown(code);
    EXPECT_EQ(m_trace.Take(), "GetRef\nKind\nGetFuncCode\n");
  }
  m_hasWriter = false;
  EXPECT_TRUE(Deliver(AnswerTo("00100030")).empty());
}

TEST_F(Answers, MissingTextsArriveEmpty) {
  Message notice = AnswerTo(nullptr, 2);
  notice.SetRef(INT32_MIN);
  const Received received = ReceiveOne(notice);
  EXPECT_EQ(received.nameRefAndCode, (Texts{"100000", "-2147483648", ""}));
  EXPECT_EQ(received.grid.at(1), (Texts{"", ""}));

  EXPECT_EQ(ReceiveOne(AnswerTo("00100211")).nameRefAndCode.at(0), "");
  EXPECT_EQ(ReceiveOne(AnswerTo("02122317")).grid.at(1), (Texts{"", ""})) << "no prefix either";
  EXPECT_EQ(ReceiveOne(AnswerTo("03700002")).grid.at(1), Texts{""});
  EXPECT_EQ(ReceiveOne(AnswerTo(nullptr, 1)).grid.at(1), Texts(32, ""));
}

TEST_F(Answers, IdsOfAnyLengthArriveWhole) {
  std::string id;
  for (int length = 0; length <= 300; id += "ZL"[length++ % 2]) {
    Message instruction = AnswerTo("02122317");
    instruction.SetString(0, "instructId", id.c_str());
    ASSERT_EQ(ReceiveOne(instruction).grid.at(1).at(1), "ZL" + id);
  }
  Message login = AnswerTo("00100211");
  login.SetString(1, "acctId", id.c_str());
  login.SetRowCount(0);
  EXPECT_EQ(ReceiveOne(login).nameRefAndCode.at(0), id);
}

TEST_F(Answers, TheRowCountDecidesTheRecordsOfAListOnly) {
  const struct {
    const char* code;
    std::int16_t rowCount;
    std::size_t records;
  } cases[] = {
      {"00800220", 0, 0},  {"00800220", -1, 0},        {"00101501", 1, 0},
      {"00100030", -1, 1}, {"00101500", 32767, 32767},
  };
  for (const auto& c : cases) {
    Message message = AnswerTo(c.code);
    message.SetRowCount(c.rowCount);
    EXPECT_EQ(ReceiveOne(message).grid.size(), 1 + c.records) << c.code << ", " << c.rowCount;
  }
}

TEST_F(Answers, CallsComeInTheirFixedOrder) {
  const std::string routing = "GetRef\nKind\nGetFuncCode\n";
  const std::string handOver = "Length\nBuffer\ncallback\nBuffer\nFreeBuffer\nRelease\n";
  const std::string errorRecord =
      "DeclareField error_no S 255 4\nDeclareField error_info S 255 4\n"
      "GetErrId\nPutString \nGetErrMsg\nPutString \n";

  Deliver(AnswerTo("00100030"));
  EXPECT_EQ(m_trace.Take(), routing +
                                "GetFuncCode\nAddRef\nStart\nIsSuccess\n"
                                "DeclareField contractNum S 255 4\n"
                                "GetString 1 contractNum\nPutString \nFinish\n" +
                                handOver);

  Message list = AnswerTo("00101500");
  list.SetString(1, "exchId", "X");
  Deliver(list);
  EXPECT_EQ(m_trace.Take(), routing +
                                "AddRef\nStart\nIsSuccess\nDeclareField exchId  S 255 4\n"
                                "DeclareField contractNum S 255 4\nDeclareField orderTime S 255 4\n"
                                "RowCount\nGetString 1 exchId\nPutString X\n"
                                "GetString 1 contractNum\nPutString \n"
                                "GetString 1 orderTime\nPutString \n"
                                "RowCount\nFinish\nGetFuncCode\n" +
                                handOver);

  list.SetSuccess(0);
  Deliver(list);
  EXPECT_EQ(m_trace.Take(), routing + "AddRef\nStart\nIsSuccess\n" + errorRecord +
                                "Finish\nGetFuncCode\n" + handOver);

  Deliver(AnswerTo("00100030", 2));
  EXPECT_EQ(m_trace.Take(),
            "GetRef\nKind\nAddRef\nStart\n" + errorRecord + "Finish\nGetFuncCode\n" + handOver);

  Deliver(AnswerTo("00100211"));
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "IsSuccess\nGetString 1 acctId\nDeclareField",
                      m_trace.Take());
}

TEST_F(Answers, AnExceptionPassesThroughAndLeaksNothing) {
  const struct {
    const char *throwing, *lastCalls;
  } cases[] = {
      {"Finish", "Finish\nRelease\n"},
      {"callback", "callback\nBuffer\nFreeBuffer\nRelease\n"},
      {"FreeBuffer", "FreeBuffer\nRelease\n"},
      {"Release", "Release\n"},
  };
  Message message = AnswerTo("00100030");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.throwing);
    m_trace.throwing = {c.throwing};
    const auto expectException = [&] {
      EXPECT_THROW(m_connection->Spi()->OnMessage(&message), std::runtime_error);
      const std::string calls = m_trace.Take();
      EXPECT_EQ(calls.substr(calls.find(c.throwing)), c.lastCalls);
    };
    expectException();
    WhileUnwinding(expectException);
  }
}

}  // namespace
}  // namespace test
