/*
 * Checks the text helpers for load directions, load types, degrees of freedom and combination
 * modes against fixed tables. Each test walks the valid range, then tries values just outside it,
 * which must give an empty string, or "?" for the combination mode.
 */
#include "entities/Codigos.h"

#include <gtest/gtest.h>

TEST(Codigos, DireccionCarga)
{
    // Index 0 maps to a single space, which differs from the empty string that out-of-range values
    // give.
    const char* const textos[] = {" ", "XL", "YL", "ZL", "XG", "YG", "ZG"};
    for (int d = 0; d <= 6; ++d)
        EXPECT_EQ(TextoDireccionCarga(d), textos[d]);
    EXPECT_EQ(TextoDireccionCarga(7), "");
    EXPECT_EQ(TextoDireccionCarga(-1), "");
    // The named constant must agree with its position in the table above.
    EXPECT_EQ(TextoDireccionCarga(YG), "YG");
}

TEST(Codigos, TipoCarga)
{
    struct Caso { int tipo; const char* corto; const char* largo; };
    const Caso casos[] = {
        {1, "PUN", "Puntual"}, {2, "UNI", "Uniforme"}, {3, "TRA", "Trapecial"}, {4, "TER", "Termica"},
        {5, "ERR", "Error"}, {6, "PRET", "Precarga"}, {7, "MOM", "Momento"},
        {0, "", ""}, {8, "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TextoTipoCarga(c.tipo, 0), c.corto) << c.tipo;
        EXPECT_EQ(TextoTipoCarga(c.tipo, 1), c.largo) << c.tipo;
        // Only a form argument of 0 selects the short code.
        EXPECT_EQ(TextoTipoCarga(c.tipo, 2), c.largo) << c.tipo;   // any non-zero is long
    }
}

TEST(Codigos, GradosDeLibertad)
{
    const char* const desp[] = {"DX", "DY", "DZ", "GX", "GY", "GZ"};
    const char* const fuerza[] = {"FX", "FY", "FZ", "MX", "MY", "MZ"};
    for (int d = 0; d <= 5; ++d) {
        EXPECT_EQ(TextoGDL(d, 0), desp[d]);
        EXPECT_EQ(TextoGDL(d, 1), fuerza[d]);
        // Only displacement names are parsed, so the loop checks that each one round-trips to its
        // index.
        EXPECT_EQ(LeeGDL(desp[d]), d);
    }
    EXPECT_EQ(TextoGDL(5, 2), "");
    EXPECT_EQ(TextoGDL(5, -1), "");
    EXPECT_EQ(TextoGDL(6, 0), "");
    EXPECT_EQ(TextoGDL(-1, 1), "");
    // Matching is exact and case-sensitive, with no trimming, and force names are not accepted.
    // Only a result outside 0..5 is required, not any particular value.
    for (const char* otro : {"gz", "GZ ", " DX", "FX", "", "D"}) {
        const int r = LeeGDL(otro);
        EXPECT_TRUE(r < 0 || r > 5) << otro;
    }
}

TEST(Codigos, ModoCombinacion)
{
    EXPECT_EQ(TextoModoCombinacion(1), "+D-F");
    EXPECT_EQ(TextoModoCombinacion(-1), "-D+F");
    // Only 1 and -1 have a sign text.
    EXPECT_EQ(TextoModoCombinacion(0), "?");
    EXPECT_EQ(TextoModoCombinacion(2), "?");
}
