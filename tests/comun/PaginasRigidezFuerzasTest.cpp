// The sheet "Propiedades de las barras" on the model of ModeloDialogos.h with
// E 2.1e6: beam 1 (L 300, A 10.3, Iz 171) gives EA/L = 72100, 12EI/L³ =
// 159.6, 6EI/L² = 23940, 4EI/L = 4788000, 2EI/L = 2394000; the vertical
// pinned bar 2 (L 200) EA/L = 108150 on DY in global axes; spring 5 of
// stiffness 1000 joins the two rotations of node 7.
#include "ModeloDialogos.h"

#include "elements/Carga.h"
#include "entities/Codigos.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/PropertyPageRigidezFuerzas.h"

namespace {

class PaginasRigidezFuerzas : public ModeloDialogos {
protected:
    void SetUp() override
    {
        ModeloDialogos::SetUp();
        Acero.E = 2.1e6;
        Acero.G = 8.1e5;
        Rigidez.Estructura = Fuerzas.Estructura = &Modelo;
        Rigidez.Elemento = Fuerzas.Elemento = E(1);
        Rigidez.OtraPagina = &Fuerzas;
        Fuerzas.OtraPagina = &Rigidez;
        Fuerzas.Hipotesis = H(0);
        Hoja.AddPage(&Rigidez);
        Hoja.AddPage(&Fuerzas);
    }

    void Abre(std::function<void(HojaGuion&)> fn)
    {
        Guion.RegistraHoja("Propiedades de las barras", std::move(fn));
        Hoja.DoModal();
    }

    // A load on an element in case 0.
    void Carga(Elemento* e, int tipo, int dir, double p0, double p1 = 0.0)
    {
        auto c = std::make_unique<::Carga>();
        c->Elemento = e;
        c->Tipo = tipo;
        c->Dir = dir;
        c->Param[0] = p0;
        c->Param[1] = p1;
        H(0)->ListaCargas.push_back(std::move(c));
    }

    static std::vector<std::string> Textos(ControlesGuion& p, int primero, int n = 6)
    {
        std::vector<std::string> t;
        // A zero that a rotation leaves as -0 reads as 0.
        for (int i = 0; i < n; ++i)
            t.push_back(p.Lee(primero + i) == "-0" ? "0" : p.Lee(primero + i));
        return t;
    }
    static std::vector<std::string> FilaRigidez(ControlesGuion& p, int i) { return Textos(p, IDC_RF_CELDA0 + 6 * i); }

