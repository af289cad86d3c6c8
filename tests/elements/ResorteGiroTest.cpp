// Rotational springs about X, Y and Z against values worked by hand: the
// moment k (theta2 - theta1), the shape error and prestress loads, energies
// and texts, for the three axes through one table.
#include "elements/Esfuerzo.h"
#include "elements/ResorteGiro.h"
#include "tests/elements/AyudaVigas.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

struct Eje {
    const char* tipo;
    int giro;         // DireccionGDL of the joined rotations
    int componente;   // ComponenteEsfuerzo of the result
    const char* prefijo;
};

const Eje Ejes[] = {
    {"REGX", GX, 4, "Resorte GX: "},
    {"REGY", GY, 5, "Resorte GY: "},
    {"REGZ", GZ, 6, "Resorte GZ: "},
};

std::unique_ptr<Elemento> CreaResorte(int giro)
{
    switch (giro) {
    case GX: return std::make_unique<ResorteGX>();
    case GY: return std::make_unique<ResorteGY>();
    default: return std::make_unique<ResorteGZ>();
    }
}

// Spring 5 of stiffness 1000 at node 3 between its rotations 0 and 1 of the
// spring's axis; the node's rotations of that axis are equations 10 and 11.
class ResorteGiroTest : public testing::TestWithParam<Eje> {
protected:
    Nudo nudo{3, 1, 2};
    Nudo otro{4, 0, 0};
    std::unique_ptr<Elemento> resorte = CreaResorte(GetParam().giro);

    void SetUp() override
    {
        const int giro = GetParam().giro;
        nudo.NumGDL[giro] = 2;
        nudo.Indice[giro] = 10;
        resorte->ID = 5;
        resorte->N1 = &nudo;
        resorte->Rigidez = 1000;
        const int ordenes[2] = {0, 1};
        resorte->SetOrdenGDL(&nudo, ordenes);
    }
    // Displacement vector with the two rotations set.
    static Vec<double> Giros(double t1, double t2)
    {
        Vec<double> D(12, 0.0);
        D[10] = t1;
        D[11] = t2;
        return D;
    }
    double Momento(const Vec<double>& D, const Carga* carga = nullptr) const
    {
        Esfuerzo esf(resorte.get(), 0.0);
        resorte->CalculaEsfuerzosExtremos(D, &esf);
        if (carga)
            resorte->CalculaEsfuerzosCarga(carga, &esf);
        return esf.GetValor(GetParam().componente, 0);
    }
};

}   // namespace

TEST_P(ResorteGiroTest, TypeDegreesOfFreedomAndTexts)
{
    const Eje& eje = GetParam();
    EXPECT_EQ(resorte->GetTipo(), eje.tipo);
    EXPECT_EQ(resorte->GetNumPuntosEsfu(), 1);
    EXPECT_EQ(resorte->GetNumPuntosDefor(), 1);
    EXPECT_EQ(resorte->GetLongitud(), 0.0);
    const Vec<int> comp = resorte->GetComponentes();
    ASSERT_EQ(comp.Terminos, 1);
    EXPECT_EQ(comp[0], eje.componente);
    const Vec<int> gdl = resorte->GetGDLNudo(&nudo);
    ASSERT_EQ(gdl.Terminos, 2);
    EXPECT_EQ(gdl[0], eje.giro);
    EXPECT_EQ(gdl[1], eje.giro);
    EXPECT_EQ(resorte->GetGDLNudo(&otro).Terminos, 0);
    EXPECT_EQ(resorte->GetGDLNudo(nullptr).Terminos, 0);
    const Vec<int> ecuaciones = resorte->GetEcuaciones();
    ASSERT_EQ(ecuaciones.Terminos, 2);
    EXPECT_EQ(ecuaciones[0], 10);
    EXPECT_EQ(ecuaciones[1], 11);
    const Mat<double> T = resorte->CalculaTransformacion(1);
    ASSERT_EQ(T.Filas, 2);
    EXPECT_EQ(T[0][0], 1.0);
    EXPECT_EQ(T[0][1], 0.0);
    EXPECT_EQ(T[1][1], 1.0);
    EXPECT_EQ(resorte->CalculaGiroNudo(0, &otro).Filas, 0);

    EXPECT_EQ(resorte->GetDescripcion(), std::string("5  ") + eje.prefijo + "  Nudo: 3  Giros: 0,1");
    std::ostringstream os;
    resorte->Escribe(os);
    EXPECT_EQ(os.str(), std::string("Elemento: 5  ") + eje.tipo + " Nudos: 3, 0  Rigidez:1000\r\n");
}

TEST_P(ResorteGiroTest, StiffnessMomentAndEnergy)
{
    for (int global : {0, 1}) {
        const Mat<double> K = resorte->CalculaRigidez(global);
        ASSERT_EQ(K.Filas, 2);
        EXPECT_EQ(K[0][0], 1000.0);
        EXPECT_EQ(K[0][1], -1000.0);
        EXPECT_EQ(K[1][0], -1000.0);
        EXPECT_EQ(K[1][1], 1000.0);
        const Mat<double> KG = resorte->CalculaRigidezGeometrica(global, 50.0);
        ASSERT_EQ(KG.Filas, 2);
        EXPECT_EQ(KG[0][0], 0.0);
        EXPECT_EQ(KG[0][1], 0.0);
    }
    // theta1 0.001, theta2 0.003: M = 1000 * 0.002 = 2, energy M²/2k = 0.002;
    // the shape holds theta1.
    const Vec<double> D = Giros(0.001, 0.003);
    Esfuerzo esf(resorte.get(), 0.0);
    resorte->CalculaEsfuerzosExtremos(D, &esf);
    EXPECT_NEAR(esf.GetValor(GetParam().componente, 0), 2.0, 1e-12);
    EnergiaElem energia(resorte.get());
    resorte->CalculaEnergiaDeformacion(&esf, &energia);
    EXPECT_NEAR(energia.Valor[GetParam().componente - 1], 0.002, 1e-15);
    Deformada def(resorte.get(), 0.0);
    resorte->CalculaDeformadaEsfuerzos(D, &esf, &def);
    resorte->CalculaDeformadaExtremos(D, &def);   // nothing: no buckling shape
    EXPECT_NEAR(def.GetValor(GetParam().componente, 0), 0.001, 1e-15);
    // Turned the other way, the moment changes sign.
    EXPECT_NEAR(Momento(Giros(0.003, 0.001)), -2.0, 1e-12);
}

