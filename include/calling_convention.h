/* The standard Windows calling convention; nothing on other platforms. Usable from C. */
#pragma once

#ifdef _WIN32
#define OMS_STDCALL __stdcall
#else
#define OMS_STDCALL
#endif
