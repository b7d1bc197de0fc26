// From a host's packet to the calls that the closed libraries see.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "recpak_interceptor.h"
#include "tests/support/gateway_test.h"
#include "tests/support/reference.h"
#include "tests/support/spies.h"

namespace test {
namespace {

using oms_standin::Call;
using oms_standin::Outcome;

class Requests : public ConnectedTest, public recpak::Interceptor {
 protected:
  Requests() { recpak::SetInterceptor(this); }
  ~Requests() override { recpak::SetInterceptor(nullptr); }

  RecordReader* OnReader(RecordReader* reader) override { return SpyOn(reader, m_trace); }
  RecordWriter* OnWriter(RecordWriter* writer) override { return writer; }

  Outcome OnCall(Call call) override {
    if (call == Call::kNewMessage) m_trace.Add("NewMessage");
    if (call == Call::kSend) m_trace.Add("Send");
    return ConnectedTest::OnCall(call);
  }

  std::unique_ptr<oms_standin::Message> MakeRequest() override {
    return SpyOn(oms_standin::Message(), m_trace);
  }

  // The calls of a request that is sent.
  std::string CallsFor(const std::string& funcCode, const Fields& fields, std::int32_t ref = 7) {
    EXPECT_EQ(Request(funcCode.c_str(), Pack(fields), ref), kDone);
    return m_trace.Take();
  }

  // The request just made took a reader, gave it back once and sent nothing.
  void ExpectAbandoned() {
    const std::string calls = m_trace.Take();
    EXPECT_EQ(calls.substr(std::min(calls.find("Release\n"), calls.size())), "Release\n") << calls;
    EXPECT_EQ(calls.find("Send\n"), std::string::npos) << calls;
  }

