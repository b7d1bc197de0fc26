// Wrappers around the closed libraries' objects that write the gateway's calls into one trace.
#pragma once

#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "oms_standin.h"
#include "recpak.h"

namespace test {

// A line for each call: its name, then its arguments. One thread uses it at a time.
class Trace {
 public:
  template <typename... Arguments>
  void Add(const std::string& call, const Arguments&... arguments) {
    std::ostringstream line;
    line << call;
    ((line << ' ' << arguments), ...);
    m_text += line.str() + '\n';
    if (throwing.count(call) != 0) throw std::runtime_error(call);
  }

  // The lines since the last Take.
  std::string Take() { return std::exchange(m_text, {}); }

  // The names of the calls that throw, once they are written down.
  std::set<std::string> throwing;

 private:
  std::string m_text;
};

// Each of these two ends with its Release, and releases the object that it wraps. The reader leaves
// reads of texts out of the trace: their results show in the message.
RecordReader* SpyOn(RecordReader* reader, Trace& trace);
RecordWriter* SpyOn(RecordWriter* writer, Trace& trace);

// A copy of the message.
std::unique_ptr<oms_standin::Message> SpyOn(const oms_standin::Message& message, Trace& trace);

}  // namespace test
