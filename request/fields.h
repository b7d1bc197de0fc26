// The fields of a request, and how they get from the host's packet into the message.
#pragma once

#include "oms_stock_api.h"
#include "recpak.h"
#include "table.h"

namespace gateway::request {

enum class Rule {
  kText,
  kInteger,
  kFloat,
  kIntegerFromFloat,
  kIfPresent,
  kConstant,
  kInstructId,
};

// One entry of a field list. It has the same name in the packet and in the message. A bare name is
// a text; the functions below mark the others.
struct Field {
  constexpr Field(const char* fieldName, Rule fieldRule = Rule::kText, const char* text = nullptr)
      : name(fieldName), constant(text), rule(fieldRule) {}

  const char* name;
  const char* constant;
  Rule rule;
  bool isChoice = false;
};

constexpr Field Integer(const char* name) { return {name, Rule::kInteger}; }
constexpr Field Float(const char* name) { return {name, Rule::kFloat}; }

// Read as floating-point and sent without its fraction. Stops the request if that is no 32-bit
// integer.
constexpr Field IntegerFromFloat(const char* name) { return {name, Rule::kIntegerFromFloat}; }

// A text that is left out when the packet has no such field.
constexpr Field IfPresent(const char* name) { return {name, Rule::kIfPresent}; }

// Always this text; the packet is not read.
constexpr Field Constant(const char* name, const char* text) {
  return {name, Rule::kConstant, text};
}

// A text, sent without a leading InstructIdPrefix. Stops the request when it is missing.
constexpr Field InstructId(const char* name) { return {name, Rule::kInstructId}; }

// Passed over when its text is missing or empty. Otherwise it is sent in place of all that follow.
constexpr Field Choice(Field field) {
  field.isChoice = true;
  return field;
}

// Adds the listed fields. Throws std::invalid_argument where a rule stops the request.
void AddFields(Table<Field> fields, RecordReader& packet, OmsMessage& message);

// The pass-through: adds every field that the packet has, in the packet's order.
void AddAllFields(RecordReader& packet, OmsMessage& message);

}  // namespace gateway::request
