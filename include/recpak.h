// The record-packing library, recpak, as far as the gateway uses it. A packet holds named fields
// (its columns) and any number of records.
//
// The order of the virtual operations is the binary interface: add none and move none. Whoever
// creates an object takes it with AddRef and ends it with Release. One thread uses an object at a
// time; the factories may be called from any thread.
#pragma once

#include <cstdint>

#include "calling_convention.h"

// Reads a packet's first record. Fields are indexed from 0. Texts stay valid until Release.
class RecordReader {
 public:
  virtual std::int32_t OMS_STDCALL AddRef() = 0;
  virtual std::int32_t OMS_STDCALL Release() = 0;
  virtual std::int32_t OMS_STDCALL FieldCount() = 0;
  virtual const char* OMS_STDCALL FieldName(std::int32_t index) = 0;
  // The field's index, or -1 when the packet lacks it.
  virtual std::int32_t OMS_STDCALL FindField(const char* name) = 0;
  // These two give null where there is no text.
  virtual const char* OMS_STDCALL StringValueAt(std::int32_t index) = 0;
  virtual const char* OMS_STDCALL StringValue(const char* name) = 0;
  virtual double OMS_STDCALL DoubleValueAt(std::int32_t index) = 0;
  virtual double OMS_STDCALL DoubleValue(const char* name) = 0;
  virtual std::int32_t OMS_STDCALL IntValueAt(std::int32_t index) = 0;
  virtual std::int32_t OMS_STDCALL IntValue(const char* name) = 0;

 protected:
  ~RecordReader() = default;
};

// Makes a packet: start it, declare every field, put the values, finish. It copies every text.
class RecordWriter {
 public:
  virtual std::int32_t OMS_STDCALL AddRef() = 0;
  virtual std::int32_t OMS_STDCALL Release() = 0;
  virtual std::int32_t OMS_STDCALL Start() = 0;
  virtual std::int32_t OMS_STDCALL DeclareField(const char* name, char type, std::int32_t width,
                                                std::int32_t scale) = 0;
  // The next value. The one after the last field's begins a new record.
  virtual std::int32_t OMS_STDCALL PutString(const char* text) = 0;
  virtual std::int32_t OMS_STDCALL Finish() = 0;
  // The packed bytes, the same ones from Finish until FreeBuffer.
  virtual void* OMS_STDCALL Buffer() = 0;
  virtual std::int32_t OMS_STDCALL Length() = 0;
  // Frees the bytes that Buffer gave.
  virtual std::int32_t OMS_STDCALL FreeBuffer(void* buffer) = 0;
  // Begins the packet in place of Start. The argument is always null.
  virtual std::int32_t OMS_STDCALL StartSet(const void* reserved) = 0;

 protected:
  ~RecordWriter() = default;
};

extern "C" {

// A reader over the caller's bytes, which must outlive it. Null when they are not a packet.
RecordReader* CreateRecordReader(const void* packet, std::int32_t length);

// A new writer, or null. The argument is always 1.
RecordWriter* CreateRecordWriter(std::int32_t version);
}