  Trace m_trace;
};

std::string Framed(const std::string& funcCode, const std::string& fieldCalls, int ref = 7) {
  return "AddRef\nNewMessage\nSetFuncCode " + funcCode + "\nSetRef " + std::to_string(ref) + "\n" +
         fieldCalls + "Release\nSend\n";
}

// A packet for the listed fields, and the calls that the listing promises for it.
struct Example {
  Fields packet;
  std::string calls;
};

Example ExampleOf(const std::vector<Item>& listed) {
  Example example{{{"unlisted", "ignored"}}, ""};
  Trace expected;
  bool ended = false;
  for (const Item& field : listed) {
    // Each name has a value of its own, which reads as a text and as either kind of number.
    const auto first = std::find_if(listed.begin(), listed.end(),
                                    [&](const Item& other) { return other.name == field.name; });
    const std::string whole = std::to_string(100 + (first - listed.begin()));
    const std::string value = whole + ".75";
    // The prefix is for the instruction id alone to lose.
    const bool isText = !field.Has("integer") && !field.Has("floating-point");
    const std::string packed = isText ? "ZL" + value : value;
    // In reverse, so that reading by position shows.
    example.packet.insert(example.packet.begin(), {field.name, packed});
    if (ended) continue;

    if (isText) {
      const std::string text = field.Has("instruction id") ? value : packed;
      expected.Add("SetString 1", field.name, field.After("always").value_or(text));
    } else {
      expected.Add(field.Has("floating-point") ? "DoubleValue" : "IntValue", field.name);
      expected.Add(field.Has("integer") ? "SetInt 1" : "SetDouble 1", field.name,
                   field.Has("integer") ? whole : value);
    }
    ended = field.Has("or else");
  }
  example.calls = expected.Take();
  return example;
}

TEST_F(Requests, EveryKnownCodeSendsWhatTheReferenceLists) {
  std::set<std::string> codes;
  for (const Entry& entry : ReadReference("requests.md")) {
    SCOPED_TRACE(entry.heading);
    const std::string code = ItemsOf(entry.heading).at(0).name;
    codes.insert(code);

    // With every field, then without one more of those that may be left out each time.
    std::vector<Item> listed = ItemsOf(entry.lines.at("Fields"));
    for (;;) {
      const Example example = ExampleOf(listed);
      EXPECT_EQ(CallsFor(code, example.packet), Framed(code, example.calls));
      const auto optional = std::find_if(listed.begin(), listed.end(), [](const Item& field) {
        return field.Has("or else") || field.Has("if present");
      });
      if (optional == listed.end()) break;
      listed.erase(optional);
    }
  }
  EXPECT_EQ(codes.size(), 22u);
}

TEST_F(Requests, TheLoginIsTheSameThroughEitherExport) {
  const Fields fields = {{"optId", "9"}, {"optPwd", ""}, {"acctId", "42"}, {"optMode", "W"}};
  EXPECT_EQ(Login(Pack(fields), INT32_MIN), kDone);
  const std::string calls = m_trace.Take();
  EXPECT_EQ(calls, CallsFor("00100211", fields, INT32_MIN));
  EXPECT_NE(calls.find("SetRef -2147483648\n"), std::string::npos) << calls;
}

TEST_F(Requests, SpecialRulesAndMissingFields) {
  const struct {
    const char* code;
    Fields packet;
    const char* among;  // Calls that must stand together in the trace.
  } cases[] = {
      {"00100211", {}, "SetString 1 tradePwd <null>\n"},
      {"00800140", {}, "SetInt 1 packNum 0\n"},
      {"00100030", {{"string1", ""}}, "SetString 1 string1 \n"},
      {"00100030", {{"string1", std::nullopt}}, "SetString 1 string1 <null>\n"},
      {"00100030", {}, "SetString 1 priceStrategy ZT\n"},

      {"00100030", {{"orderQty", "99.999"}}, "SetInt 1 orderQty 99\n"},
      {"00100030", {{"orderQty", "-1.5"}}, "SetInt 1 orderQty -1\n"},
      {"00100030", {{"orderQty", "2147483647.9"}}, "SetInt 1 orderQty 2147483647\n"},
      {"00100030", {{"orderQty", "-2147483648.9"}}, "SetInt 1 orderQty -2147483648\n"},

      {"02122788", {{"instructId", "123"}}, "instructId 123\n"},
      {"02122788", {{"instructId", "12ZL3"}}, "instructId 12ZL3\n"},
      {"02122788", {{"instructId", "ZLZL3"}}, "instructId ZL3\n"},
      {"02122788", {{"instructId", "zl3"}}, "instructId zl3\n"},
      {"02100289", {{"instructId", "Z"}}, "instructId Z\n"},
      {"02100289", {{"instructId", "ZL"}}, "instructId \n"},
      {"02100289", {{"instructId", ""}}, "instructId \n"},

      {"00800030", {{"instructId", "ZL"}, {"contractNum", "5"}}, "0\nSetString 1 instructId \nRel"},
      {"00800030", {{"instructId", ""}, {"contractNum", "5"}}, "0\nSetString 1 contractNum 5\nRel"},
      {"00800030", {{"contractNum", ""}}, "0\nSetString 1 occurTime <null>\nRel"},
  };
  for (const auto& c : cases) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, c.among, CallsFor(c.code, c.packet));
  }
}

