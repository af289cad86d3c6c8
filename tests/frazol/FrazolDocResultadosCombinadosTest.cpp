// The combined deflections of a bar, the extreme node displacements and the
// design of new profiles, run as menu commands of the plane-frame program on
// two cantilevers whose tip deflections are worked by hand; the combinations
// made for each command and deleted after it; the messages when none can be
// made; the profile change with its question, undo step and refusals.
#include "tests/frazol/ProgramaDePrueba.h"

#include "comun/app/EstadoDocumento.h"
#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "elements/Viga2.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "model/NuevoPerfilBarra.h"
#include "platform/core/Numeros.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/ListCtrl.h"
#include "resources/IdsDialogos.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogDeformacionesCombinadas.h"
#include "comun/ui/DialogDimensionar.h"
#include "comun/ui/DialogTensionesCombinadas.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

// Two cantilevers of length 300, fixed at their base: bar 1 from node 1
// (0, 0) along X to node 2 (300, 0); bar 2 from node 3 (1000, 0) up to node
// 4 (1000, 300). Node 5 (2000, 0) is joined to nothing. Own material: E 2e6,
// specific weight 0.01; the bars' profile "P450" (A 20, Iz 450), so EI 9e8,
// and a tip force P deflects the tip by P L³ / 3EI = P x 2.7e7 / 2.7e9 =
// 0.01 P (shear deformation off, no axial force).
//
// Cases (tip forces): H1 FY -1000 at 2 and FX +1000 at 4; H2 FY +500 at 2;
// H3 FY -2000 at 2 and FX +2000 at 4; H4 FY +300 at 2. Tip deflections of bar
// 1 (global Y = local y): -10, +5, -20, +3; tip of bar 2 in global X: +10, 0,
// +20, 0 (local y of the column is global -X, so its local deflection is
// -10, 0, -20, 0).
//
// Groups: "Permanente" {H1, H2} with factors 1.35 / 0.8 and "Variable" {H3,
// H4} with 1.5 / 0. The deflections count a nonzero factor as 1 and keep a
// 0: Permanente (1, 1), Variable (1, 0). Combinations, the first group
// varying fastest: 0 = H1+H3, 1 = H2+H3, 2 = H1+H4, 3 = H2+H4.
// Tip of bar 1, mode 1 / mode -1 (a positive value takes the unfavourable
// factor in mode 1, a value of 0 or less in mode -1):
//   0: -10 + 0 = -10 / -10 - 20 = -30     1: 5 + 0 = 5 / 5 - 20 = -15
//   2: -10 + 3 = -7 / -10 + 0 = -10       3: 5 + 3 = 8 / 5 + 0 = 5
// so node 2 in Y: largest 8 (combination 3, "+D-F"), smallest -30 (0, "-D+F").
// Node 4 in X (+10, 0, +20, 0): 0: 30 / 10; 1: 20 / 0; 2: 10 / 10; 3: 0 / 0,
// largest 30 (0, "+D-F"), smallest 0 (1, "-D+F").
class ResultadosCombinados : public ProgramaDePrueba {
protected:
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        PuntosDefor = NumPuntosCalcuDefor;
        NumPuntosCalcuDefor = 11;
        auto acero = std::make_unique<Material>();
        acero->Nombre = acero->Codigo = "Acero R3";
        acero->E = 2e6;
        acero->G = 8e5;
        acero->LimiteElastico = 2600.0;
        acero->PesoEspecifico = 0.01;
        Acero = acero.get();
        E->ListaMateriales.push_back(std::move(acero));
        // The family in order: two stiffer profiles, then the bars' own.
        P4500 = Perfil("P4500", 40.0, 4500.0);
        P13500 = Perfil("P13500", 60.0, 13500.0);
        P450 = Perfil("P450", 20.0, 450.0);

