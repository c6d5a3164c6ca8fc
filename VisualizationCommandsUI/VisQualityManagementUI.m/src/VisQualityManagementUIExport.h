#pragma once
// The library is built with hidden visibility; this marks the classes it exports, each whole.
#if defined(VQMUI_BUILDING)
#define VQMUI_EXPORT __attribute__((visibility("default")))
#else
#define VQMUI_EXPORT
#endif
