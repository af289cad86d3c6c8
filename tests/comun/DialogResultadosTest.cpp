// The read-only result dialogs through their real classes, on a cantilever
// analysed by the model and worked by hand:
//
//   node 1 (0,0) fixed -- beam 1, L = 300 cm -- node 2 (300,0)
//   E = 2.1e6 kg/cm², I = 171 cm⁴ (EI = 3.591e8), A = 10.3 cm², no shear
//   deformation; 11 stations 30 cm apart.
//   "Punta": P = -100 kg along Y at node 2. With y up and M = EI theta':
//     N = 0, V = -100, M(x) = P (L - x) = -30000 + 100 x
//     v(x) = P x² (3L - x) / (6 EI), theta(x) = P (L x - x²/2) / EI
//     tip: v = PL³/(3EI) = -2.5062657 cm, theta = PL²/(2EI) = -0.01253133
//     support: FY = +100, MZ = -P L = +30000
//   "Axil": FX = 50 kg and MZ = 2000 kg cm at node 2: N = 50, V = 0, M = 2000
//     along the whole beam; energies N²L/(2EA) = 0.0173370 and M²L/(2EI) = 1.670844.
#include "ModeloDialogos.h"

#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "entities/Codigos.h"
#include "model/CombinacionHipotesis.h"
#include "model/GrupoHipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Numeros.h"
#include "comun/ui/DialogEnergia.h"
#include "comun/ui/DialogResultadosElemento.h"
#include "comun/ui/DialogResultadosNudo.h"
#include "comun/ui/DialogVerCombinaciones.h"
#include "comun/ui/ListasDialogo.h"

#include <algorithm>

namespace {

// EI combines the steel's E from SetUp with the profile's inertia of 171. Flecha, Giro and the
// energy checks depend on these constants matching the numbers SetUp gives the model.
constexpr double L = 300.0, P = -100.0, EI = 2.1e6 * 171.0;

// The texts of a row of a list control.
std::vector<std::string> Fila(const CListCtrl& lista, int fila)
{
    // Reads one text per column, in column order, so rows can be compared as whole vectors.
    std::vector<std::string> celdas;
    for (int c = 0; c < lista.GetColumnCount(); ++c)
        celdas.push_back(lista.GetItemText(fila, c));
    return celdas;
}

class Voladizo : public testing::Test {
protected:
    void SetUp() override
    {
        // SetRecursos returns the resources that were active before, and TearDown puts them back
        // so other tests are not affected.
        Anteriores = SetRecursos(&RecursosFrazol());
        Modelo.UnidadesL = 1;
        Acero.Nombre = "S275";
        Acero.E = 2.1e6;
        Acero.G = 8.1e5;
        // Of the profile's values, the area 10.3 and the inertia 171 are the ones the expected
        // results use (EA for the axial energy, EI for the curve).
        Perfil = std::make_unique<PerfilEstruc>("IPE 100", 10.3, 1.2, 15.9, 171.0, 5.1, 0.0);
        Modelo.ListaNudos.push_back(std::make_unique<Nudo>(1, 0.0, 0.0));
        Modelo.ListaNudos.push_back(std::make_unique<Nudo>(2, L, 0.0));
        Modelo.ListaElementos.push_back(std::make_unique<Viga2>(1, N(1), N(2), Perfil.get(), &Acero));
        auto apoyo = std::make_unique<Ligadura>();
        apoyo->Nudo = N(1);
        // Fixing DX, DY and GZ at node 1 while node 2 stays free makes the beam a cantilever.
        apoyo->Tipo[DX] = apoyo->Tipo[DY] = apoyo->Tipo[GZ] = Fijo;
        Modelo.ListaLigaduras.push_back(std::move(apoyo));
        // Both cases load only node 2. Caso takes the force components in the order DX, DY, GZ.
        Punta = Caso(1, "Punta", 0.0, P, 0.0);
        Axil = Caso(2, "Axil", 50.0, 0.0, 2000.0);
        // The analysis runs once here, so every test starts from solved results for both cases.
        // Tests that add a support or a load must call CalculaEstatico again.
        ASSERT_TRUE(Modelo.CalculaEstatico());
    }

    void TearDown() override
    {
        // Any dialog entry the script did not expect, or any entry it left pending, fails the
        // test. The first unexpected entry is printed to show which one it was.
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        SetRecursos(Anteriores);
    }