        N(1, 0, 0);
        N(2, 300, 0);
        N(3, 1000, 0);
        N(4, 1000, 300);
        N(5, 2000, 0);
        for (int i = 1; i <= 2; ++i) {
            E->ListaElementos.push_back(
                std::make_unique<Viga2>(i, E->BuscaNudo(2 * i - 1), E->BuscaNudo(2 * i), P450, Acero));
            E->ListaElementos.back()->EnergiaCortante = 0;
        }
        for (int n : {1, 3}) {
            auto l = std::make_unique<Ligadura>();
            l->Nudo = E->BuscaNudo(n);
            l->Tipo[DX] = l->Tipo[DY] = l->Tipo[GZ] = Fijo;
            E->ListaLigaduras.push_back(std::move(l));
        }
        const double fy2[] = {-1000.0, 500.0, -2000.0, 300.0}, fx4[] = {1000.0, 0.0, 2000.0, 0.0};
        for (int k = 0; k < 4; ++k) {
            Hipotesis* h =
                E->ListaHipotesis.emplace_back(std::make_unique<Hipotesis>(k + 1, Formatea("H%d", k + 1))).get();
            Fuerza(h, 2, DY, fy2[k]);
            if (fx4[k] != 0.0)
                Fuerza(h, 4, DX, fx4[k]);
        }
        Permanente = Grupo("Permanente", 1.35, 0.8, {0, 1});
        Variable = Grupo("Variable", 1.5, 0.0, {2, 3});
        Doc->HipotesisActiva = H(0);
        Doc->ActualizaContadores();
        Calcula();
        Doc->SetModifiedFlag(false);
    }
    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        EXPECT_TRUE(E->ListaCombinaciones.empty());
        NumPuntosCalcuDefor = PuntosDefor;
        ProgramaDePrueba::TearDown();
    }

    PerfilEstruc* Perfil(const char* nombre, double area, double inercia)
    {
        auto p = std::make_unique<PerfilEstruc>(nombre, area, 1.0, inercia, inercia, 0.0, 0.0);
        E->FamiliaEspecial->ListaPerfiles.push_back(std::move(p));
        return E->FamiliaEspecial->ListaPerfiles.back().get();
    }
    void Fuerza(Hipotesis* h, int nudo, int direccion, double valor)
    {
        auto f = std::make_unique<FuerzaNodal>();
        f->Nudo = E->BuscaNudo(nudo);
        f->Valor[direccion] = valor;
        h->ListaFuerzasNodales.push_back(std::move(f));
    }
    GrupoHipotesis* Grupo(const char* nombre, double desf, double favo, std::initializer_list<int> casos)
    {
        auto g = std::make_unique<GrupoHipotesis>();
        g->Nombre = nombre;
        g->GamaDesfResist = desf;
        g->GamaFavoResist = favo;
        for (int k : casos)
            g->ListaHipotesis.push_back(H(k));
        return E->ListaGrupos.emplace_back(std::move(g)).get();
    }
    void Calcula()
    {
        ASSERT_TRUE(E->CalculaEstatico());
        Doc->CalculoEstatico = 1;
    }
    Hipotesis* H(int k) const { return E->ListaHipotesis[static_cast<std::size_t>(k)].get(); }
    Elemento* Barra(int id) const { return E->BuscaElemento(id); }
    void Comando(int id) { ASSERT_TRUE(Doc->OnCmdMsg(id, CN_COMMAND, nullptr)); }
    bool Habilitado(int id)
    {
        CCmdUI ui(id);
        Doc->OnCmdMsg(id, CN_COMMAND, &ui);
        return ui.Habilitado;
    }
    static double Numero(const DialogoGuion& d, int id) { return std::stod(d.Lee(id)); }
    static std::vector<std::string> Fila(const CListCtrl& lista, int fila)
    {
        std::vector<std::string> celdas;
        for (int c = 0; c < lista.GetColumnCount(); ++c)
            celdas.push_back(lista.GetItemText(fila, c));
        return celdas;
    }

    int PuntosDefor = 11;
    Material* Acero = nullptr;
    PerfilEstruc *P4500 = nullptr, *P13500 = nullptr, *P450 = nullptr;
    GrupoHipotesis *Permanente = nullptr, *Variable = nullptr;
    GuionDialogos Guion;
};

}  // namespace

TEST_F(ResultadosCombinados, HabilitadosConGruposYResultados)
{
    const int comandos[] = {ID_DEFORMACIONES_COMBINADAS_BARRA, ID_DEFORMACIONES_COMBINADAS_NUDO,
                            ID_DIMENSIONAR_PERFILES};
    for (int id : comandos)
        EXPECT_TRUE(Habilitado(id)) << id;
    Doc->CalculoEstatico = 0;
    for (int id : comandos)
        EXPECT_FALSE(Habilitado(id)) << id;
    Doc->CalculoEstatico = 1;
    E->ListaGrupos.clear();
    for (int id : comandos)
        EXPECT_FALSE(Habilitado(id)) << id;
}

// Groups that are all inactive make no combination: each command shows its
// own lines and opens nothing.
TEST_F(ResultadosCombinados, SinCombinacionesCadaComandoDaSuMensaje)
{
    Permanente->Activo = Variable->Activo = 0;
    const std::pair<int, const char*> casos[] = {
        {ID_DEFORMACIONES_COMBINADAS_BARRA,
         "Para poder obtener deformaciones combinadas\nse debe definir al menos un grupo\n"
         "de hipótesis de carga activo."},
        {ID_DEFORMACIONES_COMBINADAS_NUDO,
         "Para poder obtener deformaciones combinadas\nse debe definir al menos un grupo de hipótesis de carga activo"},
        {ID_DIMENSIONAR_PERFILES,
         "Para poder dimensionar los perfiles\nse debe definir al menos un grupo\nde hipótesis de carga activo."},
    };
    for (const auto& [id, lineas] : casos) {
        Mensajes.Limpia();
        Comando(id);
        ASSERT_EQ(Mensajes.Textos(), std::vector<std::string>{
                                         std::string("No existe ninguna combinación de hipótesis posible.\n") + lineas});
    }
    EXPECT_TRUE(Guion.Abiertos.empty());
}

