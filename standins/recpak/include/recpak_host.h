// What a host needs of the recpak stand-in beyond recpak.h: packing a request in one call, and
// reading the records after the first.
//
// The operations of RecordWriter give 0, or -1 for a call out of
// order. Every value is kept as a text, whole, or as null; numbers are read from that text:
//
//   text                        DoubleValue   IntValue
//   a decimal number            that number   its whole part, or 0 if that does not fit
//   empty, null, no such field  0             0
//   anything else               NaN           0
//
// A decimal number may have one leading sign, a fraction and an exponent, and must be within the
// range of a double. "inf" is none.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "record_owner.h"
#include "recpak.h"

// Names and their texts. A text may be null.
using RecordFields = std::vector<std::pair<const char*, const char*>>;

// A packet of one record, as a request is. Throws std::runtime_error when there is no writer.
inline std::vector<char> PackRecord(const RecordFields& fields) {
  const gateway::RecordOwner writer(CreateRecordWriter(1));
  if (!writer) throw std::runtime_error("no writer");
  writer->Start();
  for (const auto& [name, text] : fields) writer->DeclareField(name, 'S', 255, 4);
  for (const auto& [name, text] : fields) writer->PutString(text);
  writer->Finish();
  const char* bytes = static_cast<const char*>(writer->Buffer());
  std::vector<char> packet(bytes, bytes + writer->Length());
  writer->FreeBuffer(writer->Buffer());
  return packet;
}

// A reader that can move on through the records. It stands on the first when it is made.
class RecordSetReader : public RecordReader {
 public:
  virtual std::int32_t OMS_STDCALL RecordCount() = 0;
  // Moves to the next record. Past the last one, every value is null.
  virtual void OMS_STDCALL NextRecord() = 0;

 protected:
  ~RecordSetReader() = default;
};

// Like CreateRecordReader.
extern "C" RecordSetReader* CreateRecordSetReader(const void* packet, std::int32_t length);