    // Builds a case with a single nodal force at node 2 and appends it to the model. The returned
    // pointer stays valid because the model's list owns the case.
    Hipotesis* Caso(int id, const char* nombre, double fx, double fy, double mz)
    {
        auto h = std::make_unique<Hipotesis>(id, nombre);
        auto f = std::make_unique<FuerzaNodal>();
        f->Nudo = N(2);
        f->Valor[DX] = fx;
        f->Valor[DY] = fy;
        f->Valor[GZ] = mz;
        h->ListaFuerzasNodales.push_back(std::move(f));
        return Modelo.ListaHipotesis.emplace_back(std::move(h)).get();
    }
    Nudo* N(int id) const { return Modelo.BuscaNudo(id); }
    // Assumes beam 1 stays first in the list. Tests only append elements with emplace_back, so
    // this holds.
    Elemento* Viga() const { return Modelo.ListaElementos.front().get(); }

    static std::vector<std::string> Items(const CListaTextos& lista)
    {
        std::vector<std::string> textos;
        for (int i = 0; i < lista.GetCount(); ++i)
            textos.push_back(lista.GetTextoItem(i));
        return textos;
    }
    // The "+ 0.0" turns -0.0 into +0.0. At x = 0, P * 0 gives -0.0, which would otherwise be
    // formatted as "-0" and not match the dialog.
    static double Flecha(double x) { return P * x * x * (3 * L - x) / (6 * EI) + 0.0; }
    static double Giro(double x) { return P * (L * x - x * x / 2) / EI + 0.0; }

    const Recursos* Anteriores = nullptr;
    ::Estructura Modelo;
    std::unique_ptr<PerfilEstruc> Perfil;
    ::Material Acero;
    Hipotesis* Punta = nullptr;
    Hipotesis* Axil = nullptr;
    MessageRecorder Mensajes;
    GuionDialogos Guion;
};

}  // namespace

TEST_F(Voladizo, InternalForcesAtTheStationsOfTheChosenSetAndExtremesOverAll)
{
    CDialogEsfuElem d;
    d.Estructura = &Modelo;
    d.Hipotesis = Punta;
    Guion.Registra(IDD_ESFU_ELEM, [&](DialogoGuion& g) {
        auto& dlg = g.Como<CDialogEsfuElem>();
        // The station-set list offers all 11 stations, then counts from 10 down to 3, then only
        // the two ends.
        EXPECT_EQ(Items(dlg.ComboPuntos), (std::vector<std::string>{"Todos (11)", "10", "9", "8", "7", "6", "5", "4",
                                                                    "3", "Extremos (2)"}));
        EXPECT_EQ(g.Lee(IDC_RES_ELEMENTO), Viga()->GetDescripcion());
        ASSERT_EQ(dlg.Lista.GetItemCount(), 11);
        // Each row is position, N, V and M, with station e at x = 30 e. For example, e = 0 gives M
        // = -30000.000 and e = 10 gives 0.000.
        for (int e = 0; e <= 10; ++e) {
            const double x = 30.0 * e;
            EXPECT_EQ(Fila(dlg.Lista, e), (std::vector<std::string>{Formatea("%.1f", x), "         0.00", "      -100.00",
                                                                    Formatea("%14.3f", P * (L - x) + 0.0)}))
                << "station " << e;
        }
        // The moment runs from -30000 at the support to 0 at the tip. The shear is -100
        // everywhere, so its maximum and minimum are the same.
        EXPECT_EQ(g.Lee(IDC_ESFU_MOMENTO_MAX), "0");
        EXPECT_EQ(g.Lee(IDC_ESFU_MOMENTO_MIN), "-30000");
        EXPECT_EQ(g.Lee(IDC_ESFU_CORTANTE_MAX), "-100");
        EXPECT_EQ(g.Lee(IDC_ESFU_CORTANTE_MIN), "-100");
        EXPECT_EQ(g.Lee(IDC_ESFU_AXIL_MAX), "0");

        // 4 out of 11: the integer step 3 lists stations 0, 3, 6 and 9, not
        // the tip; the extremes still cover the whole beam.
        g.EligeTexto(IDC_RES_PUNTOS, "4");
        ASSERT_EQ(dlg.Lista.GetItemCount(), 4);
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(dlg.Lista.GetItemText(f, 0), Formatea("%.1f", 90.0 * f));
        // Row 3 is station 9 at x = 270, where M = -100 × (300 - 270) = -3000.
        EXPECT_EQ(dlg.Lista.GetItemText(3, 3), "     -3000.000");
        EXPECT_EQ(g.Lee(IDC_ESFU_MOMENTO_MIN), "-30000");
        g.EligeTexto(IDC_RES_PUNTOS, "Extremos (2)");
        ASSERT_EQ(dlg.Lista.GetItemCount(), 2);
        // "Extremos (2)" lists only the first and last stations, x = 0 and x = 300.
        EXPECT_EQ(dlg.Lista.GetItemText(1, 0), "300.0");

        // Another case keeps the station set and the element.
        g.EligeTexto(IDC_RES_PUNTOS, "5");
        g.EligeTexto(IDC_RES_HIPOTESIS, "Axil");
        EXPECT_EQ(dlg.Hipotesis, Axil);
        ASSERT_EQ(dlg.Lista.GetItemCount(), 6);   // step 10 / 4 = 2: stations 0, 2, ..., 10
        // Row 4 is station 8 at x = 240. Under "Axil", N = 50, V = 0 and M = 2000 at every
        // station.
        EXPECT_EQ(Fila(dlg.Lista, 4), (std::vector<std::string>{"240.0", "        50.00", "         0.00",
                                                                 "      2000.000"}));
        EXPECT_EQ(g.Lee(IDC_ESFU_AXIL_MIN), "50");
        EXPECT_EQ(g.Lee(IDC_ESFU_MOMENTO_MAX), "2000");
        g.Cancela();
    });
    // The return value is not checked because the script always cancels.
    d.DoModal();
    EXPECT_TRUE(Mensajes.Textos().empty());
}