TEST_F(ResultadosCombinados, DeformacionCombinadaDeLaBarraHorizontal)
{
    Guion.Registra(IDD_DEFORMACIONES_COMBINADAS, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDeformacionesCombinadas>();
        EXPECT_EQ(dialogo.ComboBarra.GetCount(), 2);
        EXPECT_EQ(dialogo.ComboCombinacion.GetCount(), 4);
        EXPECT_EQ(dialogo.ComboCombinacion.GetTextoItem(3), "Combinación de hipótesis 3");
        EXPECT_TRUE(d.Habilitado(IDC_DC_BARRA));
        // Bar 1 is pessimal in combination 0, mode -1, at its tip.
        EXPECT_EQ(dialogo.ComboCombinacion.GetCurSel(), 0);
        EXPECT_EQ(dialogo.CombinacionPesima, 0);
        EXPECT_EQ(d.Lee(IDC_DC_LATERAL), "-30.0000");
        EXPECT_EQ(d.Lee(IDC_DC_AXIAL), "0.0000");
        EXPECT_EQ(d.Lee(IDC_DC_HORIZONTAL), "0.0000");
        EXPECT_EQ(d.Lee(IDC_DC_VERTICAL), "-30.0000");
        EXPECT_EQ(d.Lee(IDC_DC_POSICION), "300.00");
        EXPECT_EQ(d.Lee(IDC_DC_PESIMA), "Esta combinación de hipótesis es la pésima para esta barra");
        ASSERT_EQ(dialogo.Lista.GetItemCount(), 3);
        EXPECT_EQ(Fila(dialogo.Lista, 0), (std::vector<std::string>{"H1", "-10.0000", "1.00", "", "-10.0000"}));
        EXPECT_EQ(Fila(dialogo.Lista, 1), (std::vector<std::string>{"H3", "-20.0000", "1.00", "", "-20.0000"}));
        EXPECT_EQ(Fila(dialogo.Lista, 2), (std::vector<std::string>{"   Total combinada", "", "", "", "-30.0000"}));

        // Combination 2 = H1 + H4: mode -1 keeps -10 at the tip, the positive
        // +3 takes the favourable factor 0 of "Variable".
        d.Elige(IDC_DC_COMBINACION, 2);
        EXPECT_EQ(d.Lee(IDC_DC_LATERAL), "-10.0000");
        EXPECT_EQ(d.Lee(IDC_DC_PESIMA), " ");
        EXPECT_EQ(Fila(dialogo.Lista, 0), (std::vector<std::string>{"H1", "-10.0000", "1.00", "", "-10.0000"}));
        EXPECT_EQ(Fila(dialogo.Lista, 1), (std::vector<std::string>{"H4", "3.0000", "", "0.00", "0.0000"}));
        EXPECT_EQ(dialogo.Lista.GetItemText(2, 4), "-10.0000");

        // Combination 3 = H2 + H4: +8 in mode 1, both unfavourable.
        d.Elige(IDC_DC_COMBINACION, 3);
        EXPECT_EQ(d.Lee(IDC_DC_LATERAL), "8.0000");
        EXPECT_EQ(Fila(dialogo.Lista, 1), (std::vector<std::string>{"H4", "3.0000", "1.00", "", "3.0000"}));

        d.Pulsa(IDC_DC_BUSCAR_PESIMA);
        EXPECT_EQ(dialogo.ComboCombinacion.GetCurSel(), 0);
        EXPECT_EQ(d.Lee(IDC_DC_LATERAL), "-30.0000");
        d.Cancela();
    });
    Comando(ID_DEFORMACIONES_COMBINADAS_BARRA);
    EXPECT_TRUE(Mensajes.Mensajes.empty());
    EXPECT_FALSE(Doc->IsModified());
}

// The column's local y is global -X: a tip pushed along +X deflects by -30
// locally and +30 in the general axes. H2 and H4 leave it at rest: a zero
// takes the unfavourable factor in mode -1 and the favourable one in mode 1.
TEST_F(ResultadosCombinados, DeformacionCombinadaDelPilarEnEjesGenerales)
{
    Guion.Registra(IDD_DEFORMACIONES_COMBINADAS, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDeformacionesCombinadas>();
        d.Elige(IDC_DC_BARRA, 1);
        EXPECT_EQ(dialogo.CombinacionPesima, 0);
        EXPECT_EQ(d.Lee(IDC_DC_LATERAL), "-30.0000");
        EXPECT_EQ(d.Lee(IDC_DC_HORIZONTAL), "30.0000");
        EXPECT_EQ(d.Lee(IDC_DC_VERTICAL), "0.0000");
        EXPECT_EQ(d.Lee(IDC_DC_POSICION), "300.00");
        // Combination 1 = H2 + H3, mode -1 at the tip.
        d.Elige(IDC_DC_COMBINACION, 1);
        EXPECT_EQ(Fila(dialogo.Lista, 0), (std::vector<std::string>{"H2", "0.0000", "1.00", "", "0.0000"}));
        EXPECT_EQ(Fila(dialogo.Lista, 1), (std::vector<std::string>{"H3", "-20.0000", "1.00", "", "-20.0000"}));
        // Combination 3 = H2 + H4 is zero everywhere: the first point, mode 1.
        d.Elige(IDC_DC_COMBINACION, 3);
        EXPECT_EQ(d.Lee(IDC_DC_POSICION), "0.00");
        EXPECT_EQ(Fila(dialogo.Lista, 0), (std::vector<std::string>{"H2", "0.0000", "", "1.00", "0.0000"}));
        EXPECT_EQ(Fila(dialogo.Lista, 1), (std::vector<std::string>{"H4", "0.0000", "", "0.00", "0.0000"}));
        d.Cancela();
    });
    Comando(ID_DEFORMACIONES_COMBINADAS_BARRA);
}

