#include "answer/sb_answer.h"

#include <cstring>
#include <initializer_list>

#include "answer/result_packet.h"

namespace gateway::answer {
namespace {

// Both the answer's name and its function code.
constexpr const char* kSb = "SB";

// "未知错误" (unknown error) in GBK.
constexpr const char* kUnknownError = "\xCE\xB4\xD6\xAA\xB4\xED\xCE\xF3";

// Exactly "0": neither "00" nor the empty text.
bool IsZero(const char* text) { return text != nullptr && std::strcmp(text, "0") == 0; }

bool IsErrorCode(const char* code) { return code != nullptr && !IsZero(code); }

const char* OrNullWord(const char* text) { return text != nullptr ? text : "NULL"; }

// In this group a flag of "0" means success, and overrules IsSuccess.
bool Succeeded(OmsMessage& message) {
  const char* flag = message.GetString(0, "successFlg");
  return message.IsSuccess() != 0 || IsZero(flag);
}

const char* FailureCode(OmsMessage& message) {
  const char* code = message.GetErrId();
  if (!IsErrorCode(code)) code = message.GetString(1, "errorcode");
  return IsErrorCode(code) ? code : "-1";
}

// An empty GetErrMsg does not fall back on "failinfo"; only a missing one does.
const char* FailureText(OmsMessage& message) {
  const char* text = message.GetErrMsg();
  if (text == nullptr) text = message.GetString(1, "failinfo");
  return text != nullptr && *text != '\0' ? text : kUnknownError;
}

void WriteContract(ResultPacket packet, OmsMessage& message) {
  packet.Declare("contractNum");
  packet.Put(message.GetString(1, "contractNum"));
}

void WriteAnswerError(ResultPacket packet, OmsMessage& message, const char* code) {
  const char* text = message.GetString(1, "failinfo");
  for (const char* column : {"error_no", "error_info", "errorcode", "failinfo"}) {
    packet.Declare(column);
  }
  for (const char* value : {code, text, code, text}) packet.Put(value);
}

void WriteFailure(ResultPacket packet, OmsMessage& message) {
  for (const char* column :
       {"error_no", "error_info", "GetErrId", "GetErrMsg", "errorcode", "failinfo"}) {
    packet.Declare(column);
  }
  const char* code = FailureCode(message);
  const char* text = FailureText(message);
  packet.Put(code);
  packet.Put(text);
  packet.Put(OrNullWord(message.GetErrId()));
  packet.Put(OrNullWord(message.GetErrMsg()));
  packet.Put(OrNullWord(message.GetString(1, "errorcode")));
  packet.Put(OrNullWord(message.GetString(1, "failinfo")));
}

}  // namespace

void PackSbAnswer(DataCallback callback, OmsMessage& message, const char* refText) {
  DeliverPacket({callback, message, refText, kSb}, Begin::kStart, [&](ResultPacket packet) {
    if (!Succeeded(message)) {
      WriteFailure(packet, message);
    } else if (const char* code = message.GetString(1, "errorcode"); IsErrorCode(code)) {
      WriteAnswerError(packet, message, code);
    } else {
      WriteContract(packet, message);
    }
    return kSb;
  });
}

}  // namespace gateway::answer