TEST_F(Voladizo, DeflectionsFollowTheElasticCurve)
{
    CDialogDeforElem d;
    d.Estructura = &Modelo;
    d.Hipotesis = Punta;
    d.Elemento = Viga();
    d.Modo = 1;
    Guion.Registra(IDD_DEFOR_ELEM, [&](DialogoGuion& g) {
        auto& dlg = g.Como<CDialogDeforElem>();
        EXPECT_FALSE(g.Habilitado(IDC_RES_ELEMENTO));
        ASSERT_EQ(dlg.Lista.GetItemCount(), 11);
        for (int e = 0; e <= 10; ++e) {
            const double x = 30.0 * e;
            // The columns are position, axial displacement ("0" in width 8), and deflection and
            // rotation, each formatted "%8.4g" from the closed-form curve.
            EXPECT_EQ(Fila(dlg.Lista, e), (std::vector<std::string>{Formatea("%.1f", x), "       0",
                                                                    Formatea("%8.4g", Flecha(x)),
                                                                    Formatea("%8.4g", Giro(x))}))
                << "station " << e;
        }
        EXPECT_EQ(dlg.Lista.GetItemText(10, 2), "  -2.506");
        // The summary fields show the tip deflection and rotation without sign: the tip deflection
        // is -2.5062657, yet the field reads 2.50627.
        EXPECT_EQ(g.Lee(IDC_DEFOR_ELEM_LATERAL), "2.50627");
        EXPECT_EQ(g.Lee(IDC_DEFOR_ELEM_GIRO), "0.0125313");
        EXPECT_EQ(g.Lee(IDC_DEFOR_ELEM_AXIAL), "0");
        g.Cancela();
    });
    d.DoModal();
}