    CPropertySheet Hoja{"Propiedades de las barras"};
    CPropertyPageRigidezElementos Rigidez;
    CPropertyPageFuerzasElementos Fuerzas;
};

using Textos6 = std::vector<std::string>;

TEST_F(PaginasRigidezFuerzas, BeamMatrixInGlobalThenLocalAxes)
{
    Abre([](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        EXPECT_TRUE(p.Marcada(IDC_RF_EJES_GENERALES));
        EXPECT_EQ(Textos(p, IDC_RF_CABECERA0), (Textos6{"DX 1", "DY 1", "GZ 1", "DX 2", "DY 2", "GZ 2"}));
        EXPECT_EQ(FilaRigidez(p, 0), (Textos6{"72100", "0", "0", "-72100", "0", "0"}));
        EXPECT_EQ(FilaRigidez(p, 1), (Textos6{"0", "159.6", "23940", "0", "-159.6", "23940"}));
        EXPECT_EQ(FilaRigidez(p, 2), (Textos6{"0", "23940", "4788000", "0", "-23940", "2394000"}));
        p.Marca(IDC_RF_EJES_LOCALES);
        EXPECT_EQ(Textos(p, IDC_RF_CABECERA0),
                  (Textos6{"DXloc 1", "DYloc 1", "GZ 1", "DXloc 2", "DYloc 2", "GZ 2"}));
        EXPECT_EQ(FilaRigidez(p, 5), (Textos6{"0", "23940", "2394000", "0", "-23940", "4788000"}));
        h.Cancela();
    });
}

TEST_F(PaginasRigidezFuerzas, SlotsOfBarsWithFewerDegreesOfFreedomStayEmpty)
{
    Abre([this](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        // The vertical pinned bar: DX and DY at each end, EA/L on DY globally.
        p.Elige(IDC_RF_BARRA, 1);
        EXPECT_EQ(Rigidez.Elemento, E(2));
        EXPECT_EQ(Textos(p, IDC_RF_CABECERA0), (Textos6{"DX 2", "DY 2", "", "DX 3", "DY 3", ""}));
        EXPECT_EQ(FilaRigidez(p, 1), (Textos6{"0", "108150", "", "0", "-108150", ""}));
        EXPECT_EQ(FilaRigidez(p, 2), (Textos6{"", "", "", "", "", ""}));
        // Beam 4 pinned at node 7, on the second rotation of node 6: no slot 5.
        p.Elige(IDC_RF_BARRA, 3);
        EXPECT_EQ(Textos(p, IDC_RF_CABECERA0), (Textos6{"DX 6", "DY 6", "GZ 6 - 1", "DX 7", "DY 7", ""}));
        EXPECT_EQ(p.Lee(IDC_RF_CELDA0 + 5), "");
        // The spring: the four corners of rows and columns 2 and 5.
        p.Elige(IDC_RF_BARRA, 4);
        EXPECT_EQ(Textos(p, IDC_RF_CABECERA0), (Textos6{"", "", "GZ 7", "", "", "GZ 7 - 1"}));
        EXPECT_EQ(FilaRigidez(p, 2), (Textos6{"", "", "1000", "", "", "-1000"}));
        EXPECT_EQ(FilaRigidez(p, 5), (Textos6{"", "", "-1000", "", "", "1000"}));
        EXPECT_EQ(FilaRigidez(p, 0), (Textos6{"", "", "", "", "", ""}));
        h.Cancela();
    });
}

// On beam 1: q = -2 over L 300 gives qL/2 = 300 and qL²/12 = 15000; a point
// force 10 down at mid-span gives 5 and PL/8 = 375.
TEST_F(PaginasRigidezFuerzas, FixedEndForcesOfALoadAndTheCaseTotals)
{
    Carga(E(1), UNI, YL, -2.0);
    Carga(E(3), UNI, YL, -7.0);
    Carga(E(1), PUN, YL, -10.0, 150.0);
    Abre([this](HojaGuion& h) {
        ASSERT_TRUE(h.ActivaPagina(1));
        ControlesGuion p = h.Pagina();
        EXPECT_EQ(Fuerzas.ComboCarga.GetCount(), 2);
        EXPECT_EQ(Textos(p, IDC_RF_CABECERA0), (Textos6{"FX 1", "FY 1", "MZ 1", "FX 2", "FY 2", "MZ 2"}));
        EXPECT_EQ(Textos(p, IDC_RF_VALOR0), (Textos6{"0", "300", "15000", "0", "300", "-15000"}));
        EXPECT_EQ(Textos(p, IDC_RF_TOTAL0), (Textos6{"0", "305", "15375", "0", "305", "-15375"}));
        p.Elige(IDC_RF_CARGA, 1);
        EXPECT_EQ(Textos(p, IDC_RF_VALOR0), (Textos6{"0", "5", "375", "0", "5", "-375"}));
        p.Marca(IDC_RF_EJES_LOCALES);
        EXPECT_EQ(Fuerzas.ComboCarga.GetCurSel(), 0);   // the list is rebuilt
        EXPECT_EQ(p.Lee(IDC_RF_CABECERA0 + 1), "FYloc 1");
        EXPECT_EQ(p.Lee(IDC_RF_CABECERA0 + 2), "MZ 1");
        // A case without loads on the bar.
        p.Elige(IDC_RF_HIPOTESIS, 1);
        ASSERT_EQ(Fuerzas.ComboCarga.GetCount(), 1);
        EXPECT_EQ(Fuerzas.ComboCarga.GetLBText(0), "No hay cargas en esta hipótesis");
        EXPECT_EQ(Textos(p, IDC_RF_TOTAL0), (Textos6{"", "", "", "", "", ""}));
        h.Cancela();
    });
}

// A material with E 0 (the analysis refuses it): a beam's terms are all 0
// (EA/L, 12EI/L³, ... with E 0); a beam on an elastic foundation, whose
// bending terms have no value without EI (λ = (k/4EI)^¼), shows its axial
// terms in local axes (0) and leaves the others blank; its fixed-end forces
// are never "inf" or "nan" either.
TEST_F(PaginasRigidezFuerzas, BarsWithoutStiffnessShowZerosOrBlanks)
{
    Acero.E = 0.0;
    E(6)->Rigidez = 50.0;   // a foundation modulus
    Carga(E(6), UNI, YL, -2.0);
    Abre([this](HojaGuion& h) {
        ControlesGuion p = h.Pagina();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(FilaRigidez(p, i), Textos6(6, "0")) << i;
        p.Elige(IDC_RF_BARRA, 5);
        ASSERT_EQ(Rigidez.Elemento, E(6));
        // In global axes every term mixes in an undefined one.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(FilaRigidez(p, i), Textos6(6, "")) << i;
        p.Marca(IDC_RF_EJES_LOCALES);
        const Textos6 axil(6, "0"), flexion{"0", "", "", "0", "", ""};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(FilaRigidez(p, i), i == 0 || i == 3 ? axil : flexion) << i;
        ASSERT_TRUE(h.ActivaPagina(1));
        ControlesGuion f = h.Pagina();
        ASSERT_EQ(Fuerzas.ComboCarga.GetCount(), 1);
        for (int primero : {IDC_RF_VALOR0, IDC_RF_TOTAL0})
            for (const std::string& t : Textos(f, primero))
                EXPECT_EQ(t.find_first_of("ain"), std::string::npos) << t;
        h.Cancela();
    });
}

TEST_F(PaginasRigidezFuerzas, BothPagesShowTheSameBar)
{
    Abre([this](HojaGuion& h) {
        h.Pagina().Elige(IDC_RF_BARRA, 2);
        ASSERT_TRUE(h.ActivaPagina(1));
        EXPECT_EQ(Fuerzas.ComboBarra.GetCurSel(), 2);
        EXPECT_EQ(h.Pagina().Lee(IDC_RF_CABECERA0), "");   // no load on it: blank rows
        h.Pagina().Elige(IDC_RF_BARRA, 0);
        ASSERT_TRUE(h.ActivaPagina(0));
        EXPECT_EQ(Rigidez.ComboBarra.GetCurSel(), 0);
        EXPECT_EQ(h.Pagina().Lee(IDC_RF_CELDA0), "72100");
        h.Cancela();
    });
}

}  // namespace
