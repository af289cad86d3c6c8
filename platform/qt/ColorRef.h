// COLORREF as the programs store colours: 0x00BBGGRR, red in the low byte.
// Macros guarded so that any other part of the layer may define the same.
#pragma once

#include <cstdint>

typedef std::uint32_t COLORREF;

#ifndef RGB
#define RGB(r, g, b) (static_cast<COLORREF>((static_cast<std::uint32_t>(r) & 0xFF) \
    | ((static_cast<std::uint32_t>(g) & 0xFF) << 8) | ((static_cast<std::uint32_t>(b) & 0xFF) << 16)))
#define GetRValue(c) (static_cast<int>((c) & 0xFF))
#define GetGValue(c) (static_cast<int>(((c) >> 8) & 0xFF))
#define GetBValue(c) (static_cast<int>(((c) >> 16) & 0xFF))
#endif
