# Checks the built DLL from outside: its export table, that it comes without an import library, and
# that nothing of ours runs at load or unload. Takes OBJDUMP, DLL, BUILD_DIR and OBJECTS (our object
# files).

execute_process(COMMAND "${OBJDUMP}" -p "${DLL}" OUTPUT_VARIABLE image COMMAND_ERROR_IS_FATAL ANY)
if(NOT image MATCHES "file format pei-i386")
  message(FATAL_ERROR "${DLL} is no 32-bit Windows image")
endif()

# objdump numbers the names from the ordinal base, and lists the unnamed exports by address only.
string(REGEX MATCH "Ordinal Base[ \t]+[0-9]+" base "${image}")
string(REGEX MATCHALL "Export RVA|Forwarder RVA" addresses "${image}")
list(LENGTH addresses count)
string(REGEX MATCH "Ordinal/Name Pointer. Table(\n\t[^\n]+)*" names "${image}")
string(REGEX REPLACE "[][ \t\n]+" " " exports "${base}, ${count} exports, ${names}")
string(CONCAT expected "Ordinal Base 1, 6 exports, Ordinal/Name Pointer Table "
  "0 cvCheckAccount 1 cvConnect 2 cvDisConnect 3 cvInit 4 cvTestConnect 5 cvUnEntry")
if(NOT exports STREQUAL expected)
  message(FATAL_ERROR "Wrong export table.\n expected: ${expected}\n found:    ${exports}")
endif()

file(GLOB_RECURSE import_libraries "${BUILD_DIR}/*oms_gateway*.a")
if(import_libraries)
  message(FATAL_ERROR "No host can link this. Delete it if an older build left it: "
    "${import_libraries}")
endif()

execute_process(COMMAND "${OBJDUMP}" -t ${OBJECTS} OUTPUT_VARIABLE symbols
  COMMAND_ERROR_IS_FATAL ANY)
if(symbols MATCHES "[^\n]*(DllMain|_GLOBAL__sub_|\\.ctors|\\.dtors|atexit)[^\n]*")
  message(FATAL_ERROR "Something of ours runs at load or unload: ${CMAKE_MATCH_0}")
endif()
