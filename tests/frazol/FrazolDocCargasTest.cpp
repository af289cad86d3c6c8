// The load commands run from the program's menus on a small frame: each
// creates the load its dialog describes in the chosen case, with the packing
// of its kind, pushes its undo step, clears the results and rebuilds the
// load pane; a refusal leaves the model and the undo list as they were.
#include "tests/frazol/ProgramaDePrueba.h"

#include "elements/Barra2.h"
#include "elements/Carga.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga2.h"
#include "elements/Viga2EA.h"
#include "elements/Viga2Elas.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "comun/app/EstadoDocumento.h"
#include "model/DeforImp.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/qt/GuionDialogos.h"
#include "resources/frazol/Ids.h"

#include <functional>

namespace {

//   1 (0,0) -beam 1- 2 (400,0) -pinned bar 2- 3 (400,300)
//   beam 3 pinned at 3, from 1 to 3 (500 long); foundation beam 4 from 2 to 4 (800,0);
//   spring 5 at node 2 joining its rotations 0 and 1; a support at 1 fixing X and Y.
class CargasDocumento : public ProgramaDePrueba {
protected:
    // Builds a frame with one element of each kind the load commands distinguish, plus a spring, a
    // support and two empty cases. No loads are added here. Each test creates its own loads
    // through the commands.
    void SetUp() override
    {
        ProgramaDePrueba::SetUp();
        for (auto [id, x, y] : {std::tuple{1, 0.0, 0.0}, {2, 400.0, 0.0}, {3, 400.0, 300.0}, {4, 800.0, 0.0}})
            N(id, x, y);
        // The fixture owns the profile and the material. The elements get only raw pointers to
        // them.
        Perfil = std::make_unique<PerfilEstruc>("IPE 100", 10.3, 1.2, 15.9, 171.0, 0.0, 0.0);
        auto& l = E->ListaElementos;
        l.push_back(std::make_unique<Viga2>(1, Nd(1), Nd(2), Perfil.get(), &Acero));
        l.push_back(std::make_unique<Barra2>(2, Nd(2), Nd(3), Perfil.get(), &Acero));
        l.push_back(std::make_unique<Viga2EA>(3, Nd(1), Nd(3), Perfil.get(), &Acero));
        l.push_back(std::make_unique<Viga2Elas>(4, Nd(2), Nd(4), Perfil.get(), &Acero));
        auto resorte = std::make_unique<ResorteGZ>();
        resorte->ID = 5;
        resorte->N1 = Nd(2);
        resorte->OrdenGDL1[1] = 1;
        resorte->Rigidez = 1000.0;
        l.push_back(std::move(resorte));
        // The degrees of freedom are defined once all elements, including the spring, are in
        // place.
        E->DefineGDL();
        auto apoyo = std::make_unique<Ligadura>();
        apoyo->Nudo = Nd(1);
        apoyo->Tipo[DX] = apoyo->Tipo[DY] = 1;
        E->ListaLigaduras.push_back(std::move(apoyo));
        E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(1, "Viento"));
        E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(2, "Nieve"));
        // "Viento" is active, so commands with no case choice load H(0).
        Doc->HipotesisActiva = H(0);
    }

    // Every dialog the program opened must have had a script, and the first unexpected one is
    // printed. Every registered script must also have been used.
    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        ProgramaDePrueba::TearDown();
    }

    // A linear search by ID; it gives nullptr when no node has that ID.
    Nudo* Nd(int id) const
    {
        for (const auto& n : E->ListaNudos)
            if (n->ID == id)
                return n.get();
        return nullptr;
    }
    Elemento* El(int id) const { return E->BuscaElemento(id); }
    Hipotesis* H(int i) const { return E->ListaHipotesis[i].get(); }
    unsigned ItemsPaneCargas() const { return Marco->PaneCargas.Arbol.GetCount(); }
    // The newest undo step is at the front, and an empty list gives an empty string.
    std::string UltimaAccion() const { return Doc->ListaEstados.empty() ? "" : Doc->ListaEstados.front()->Accion; }

    // Runs a command with results standing, and checks the common road.
    void Ejecuta(int comando, const std::string& accion)
    {
        // Both result flags are set first, so the command can be seen clearing them.
        Doc->CalculoEstatico = Doc->CalculoEstabilidad = 1;
        const std::size_t estados = Doc->ListaEstados.size();
        const unsigned items = ItemsPaneCargas();
        EXPECT_TRUE(Marco->EjecutaComando(comando));
        // Exactly one undo step, carrying the given text. The load pane must also have grown.
        EXPECT_EQ(Doc->ListaEstados.size(), estados + 1);
        EXPECT_EQ(UltimaAccion(), accion);
        EXPECT_EQ(Doc->CalculoEstatico, 0);
        EXPECT_EQ(Doc->CalculoEstabilidad, 0);
        EXPECT_GT(ItemsPaneCargas(), items);
    }

    // Runs a command that must change nothing.
    void Rechaza(int comando)
    {
        // Only the static flag is watched. A refused command must leave it at 1, leave the undo
        // list alone and add no bar load to "Viento".
        Doc->CalculoEstatico = 1;
        const std::size_t estados = Doc->ListaEstados.size();
        EXPECT_TRUE(Marco->EjecutaComando(comando));
        EXPECT_EQ(Doc->ListaEstados.size(), estados);
        EXPECT_EQ(Doc->CalculoEstatico, 1);
        EXPECT_TRUE(H(0)->ListaCargas.empty());
    }

    std::unique_ptr<PerfilEstruc> Perfil;
    Material Acero;
    GuionDialogos Guion;
};

}  // namespace