// A preselected bar in mode 1 is locked; the combination can still change.
TEST_F(ResultadosCombinados, BarraPreseleccionadaBloqueada)
{
    Guion.Registra(IDD_DEFORMACIONES_COMBINADAS, [&](DialogoGuion& d) {
        EXPECT_FALSE(d.Habilitado(IDC_DC_BARRA));
        EXPECT_EQ(d.Lee(IDC_DC_HORIZONTAL), "30.0000");
        d.Elige(IDC_DC_COMBINACION, 1);
        EXPECT_EQ(d.Lee(IDC_DC_LATERAL), "-20.0000");
        d.Cancela();
    });
    ASSERT_GT(E->GeneraCombinaciones(), 0);
    CDialogDeformacionesCombinadas dialogo;
    dialogo.Estructura = E;
    dialogo.Elemento = Barra(2);
    dialogo.Modo = 1;
    dialogo.DoModal();
    E->BorraCombinaciones();
}

TEST_F(ResultadosCombinados, ExtremosDeLosNudos)
{
    Guion.Registra(IDD_DEFORMACIONES_MIN_MAX, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDeformacionesMinMax>();
        EXPECT_EQ(dialogo.ComboNudo.GetTextoItem(1), "2 - X=300.00 Y= 0.00 Z= 0.00");
        EXPECT_EQ(dialogo.ComboDireccion.GetTextoItem(1), "Desplazamiento Y");
        // Node 1 is fixed: nothing moves.
        EXPECT_EQ(d.Lee(IDC_MM_VALOR_MAX), "0.000");
        struct Caso {
            int nudo, direccion;
            const char *primero, *combPrimero, *modoPrimero, *segundo, *combSegundo, *modoSegundo;
        };
        // The smallest has the larger magnitude at node 2 in Y, so it is shown first.
        const Caso casos[] = {
            {1, 1, "-30.000", "0", "-D+F", "8.000", "3", "+D-F"},
            {3, 0, "30.000", "0", "+D-F", "0.000", "1", "-D+F"},
            {4, 0, "0.000", "0", "+D-F", "0.000", "0", "+D-F"},   // node 5: no equation, no message
        };
        for (const Caso& c : casos) {
            d.Elige(IDC_MM_NUDO, c.nudo);
            d.Elige(IDC_MM_DIRECCION, c.direccion);
            EXPECT_EQ(d.Lee(IDC_MM_VALOR_MAX), c.primero) << c.nudo;
            EXPECT_EQ(d.Lee(IDC_MM_COMB_MAX), c.combPrimero) << c.nudo;
            EXPECT_EQ(d.Lee(IDC_MM_MODO_MAX), c.modoPrimero) << c.nudo;
            EXPECT_EQ(d.Lee(IDC_MM_VALOR_MIN), c.segundo) << c.nudo;
            EXPECT_EQ(d.Lee(IDC_MM_COMB_MIN), c.combSegundo) << c.nudo;
            EXPECT_EQ(d.Lee(IDC_MM_MODO_MIN), c.modoSegundo) << c.nudo;
        }
        // The search goes over node 5 too without a message.
        d.Elige(IDC_MM_DIRECCION, 1);
        d.Pulsa(IDC_MM_BUSCAR);
        EXPECT_EQ(dialogo.ComboNudo.GetCurSel(), 1);
        EXPECT_EQ(d.Lee(IDC_MM_VALOR_MAX), "-30.000");
        d.Elige(IDC_MM_DIRECCION, 0);
        d.Pulsa(IDC_MM_BUSCAR);
        EXPECT_EQ(dialogo.ComboNudo.GetCurSel(), 3);
        EXPECT_EQ(d.Lee(IDC_MM_VALOR_MAX), "30.000");
        d.Cancela();
    });
    Comando(ID_DEFORMACIONES_COMBINADAS_NUDO);
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}

