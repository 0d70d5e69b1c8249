#pragma once

// The interface of libcorvana_txt.so. Texts cross as NUL-terminated code page
// 1252 strings, folders in the file system's own encoding, numbers as 32-bit
// signed integers. A returned text stays the library's until the next call
// of the same function; the caller copies it at once.

#include <stdint.h>

#define CORVANA_TXT_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// The per-user data folder, ending with "/"; "settings.dat" is read from it.
CORVANA_TXT_API int32_t SetAppPath(const char* folder);
// Reads the display settings again; later answers use the new styles.
CORVANA_TXT_API int32_t ReadSetting(void);
// The module folder, ending with "/", whose article data GetText reads.
CORVANA_TXT_API int32_t SetMPath(const char* folder);
// The article as RTF followed by "#||#||#", the heading positions, "#'" and
// the link spans. Never NULL. The module row is not used.
CORVANA_TXT_API const char* GetText(int32_t article, int32_t moduleRow);
// 1 when the last article held a picture link, else 0.
CORVANA_TXT_API int32_t PicReturn(void);
// Picture position slot 0..19 (only slot 0 is ever set); 0 for other slots.
CORVANA_TXT_API int32_t GetPicPos(int32_t slot);
// Always the empty text.
CORVANA_TXT_API const char* GetPicList(void);

#ifdef __cplusplus
}
#endif
