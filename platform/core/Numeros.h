// Reading and writing numbers the same way whatever the user's locale.
// Attribute texts are read leniently: the leading number of the text, 0 when
// there is none, never an error. "inf", "nan" and hexadecimal are not numbers.
// A real beyond a double's range ("1e400") reads as infinity of its sign: the
// one result that is not finite, which every reader of a value refuses.
#pragma once

#include <string>

int LeeEntero(const char* texto);
int LeeEntero(const std::string& texto);
double LeeReal(const char* texto);
double LeeReal(const std::string& texto);

// printf-style formatting into a string, with the C locale's decimal point
// (the programs keep LC_NUMERIC at "C").
std::string Formatea(const char* formato, ...) __attribute__((format(printf, 1, 2)));
