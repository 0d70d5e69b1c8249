#pragma once

// libcorvana_ft.so: word lookups in the full-text index of one content
// module at a time ("sfv.tqx", "sfb.tqx", "pl.tqx", "pi.tqx" and the offset
// table "sp.tqx" of the module folder, names found ignoring case).
//
// Texts are NUL-terminated code page 1252 byte strings; the folder path is in
// the file system's own encoding (UTF-8). The library never writes into the
// texts it is given. It keeps its state between calls and is called from one
// thread only.
//
// Memory: the blocks returned by StartSearch and GetWord are allocated with
// malloc() and belong to the caller, who copies them and releases each with
// free(). The text of StartWCSearch and SearchResult belongs to the library
// and is never released.

#include <stdint.h>

#if defined(CORVANA_FT_BUILDING)
#define CORVANA_FT_API __attribute__((visibility("default")))
#else
#define CORVANA_FT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The module folder for the calls that follow. Opens no file. Always 0.
CORVANA_FT_API int32_t SetSearchModulePath(const char* folder);

// Exact lookup of word in the forward word list over lines 0 to lastIndex.
// A null pointer when the word is not in the list (or the list cannot be
// read); otherwise the hit list: one byte per article that holds the word
// (articles 1 to 255, in the order of the postings, no byte twice in a row),
// ended by a NUL byte. An empty hit list is a word without hits.
// The first argument is not used. Release the block with free().
CORVANA_FT_API char* StartSearch(int32_t unused, int32_t lastIndex, const char* word);

// Prefix lookup in list 1 ("sfv.tqx") or list 2 ("sfb.tqx", the words
// reversed) over lines 0 to lastIndex: a line that begins with the prefix,
// or -5 when none does. The list stays loaded for GetWord. The first
// argument and pattern are not used.
CORVANA_FT_API int32_t ReturnPos(int32_t unused, int32_t lastIndex, const char* prefix,
                                 const char* pattern, int32_t list);

// A 64-byte block with the word on that line of the list loaded last,
// NUL-terminated; the empty text for a line the list does not hold.
// Release the block with free().
CORVANA_FT_API char* GetWord(int32_t line);

// Forgets the line of the last exact lookup. Always 0.
CORVANA_FT_API int32_t FreeMemSearch(void);

// Not used by the program: each returns a fixed placeholder text owned by
// the library. StartWCSearch loads the forward word list first.
CORVANA_FT_API const char* StartWCSearch(int32_t, int32_t, int32_t, int32_t);
CORVANA_FT_API const char* SearchResult(int32_t);

#ifdef __cplusplus
}
#endif