// A spring has one station and only the moment; a bar added after the
// analysis has no result record and lists nothing; a second beam keeps the
// station set chosen, a spring resets it.
TEST_F(Voladizo, SpringsAndElementsWithoutResults)
{
    // Spring 7 on node 2 is added after the analysis, so its only result is the hand-made record
    // below: a bending moment of 1234.5678 at station 0.
    auto resorte = std::make_unique<ResorteGZ>();
    resorte->ID = 7;
    resorte->N1 = N(2);
    Elemento* muelle = Modelo.ListaElementos.emplace_back(std::move(resorte)).get();
    auto esfuerzo = std::make_unique<Esfuerzo>(muelle, 0.0);
    esfuerzo->Valor[CompFlectorZ - 1][0] = 1234.5678;
    Punta->ListaEsfuerzos.push_back(std::move(esfuerzo));
    // Beam 8 is also added after the analysis. It has no Esfuerzo record in "Punta", so the dialog
    // has nothing to list for it.
    Elemento* nueva = Modelo.ListaElementos.emplace_back(std::make_unique<Viga2>(8, N(1), N(2), Perfil.get(), &Acero)).get();

    CDialogEsfuElem d;
    d.Estructura = &Modelo;
    d.Hipotesis = Punta;
    Guion.Registra(IDD_ESFU_ELEM, [&](DialogoGuion& g) {
        auto& dlg = g.Como<CDialogEsfuElem>();
        g.EligeTexto(IDC_RES_PUNTOS, "6");
        g.EligeTexto(IDC_RES_ELEMENTO, nueva->GetDescripcion());
        EXPECT_EQ(g.Lee(IDC_RES_PUNTOS), "6");
        // An element without a record shows an empty list and zero extremes, and no message
        // appears.
        EXPECT_EQ(dlg.Lista.GetItemCount(), 0);
        EXPECT_EQ(g.Lee(IDC_ESFU_MOMENTO_MIN), "0");

        g.EligeTexto(IDC_RES_ELEMENTO, muelle->GetDescripcion());
        EXPECT_EQ(Items(dlg.ComboPuntos), std::vector<std::string>{"Todos (1)"});
        ASSERT_EQ(dlg.Lista.GetItemCount(), 1);
        // A spring has blank cells for axial and shear. Its moment is rounded to 1234.568 in the
        // row and to 1234.57 in the summary.
        EXPECT_EQ(Fila(dlg.Lista, 0), (std::vector<std::string>{"0.0", " ", " ", "      1234.568"}));
        EXPECT_EQ(g.Lee(IDC_ESFU_MOMENTO_MAX), "1234.57");
        EXPECT_EQ(g.Lee(IDC_ESFU_AXIL_MAX), "0");
        EXPECT_EQ(g.Lee(IDC_ESFU_CORTANTE_MIN), "0");

        g.EligeTexto(IDC_RES_ELEMENTO, Viga()->GetDescripcion());
        EXPECT_EQ(g.Lee(IDC_RES_PUNTOS), "Todos (11)");
        EXPECT_EQ(dlg.Lista.GetItemCount(), 11);
        g.Cancela();
    });
    d.DoModal();
    EXPECT_TRUE(Mensajes.Textos().empty());
}

TEST_F(Voladizo, TipDisplacementAndSupportReactions)
{
    CDialogDeforNudo desp;
    desp.Estructura = &Modelo;
    desp.Hipotesis = Punta;
    desp.Nudo = N(2);
    Guion.Registra(IDD_DEFOR_NUDO, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_RES_NUDO), "2 - X=300.00 Y= 0.00");
        EXPECT_TRUE(g.Habilitado(IDC_RES_NUDO));
        auto& dlg = g.Como<CDialogDeforNudo>();
        EXPECT_NEAR(dlg.DespX, 0.0, 1e-9);
        // DespY and GiroZ are compared as floats against PL³/(3EI) and PL²/(2EI).
        EXPECT_FLOAT_EQ(dlg.DespY, static_cast<float>(P * L * L * L / (3 * EI)));
        EXPECT_FLOAT_EQ(dlg.GiroZ, static_cast<float>(P * L * L / (2 * EI)));
        EXPECT_EQ(g.Lee(IDC_RES_NUDO_Y), "-2.50627");
        EXPECT_FALSE(g.Habilitado(IDC_RES_NUDO_SPIN_GIRO));
        g.Cancela();
    });
    desp.DoModal();

    CDialogReacNudo reac;
    reac.Estructura = &Modelo;
    reac.Hipotesis = Punta;
    Guion.Registra(IDD_REAC_NUDO, [&](DialogoGuion& g) {
        // Only node 1 carries a support, so it is the only entry in the reaction list.
        EXPECT_EQ(Items(g.Como<CDialogReacNudo>().ComboNudo), std::vector<std::string>{"1 - X= 0.00 Y= 0.00"});
        auto& dlg = g.Como<CDialogReacNudo>();
        EXPECT_NEAR(dlg.FX, 0.0, 1e-6);
        EXPECT_FLOAT_EQ(dlg.FY, 100.0f);
        EXPECT_FLOAT_EQ(dlg.MZ, 30000.0f);
        g.EligeTexto(IDC_RES_HIPOTESIS, "Axil");
        // Under "Axil", the support reactions oppose the applied loads: FX = -50 against the
        // applied 50, and MZ = -2000 against the applied 2000.
        EXPECT_FLOAT_EQ(dlg.FX, -50.0f);
        EXPECT_NEAR(dlg.FY, 0.0, 1e-6);
        EXPECT_FLOAT_EQ(dlg.MZ, -2000.0f);
        g.Cancela();
    });
    reac.DoModal();
    EXPECT_TRUE(Mensajes.Textos().empty());
}

