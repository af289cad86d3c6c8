/*
 * Reads integers and reals from text without the C library's locale-aware parsing by scanning the
 * characters itself, and formats printf-style into a std::string. Both readers skip leading
 * whitespace and one optional sign and read only the leading number. Null or numberless text gives
 * 0, never an error.
 */
#include "platform/core/Numeros.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

const char* SaltaBlancos(const char* p)
{
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

}  // namespace

int LeeEntero(const char* texto)
{
    if (!texto)
        return 0;
    const char* p = SaltaBlancos(texto);
    bool negativo = false;
    if (*p == '+' || *p == '-')
        negativo = (*p++ == '-');
    // The sum is capped at INT_MAX + 1 at each digit, so a long run of digits cannot overflow long
    // long. That cap equals -INT_MIN, so "-2147483648" gives INT_MIN and "99999999999" gives
    // INT_MAX.
    long long valor = 0;
    for (; EsDigito(*p); ++p) {
        valor = valor * 10 + (*p - '0');
        if (valor > static_cast<long long>(INT_MAX) + 1)
            valor = static_cast<long long>(INT_MAX) + 1;
    }
    if (negativo)
        valor = -valor;
    if (valor > INT_MAX)
        return INT_MAX;
    if (valor < INT_MIN)
        return INT_MIN;
    return static_cast<int>(valor);
}

int LeeEntero(const std::string& texto) { return LeeEntero(texto.c_str()); }

double LeeReal(const char* texto)
{
    if (!texto)
        return 0.0;
    const char* inicio = SaltaBlancos(texto);
    const char* p = inicio;
    bool negativo = false;
    if (*p == '+' || *p == '-')
        negativo = (*p++ == '-');
    // The sign is handled here, so from_chars sees only the unsigned text from numero to p.
    const char* numero = p;
    bool digitos = false;
    while (EsDigito(*p)) { ++p; digitos = true; }
    if (*p == '.') {
        ++p;
        while (EsDigito(*p)) { ++p; digitos = true; }
    }
    if (!digitos)
        return 0.0;
    // An exponent counts only with digits after it: in "2e+" the scan stops before 'e' and reads
    // 2.
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        if (EsDigito(*q)) {
            while (EsDigito(*q))
                ++q;
            p = q;
        }
    }
    double valor = 0.0;
    auto [fin, error] = std::from_chars(numero, p, valor, std::chars_format::general);
    (void)fin;
    if (error == std::errc::result_out_of_range)   // overflow or underflow: strtod saturates
        valor = std::strtod(std::string(numero, p).c_str(), nullptr);
    return negativo ? -valor : valor;
}

double LeeReal(const std::string& texto) { return LeeReal(texto.c_str()); }

std::string Formatea(const char* formato, ...)
{
    va_list args;
    va_start(args, formato);
    // vsnprintf consumes a va_list, so the sizing pass uses a copy and the writing pass uses the
    // original. A size of zero or less gives an empty string.
    va_list copia;
    va_copy(copia, args);
    const int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    std::string texto;
    if (n > 0) {
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), formato, args);
        texto.assign(buffer.data(), static_cast<size_t>(n));
    }
    va_end(args);
    return texto;
}