// Without loads every node stays put: the search says so and keeps the node.
TEST_F(ResultadosCombinados, BuscarMaximoSinDesplazamientos)
{
    for (auto& h : E->ListaHipotesis)
        h->ListaFuerzasNodales.clear();
    Calcula();
    Guion.Registra(IDD_DEFORMACIONES_MIN_MAX, [&](DialogoGuion& d) {
        d.Elige(IDC_MM_NUDO, 2);
        d.Pulsa(IDC_MM_BUSCAR);
        EXPECT_EQ(d.Como<CDialogDeformacionesMinMax>().ComboNudo.GetCurSel(), 2);
        d.Cancela();
    });
    Comando(ID_DEFORMACIONES_COMBINADAS_NUDO);
    ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes.Mensajes[0].Texto.find("Error interno"), std::string::npos);
    EXPECT_EQ(Mensajes.Mensajes[0].Icono(), MB_ICONINFORMATION);
}

// Opening designs both bars with the three criteria, L / 250 and 10 degrees.
// The profiles have no stress points, so no candidate passes the stress
// check and the family's last profile is proposed with what it fails. Bar 1
// deflects -30 (limit 300 / 250 = 1.2), ratio 300 / 30 = 10; the column is
// no beam, so its deflection passes. Weights: 2 x 20 x 0.01 x 300 = 120.
TEST_F(ResultadosCombinados, DimensionarAlAbrir)
{
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDimensionar>();
        EXPECT_TRUE(d.Marcada(IDC_DIM_TENSION) && d.Marcada(IDC_DIM_DEFORMACION) && d.Marcada(IDC_DIM_ESBELTEZ));
        EXPECT_EQ(Numero(d, IDC_DIM_RELACION), 250.0);
        EXPECT_EQ(Numero(d, IDC_DIM_ANGULO), 10.0);
        EXPECT_EQ(Numero(d, IDC_DIM_ESBELTEZ_MAXIMA), 2.0);
        ASSERT_EQ(dialogo.Lista.GetItemCount(), 2);
        EXPECT_EQ(Fila(dialogo.Lista, 0),
                  (std::vector<std::string>{Barra(1)->GetDescripcion(), "P450", "10000000000 (!)", "-30.0 (!)", "10",
                                            "", "P450", "Imposible cumplir limite de: Tensión Deformación"}));
        EXPECT_EQ(Fila(dialogo.Lista, 1),
                  (std::vector<std::string>{Barra(2)->GetDescripcion(), "P450", "10000000000 (!)", "-30.0", "10", "",
                                            "P450", "Imposible cumplir limite de: Tensión"}));
        EXPECT_EQ(dialogo.Lista.Filas, (std::vector<int>{0, 0, 0, 0, 1, 1}));
        EXPECT_EQ(dialogo.Lista.Columnas, (std::vector<int>{2, 3, 4, 7, 2, 7}));
        EXPECT_EQ(Numero(d, IDC_DIM_PESO_ACTUAL), 120.0);
        EXPECT_EQ(Numero(d, IDC_DIM_PESO_NUEVO), 120.0);
        EXPECT_EQ(Numero(d, IDC_DIM_PESO_SELECCIONADO), 120.0);
        // Each record holds what the model's design routine proposes.
        for (const auto& r : dialogo.NuevosPerfiles) {
            NuevoPerfilBarra propio;
            propio.ElementoBarra = r->ElementoBarra;
            propio.NuevoPerfil = r->ElementoBarra->Perfil;
            E->DimensionaPerfil(&propio, true, true, true, 250.0, 10.0);
            EXPECT_EQ(r->NuevoPerfil, propio.NuevoPerfil);
            EXPECT_EQ(r->NuevoCumpleDeformacion, propio.NuevoCumpleDeformacion);
        }
        d.Cancela();
    });
    Comando(ID_DIMENSIONAR_PERFILES);
    EXPECT_TRUE(Mensajes.Mensajes.empty());
}