TEST_P(ResorteGiroTest, ShapeErrorAndPrestress)
{
    const int c = GetParam().componente;
    // Error (0, 0.01) with both rotations held: f = (10, -10), M = -0.01 k,
    // energy term M (e1 - e0) = -0.0001 k.
    const Carga error = CreaCarga(resorte.get(), ERR, 0, {0, 0.01});
    for (int global : {0, 1})
        ExpectVec(resorte->CalculaVectorCarga(&error, global), {10, -10}, 1e-12);
    const Vec<double> quieto = Giros(0, 0);
    EXPECT_NEAR(Momento(quieto, &error), -10.0, 1e-12);
    // With the rotations free it closes the gap: theta2 - theta1 = 0.01, M = 0.
    EXPECT_NEAR(Momento(Giros(0.002, 0.012), &error), 0.0, 1e-12);
    Esfuerzo esf(resorte.get(), 0.0);
    resorte->CalculaEsfuerzosCarga(&error, &esf);
    EnergiaElem energia(resorte.get());
    resorte->CalculaEnergiaCargas(&esf, &error, &energia);
    EXPECT_NEAR(energia.Valor[c - 1], -0.1, 1e-12);

    // Prestress (5, -5): the load vector gets -f = (-5, 5); M = -5 at rest;
    // energy term M (-P0/k) = 0.025.
    const Carga pret = CreaCarga(resorte.get(), PRET, 0, {5, -5});
    ExpectVec(resorte->CalculaVectorCarga(&pret, 1), {5, -5});
    EXPECT_NEAR(Momento(quieto, &pret), -5.0, 1e-12);
    Esfuerzo esfP(resorte.get(), 0.0);
    resorte->CalculaEsfuerzosCarga(&pret, &esfP);
    EnergiaElem energiaP(resorte.get());
    resorte->CalculaEnergiaCargas(&esfP, &pret, &energiaP);
    EXPECT_NEAR(energiaP.Valor[c - 1], 0.025, 1e-15);

    // Neither load strains the spring's shape.
    Deformada def(resorte.get(), 0.0);
    resorte->CalculaDeformadaCarga(&error, &def);
    resorte->CalculaDeformadaCarga(&pret, &def);
    EXPECT_EQ(def.GetValor(c, 0), 0.0);
}

TEST_P(ResorteGiroTest, OtherLoadKindsAreIgnored)
{
    const int c = GetParam().componente;
    for (int tipo : {int(PUN), int(UNI), int(TRA), int(TER), int(MOM), 9}) {
        SCOPED_TRACE(tipo);
        const Carga carga = CreaCarga(resorte.get(), tipo, YL, {3, 0.5});
        ExpectVec(resorte->CalculaVectorCarga(&carga, 1), {0, 0}, 0.0);
        Esfuerzo esf(resorte.get(), 0.0);
        resorte->CalculaEsfuerzosCarga(&carga, &esf);
        EXPECT_EQ(esf.GetValor(c, 0), 0.0);
        esf.Valor[c - 1][0] = 7.0;
        EnergiaElem energia(resorte.get());
        resorte->CalculaEnergiaCargas(&esf, &carga, &energia);
        EXPECT_EQ(energia.Valor[c - 1], 0.0);
    }
}

TEST_P(ResorteGiroTest, EqualOrderNumbersStiffenNothing)
{
    // Both ends on rotation 0: the assembled k - k - k + k on one equation is 0.
    const int ordenes[2] = {0, 0};
    resorte->SetOrdenGDL(&nudo, ordenes);
    const Vec<int> e = resorte->GetEcuaciones();
    ASSERT_EQ(e[0], e[1]);
    const Mat<double> K = resorte->CalculaRigidez(1);
    EXPECT_EQ(K[0][0] + K[0][1] + K[1][0] + K[1][1], 0.0);
    // The same rotation at both ends: no moment.
    EXPECT_EQ(Momento(Giros(0.004, 0.009)), 0.0);
}

TEST_P(ResorteGiroTest, NoStiffnessNoEnergy)
{
    resorte->Rigidez = 0;
    const Carga pret = CreaCarga(resorte.get(), PRET, 0, {5, -5});
    Esfuerzo esf(resorte.get(), 0.0);
    resorte->CalculaEsfuerzosCarga(&pret, &esf);
    EnergiaElem energia(resorte.get());
    resorte->CalculaEnergiaDeformacion(&esf, &energia);
    resorte->CalculaEnergiaCargas(&esf, &pret, &energia);
    EXPECT_EQ(energia.Valor[GetParam().componente - 1], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Ejes, ResorteGiroTest, testing::ValuesIn(Ejes),
                         [](const testing::TestParamInfo<Eje>& info) { return std::string(info.param.tipo); });