TEST_F(CargasDocumento, EveryBarLoadIsPackedByItsKind)
{
    // Each case gives the command, its dialog, the selected element, the fields typed, and then
    // the kind, direction, parameters and undo text expected.
    struct Caso {
        int Comando, Plantilla;
        Elemento* Seleccionado;
        std::vector<std::pair<int, const char*>> Valores;
        int Tipo, Dir;
        std::vector<double> Param;
        std::string Accion;
    } casos[] = {
        // A force at the very end is inside the bar: no question.
        {ID_APLICAR_CARGA_PUNTUAL, IDD_CREAR_FUERZA_PUNTUAL, El(1), {{IDC_CARGA_FUERZA, "-10"}, {IDC_CARGA_DISTANCIA, "400"}},
         PUN, YL, {-10, 400}, "crear fuerza en barra 1"},
        {ID_CREAR_CARGA_DISTRIBUIDA, IDD_CREAR_FUERZA_DIST, nullptr, {{IDC_CARGA_Q1, "-3"}},
         UNI, YL, {-3, -3}, "crear carga distribuida en barra 1"},
        {ID_APLICAR_CARGA_DISTRIBUIDA, IDD_CREAR_FUERZA_DIST, El(4), {{IDC_CARGA_UNIFORME, ""}, {IDC_CARGA_Q1, "1"}, {IDC_CARGA_Q2, "2"}},
         TRA, YL, {1, 2}, "crear carga distribuida en barra 4"},
        {ID_APLICAR_CARGA_TERMICA, IDD_CREAR_FUERZA_TERM, El(2), {{IDC_CARGA_MEDIA, "20"}, {IDC_CARGA_GRADIENTE_Y, "5"}},
         TER, SIN_DIRECCION, {20, 5, 0}, "crear carga termica en barra 2"},
        {ID_APLICAR_ERROR_FORMA, IDD_CREAR_FUERZA_ERROR, El(2),
         {{IDC_CARGA_X1, "1"}, {IDC_CARGA_Y1, "2"}, {IDC_CARGA_X2, "3"}, {IDC_CARGA_Y2, "4"}},
         ERR, SIN_DIRECCION, {1, 2, 3, 4, 0, 0}, "crear error en viga 2"},
        {ID_APLICAR_ERROR_FORMA, IDD_CREAR_FUERZA_ERROR, El(3),
         {{IDC_CARGA_X1, "1"}, {IDC_CARGA_Y1, "2"}, {IDC_CARGA_GIRO1, "3"}, {IDC_CARGA_X2, "4"}, {IDC_CARGA_Y2, "5"}},
         ERR, SIN_DIRECCION, {1, 2, 3, 4, 5, 0}, "crear error en viga 3"},
        // -5 x 400 + 0 + 2000 = 0: in equilibrium.
        {ID_APLICAR_PRETENSION, IDD_CREAR_FUERZA_PRET, El(1),
         {{IDC_CARGA_X1, "10"}, {IDC_CARGA_Y1, "5"}, {IDC_CARGA_X2, "-10"}, {IDC_CARGA_Y2, "-5"}, {IDC_CARGA_GIRO2, "2000"}},
         PRET, SIN_DIRECCION, {10, 5, 0, -10, -5, 2000}, "crear pretension en viga 1"},
        {ID_APLICAR_MOMENTO_PUNTUAL, IDD_CREAR_MOMENTO_BARRA, El(1), {{IDC_CARGA_MOMENTO, "7"}, {IDC_CARGA_DISTANCIA, "0"}},
         MOM, SIN_DIRECCION, {7, 0}, "crear momento en barra 1"},
        {ID_APLICAR_MOMENTO_PRETENSION, IDD_CREAR_MOMENTO_PRET_RESORTE_GZ, El(5), {{IDC_CARGA_GIRO1, "50"}, {IDC_CARGA_GIRO2, "-50"}},
         PRET, SIN_DIRECCION, {50, -50}, "crear pretensión en resorte 5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Accion);
        Doc->ElementoSeleccionado = c.Seleccionado;
        // An IDC_CARGA_UNIFORME entry unchecks the box and ignores its text. So Q1=1, Q2=2 give a
        // varying load {1, 2}, while a uniform Q1=-3 is copied into both, giving {-3, -3}.
        Guion.Registra(c.Plantilla, [&](DialogoGuion& g) {
            for (auto [id, texto] : c.Valores)
                if (id == IDC_CARGA_UNIFORME)
                    g.Marca(id, false);
                else
                    g.Escribe(id, texto);
            g.Acepta();
        });
        const std::size_t antes = H(0)->ListaCargas.size();
        Ejecuta(c.Comando, c.Accion);
        ASSERT_EQ(H(0)->ListaCargas.size(), antes + 1);
        const Carga& carga = *H(0)->ListaCargas.back();
        // With nothing selected, the menu command loads bar 1.
        EXPECT_EQ(carga.Elemento, c.Seleccionado ? c.Seleccionado : El(1));
        EXPECT_EQ(carga.Tipo, c.Tipo);
        EXPECT_EQ(carga.Dir, c.Dir);
        // All twelve parameters are checked, and those past the listed ones must be zero. For
        // example, the thermal load {20, 5, 0} leaves parameters 3 to 11 at zero.
        for (int i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(carga.Param[i], i < static_cast<int>(c.Param.size()) ? c.Param[i] : 0.0) << i;
    }
    // Nothing went to "Nieve", and no question was needed.
    EXPECT_TRUE(H(1)->ListaCargas.empty());
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{});
}

TEST_F(CargasDocumento, QuestionsAndWrongElementsLeaveNoUndoStep)
{
    // Outside the bar, answered No.
    Doc->ElementoSeleccionado = El(1);
    // A distance of -1 falls outside the bar, so the program asks, and No creates nothing.
    Guion.Registra(IDD_CREAR_FUERZA_PUNTUAL, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_DISTANCIA, "-1");
        g.Acepta();
    });
    Mensajes.Responde(IDNO);
    Rechaza(ID_APLICAR_CARGA_PUNTUAL);
    // A context command on the foundation beam never opens on another bar.
    Doc->ElementoSeleccionado = El(4);
    Rechaza(ID_APLICAR_CARGA_PUNTUAL);
    Rechaza(ID_APLICAR_PRETENSION);
    // Transverse end forces on a pinned bar are never in equilibrium: asked, then Yes.
    Doc->ElementoSeleccionado = El(2);
    Guion.Registra(IDD_CREAR_FUERZA_PRET, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_X1, "8");
        g.Escribe(IDC_CARGA_X2, "-8");
        g.Escribe(IDC_CARGA_Y1, "1");
        g.Acepta();
    });
    Mensajes.Responde(IDYES);
    Ejecuta(ID_APLICAR_PRETENSION, "crear pretension en viga 2");
    ASSERT_EQ(H(0)->ListaCargas.size(), 1u);
    // Parameter 1 holds Y1, following the pretension packing {X1, Y1, ·, X2, Y2, moment 2}.
    EXPECT_EQ(H(0)->ListaCargas[0]->Param[1], 1.0);
    // In order: the point force, the two refusals on beam 4, and the equilibrium question.
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{
                                     "La fuerza está fuera de la barra !!\nDesea crear la fuerza?",
                                     "Carga sobre un elemento incorrecto !\nIgnorada",
                                     "Carga sobre un elemento incorrecto !\nIgnorada",
                                     "Las fuerzas no están en equilibrio !!\nDesea crear la carga?",
                                 }));
}

