#include <windows.h>

#include <stdexcept>

#include "tests/support/platform.h"

namespace test {

void* OpenLibrary(const char* fileName) {
  const HMODULE library = LoadLibraryA(fileName);
  if (library == nullptr) throw std::runtime_error(std::string("cannot load ") + fileName);
  return library;
}

AnyFunction FindFunction(void* library, const char* name) {
  const FARPROC function = GetProcAddress(static_cast<HMODULE>(library), name);
  if (function == nullptr) throw std::runtime_error(std::string("no export ") + name);
  return reinterpret_cast<AnyFunction>(function);
}

void CloseLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

std::string GbkToUtf8(const std::string& gbk) {
  constexpr UINT kGbk = 936;
  std::wstring wide(gbk.size() + 1, L'\0');
  std::string utf8(3 * wide.size(), '\0');
  if (MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, gbk.c_str(), -1, wide.data(),
                          static_cast<int>(wide.size())) == 0) {
    throw std::runtime_error("not GBK");
  }
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, utf8.data(), static_cast<int>(utf8.size()),
                      nullptr, nullptr);
  return utf8.c_str();
}

}  // namespace test
