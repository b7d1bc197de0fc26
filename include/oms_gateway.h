/* What a host sees of the order gateway. Usable from C and C++. Load the DLL at run time: it has no
 * import library.
 *
 * Order of calls: cvInit, cvConnect, cvCheckAccount, any number of cvUnEntry, cvDisConnect.
 *
 * Results: 1 for done, -1 for refused or failed. With -1 comes a zero-terminated GBK message in
 * `errbuf`, the host's buffer of at least OMS_GATEWAY_ERRBUF_SIZE bytes, or null for no message.
 * A success leaves the buffer untouched, and so does cvTestConnect's -1 for a missing connection.
 *
 * Threads: the gateway takes no lock. cvInit, cvConnect and cvDisConnect must each run alone, while
 * no other export runs. The other three may run on any number of threads at once.
 *
 * Ownership: the gateway keeps no pointer that it is given, except the callback.
 */
#pragma once

#include <stdint.h>

#include "calling_convention.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The longest message and its terminating zero. */
enum { OMS_GATEWAY_ERRBUF_SIZE = 103 };

/* Receives answers, execution reports and error notices, on a thread of the client library's.
 * docs/answers.md lists the names, the codes and the columns; an answer to any other code never
 * comes. `packet` holds `len` bytes for recpak to read. `refText` is the message's reference number
 * in decimal: for an answer, its request's `ref`. No text is null. Every pointer is valid only
 * until the callback returns. The callback must not throw. */
typedef void(OMS_STDCALL* DataCallback)(const char* answerName, const void* packet, int32_t len,
                                        const char* refText, const char* funcCode);

/* Registers the callback. The first one that is not null stays for the life of the process.
 * Always 1. */
int32_t OMS_STDCALL cvInit(DataCallback callback);

/* Starts a new connection, blocks for 1000 ms and tells whether it is up by then. The two address
 * values go to the client library unchanged. After -1 the connection may still come up. An earlier
 * connection is not released: call cvDisConnect before trying again. If the client library throws
 * something that is no std::exception, that reaches the caller. */
int32_t OMS_STDCALL cvConnect(int32_t address1, int32_t address2, char* errbuf);

/* Sends the login held in the `len` bytes of the recpak packet `pkt`. 1 says only that the client
 * library was handed the request; the answer reaches the callback later, with `ref`. */
int32_t OMS_STDCALL cvCheckAccount(const void* pkt, int32_t len, int32_t ref, char* errbuf,
                                   int32_t reserved);

/* Like cvCheckAccount, for the request that `funcCode` selects (docs/requests.md). Only the codes
 * in docs/answers.md are answered. */
int32_t OMS_STDCALL cvUnEntry(int32_t reserved, const char* funcCode, const void* pkt, int32_t len,
                              int32_t ref, char* errbuf);

/* 1 if the client library's last word is that it is connected, even after cvDisConnect. A cvConnect
 * that makes an API object forgets what was said before; one that makes none does not. The -1 for a
 * missing connection comes without a message. */
int32_t OMS_STDCALL cvTestConnect(char* errbuf);

/* Releases the connection, if there is one. */
int32_t OMS_STDCALL cvDisConnect(char* errbuf);

#ifdef __cplusplus
}
#endif