// Propped by a roller at the tip and under q = 1 kg/cm downward: the
// textbook reactions 5qL/8 = 187.5 and qL²/8 = 11250 at the fixed end, 3qL/8 =
// 112.5 at the prop; M(x) = -11250 + 187.5 x - x²/2, largest at x = 187.5
// (9qL²/128 = 6328.1) between stations: the extremes are those of the
// stations, 6300 at x = 180.
TEST_F(Voladizo, ProppedCantileverUnderAUniformLoad)
{
    // The roller fixes only DY at node 2. Because the support changes the structure, the model is
    // analysed again below.
    auto rodillo = std::make_unique<Ligadura>();
    rodillo->Nudo = N(2);
    rodillo->Tipo[DY] = Fijo;
    Modelo.ListaLigaduras.push_back(std::move(rodillo));
    auto h = std::make_unique<Hipotesis>(3, "Uniforme");
    auto q = std::make_unique<Carga>();
    q->Elemento = Viga();
    q->Tipo = UNI;
    q->Dir = YG;
    // Param[0] = -1 is the uniform load q in kg/cm, acting downward along global Y.
    q->Param[0] = -1.0;
    h->ListaCargas.push_back(std::move(q));
    Hipotesis* uniforme = Modelo.ListaHipotesis.emplace_back(std::move(h)).get();
    ASSERT_TRUE(Modelo.CalculaEstatico());

    CDialogReacNudo reac;
    reac.Estructura = &Modelo;
    reac.Hipotesis = uniforme;
    Guion.Registra(IDD_REAC_NUDO, [&](DialogoGuion& g) {
        auto& dlg = g.Como<CDialogReacNudo>();
        EXPECT_FLOAT_EQ(dlg.FY, 187.5f);
        EXPECT_FLOAT_EQ(dlg.MZ, 11250.0f);
        // The node list is searched by its display text, which TextoNudoDialogo builds.
        g.EligeTexto(IDC_RES_NUDO, TextoNudoDialogo(*N(2)));
        EXPECT_FLOAT_EQ(dlg.FY, 112.5f);
        EXPECT_NEAR(dlg.MZ, 0.0, 1e-6);   // the prop holds no rotation
        g.Cancela();
    });
    reac.DoModal();

    CDialogEsfuElem esf;
    esf.Estructura = &Modelo;
    esf.Hipotesis = uniforme;
    Guion.Registra(IDD_ESFU_ELEM, [&](DialogoGuion& g) {
        auto& dlg = g.Como<CDialogEsfuElem>();
        EXPECT_FLOAT_EQ(dlg.MomentoMin, -11250.0f);
        // The maximum is taken over the stations, not over the beam. At x = 180: -11250 + 187.5 ×
        // 180 - 180²/2 = 6300, whereas the true peak of 6328.1 at x = 187.5 lies between stations.
        EXPECT_FLOAT_EQ(dlg.MomentoMax, 6300.0f);
        // V(x) = x - 187.5 gives -187.5 at the fixed end and 112.5 at the prop.
        EXPECT_FLOAT_EQ(dlg.CortanteMin, -187.5f);
        EXPECT_FLOAT_EQ(dlg.CortanteMax, 112.5f);
        // Row 6 is station 6, at x = 180.
        EXPECT_EQ(dlg.Lista.GetItemText(6, 3), "      6300.000");
        g.Cancela();
    });
    esf.DoModal();
    EXPECT_TRUE(Mensajes.Textos().empty());
}

TEST_F(Voladizo, EnergyOfTheElementAndOfTheStructure)
{
    CDialogEnergia d;
    d.Estructura = &Modelo;
    d.Hipotesis = Axil;
    d.TextoUnidades = "Unidades: kg x cm";
    Guion.Registra(IDD_ENERGIA, [&](DialogoGuion& g) {
        auto& dlg = g.Como<CDialogEnergia>();
        // Axial: 2500 × 300 / (2 × 2.1e6 × 10.3) = 0.017337. Bending: 4e6 × 300 / 7.182e8 =
        // 1.67084. Shear is zero because there is no shear deformation, and with a single element
        // the structure's total equals the element's total.
        const double axil = 50.0 * 50.0 * L / (2 * 2.1e6 * 10.3), flector = 2000.0 * 2000.0 * L / (2 * EI);
        EXPECT_FLOAT_EQ(dlg.ElementoAxil, static_cast<float>(axil));
        EXPECT_FLOAT_EQ(dlg.ElementoFlector, static_cast<float>(flector));
        EXPECT_EQ(dlg.ElementoCortante, 0.0f);
        EXPECT_FLOAT_EQ(dlg.ElementoTotal, static_cast<float>(axil + flector));
        EXPECT_FLOAT_EQ(dlg.EstructuraTotal, static_cast<float>(axil + flector));
        EXPECT_EQ(g.Lee(IDC_ENERGIA_ELEM_FLECTOR), "1.67084");
        EXPECT_EQ(g.Lee(IDC_ENERGIA_UNIDADES), "Unidades: kg x cm");
        g.Cancela();
    });
    d.DoModal();
}

