// What a host needs of the recpak stand-in beyond recpak.h: the records after the first.
//
// A host makes its requests with RecordWriter, whose operations give 0, or -1 for a call out of
// order. Every value is kept as a text, whole, or as null; numbers are read from that text:
//
//   text                        DoubleValue   IntValue
//   a decimal number            that number   its whole part, or 0 if that does not fit
//   empty, null, no such field  0             0
//   anything else               NaN           0
#pragma once

#include <cstdint>

#include "recpak.h"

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