// The deflection alone: bar 1 needs an in-plane inertia of at least
// 450 x 30 / 1.2 = 11250: P4500 gives -3 (fails), P13500 -1 (passes). The
// column takes the family's first profile. New weights 60 x 3 + 40 x 3 =
// 300; marking bar 1 selects 180 + 60 = 240. Yes gives bar 1 its profile as
// one undo step and invalidates the results.
TEST_F(ResultadosCombinados, DimensionarPorDeformacionYCambiarUnaBarra)
{
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDimensionar>();
        d.Marca(IDC_DIM_TENSION, false);
        d.Marca(IDC_DIM_ESBELTEZ, false);
        d.Pulsa(IDC_DIM_ACTUALIZAR);
        EXPECT_EQ(dialogo.Lista.GetItemText(0, 6), "P13500");
        EXPECT_EQ(dialogo.Lista.GetItemText(0, 7), "");
        EXPECT_EQ(dialogo.Lista.GetItemText(1, 6), "P4500");
        EXPECT_EQ(dialogo.Lista.GetItemText(0, 2), "10000000000");   // not requested: passes
        for (const auto& r : dialogo.NuevosPerfiles) {
            NuevoPerfilBarra propio;
            propio.ElementoBarra = r->ElementoBarra;
            propio.NuevoPerfil = r->ElementoBarra->Perfil;
            E->DimensionaPerfil(&propio, false, true, false, 250.0, 10.0);
            EXPECT_EQ(r->NuevoPerfil, propio.NuevoPerfil);
        }
        EXPECT_EQ(Numero(d, IDC_DIM_PESO_NUEVO), 300.0);
        EXPECT_EQ(Numero(d, IDC_DIM_PESO_SELECCIONADO), 120.0);

        d.PulsaFila(IDC_DIM_LISTA, 0);
        EXPECT_TRUE(d.Habilitado(IDC_DIM_MARCAR));
        EXPECT_FALSE(d.Habilitado(IDC_DIM_DESMARCAR));
        d.PulsaFila(IDC_DIM_LISTA, 0, true);
        EXPECT_EQ(dialogo.NuevosPerfiles[0]->Marcada, 1);
        EXPECT_EQ(dialogo.Lista.GetItemImage(0), 1);
        EXPECT_FALSE(d.Habilitado(IDC_DIM_MARCAR));
        EXPECT_TRUE(d.Habilitado(IDC_DIM_DESMARCAR));
        EXPECT_EQ(Numero(d, IDC_DIM_PESO_SELECCIONADO), 240.0);
        // Marks survive a refresh.
        d.Pulsa(IDC_DIM_ACTUALIZAR);
        EXPECT_EQ(dialogo.Lista.GetItemImage(0), 1);
        EXPECT_EQ(Numero(d, IDC_DIM_PESO_SELECCIONADO), 240.0);
        d.Acepta();
    });
    Mensajes.Responde(IDYES);
    Comando(ID_DIMENSIONAR_PERFILES);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea modificar el perfil de una barra?"});
    EXPECT_EQ(Barra(1)->Perfil, P13500);
    EXPECT_EQ(Barra(2)->Perfil, P450);
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    EXPECT_TRUE(Doc->IsModified());
    ASSERT_FALSE(Doc->ListaEstados.empty());
    EXPECT_EQ(Doc->ListaEstados.front()->Accion, "elegir nuevos perfiles");
    Comando(ID_DESHACER);
    EXPECT_EQ(Doc->Estructura->BuscaElemento(1)->Perfil->Nombre, "P450");
}

// A material class that is not one (0) is reported once for the whole
// calculation, naming the bars, however many profiles the design tries;
// a refresh is a calculation of its own.
TEST_F(ResultadosCombinados, DimensionarConClaseDeMaterialDesconocidaAvisaUnaVez)
{
    Acero->TipoMaterialCT = 0;
    const std::string aviso = "Tipo de material CT desconocido: 00\nError en los elementos: 1, 2";
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{aviso});
        d.Pulsa(IDC_DIM_ACTUALIZAR);
        EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{aviso, aviso}));
        d.Cancela();
    });
    Comando(ID_DIMENSIONAR_PERFILES);
    EXPECT_EQ(Mensajes.Textos().size(), 2u);
}

TEST_F(ResultadosCombinados, DimensionarTodasYResponderNo)
{
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        d.Pulsa(IDC_DIM_MARCAR_TODAS);
        d.Acepta();
    });
    Mensajes.Responde(IDNO);
    Comando(ID_DIMENSIONAR_PERFILES);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea modificar el perfil de 2 barras?"});
    EXPECT_EQ(Barra(1)->Perfil, P450);
    EXPECT_EQ(Barra(2)->Perfil, P450);
    EXPECT_EQ(Doc->CalculoEstatico, 1);
    EXPECT_FALSE(Doc->IsModified());
    EXPECT_TRUE(Doc->ListaEstados.empty());
}

// Two marked bars, one without a proposal (as the routine leaves a bar it
// cannot design): one question for one bar, and only that bar changes.
TEST_F(ResultadosCombinados, DimensionarSoloLasMarcadasConPropuesta)
{
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        d.Marca(IDC_DIM_TENSION, false);
        d.Marca(IDC_DIM_ESBELTEZ, false);
        d.Pulsa(IDC_DIM_ACTUALIZAR);
        d.Pulsa(IDC_DIM_MARCAR_TODAS);
        d.Como<CDialogDimensionar>().NuevosPerfiles[1]->NuevoPerfil = nullptr;
        d.Acepta();
    });
    Mensajes.Responde(IDYES);
    Comando(ID_DIMENSIONAR_PERFILES);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Desea modificar el perfil de una barra?"});
    EXPECT_EQ(Barra(1)->Perfil, P13500);
    EXPECT_EQ(Barra(2)->Perfil, P450);
}