// Components 1, 2 and 6 are entries 0, 1 and 5 of the stored arrays; an
// element without a stored energy shows zeros beside the structure's totals.
TEST_F(Voladizo, EnergyReadsTheComponentsItShows)
{
    // The analysed energies are cleared and replaced with known values: entry k holds k + 1 for
    // the element and 10 (k + 1) for the structure.
    Punta->ListaEnergias.clear();
    auto energia = std::make_unique<EnergiaElem>(Viga());
    for (int k = 0; k < 6; ++k) {
        energia->Valor[k] = k + 1.0;
        Punta->EnergiaTotal[k] = 10.0 * (k + 1);
    }
    Punta->ListaEnergias.push_back(std::move(energia));
    Elemento* sinEnergia =
        Modelo.ListaElementos.emplace_back(std::make_unique<Viga2>(8, N(1), N(2), Perfil.get(), &Acero)).get();
    CDialogEnergia d;
    d.Estructura = &Modelo;
    d.Hipotesis = Punta;
    Guion.Registra(IDD_ENERGIA, [&](DialogoGuion& g) {
        // The totals add only the three components shown: 1 + 2 + 6 = 9 and 10 + 20 + 60 = 90. The
        // stored entries 3 to 5 do not count toward them.
        for (auto [id, texto] : {std::pair{IDC_ENERGIA_ELEM_AXIL, "1"}, {IDC_ENERGIA_ELEM_CORTANTE, "2"},
                                 {IDC_ENERGIA_ELEM_FLECTOR, "6"}, {IDC_ENERGIA_ELEM_TOTAL, "9"},
                                 {IDC_ENERGIA_ESTR_AXIL, "10"}, {IDC_ENERGIA_ESTR_CORTANTE, "20"},
                                 {IDC_ENERGIA_ESTR_FLECTOR, "60"}, {IDC_ENERGIA_ESTR_TOTAL, "90"}})
            EXPECT_EQ(g.Lee(id), texto) << id;
        g.EligeTexto(IDC_RES_ELEMENTO, sinEnergia->GetDescripcion());
        // An element without an energy record shows 0, while the structure's total stays at 90.
        EXPECT_EQ(g.Lee(IDC_ENERGIA_ELEM_TOTAL), "0");
        EXPECT_EQ(g.Lee(IDC_ENERGIA_ESTR_TOTAL), "90");
        g.Cancela();
    });
    d.DoModal();
}

// --- Node dialogs on the model of ModeloDialogos, with result vectors filled
// by hand: equation i holds i + 0.5 as displacement and -(i + 0.5) as reaction.

namespace {

class ResultadosNudo : public ModeloDialogos {
protected:
    void SetUp() override
    {
        ModeloDialogos::SetUp();
        // Degrees of freedom must be numbered before the result vectors are sized to NumEcuaciones
        // and filled.
        Modelo.NumeraGDL();
        const int ecuaciones = Modelo.NumEcuaciones;
        ASSERT_GT(ecuaciones, 10);
        for (Hipotesis* h : {H(0), H(1)}) {
            h->Desp.Dimensiona(ecuaciones, 0.0);
            h->Reac.Dimensiona(ecuaciones, 0.0);
            for (int i = 0; i < ecuaciones; ++i) {
                // Equation i holds a known value, so the expected result for any node component
                // can be worked out from its index alone.
                h->Desp[i] = i + 0.5;
                h->Reac[i] = -(i + 0.5);
            }
        }
    }
    // Rotation k of a node is read from equation Indice[GZ] + k. For example, an index of 7 with
    // orden 1 expects 8.5.
    static float Valor(const Nudo* n, int d, int orden = 0) { return static_cast<float>(n->Indice[d] + orden + 0.5); }
};

}  // namespace

