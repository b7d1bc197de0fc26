// The words in which layouts/ describes each answer, and the one function that walks them all.
#pragma once

#include <cstdint>

#include "answer/result_packet.h"
#include "table.h"

namespace gateway::answer {

enum class Source { kField, kInstructId, kConstant, kErrId, kErrMsg };

// As a Column's `row`: the row whose record is being written.
inline constexpr std::int16_t kRecordRow = -1;

// A bare name is a column that holds the field of that name in the record's row. The functions
// below make the others.
struct Column {
  constexpr Column() = default;
  constexpr Column(const char* field) : name(field), text(field) {}
  constexpr Column(const char* column, Source from, const char* fieldOrConstant = nullptr,
                   std::int16_t fixedRow = kRecordRow)
      : name(column), text(fieldOrConstant), source(from), row(fixedRow) {}

  const char* name = nullptr;
  const char* text = nullptr;  // The field that is read, or the constant.
  Source source = Source::kField;
  std::int16_t row = kRecordRow;
};

constexpr Column Renamed(const char* column, const char* field) {
  return {column, Source::kField, field};
}

// Read from this row in every record.
constexpr Column FromRow(std::int16_t row, Column column) {
  column.row = row;
  return column;
}

constexpr Column Constant(const char* column, const char* text) {
  return {column, Source::kConstant, text};
}

// InstructIdPrefix and then the field "instructId", whatever that holds. Empty when it is missing.
constexpr Column InstructId(const char* column) {
  return {column, Source::kInstructId, "instructId"};
}

// The rows that become records.
struct Rows {
  std::int16_t first;
  bool toLast;
};

// One record, however many rows the answer says it has.
constexpr Rows OneRow(std::int16_t row) { return {row, false}; }
// One record for each row from `first` on.
constexpr Rows RowsFrom(std::int16_t first) { return {first, true}; }

// What OmsMessage::IsSuccess must give.
enum class Success { kNonZero, kExactlyOne, kNotAsked };

// The callback's first argument. A bare text names the answer whether it succeeded or not.
struct AnswerName {
  constexpr AnswerName(const char* name) : AnswerName(name, name) {}
  constexpr AnswerName(const char* success, const char* failure)
      : onSuccess(success), onFailure(failure) {}

  const char* onSuccess;
  const char* onFailure;
  bool isField = false;  // `onSuccess` is the field of row 1 that holds the name.
};

constexpr AnswerName NamedAfterField(const char* field, const char* onFailure) {
  AnswerName name(field, onFailure);
  name.isField = true;
  return name;
}

inline constexpr Column kErrorColumns[] = {
    {"error_no", Source::kErrId},
    {"error_info", Source::kErrMsg},
};

struct Layout {
  AnswerName name;
  Begin begin;
  Success success;
  Rows rows;
  Table<Column> columns;
  // The one record of a failed answer, in place of `columns`.
  Table<Column> failureColumns = kErrorColumns;
};

// Hands the message to the host as one packet of this layout.
void PackAnswer(const Layout& layout, const Delivery& delivery);

}  // namespace gateway::answer