// A refresh without criteria empties the list and zeroes the new and the
// selected weights, but the records keep their proposals (by deflection:
// P13500 and P4500) and marks: "Modificar barras" still applies them.
TEST_F(ResultadosCombinados, DimensionarSinCriteriosAplicaLasPropuestasAnteriores)
{
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDimensionar>();
        d.Marca(IDC_DIM_TENSION, false);
        d.Marca(IDC_DIM_ESBELTEZ, false);
        d.Pulsa(IDC_DIM_ACTUALIZAR);
        d.Pulsa(IDC_DIM_MARCAR_TODAS);
        d.Marca(IDC_DIM_DEFORMACION, false);
        d.Pulsa(IDC_DIM_ACTUALIZAR);
        EXPECT_EQ(dialogo.Lista.GetItemCount(), 0);
        EXPECT_EQ(dialogo.NuevosPerfiles[0]->Marcada, 1);
        EXPECT_EQ(dialogo.NuevosPerfiles[0]->NuevoPerfil, P13500);
        EXPECT_EQ(dialogo.NuevosPerfiles[1]->NuevoPerfil, P4500);
        EXPECT_EQ(Numero(d, IDC_DIM_PESO_NUEVO), 0.0);
        EXPECT_EQ(Numero(d, IDC_DIM_PESO_SELECCIONADO), 0.0);
        d.Acepta();
    });
    Mensajes.Responde(IDYES);
    Comando(ID_DIMENSIONAR_PERFILES);
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{
                                     "No se han definido criterios\npara determinar los nuevos perfiles",
                                     "Desea modificar el perfil de 2 barras?"}));
    EXPECT_EQ(Barra(1)->Perfil, P13500);
    EXPECT_EQ(Barra(2)->Perfil, P4500);
    ASSERT_EQ(Doc->ListaEstados.size(), 1u);
    EXPECT_EQ(Doc->ListaEstados.front()->Accion, "elegir nuevos perfiles");
}

// A ratio of 0 or less gives no deflection limit: refused on "Actualizar"
// and on "Modificar barras", the list kept.
TEST_F(ResultadosCombinados, DimensionarRelacionNoPositivaRechazada)
{
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        for (const char* relacion : {"0", "-250"}) {
            d.Escribe(IDC_DIM_RELACION, relacion);
            d.Pulsa(IDC_DIM_ACTUALIZAR);
            EXPECT_EQ(d.Como<CDialogDimensionar>().Lista.GetItemText(0, 3), "-30.0 (!)");
            d.Acepta();
            EXPECT_TRUE(d.Abierto());
        }
        d.Cancela();
    });
    Comando(ID_DIMENSIONAR_PERFILES);
    EXPECT_EQ(Mensajes.Textos(),
              std::vector<std::string>(4, "La relación entre la luz y la deformación debe ser mayor que 0"));
}

// Bars that do not deflect have no span / deflection ratio.
TEST_F(ResultadosCombinados, DimensionarSinDeformacionSinLimite)
{
    for (auto& h : E->ListaHipotesis)
        h->ListaFuerzasNodales.clear();
    Calcula();
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        auto& lista = d.Como<CDialogDimensionar>().Lista;
        EXPECT_EQ(lista.GetItemText(0, 3), "0.0");
        EXPECT_EQ(lista.GetItemText(0, 4), "sin límite");
        EXPECT_EQ(lista.GetItemText(1, 4), "sin límite");
        d.Cancela();
    });
    Comando(ID_DIMENSIONAR_PERFILES);
}

// ---------------------------------------------------------------------------
// Combined values beyond the range of the numbers

namespace {

// The stored displacements and deflections of a case, as if its loads were f
// times larger.
void Escala(Hipotesis* h, double f)
{
    for (int i = 0; i < h->Desp.Terminos; ++i)
        h->Desp.Datos[i] *= f;
    for (const auto& d : h->ListaDeformadas)
        for (auto& componente : d->Valor)
            for (int i = 0; i < componente.Terminos; ++i)
                componente.Datos[i] *= f;
}

}   // namespace

