// Lets a test stand between the recpak stand-in and the callers of recpak.h's two factories.
#pragma once

#include "recpak.h"

namespace recpak {

// Is handed each new object, on the thread that asked for it, and gives what the caller gets
// instead: that object, a wrapper around it, or null (having released it).
class Interceptor {
 public:
  virtual RecordReader* OnReader(RecordReader* reader) = 0;
  virtual RecordWriter* OnWriter(RecordWriter* writer) = 0;

 protected:
  ~Interceptor() = default;
};

// The interceptor stays the caller's, and must live until another one, or null, replaces it.
void SetInterceptor(Interceptor* interceptor);

}  // namespace recpak
