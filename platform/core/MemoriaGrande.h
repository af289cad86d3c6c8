// Arrays of doubles as large as the stiffness matrices of big models. On
// Linux a large one is aligned to 2 MB and marked for huge pages, so that
// filling it takes a page fault every 2 MB instead of every 4 kB; elsewhere,
// and for small ones, an ordinary allocation.
#pragma once

#include <cstddef>

// n entries, not set; null when the system refuses them.
double* ReservaDoubles(std::size_t n);
// Frees what ReservaDoubles gave (null does nothing).
void LiberaDoubles(double* p);
// Bytes of physical memory of the machine; 0 when the system does not say.
std::size_t MemoriaFisica();