TEST_F(CargasDocumento, PrestressMomentBalanceHasAnAbsoluteTolerance)
{
    // Beam 1 is 400 long: -5 x 400 + 0 + m2 balances for m2 = 2000.
    struct Caso {
        const char* Momento;
        bool Pregunta;
    } casos[] = {{"2000.05", false}, {"1999.8", true}};
    Doc->ElementoSeleccionado = El(1);
    for (const Caso& c : casos) {
        Mensajes.Limpia();
        Guion.Registra(IDD_CREAR_FUERZA_PRET, [&](DialogoGuion& g) {
            g.Escribe(IDC_CARGA_Y1, "5");
            g.Escribe(IDC_CARGA_Y2, "-5");
            g.Escribe(IDC_CARGA_GIRO2, c.Momento);
            g.Acepta();
        });
        if (c.Pregunta)
            Mensajes.Responde(IDNO);
        EXPECT_TRUE(Marco->EjecutaComando(ID_APLICAR_PRETENSION));
        EXPECT_EQ(Mensajes.Textos().size(), c.Pregunta ? 1u : 0u) << c.Momento;
    }
    // Only the balanced load was created.
    EXPECT_EQ(H(0)->ListaCargas.size(), 1u);
}

TEST_F(CargasDocumento, NodalForceAndImposedDisplacementGoToTheChosenCase)
{
    // Node 3 only ends a pinned bar and a pinned end: the moment is dropped.
    Doc->NudoSeleccionado = Nd(3);
    Guion.Registra(IDD_CREAR_FUERZA_NODAL, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_FX, "4");
        g.Escribe(IDC_CARGA_FY, "-6");
        // The force goes to "Nieve", while the active case stays "Viento".
        g.EligeTexto(IDC_CARGA_HIPOTESIS, "Nieve");
        g.Acepta();
    });
    Ejecuta(ID_APLICAR_FUERZA_NODAL, "crear fuerza en nudo 3");
    ASSERT_EQ(H(1)->ListaFuerzasNodales.size(), 1u);
    const FuerzaNodal& f = *H(1)->ListaFuerzasNodales[0];
    EXPECT_EQ(f.Nudo, Nd(3));
    EXPECT_EQ(f.Valor[DX], 4.0);
    EXPECT_EQ(f.Valor[DY], -6.0);
    EXPECT_EQ(f.Valor[GZ], 0.0);
    EXPECT_EQ(Doc->HipotesisActiva, H(0));

    Doc->LigaduraSeleccionada = E->ListaLigaduras[0].get();
    // With only the value typed, the displacement goes on Y of the support, in the active case.
    Guion.Registra(IDD_CREAR_DEFORMACION, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_VALOR, "-0.25");
        g.Acepta();
    });
    Ejecuta(ID_IMPONER_DEFORMACION, "crear deformación en nudo 1");
    ASSERT_EQ(H(0)->ListaDeforImp.size(), 1u);
    EXPECT_EQ(H(0)->ListaDeforImp[0]->GDL, DY);
    EXPECT_EQ(H(0)->ListaDeforImp[0]->Valor, -0.25);
    EXPECT_EQ(H(0)->ListaDeforImp[0]->Ligadura, E->ListaLigaduras[0].get());

    // Undo takes the two loads back, one step each.
    EXPECT_TRUE(Marco->EjecutaComando(ID_DESHACER));
    EXPECT_TRUE(Doc->Estructura->ListaHipotesis[0]->ListaDeforImp.empty());
    EXPECT_EQ(Doc->Estructura->ListaHipotesis[1]->ListaFuerzasNodales.size(), 1u);
    EXPECT_TRUE(Marco->EjecutaComando(ID_DESHACER));
    EXPECT_TRUE(Doc->Estructura->ListaHipotesis[1]->ListaFuerzasNodales.empty());
}

