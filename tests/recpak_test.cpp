// The recpak stand-in, which every other test of a packet trusts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "record_owner.h"
#include "recpak_host.h"
#include "tests/support/packets.h"

namespace test {
namespace {

using gateway::RecordOwner;
using namespace std::string_literals;

// The fields "a" and "b", and the records ("x", null) and ("", "y").
const std::string kPacket =
    "RPK1\2\0\0\0\2\0\0\0"
    "a\0S\xFF\0\0\0\4\0\0\0"
    "b\0I\1\2\0\0\0\0\0\0"
    "Tx\0N"
    "T\0Ty\0"s;

Grid Read(const std::string& packet) {
  const Bytes bytes(packet.begin(), packet.end());
  return Unpack(bytes.data(), LengthOf(bytes));
}

TEST(Recpak, WritesAndReadsItsFormat) {
  const RecordOwner writer(CreateRecordWriter(1));
  EXPECT_EQ(writer->PutString("before the start"), -1);
  writer->Start();
  EXPECT_EQ(writer->PutString("before a field"), -1);
  writer->DeclareField("a", 'S', 255, 4);
  writer->DeclareField("b", 'I', 513, 0);
  writer->PutString("x");
  EXPECT_EQ(writer->DeclareField("after a value", 'S', 1, 0), -1);
  EXPECT_EQ(writer->Finish(), -1) << "half a record";
  writer->PutString(nullptr);
  writer->PutString("");
  writer->PutString("y");
  ASSERT_EQ(writer->Finish(), 0);

  const char* bytes = static_cast<const char*>(writer->Buffer());
  EXPECT_EQ(std::string(bytes, bytes + writer->Length()), kPacket);
  EXPECT_EQ(writer->FreeBuffer(writer->Buffer()), 0);
  EXPECT_EQ(Read(kPacket), (Grid{{"a", "b"}, {"x", kNull}, {"", "y"}}));
}

TEST(Recpak, GivesNoTextOutsideThePacket) {
  const RecordOwner reader(
      CreateRecordSetReader(kPacket.data(), static_cast<std::int32_t>(kPacket.size())));
  EXPECT_EQ(reader->FindField("A"), -1);
  EXPECT_EQ(reader->StringValue("A"), nullptr);
  EXPECT_EQ(reader->StringValueAt(2), nullptr);
  EXPECT_EQ(reader->FieldName(-1), nullptr);
  reader->NextRecord();
  reader->NextRecord();
  EXPECT_EQ(reader->StringValue("b"), nullptr);
}

TEST(Recpak, ReadsNumbersFromTheirText) {
  const double nan = std::nan("");
  const struct {
    const char* text;
    double number;
    std::int32_t integer;
  } cases[] = {
      {"-12.75", -12.75, -12},
      {"+200", 200, 200},
      {"+10.5", 10.5, 10},
      {"3e9", 3e9, 0},
      {"", 0, 0},
      {"+", nan, 0},
      {"++1", nan, 0},
      {"+-1", nan, 0},
      {"12 shares", nan, 0},
      {"inf", nan, 0},
      {"-Infinity", nan, 0},
      {"1e999", nan, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Bytes packet = Pack({{"a", c.text}});
    const RecordOwner reader(CreateRecordReader(packet.data(), LengthOf(packet)));
    const double number = reader->DoubleValue("a");
    EXPECT_TRUE(std::isnan(c.number) ? std::isnan(number) : number == c.number) << number;
    EXPECT_EQ(reader->IntValue("a"), c.integer);
  }
}

TEST(Recpak, GivesNoReaderForAGarbledPacket) {
  const auto with = [](std::size_t at, const std::string& bytes) {
    return std::string(kPacket).replace(at, bytes.size(), bytes);
  };
  const std::pair<const char*, std::string> cases[] = {
      {"magic", with(3, "2")},
      {"huge field count", with(4, "\xFF\xFF\xFF\xFF")},
      {"counts whose product wraps", with(8, "\2\0\0\x80"s)},
      {"too few records", with(8, "\1")},
      {"records without fields", "RPK1\0\0\0\0\1\0\0\0"s},
      {"unknown tag", with(kPacket.find('T'), "?")},
      {"unterminated text", with(kPacket.size() - 1, "z")},
  };
  for (const auto& [damage, packet] : cases) EXPECT_EQ(Read(packet), Grid()) << damage;
  EXPECT_EQ(CreateRecordReader(kPacket.data(), -1), nullptr);
  EXPECT_EQ(CreateRecordReader(nullptr, 20), nullptr);
}

}  // namespace
}  // namespace test
