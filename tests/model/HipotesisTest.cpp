// Load cases: the load vector (nodal forces, element loads, self weight), the
// checked accessors, sums of cases, the largest load and the fatal report.
#include "ModeloDePrueba.h"

#include "elements/Esfuerzo.h"
#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Hipotesis, Defectos)
{
    Hipotesis h;
    EXPECT_EQ(h.ID, 0);
    EXPECT_EQ(h.Nombre, " ");
    EXPECT_EQ(h.EnEvolvente, 1);
    EXPECT_EQ(h.AnadirPesoPropio, 0);
    Hipotesis h2(4, "Viento");
    EXPECT_EQ(h2.ID, 4);
    EXPECT_EQ(h2.Nombre, "Viento");
}

TEST(Hipotesis, VectorDeCargasDeFuerzasNodales)
{
    // Node 2 has DX, DY, GZ numbered 3, 4, 5: FY 10 goes to 4, FZ is ignored,
    // two forces add, MZ goes to the rotation of its order.
    Estructura E;
    Nudo n1(1, 0.0, 0.0), n2(2, 1.0, 0.0);
    n2.NumGDL[DX] = n2.NumGDL[DY] = 1;
    n2.NumGDL[GZ] = 2;
    n2.Indice[DX] = 3;
    n2.Indice[DY] = 4;
    n2.Indice[GZ] = 5;
    Hipotesis h;
    auto f = std::make_unique<FuerzaNodal>();
    f->Nudo = &n2;
    f->Valor[DY] = 10.0;
    f->Valor[DZ] = 99.0;
    f->Valor[GZ] = 3.0;
    f->Orden[GZ] = 1;
    h.ListaFuerzasNodales.push_back(std::move(f));
    auto g = std::make_unique<FuerzaNodal>();
    g->Nudo = &n2;
    g->Valor[DY] = 2.5;
    g->Valor[DX] = -1.0;
    h.ListaFuerzasNodales.push_back(std::move(g));
    h.EnsamblaCargas(7, &E);
    const double esperado[7] = {0, 0, 0, -1.0, 12.5, 0.0, 3.0};
    ASSERT_EQ(h.VectorCargas.Terminos, 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(h.VectorCargas[i], esperado[i]) << i;
}

TEST(Hipotesis, VectorDeCargasConCargasEnBarraYPesoPropio)
{
    // Horizontal bar of length 4, A 10, gamma 0.0078: the self weight -Y is a
    // uniform -0.078, so each node takes -0.078 x 4 / 2 = -0.156 in Y; a
    // uniform load of -2 in YG adds -4 to each; a one-node element gets no
    // self weight.
    Estructura E;
    Constructor k(E);
    Nudo* a = k.N(1, 0, 0);
    Nudo* b = k.N(2, 4, 0);
    Barra2* barra = k.B(1, a, b);
    E.ListaElementos.emplace_back(new ElementoGDL(2, b, nullptr, {{DX, 0}}));
    Hipotesis* h = k.H(1);
    h->AnadirPesoPropio = -2;
    k.C(h, barra, UNI, YG, -2.0);
    E.DefineGDL();
    E.NumeraGDL();
    h->EnsamblaCargas(E.NumEcuaciones, &E);
    EXPECT_NEAR(h->VectorCargas[a->Indice[DY]], -4.156, 1e-12);
    EXPECT_NEAR(h->VectorCargas[b->Indice[DY]], -4.156, 1e-12);
    EXPECT_NEAR(h->VectorCargas[a->Indice[DX]], 0.0, 1e-12);

    // +X: along the bar, pushing node 2.
    h->AnadirPesoPropio = 1;
    h->ListaCargas.clear();
    h->EnsamblaCargas(E.NumEcuaciones, &E);
    EXPECT_NEAR(h->VectorCargas[a->Indice[DX]], 0.156, 1e-12);
    EXPECT_NEAR(h->VectorCargas[b->Indice[DX]], 0.156, 1e-12);
    EXPECT_NEAR(h->VectorCargas[b->Indice[DY]], 0.0, 1e-12);

    Carga peso;
    EXPECT_FALSE(h->CargaPesoPropio(E.ListaElementos[1].get(), &peso));
    h->AnadirPesoPropio = 3;
    ASSERT_TRUE(h->CargaPesoPropio(barra, &peso));
    EXPECT_EQ(peso.Tipo, UNI);
    EXPECT_EQ(peso.Dir, ZG);
    EXPECT_NEAR(peso.Param[0], 0.078, 1e-15);

    // Codes outside the six, as a damaged file may hold them, add nothing.
    for (int codigo : {4, -4, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        h->AnadirPesoPropio = codigo;
        EXPECT_FALSE(h->CargaPesoPropio(barra, &peso)) << codigo;
    }
}

TEST(Hipotesis, AccesosConIndiceComprobado)
{
    Hipotesis h;
    h.Desp.Dimensiona(2, 1.5);
    h.Reac.Dimensiona(2, -3.0);
    MessageRecorder mensajes;
    EXPECT_EQ(h.GetDesp(1), 1.5);
    EXPECT_EQ(h.GetReac(0), -3.0);
    EXPECT_TRUE(mensajes.Mensajes.empty());
    EXPECT_EQ(h.GetDesp(-1), 0.0);
    EXPECT_EQ(h.GetDesp(2), 0.0);
    EXPECT_EQ(h.GetReac(2), 0.0);
    EXPECT_EQ(mensajes.Textos(), (std::vector<std::string>{"Índice incorrecto en Hipotesis::GetDesp",
                                                           "Índice incorrecto en Hipotesis::GetDesp",
                                                           "Índice incorrecto en Hipotesis::GetReac"}));
}

TEST(Hipotesis, SumaDeHipotesis)
{
    Celosia m;
    Hipotesis* otra = m.K.H(1);
    otra->AnadirPesoPropio = -2;
    m.K.C(otra, m.AB, PUN, YG, 10.0, 2.0);
    m.K.C(otra, m.AB, TRA, YL, 2.0, 4.0);
    Carga* termica = m.K.C(otra, m.AC, TER, 0, 1.0, 2.0);
    termica->Param[2] = 3.0;
    termica->Param[3] = 7.0;   // not a value of a thermal load
    Carga* error = m.K.C(otra, m.AC, ERR, 0, 0.0);
    for (int i = 0; i < 12; ++i)
        error->Param[i] = i + 1.0;
    FuerzaNodal* f = m.K.F(otra, m.C, 2.0, -4.0);
    f->Orden[GZ] = 1;
    m.K.D(otra, m.LB, DY, -0.01);
    Hipotesis* suma = m.K.H(2);
    suma->SumaHipotesis(1.5, *otra);

    EXPECT_EQ(suma->AnadirPesoPropio, 0);
    ASSERT_EQ(suma->ListaCargas.size(), 4u);
    const Carga& p = *suma->ListaCargas[0];
    EXPECT_EQ(p.Elemento, m.AB);
    EXPECT_EQ(p.Dir, YG);
    EXPECT_EQ(p.Param[0], 15.0);
    EXPECT_EQ(p.Param[1], 2.0);   // the position stays
    EXPECT_EQ(suma->ListaCargas[1]->Param[0], 3.0);
    EXPECT_EQ(suma->ListaCargas[1]->Param[1], 6.0);
    EXPECT_EQ(suma->ListaCargas[2]->Param[2], 4.5);
    EXPECT_EQ(suma->ListaCargas[2]->Param[3], 7.0);
    EXPECT_EQ(suma->ListaCargas[3]->Param[11], 18.0);
    ASSERT_EQ(suma->ListaFuerzasNodales.size(), 1u);
    EXPECT_EQ(suma->ListaFuerzasNodales[0]->Valor[DY], -6.0);
    EXPECT_EQ(suma->ListaFuerzasNodales[0]->Orden[GZ], 1);
    EXPECT_EQ(suma->ListaFuerzasNodales[0]->Nudo, m.C);
    ASSERT_EQ(suma->ListaDeforImp.size(), 1u);
    EXPECT_EQ(suma->ListaDeforImp[0]->Valor, -0.015);
    EXPECT_EQ(suma->ListaDeforImp[0]->Ligadura, m.LB);
    // The copies are new objects.
    EXPECT_NE(suma->ListaCargas[0].get(), otra->ListaCargas[0].get());
}

TEST(Hipotesis, MayorCarga)
{
    Estructura E;
    Constructor k(E);
    Nudo* a = k.N(1, 0, 0);
    Nudo* b = k.N(2, 3, 4);
    Barra2* barra = k.B(1, a, b);   // length 5
    Hipotesis* h = k.H(1);
    k.C(h, barra, TRA, YG, 2.0, 4.0);
    EXPECT_DOUBLE_EQ(h->GetMaxCarga(&E), 15.0);   // |2 + 4| x 5 / 2
    k.C(h, barra, UNI, YG, -3.5);
    EXPECT_DOUBLE_EQ(h->GetMaxCarga(&E), 17.5);
    FuerzaNodal* f = k.F(h, a, 0.0, -20.0);
    f->Valor[GZ] = 1000.0;   // moments are not loads for the scale
    EXPECT_DOUBLE_EQ(h->GetMaxCarga(&E), 20.0);
    Hipotesis* peso = k.H(2);
    peso->AnadirPesoPropio = -2;
    EXPECT_DOUBLE_EQ(peso->GetMaxCarga(&E), 5.0 * 0.0078 * 10.0);
}

TEST(Hipotesis, BorrarResultadosDejaElPandeo)
{
    Celosia m;
    Hipotesis* h = m.K.H(1);
    m.K.F(h, m.C, 0.0, -10.0);
    ASSERT_TRUE(m.E.CalculaEstatico());
    h->ModoPandeo.Dimensiona(6, 1.0);
    h->ListaDeformadasPandeo.push_back(std::make_unique<Deformada>(m.AB, 0.0));
    h->CargaCritica = 3.0;
    EXPECT_GT(h->GetMaxDeformada(1), 0.0);
    h->BorraResultados();
    EXPECT_TRUE(h->ListaEsfuerzos.empty());
    EXPECT_TRUE(h->ListaDeformadas.empty());
    EXPECT_TRUE(h->ListaEnergias.empty());
    EXPECT_EQ(h->Desp.Terminos, 0);
    EXPECT_EQ(h->Reac.Terminos, 0);
    EXPECT_EQ(h->VectorCargas.Terminos, 0);
    EXPECT_EQ(h->ModoPandeo.Terminos, 6);
    EXPECT_EQ(h->ListaDeformadasPandeo.size(), 1u);
    EXPECT_EQ(h->GetMaxDeformada(1), 0.0);
    h->BorraResultadosPandeo();
    EXPECT_EQ(h->ModoPandeo.Terminos, 0);
    EXPECT_TRUE(h->ListaDeformadasPandeo.empty());
}

TEST(Hipotesis, ErrorDeMemoria)
{
    FatalThrows fatal;
    MessageRecorder mensajes;
    EXPECT_THROW(MuestraErrorMemoria("almacenar esfuerzos"), FatalExit);
    ASSERT_EQ(mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(mensajes.Mensajes[0].Texto,
              "Error fatal: memoria agotada para almacenar esfuerzos\nSe terminará la aplicación");
}

// The diagram of an element is found through the index the analysis builds,
// through a scan when the list was filled otherwise, the first of two, and
// none once the results are deleted; each element gets only its own loads.
TEST(Hipotesis, DiagramasYCargasPorElemento)
{
    Estructura E;
    Constructor c(E);
    Nudo* a = c.N(1, 0.0, 0.0);
    Nudo* b = c.N(2, 400.0, 0.0);
    Nudo* d = c.N(3, 400.0, 300.0);
    Barra2* ab = c.B(1, a, b);
    Barra2* bd = c.B(2, b, d);
    Barra2* ad = c.B(3, a, d);
    Hipotesis* h = c.H(1);
    Carga* q1 = c.C(h, bd, UNI, YG, -1.0);
    c.C(h, ab, UNI, YG, -2.0);
    Carga* q3 = c.C(h, bd, PUN, YL, -5.0, 100.0);
    const Hipotesis::CargasElemento cargas = h->CargasPorElemento();
    ASSERT_EQ(cargas.count(bd), 1u);
    EXPECT_EQ(cargas.at(bd), (std::vector<const Carga*>{q1, q3}));
    EXPECT_EQ(cargas.count(ad), 0u);

    E.DefineGDL();
    E.NumeraGDL();
    h->Desp.Dimensiona(E.NumEcuaciones, 0.0);
    for (Barra2* e : {ab, bd})
        h->AlmacenaEsfuerzos(e, cargas);
    EXPECT_EQ(h->BuscaEsfuerzo(bd), h->ListaEsfuerzos[1].get());
    EXPECT_EQ(h->BuscaEsfuerzo(ab), h->ListaEsfuerzos[0].get());
    EXPECT_EQ(h->BuscaEsfuerzo(ad), nullptr);

    // Appended by hand: a second diagram of AB and one of AD.
    h->ListaEsfuerzos.push_back(std::make_unique<Esfuerzo>(ab, 0.0));
    h->ListaEsfuerzos.push_back(std::make_unique<Esfuerzo>(ad, 0.0));
    EXPECT_EQ(h->BuscaEsfuerzo(ab), h->ListaEsfuerzos[0].get());
    EXPECT_EQ(h->BuscaEsfuerzo(ad), h->ListaEsfuerzos[3].get());

    h->BorraResultados();
    EXPECT_EQ(h->BuscaEsfuerzo(ab), nullptr);
    h->Desp.Dimensiona(E.NumEcuaciones, 0.0);
    h->AlmacenaEsfuerzos(ad);
    EXPECT_EQ(h->BuscaEsfuerzo(ad), h->ListaEsfuerzos[0].get());
    EXPECT_EQ(h->BuscaEsfuerzo(ab), nullptr);
}