TEST_F(CargasDocumento, ThermalCommandClearsTheSelectionEvenWhenCancelled)
{
    Doc->ElementoSeleccionado = El(1);
    Guion.Registra(IDD_CREAR_FUERZA_TERM, [](DialogoGuion& g) { g.Cancela(); });
    // Cancelling changes nothing in the model, yet the selected element is cleared.
    Rechaza(ID_APLICAR_CARGA_TERMICA);
    EXPECT_EQ(Doc->ElementoSeleccionado, nullptr);
}

TEST_F(CargasDocumento, CommandsNeedTheObjectsTheyLoadAndACase)
{
    auto habilitado = [&](int id) {
        CCmdUI ui(id);
        Doc->OnCmdMsg(id, CN_COMMAND, &ui);
        return ui.Habilitado;
    };
    EXPECT_TRUE(habilitado(ID_CREAR_FUERZA_NODAL));
    EXPECT_TRUE(habilitado(ID_CREAR_CARGA_PUNTUAL));
    EXPECT_TRUE(habilitado(ID_CREAR_DEFORMACION));
    // Without supports, imposing a displacement is greyed.
    E->ListaLigaduras.clear();
    EXPECT_FALSE(habilitado(ID_IMPONER_DEFORMACION));
    // With no cases, these creation and application commands are greyed, but the spring's
    // prestress moment stays enabled.
    Doc->HipotesisActiva = nullptr;
    E->ListaHipotesis.clear();
    for (int id : {ID_CREAR_FUERZA_NODAL, ID_APLICAR_FUERZA_NODAL, ID_CREAR_CARGA_PUNTUAL, ID_APLICAR_ERROR_FORMA,
                   ID_CREAR_MOMENTO_PRETENSION})
        EXPECT_FALSE(habilitado(id)) << id;
    EXPECT_TRUE(habilitado(ID_APLICAR_MOMENTO_PRETENSION));
}