TEST_F(Requests, AnyOtherCodePassesEveryFieldThrough) {
  const Fields packet = {
      {"instructId", "ZL1"}, {"orderqtytype", "2"},     {"orderQty", "3"},
      {"maxRowNum", ""},     {"packNum", "5"},          {"sortFlag", "6"},
      {"orderPrice", "7.5"}, {"OrderQty", "8"},         {"queryType", "9"},
      {"packNum", ""},       {"packNum", std::nullopt}, {"priceStrategy", std::nullopt},
  };
  EXPECT_EQ(CallsFor("03700002", packet, -5), Framed("03700002",
                                                     "SetString 1 instructId ZL1\n"
                                                     "IntValueAt 1\nSetInt 1 orderqtytype 2\n"
                                                     "IntValueAt 2\nSetInt 1 orderQty 3\n"
                                                     "IntValueAt 3\nSetInt 1 maxRowNum 0\n"
                                                     "IntValueAt 4\nSetInt 1 packNum 5\n"
                                                     "IntValueAt 5\nSetInt 1 sortFlag 6\n"
                                                     "DoubleValueAt 6\nSetDouble 1 orderPrice 7.5\n"
                                                     "SetString 1 OrderQty 8\n"
                                                     "SetString 1 queryType 9\n"
                                                     "SetInt 1 packNum 1\n"
                                                     "SetInt 1 packNum 1\n"
                                                     "SetString 1 priceStrategy <null>\n",
                                                     -5));

  for (const char* nearlyKnown : {"00100030 ", " 00100030", "0010003", "0010003O", ""}) {
    EXPECT_EQ(CallsFor(nearlyKnown, {}), Framed(nearlyKnown, ""));
  }

  // In a buffer of exactly its size, so that AddressSanitizer sees a read past its end.
  const Bytes shortCode = {'0', '0', '1', '\0'};
  EXPECT_EQ(Request(shortCode.data(), Pack({})), kDone);
  EXPECT_EQ(m_trace.Take(), Framed("001", ""));
}

TEST_F(Requests, BadInputIsRefused) {
  Bytes packet = Pack({{"acctId", "42"}});
  EXPECT_EQ(Request(nullptr, packet), kRequestFailed);
  EXPECT_EQ(Request("00100030", Bytes()), kRequestFailed);
  EXPECT_EQ(Login(Bytes()), kLoginRefused);
  packet.pop_back();
  EXPECT_EQ(Request("00100030", packet), kRequestFailed);
  EXPECT_EQ(Login(packet), kLoginFailed);
  EXPECT_EQ(m_trace.Take(), "");

  for (const char* quantity : {"nan", "many", "inf", "2147483648", "-2147483649"}) {
    EXPECT_EQ(Request("00100030", Pack({{"orderQty", quantity}})), kRequestFailed) << quantity;
    ExpectAbandoned();
  }
  for (const char* needsInstructId : {"02122788", "02100289"}) {
    EXPECT_EQ(Request(needsInstructId, Pack({})), kRequestFailed);
    ExpectAbandoned();
  }
}

TEST_F(Requests, AFailingLibraryNeitherLeaksTheReaderNorEndsTheHost) {
  const Bytes packet = Pack({});
  for (const auto kind : {Outcome::kFail, Outcome::kThrowStandard}) {
    m_outcomes = {{Call::kNewMessage, {kind}}};
    EXPECT_EQ(Login(packet), kLoginFailed);
    ExpectAbandoned();
  }
  m_outcomes.clear();

  const std::set<std::string> throwers[] = {{"SetInt"}, {"Release"}, {"SetInt", "Release"}};
  for (const auto& throwing : throwers) {
    m_trace.throwing = throwing;
    const auto expectFailure = [&] {
      EXPECT_EQ(Request("00100030", packet), kRequestFailed);
      ExpectAbandoned();
    };
    expectFailure();
    WhileUnwinding(expectFailure);
  }
  m_trace.throwing.clear();

  m_outcomes = {{Call::kSend, {Outcome::kFail}}};
  EXPECT_EQ(Login(packet), kDone) << "the result of Send has no stated meaning";
}

TEST(StandInMessage, CopiesATextOfItsOwnWhileTheRowGrows) {
  oms_standin::Message message;
  message.SetString(1, "first", "short");
  for (int count = 1; count <= 50; ++count) {
    message.SetString(1, "copy", message.GetString(1, "first"));
    ASSERT_STREQ(message.GetString(1, "copy"), "short") << "on a row of " << count;
  }
}

}  // namespace
}  // namespace test
