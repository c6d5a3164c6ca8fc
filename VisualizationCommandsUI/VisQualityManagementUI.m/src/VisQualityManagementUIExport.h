#pragma once
// The library is built with hidden visibility; this marks what it exports.
#if defined(VQMUI_BUILDING)
#define VQMUI_EXPORT __attribute__((visibility("default")))
#else
#define VQMUI_EXPORT
#endif
