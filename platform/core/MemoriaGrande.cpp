/*
 * Gives double arrays from malloc. On Linux, an array of 4 MB or more comes instead from
 * aligned_alloc, rounded up to whole 2 MB pages and advised for huge pages. free releases both
 * kinds.
 */
#include "platform/core/MemoriaGrande.h"

#include <cstdlib>
#include <limits>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

constexpr std::size_t PaginaGrande = std::size_t(2) << 20;

}   // namespace

double* ReservaDoubles(std::size_t n)
{
    // The bound leaves room for the rounding up to a whole huge page, so neither product
    // overflows.
    if (n > (std::numeric_limits<std::size_t>::max() - PaginaGrande) / sizeof(double))
        return nullptr;
    const std::size_t bytes = (n > 0 ? n : 1) * sizeof(double);
#if defined(__linux__)
    if (bytes >= 2 * PaginaGrande) {
        // The size is rounded because aligned_alloc wants a multiple of the alignment, so 5 MB
        // becomes 6 MB.
        const std::size_t redondeado = (bytes + PaginaGrande - 1) / PaginaGrande * PaginaGrande;
        void* p = std::aligned_alloc(PaginaGrande, redondeado);
        if (p)
            madvise(p, redondeado, MADV_HUGEPAGE);   // a hint: refused, the pages are ordinary
        return static_cast<double*>(p);
    }
#endif
    return static_cast<double*>(std::malloc(bytes));
}

void LiberaDoubles(double* p)
{
    std::free(p);
}

std::size_t MemoriaFisica()
{
#if defined(__linux__)
    const long paginas = sysconf(_SC_PHYS_PAGES);
    const long tamano = sysconf(_SC_PAGE_SIZE);
    if (paginas > 0 && tamano > 0)
        return static_cast<std::size_t>(paginas) * static_cast<std::size_t>(tamano);
#endif
    return 0;
}