TEST_F(ResultadosNudo, RotationNumberChoosesAmongTheRotationsOfANode)
{
    CDialogDeforNudo d;
    d.Estructura = &Modelo;
    d.Hipotesis = H(0);
    d.Nudo = N(6);
    Guion.Registra(IDD_DEFOR_NUDO, [&](DialogoGuion& g) {
        auto& dlg = g.Como<CDialogDeforNudo>();
        EXPECT_EQ(dlg.DespX, Valor(N(6), DX));
        EXPECT_EQ(dlg.DespY, Valor(N(6), DY));
        EXPECT_EQ(dlg.GiroZ, Valor(N(6), GZ));
        EXPECT_TRUE(g.Habilitado(IDC_RES_NUDO_SPIN_GIRO));
        // One step of the spin selects rotation 1, which is read from equation Indice[GZ] + 1.
        g.Gira(IDC_RES_NUDO_SPIN_GIRO, +1);
        EXPECT_EQ(g.Lee(IDC_RES_NUDO_NUMERO_GIRO), "1");
        EXPECT_EQ(dlg.GiroZ, Valor(N(6), GZ, 1));
        g.Gira(IDC_RES_NUDO_SPIN_GIRO, +1);   // the range ends at 1
        EXPECT_EQ(dlg.GiroZ, Valor(N(6), GZ, 1));
        // Another node shows its first rotation, and the number says so.
        g.EligeTexto(IDC_RES_NUDO, TextoNudoDialogo(*N(7)));
        // Changing the node resets the rotation number to 0, so the first rotation of node 7 is
        // shown.
        EXPECT_EQ(g.Lee(IDC_RES_NUDO_NUMERO_GIRO), "0");
        EXPECT_EQ(dlg.GiroZ, Valor(N(7), GZ));
        g.EligeTexto(IDC_RES_NUDO, TextoNudoDialogo(*N(1)));
        EXPECT_FALSE(g.Habilitado(IDC_RES_NUDO_SPIN_GIRO));
        EXPECT_EQ(dlg.GiroZ, Valor(N(1), GZ));
        g.Cancela();
    });
    d.DoModal();
}

// Node 3 has no rotation (only a pinned bar reaches it), node 5 no degree of
// freedom at all: zeros, no message, the spin disabled.
TEST_F(ResultadosNudo, NodesWithoutADegreeOfFreedomShowZeroSilently)
{
    CDialogDeforNudo d;
    d.Estructura = &Modelo;
    d.Hipotesis = H(1);
    d.Nudo = N(3);
    d.Modo = 1;
    Guion.Registra(IDD_DEFOR_NUDO, [&](DialogoGuion& g) {
        auto& dlg = g.Como<CDialogDeforNudo>();
        EXPECT_FALSE(g.Habilitado(IDC_RES_NUDO));
        EXPECT_EQ(dlg.DespY, Valor(N(3), DY));
        EXPECT_EQ(dlg.GiroZ, 0.0f);
        EXPECT_FALSE(g.Habilitado(IDC_RES_NUDO_SPIN_GIRO));
        g.Cancela();
    });
    d.DoModal();

    CDialogReacNudo r;
    r.Estructura = &Modelo;
    r.Hipotesis = H(0);
    // The support at node 5 keeps its default Tipo. Node 5 has no equation, so its reactions read
    // zero.
    auto apoyo = std::make_unique<Ligadura>();
    apoyo->Nudo = N(5);
    Modelo.ListaLigaduras.push_back(std::move(apoyo));
    Guion.Registra(IDD_REAC_NUDO, [&](DialogoGuion& g) {
        auto& dlg = g.Como<CDialogReacNudo>();
        EXPECT_EQ(dlg.NudoActual, N(5));
        EXPECT_EQ(dlg.FX, 0.0f);
        EXPECT_EQ(dlg.FY, 0.0f);
        EXPECT_EQ(dlg.MZ, 0.0f);
        g.Cancela();
    });
    r.DoModal();
    EXPECT_TRUE(Mensajes.Textos().empty());
}

// One entry a support, in node order; the main-menu form starts on the
// selected node when it holds a support, else on the first supported node.
TEST_F(ResultadosNudo, ReactionsListEverySupport)
{
    // Node 7 gets two supports. Each support is one entry, so node 7 appears twice, after node 1.
    for (int id : {7, 1, 7}) {
        auto apoyo = std::make_unique<Ligadura>();
        apoyo->Nudo = N(id);
        Modelo.ListaLigaduras.push_back(std::move(apoyo));
    }
    // Node 7 holds a support and is kept. Node 2 holds none, so the dialog starts on node 1, the
    // first supported node.
    for (auto [preseleccion, esperado] : {std::pair{N(7), N(7)}, {N(2), N(1)}}) {
        CDialogReacNudo r;
        r.Estructura = &Modelo;
        r.Hipotesis = H(0);
        r.Nudo = preseleccion;
        Guion.Registra(IDD_REAC_NUDO, [&](DialogoGuion& g) {
            auto& dlg = g.Como<CDialogReacNudo>();
            EXPECT_EQ(Items(dlg.ComboNudo), (std::vector<std::string>{TextoNudoDialogo(*N(1)), TextoNudoDialogo(*N(7)),
                                                                      TextoNudoDialogo(*N(7))}));
            EXPECT_EQ(dlg.NudoActual, esperado);
            // The expected reactions are negative because the fixture fills Reac with -(i + 0.5).
            EXPECT_EQ(dlg.FX, -Valor(esperado, DX));
            EXPECT_EQ(dlg.MZ, -Valor(esperado, GZ));
            g.Cancela();
        });
        r.DoModal();
    }
}