// H1 and H3 scaled by 8e306: the tips of both bars move -8e307 and -1.6e308
// (locally), node 2 in Y and node 4 in X likewise. In combination 0 (H1 +
// H3) mode -1 takes both whole: -2.4e308, beyond the numbers; mode 1 weights
// H3 by 0. H2 and H4 are left as they were: combination 3 still gives 8.
TEST_F(ResultadosCombinados, DeformacionesNoFinitasSeAvisanSinMostrarlas)
{
    Escala(H(0), 8e306);
    Escala(H(2), 8e306);
    const std::string barra1 =
        "Resultados combinados no válidos: la deformación combinada del elemento 1 no es un número finito\n"
        "Combinación de hipótesis 0 (-D+F)\n"
        "Revisar los valores de las cargas y los coeficientes de los grupos de hipótesis";
    Guion.Registra(IDD_DEFORMACIONES_COMBINADAS, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDeformacionesCombinadas>();
        EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{barra1});
        EXPECT_EQ(dialogo.ComboCombinacion.GetCurSel(), 0);
        for (int id : {IDC_DC_LATERAL, IDC_DC_AXIAL, IDC_DC_HORIZONTAL, IDC_DC_VERTICAL, IDC_DC_POSICION})
            EXPECT_EQ(d.Lee(id), " ") << id;
        EXPECT_EQ(dialogo.Lista.GetItemCount(), 0);
        d.Elige(IDC_DC_COMBINACION, 3);
        EXPECT_EQ(d.Lee(IDC_DC_LATERAL), "8.0000");
        EXPECT_EQ(dialogo.Lista.GetItemText(2, 4), "8.0000");
        d.Cancela();
    });
    Comando(ID_DEFORMACIONES_COMBINADAS_BARRA);
    EXPECT_EQ(Mensajes.Mensajes.size(), 1u);
    EXPECT_EQ(Mensajes.Mensajes[0].Icono(), MB_ICONERROR);

    Mensajes.Limpia();
    const std::string nudo2 = "Resultados combinados no válidos: el desplazamiento combinado del nudo 2 en la "
                              "dirección DY no es un número finito\n"
                              "Combinación de hipótesis 0 (-D+F)\n"
                              "Revisar los valores de las cargas y los coeficientes de los grupos de hipótesis";
    Guion.Registra(IDD_DEFORMACIONES_MIN_MAX, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDeformacionesMinMax>();
        d.Elige(IDC_MM_NUDO, 1);
        d.Elige(IDC_MM_DIRECCION, 1);
        EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{nudo2});
        EXPECT_EQ(d.Lee(IDC_MM_VALOR_MAX), " ");
        EXPECT_EQ(d.Lee(IDC_MM_VALOR_MIN), " ");
        EXPECT_EQ(d.Lee(IDC_MM_COMB_MAX), "0");
        EXPECT_EQ(d.Lee(IDC_MM_MODO_MAX), "-D+F");
        // The search stops at the node that is not finite and reports it.
        d.Elige(IDC_MM_NUDO, 0);
        d.Pulsa(IDC_MM_BUSCAR);
        EXPECT_EQ(dialogo.ComboNudo.GetCurSel(), 1);
        EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{nudo2, nudo2}));
        d.Cancela();
    });
    Comando(ID_DEFORMACIONES_COMBINADAS_NUDO);

    // The design proposes nothing for either bar and names the first.
    Mensajes.Limpia();
    Guion.Registra(IDD_DIMENSIONAR, [&](DialogoGuion& d) {
        auto& dialogo = d.Como<CDialogDimensionar>();
        EXPECT_EQ(Fila(dialogo.Lista, 0),
                  (std::vector<std::string>{Barra(1)->GetDescripcion(), "P450", "10000000000 (!)", "no finito",
                                            "no finito", "", "No determinado", ""}));
        EXPECT_EQ(Fila(dialogo.Lista, 1)[3], "no finito");
        EXPECT_EQ(Fila(dialogo.Lista, 1)[6], "No determinado");
        EXPECT_EQ(dialogo.Lista.Filas, (std::vector<int>{0, 0, 0, 1, 1, 1}));
        EXPECT_EQ(dialogo.Lista.Columnas, (std::vector<int>{2, 3, 4, 2, 3, 4}));
        EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{barra1});
        d.Acepta();
    });
    Comando(ID_DIMENSIONAR_PERFILES);
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{barra1, "No hay ninguna barra para cambiar su perfil"}));
    EXPECT_EQ(Barra(1)->Perfil, P450);
}

// A variable factor of 1e306 takes every stress of H3 and H4 beyond the
// numbers (profiles now solid rectangles with A 20, Iz 450): each
// combination holds one of them, so no combined stress of bar 1 is shown.
TEST_F(ResultadosCombinados, TensionesNoFinitasSeAvisanSinMostrarlas)
{
    P450->TipoSeccion = PerfilEstruc::SeccionRectangular;
    P450->h = std::sqrt(12.0 * 450.0 / 20.0);
    P450->b = 20.0 / P450->h;
    Variable->GamaDesfResist = 1e306;
    Guion.Registra(IDD_TENSIONES_COMBINADAS, [&](DialogoGuion& d) {
        ASSERT_EQ(Mensajes.Mensajes.size(), 1u);
        EXPECT_EQ(Mensajes.Mensajes[0].Texto.rfind("Resultados combinados no válidos: la tensión combinada del "
                                                   "elemento 1 no es un número finito\nCombinación de hipótesis ",
                                                   0),
                  0u)
            << Mensajes.Mensajes[0].Texto;
        for (int id : {IDC_TEN_SIGMA, IDC_TEN_TAU, IDC_TEN_VON_MISES, IDC_TEN_X, IDC_TEN_PUNTO, IDC_TEN_RESISTENCIA})
            EXPECT_EQ(d.Lee(id), " ") << id;
        EXPECT_EQ(d.Como<CDialogTensionesCombinadas>().Lista.GetItemCount(), 0);
        d.Cancela();
    });
    Comando(ID_TENSIONES_COMBINADAS);
}
