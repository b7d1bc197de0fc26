#include <dlfcn.h>
#include <iconv.h>

#include <stdexcept>

#include "tests/support/platform.h"

namespace test {

void* OpenLibrary(const char* fileName) {
  // From the working directory, which is the folder of the binaries.
  void* library = dlopen((std::string("./") + fileName).c_str(), RTLD_NOW);
  if (library == nullptr) throw std::runtime_error(dlerror());
  return library;
}

AnyFunction FindFunction(void* library, const char* name) {
  void* function = dlsym(library, name);
  if (function == nullptr) throw std::runtime_error(dlerror());
  return reinterpret_cast<AnyFunction>(function);
}

void CloseLibrary(void* library) { dlclose(library); }

std::string GbkToUtf8(const std::string& gbk) {
  std::string input = gbk;
  std::string utf8(3 * gbk.size(), '\0');
  char* from = input.data();
  char* to = utf8.data();
  std::size_t fromLeft = input.size();
  std::size_t toLeft = utf8.size();
  const iconv_t converter = iconv_open("UTF-8", "GBK");
  iconv(converter, &from, &fromLeft, &to, &toLeft);
  iconv_close(converter);
  if (fromLeft != 0) throw std::runtime_error("not GBK");
  return utf8.erase(utf8.size() - toLeft);
}

}  // namespace test
