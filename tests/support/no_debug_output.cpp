// GoogleTest also prints each failure through OutputDebugStringA, which crashes under QEMU and
// would take the rest of the report with it. Defining the import pointer ourselves silences it.

namespace {

void __stdcall Ignore(const char* /*text*/) {}

}  // namespace

void(__stdcall* g_outputDebugString)(const char*) __asm__("__imp__OutputDebugStringA@4") = Ignore;
