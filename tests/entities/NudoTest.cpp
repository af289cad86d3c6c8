// Nodes: numbering state, equation lookups and the node's report line.
#include "entities/Nudo.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(Nudo, NewNodeHasNoDegreesOfFreedom)
{
    Nudo n(4, 1.5, -2.0);
    EXPECT_EQ(n.ID, 4);
    EXPECT_EQ(n.X, 1.5);
    EXPECT_EQ(n.Y, -2.0);
    EXPECT_EQ(n.Z, 0.0);
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(n.GetNumGDL(d), 0);
        // A count of 0 means the direction has no degrees of freedom, and an index of -1 means no
        // equation is assigned yet.
        EXPECT_EQ(n.Indice[d], -1);
    }
    EXPECT_TRUE(n.ListaGiros.empty());
    // The four-argument constructor sets Z, while the three-argument one leaves it at 0.
    EXPECT_EQ(Nudo(5, 1, 2, 3).Z, 3.0);
}

TEST(Nudo, LookupsOutsideTheSixDirectionsGiveMinusOne)
{
    Nudo n(1, 0, 0);
    n.NumGDL[5] = 2;
    n.Indice[5] = 7;
    EXPECT_EQ(n.GetIndice(5, 0), 7);
    // The index is the direction's first equation plus the offset, so offset 1 after equation 7
    // gives 8.
    EXPECT_EQ(n.GetIndice(5, 1), 8);
    EXPECT_EQ(n.GetNumGDL(5), 2);
    // Directions outside 0 to 5 give -1, whether the index or the count is asked for.
    EXPECT_EQ(n.GetIndice(6, 0), -1);
    EXPECT_EQ(n.GetIndice(-1, 0), -1);
    EXPECT_EQ(n.GetNumGDL(-1), -1);
    EXPECT_EQ(n.GetNumGDL(6), -1);
}

TEST(Nudo, ClearingTheNumberingDropsTheHingeGroups)
{
    Nudo n(1, 0, 0);
    n.NumGDL[0] = 1;
    n.Indice[0] = 3;
    auto g = std::make_unique<ViewGiro>();
    g->Giro = 1;
    g->Angulos = {0.5f, 1.0f};
    g->Barras = {nullptr, nullptr};
    n.ListaGiros.push_back(std::move(g));
    n.BorraNumeracion();
    EXPECT_EQ(n.NumGDL[0], 0);
    EXPECT_EQ(n.Indice[0], -1);
    EXPECT_TRUE(n.ListaGiros.empty());
}

TEST(NudoResultados, AtMostThreeItemsALine)
{
    // Element k holds 0.5*(k+1), so each printed value shows which equation it came from.
    Vec<double> v(6);
    for (int i = 0; i < 6; ++i)
        v[i] = 0.5 * (i + 1);

    Nudo rigido(1, 0, 0);   // DX, DY, GZ at equations 2, 3, 4
    rigido.NumGDL[0] = rigido.NumGDL[1] = rigido.NumGDL[5] = 1;
    rigido.Indice[0] = 2;
    rigido.Indice[1] = 3;
    rigido.Indice[5] = 4;
    std::ostringstream os;
    // With 0 the labels are displacements; equations 2, 3 and 4 print 1.5, 2.0 and 2.5.
    rigido.EscribeResultados(os, v, 0);
    EXPECT_EQ(os.str(), "DX :   1.500000e+00  DY :   2.000000e+00  GZ :   2.500000e+00  \r\n");

    Nudo articulado(2, 0, 0);   // DX, DY and two rotations about Z at equations 0..3
    articulado.NumGDL[0] = articulado.NumGDL[1] = 1;
    // Two rotations about Z get the numbered labels MZ0 and MZ1, and the fourth item starts a
    // second line.
    articulado.NumGDL[5] = 2;
    articulado.Indice[0] = 0;
    articulado.Indice[1] = 1;
    articulado.Indice[5] = 2;
    std::ostringstream of;
    articulado.EscribeResultados(of, v, 1);
    EXPECT_EQ(of.str(),
              "FX :   5.000000e-01  FY :   1.000000e+00  MZ0:   1.500000e+00  \r\n"
              "MZ1:   2.000000e+00  \r\n");

    std::ostringstream vacio;
    Nudo(3, 0, 0).EscribeResultados(vacio, v, 0);
    // A node with no degrees of freedom still writes the line ending.
    EXPECT_EQ(vacio.str(), "\r\n");
}
