// What the tests need of the operating system, with one source file for each platform.
#pragma once

#include <string>

namespace test {

using AnyFunction = void (*)();

// These two throw when the library or the function is not found.
void* OpenLibrary(const char* fileName);
AnyFunction FindFunction(void* library, const char* name);
void CloseLibrary(void* library);

// By the system's own code page tables. Throws for bytes that are not GBK.
std::string GbkToUtf8(const std::string& gbk);

}  // namespace test