TEST_F(ResultadosNudo, CriticalLoadFactorOfTheChosenCase)
{
    H(0)->CargaCritica = 3.5;    // "Viento"
    H(1)->CargaCritica = 7.25;   // "Nieve", first in the sorted list
    CDialogCargaPandeo d;
    d.Estructura = &Modelo;
    d.Hipotesis = H(0);
    Guion.Registra(IDD_CARGA_PANDEO, [&](DialogoGuion& g) {
        EXPECT_EQ(Items(g.Como<CDialogCargaPandeo>().ComboHipotesis), (std::vector<std::string>{"Nieve", "Viento"}));
        EXPECT_EQ(g.Lee(IDC_CARGA_CRITICA), "3.5");
        // The list is sorted by name, so item 0 is "Nieve", which is H(1).
        g.Elige(IDC_RES_HIPOTESIS, 0);
        EXPECT_EQ(g.Lee(IDC_CARGA_CRITICA), "7.25");
        EXPECT_EQ(g.Como<CDialogCargaPandeo>().Hipotesis, H(1));
        // Pressing OK directly closes the dialog with IDOK.
        g.Pulsa(IDOK);
    });
    EXPECT_EQ(d.DoModal(), IDOK);
}

TEST_F(ResultadosNudo, CombinationsWithTheirFactorsAndGroups)
{
    auto grupo = [&](const char* nombre, double desf, double favo, std::vector<Hipotesis*> casos, int activo) {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->GamaDesfResist = desf;
        g->GamaFavoResist = favo;
        g->ListaHipotesis = std::move(casos);
        g->Activo = activo;
        Modelo.ListaGrupos.push_back(std::move(g));
    };
    Modelo.ListaHipotesis.push_back(std::make_unique<Hipotesis>(3, "Uso"));
    grupo("Permanentes", 1.35, 1.0, {H(1)}, 1);
    grupo("Variables", 1.5, 0.0, {H(0), H(2)}, 1);
    grupo("Inactivo", 2.0, 2.0, {H(2)}, 0);
    // Only active groups combine: 1 case from "Permanentes" × 2 cases from "Variables" gives 2
    // combinations. "Inactivo" adds none.
    ASSERT_EQ(Modelo.GeneraCombinaciones(), 2);
    CDialogVerCombinaciones d;
    d.Estructura = &Modelo;
    Guion.Registra(IDD_VER_COMBINACIONES, [&](DialogoGuion& g) {
        auto& dlg = g.Como<CDialogVerCombinaciones>();
        EXPECT_EQ(g.Lee(IDC_VERCOMB_NUMERO), "2");
        EXPECT_EQ(g.Lee(IDC_VERCOMB_COMBINACION), "Combinación de hipótesis 0");
        // The first group varies fastest: one case of each active group.
        ASSERT_EQ(dlg.Lista.GetItemCount(), 2);
        // Each row gives the case, its unfavourable and favourable factors with two decimals, and
        // the group it comes from.
        EXPECT_EQ(Fila(dlg.Lista, 0), (std::vector<std::string>{"Nieve", "1.35", "1.00", "Permanentes"}));
        EXPECT_EQ(Fila(dlg.Lista, 1), (std::vector<std::string>{"Viento", "1.50", "0.00", "Variables"}));
        g.EligeTexto(IDC_VERCOMB_COMBINACION, "Combinación de hipótesis 1");
        ASSERT_EQ(dlg.Lista.GetItemCount(), 2);
        // In combination 1, only the "Variables" case changes, from "Viento" to "Uso".
        EXPECT_EQ(Fila(dlg.Lista, 1), (std::vector<std::string>{"Uso", "1.50", "0.00", "Variables"}));
        g.Cancela();
    });
    d.DoModal();
}
