// dremix: load creation dialogs and the commands that open them. Each command
// runs from the program's menus on a small space frame with scripted dialogs
// and must store the load its dialog describes (kind, direction, the twelve
// parameters packed by the element's kind), push its undo step, clear the
// results and rebuild the load pane; a refusal or a No leaves the model and
// the undo list as they were. A cantilever loaded through the commands is
// analysed against the textbook values.
#include "comun/app/EstadoDocumento.h"
#include "elements/Barra3.h"
#include "elements/Carga.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/CmdTarget.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/IdsDialogos.h"
#include "resources/dremix/Ids.h"
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/MarcoDremix.h"
#include "comun/ui/DialogCargas.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The program with an empty model and two load cases, "Viento" active.
class ProgramaDremix : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        CarpetaTrabajo = QDir::currentPath();
        App = std::make_unique<CDremixApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame3D*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        Doc = dynamic_cast<CDremixDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
        E = Doc->Estructura.get();
        E->ListaHipotesis.clear();
        E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(1, "Viento"));
        E->ListaHipotesis.push_back(std::make_unique<Hipotesis>(2, "Nieve"));
        Doc->HipotesisActiva = H(0);
        Acero.E = 2.1e6;
        Acero.G = 8.1e5;
    }

    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        Doc->HipotesisActiva = nullptr;
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);
    }

    Nudo* N(int id, double x, double y, double z)
    {
        return E->ListaNudos.emplace_back(std::make_unique<Nudo>(id, x, y, z)).get();
    }
    Nudo* Nd(int id) const { return E->BuscaNudo(id); }
    Elemento* El(int id) const { return E->BuscaElemento(id); }
    Hipotesis* H(int i) const { return E->ListaHipotesis[i].get(); }
    Ligadura* Apoyo(Nudo* n, std::initializer_list<std::pair<int, int>> tipos)
    {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        for (auto [gdl, tipo] : tipos) {
            l->Tipo[gdl] = tipo;
            if (tipo == 2)
                l->K[gdl] = 1000.0;
        }
        return E->ListaLigaduras.emplace_back(std::move(l)).get();
    }
    // The frame shows the model as if it had been opened.
    void Publica()
    {
        E->DefineGDL();
        Doc->ActualizaContadores();
        Marco->ActualizaPaneles(Doc, false);
    }

    unsigned ItemsPaneCargas() const { return Marco->PaneCargas.Arbol.GetCount(); }
    std::string UltimaAccion() const { return Doc->ListaEstados.empty() ? "" : Doc->ListaEstados.front()->Accion; }
    bool Habilitado(int id)
    {
        CCmdUI ui(id);
        Doc->OnCmdMsg(id, CN_COMMAND, &ui);
        return ui.Habilitado;
    }

    // Runs a command with results standing, and checks the common road.
    void Ejecuta(int comando, const std::string& accion)
    {
        Doc->CalculoEstatico = Doc->CalculoEstabilidad = 1;
        const std::size_t estados = Doc->ListaEstados.size();
        const unsigned items = ItemsPaneCargas();
        EXPECT_TRUE(Marco->EjecutaComando(comando));
        EXPECT_EQ(Doc->ListaEstados.size(), estados + 1);
        EXPECT_EQ(UltimaAccion(), accion);
        EXPECT_EQ(Doc->CalculoEstatico, 0);
        EXPECT_EQ(Doc->CalculoEstabilidad, 0);
        EXPECT_GT(ItemsPaneCargas(), items);
    }

    // Runs a command that must change nothing, not even the undo list.
    void Rechaza(int comando)
    {
        Doc->CalculoEstatico = 1;
        const std::size_t estados = Doc->ListaEstados.size(), cargas = H(0)->ListaCargas.size(),
                          deformaciones = H(0)->ListaDeforImp.size();
        EXPECT_TRUE(Marco->EjecutaComando(comando));
        EXPECT_EQ(Doc->ListaEstados.size(), estados);
        EXPECT_EQ(Doc->CalculoEstatico, 1);
        EXPECT_EQ(H(0)->ListaCargas.size(), cargas);
        EXPECT_EQ(H(0)->ListaDeforImp.size(), deformaciones);
    }

    QTemporaryDir Ajustes;
    QString CarpetaTrabajo;
    MessageRecorder Mensajes;
    GuionDialogos Guion;
    std::unique_ptr<CDremixApp> App;
    CMainFrame3D* Marco = nullptr;
    CDremixDoc* Doc = nullptr;
    ::Estructura* E = nullptr;
    Material Acero;
};

//   beam 1 from 1 (0,0,0) to 2 (400,0,0); pin-jointed bar 2 from 2 to 3 (400,300,0);
//   spring 3 about Y at node 2 joining its Y rotations 0 and 1; beam 4 from 3 to
//   5 (400,600,400), 500 long; node 4 (0,0,300) reached by nothing.
//   Supports: a clamp at 1, DZ and GX fixed at 4, an elastic one at 3.
class CargasDremix : public ProgramaDremix {
protected:
    void SetUp() override
    {
        ProgramaDremix::SetUp();
        N(1, 0, 0, 0);
        N(2, 400, 0, 0);
        N(3, 400, 300, 0);
        N(4, 0, 0, 300);
        N(5, 400, 600, 400);
        auto& l = E->ListaElementos;
        l.push_back(std::make_unique<Viga3>(1, Nd(1), Nd(2), &Perfil, &Acero));
        l.push_back(std::make_unique<Barra3>(2, Nd(2), Nd(3), &Perfil, &Acero));
        auto resorte = std::make_unique<ResorteGY>();
        resorte->ID = 3;
        resorte->N1 = Nd(2);
        resorte->OrdenGDL1[1] = 1;
        resorte->Rigidez = 1000.0;
        l.push_back(std::move(resorte));
        l.push_back(std::make_unique<Viga3>(4, Nd(3), Nd(5), &Perfil, &Acero));
        Empotramiento = Apoyo(Nd(1), {{DX, 1}, {DY, 1}, {DZ, 1}, {GX, 1}, {GY, 1}, {GZ, 1}});
        ApoyoZGiroX = Apoyo(Nd(4), {{DZ, 1}, {GX, 1}});
        ApoyoElastico = Apoyo(Nd(3), {{DX, 2}, {DY, 2}});
        Publica();
    }

    PerfilEstruc Perfil{"P", 10, 50, 90, 40, 5, 5};
    Ligadura *Empotramiento = nullptr, *ApoyoZGiroX = nullptr, *ApoyoElastico = nullptr;
};

}  // namespace

TEST_F(CargasDremix, EveryElementLoadIsStoredByItsKind)
{
    struct Caso {
        int Comando, Plantilla;
        Elemento* Seleccionado;
        std::vector<std::pair<int, const char*>> Valores;   // control, text ("" ticks a box or radio)
        Elemento* Cargado;
        int Tipo, Dir;
        std::vector<double> Param;
        std::string Accion;
    };
    // The twelve end values 1 .. 12 as X, Y, Z, rotations X, Y, Z at node 1, then at node 2.
    const std::vector<std::pair<int, const char*>> doce = {
        {IDC_CARGA_X1_ESPACIO, "1"}, {IDC_CARGA_Y1_ESPACIO, "2"}, {IDC_CARGA_Z1, "3"},
        {IDC_CARGA_GIRO_X1, "4"},    {IDC_CARGA_GIRO_Y1, "5"},    {IDC_CARGA_GIRO_Z1, "6"},
        {IDC_CARGA_X2, "7"},         {IDC_CARGA_Y2, "8"},         {IDC_CARGA_Z2, "9"},
        {IDC_CARGA_GIRO_X2, "10"},   {IDC_CARGA_GIRO_Y2, "11"},   {IDC_CARGA_GIRO_Z2, "12"},
    };
    const Caso casos[] = {
        // A force at the very end is on the beam: no question.
        {ID_APLICAR_CARGA_PUNTUAL, IDD_CREAR_FUERZA_PUNTUAL, El(1),
         {{IDC_CARGA_FUERZA, "-10"}, {IDC_CARGA_DISTANCIA, "400"}, {IDC_CARGA_EJE_Z_GENERAL, ""}}, El(1), PUN, ZG,
         {-10, 400}, "crear fuerza en la barra 1"},
        // From the menu, on the second beam (500 long), at its centre.
        {ID_CREAR_CARGA_PUNTUAL, IDD_CREAR_FUERZA_PUNTUAL, nullptr,
         {{IDC_CARGA_BARRA, "1"}, {IDC_CARGA_FUERZA, "5"}, {IDC_CARGA_EN_CENTRO, ""}}, El(4), PUN, YL, {5, 250},
         "crear fuerza en la barra 4"},
        {ID_APLICAR_CARGA_DISTRIBUIDA, IDD_CREAR_FUERZA_DIST, El(1),
         {{IDC_CARGA_UNIFORME, ""}, {IDC_CARGA_Q1, "-3"}}, El(1), UNI, YL, {-3, -3},
         "crear carga distribuida en la barra 1"},
        {ID_CREAR_CARGA_DISTRIBUIDA, IDD_CREAR_FUERZA_DIST, nullptr,
         {{IDC_CARGA_Q1, "1"}, {IDC_CARGA_Q2, "2"}, {IDC_CARGA_EJE_Z_LOCAL, ""}}, El(1), TRA, ZL, {1, 2},
         "crear carga distribuida en la barra 1"},
        {ID_APLICAR_CARGA_TERMICA, IDD_CREAR_FUERZA_TERM, El(1),
         {{IDC_CARGA_MEDIA, "20"}, {IDC_CARGA_GRADIENTE_Y, "5"}, {IDC_CARGA_GRADIENTE_Z, "7"}}, El(1), TER,
         SIN_DIRECCION, {20, 5, 7}, "crear carga termica en la barra 1"},
        {ID_APLICAR_ERROR_FORMA, IDD_CREAR_FUERZA_ERROR, El(1), doce, El(1), ERR, SIN_DIRECCION,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "crear error en la viga 1"},
        {ID_APLICAR_ERROR_FORMA, IDD_CREAR_FUERZA_ERROR, El(2), doce, El(2), ERR, SIN_DIRECCION, {1, 2, 3, 7, 8, 9},
         "crear error en la viga 2"},
        // A spring about Y takes its two rotations about Y.
        {ID_APLICAR_ERROR_FORMA, IDD_CREAR_FUERZA_ERROR, El(3), doce, El(3), ERR, SIN_DIRECCION, {5, 11},
         "crear error en la viga 3"},
        // On a beam only the axial forces must balance.
        {ID_APLICAR_PRETENSION, IDD_CREAR_FUERZA_PRET, El(1),
         {{IDC_CARGA_X1_ESPACIO, "10"}, {IDC_CARGA_Y1_ESPACIO, "1"}, {IDC_CARGA_X2, "-10"}, {IDC_CARGA_GIRO_Z2, "300"}},
         El(1), PRET, SIN_DIRECCION, {10, 1, 0, 0, 0, 0, -10, 0, 0, 0, 0, 300},
         "crear fuerza de pretension en la barra 1"},
        {ID_APLICAR_PRETENSION, IDD_CREAR_FUERZA_PRET, El(2), {{IDC_CARGA_X1_ESPACIO, "10"}, {IDC_CARGA_X2, "-10"}},
         El(2), PRET, SIN_DIRECCION, {10, 0, 0, -10, 0, 0}, "crear fuerza de pretension en la barra 2"},
        {ID_APLICAR_MOMENTO_PRETENSION, IDD_CREAR_MOMENTO_MUELLE, El(3),
         {{IDC_CARGA_MOMENTO1, "5"}, {IDC_CARGA_MOMENTO2, "-5"}}, El(3), PRET, SIN_DIRECCION, {5, -5},
         "crear pretensión en el muelle 3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Accion);
        Doc->ElementoSeleccionado = c.Seleccionado;
        Guion.Registra(c.Plantilla, [&](DialogoGuion& g) {
            for (auto [id, texto] : c.Valores)
                if (id == IDC_CARGA_BARRA)
                    g.Elige(id, std::stoi(texto));
                else if (*texto == '\0')
                    g.Marca(id);
                else
                    g.Escribe(id, texto);
            g.Acepta();
        });
        const std::size_t antes = H(0)->ListaCargas.size();
        Ejecuta(c.Comando, c.Accion);
        ASSERT_EQ(H(0)->ListaCargas.size(), antes + 1);
        const Carga& carga = *H(0)->ListaCargas.back();
        EXPECT_EQ(carga.Elemento, c.Cargado);
        EXPECT_EQ(carga.Tipo, c.Tipo);
        EXPECT_EQ(carga.Dir, c.Dir);
        for (int i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(carga.Param[i], i < static_cast<int>(c.Param.size()) ? c.Param[i] : 0.0) << i;
    }
    EXPECT_TRUE(H(1)->ListaCargas.empty());
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{});
}

TEST_F(CargasDremix, QuestionsAndRefusalsLeaveNoUndoStep)
{
    // Outside the beam, answered No: asked before any undo step.
    Doc->ElementoSeleccionado = El(1);
    Guion.Registra(IDD_CREAR_FUERZA_PUNTUAL, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_DISTANCIA, "400.5");
        g.Acepta();
    });
    Mensajes.Responde(IDNO);
    Rechaza(ID_APLICAR_CARGA_PUNTUAL);
    // Transverse end forces on a pin-jointed bar are out of balance.
    Doc->ElementoSeleccionado = El(2);
    Guion.Registra(IDD_CREAR_FUERZA_PRET, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_X1_ESPACIO, "10");
        g.Escribe(IDC_CARGA_X2, "-10");
        g.Escribe(IDC_CARGA_Y1_ESPACIO, "1");
        g.Acepta();
    });
    Mensajes.Responde(IDNO);
    Rechaza(ID_APLICAR_PRETENSION);
    // Axial forces that do not cancel on a beam, with magnitudes far from 1.
    Doc->ElementoSeleccionado = El(1);
    Guion.Registra(IDD_CREAR_FUERZA_PRET, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_X1_ESPACIO, "1e-05");
        g.Escribe(IDC_CARGA_X2, "-2e-05");
        g.Acepta();
    });
    Mensajes.Responde(IDNO);
    Rechaza(ID_APLICAR_PRETENSION);
    // Spring moments that do not cancel.
    Doc->ElementoSeleccionado = El(3);
    Guion.Registra(IDD_CREAR_MOMENTO_MUELLE, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_MOMENTO1, "5");
        g.Escribe(IDC_CARGA_MOMENTO2, "-4");
        g.Acepta();
    });
    Mensajes.Responde(IDNO);
    Rechaza(ID_APLICAR_MOMENTO_PRETENSION);
    // Context commands on an element of another kind never open on another one.
    Doc->ElementoSeleccionado = El(1);
    Rechaza(ID_APLICAR_MOMENTO_PRETENSION);
    Doc->ElementoSeleccionado = El(3);
    Rechaza(ID_APLICAR_CARGA_TERMICA);
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{
                                     "La fuerza está fuera de la barra !!\nDesea crear la fuerza?",
                                     "Las fuerzas no están en equilibrio !!\nDesea crear la carga?",
                                     "Las fuerzas no están en equilibrio !!\nDesea crear la carga?",
                                     "Los momentos no están en equilibrio !!\nDesea crear la carga?",
                                     "Carga sobre un elemento incorrecto !\nCarga ignorada",
                                     "Carga sobre un elemento incorrecto !\nCarga ignorada",
                                 }));
    EXPECT_TRUE(Doc->ListaEstados.empty());

    // The same questions answered Yes create the loads.
    Mensajes.Limpia();
    Doc->ElementoSeleccionado = El(2);
    Guion.Registra(IDD_CREAR_FUERZA_PRET, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_X1_ESPACIO, "10");
        g.Escribe(IDC_CARGA_X2, "-10");
        g.Escribe(IDC_CARGA_Y1_ESPACIO, "1");
        g.Acepta();
    });
    Mensajes.Responde(IDYES);
    Ejecuta(ID_APLICAR_PRETENSION, "crear fuerza de pretension en la barra 2");
    EXPECT_EQ(H(0)->ListaCargas.back()->Param[1], 1.0);
    EXPECT_EQ(Mensajes.Textos().size(), 1u);
}

TEST_F(CargasDremix, ThermalGradientsOnAPinJointedBarAreDropped)
{
    Doc->ElementoSeleccionado = El(2);
    Guion.Registra(IDD_CREAR_FUERZA_TERM, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_MEDIA, "20");
        g.Escribe(IDC_CARGA_GRADIENTE_Z, "5");
        g.Acepta();
    });
    Ejecuta(ID_APLICAR_CARGA_TERMICA, "crear carga termica en la barra 2");
    const Carga& c = *H(0)->ListaCargas.back();
    EXPECT_EQ(c.Tipo, TER);
    EXPECT_EQ(c.Param[0], 20.0);
    EXPECT_EQ(c.Param[1], 0.0);
    EXPECT_EQ(c.Param[2], 0.0);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Elemento 2 es de tipo barra articulada 3D\n"
                                                          "No soporta gradientes térmicos - Se ignoran"});
}

TEST_F(CargasDremix, NodalForceTakesMomentsOnlyAboutAxesTheNodeTurnsAbout)
{
    // Node 2: one rotation about X and Z (the beam), two about Y (the spring).
    Doc->NudoSeleccionado = Nd(2);
    Guion.Registra(IDD_CREAR_FUERZA_NODAL, [](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_NUDO));
        EXPECT_EQ(g.Lee(IDC_CARGA_NUMERO_GIRO_X), "0");
        EXPECT_EQ(g.Lee(IDC_CARGA_NUMERO_GIRO_Y), "0");
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_SPIN_GIRO_X));
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_SPIN_GIRO_Y));
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_SPIN_GIRO_Z));
        int i = 1;
        for (int id : {IDC_CARGA_FX, IDC_CARGA_FY, IDC_CARGA_FZ, IDC_CARGA_MX, IDC_CARGA_MY, IDC_CARGA_MZ})
            g.Escribe(id, std::to_string(i++));
        // A number beyond the node's rotations is refused, naming the axis.
        g.Escribe(IDC_CARGA_NUMERO_GIRO_Y, "2");
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Escribe(IDC_CARGA_NUMERO_GIRO_Y, "0");
        g.Gira(IDC_CARGA_SPIN_GIRO_Y, 1);
        g.Acepta();
    });
    Ejecuta(ID_APLICAR_FUERZA_NODAL, "crear fuerza en el nudo 2");
    ASSERT_EQ(H(0)->ListaFuerzasNodales.size(), 1u);
    const FuerzaNodal& f = *H(0)->ListaFuerzasNodales[0];
    EXPECT_EQ(f.Nudo, Nd(2));
    for (int k = DX; k <= GZ; ++k) {
        EXPECT_EQ(f.Valor[k], k + 1.0) << k;
        EXPECT_EQ(f.Orden[k], k == GY ? 1 : 0) << k;
    }
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"El giro Y indicado(2) no es correcto\n"
                                                          "El nudo 2 tiene 2 giro(s)"});

    // Node 4 carries no rotation (no element reaches it): no moment field,
    // numbers -1, and the force without moments.
    Doc->NudoSeleccionado = Nd(4);
    Guion.Registra(IDD_CREAR_FUERZA_NODAL, [](DialogoGuion& g) {
        for (int id : {IDC_CARGA_MX, IDC_CARGA_MY, IDC_CARGA_MZ})
            EXPECT_FALSE(g.Habilitado(id)) << id;
        EXPECT_EQ(g.Lee(IDC_CARGA_NUMERO_GIRO_Z), "-1");
        g.Escribe(IDC_CARGA_FZ, "-8");
        g.Acepta();
    });
    Ejecuta(ID_APLICAR_FUERZA_NODAL, "crear fuerza en el nudo 4");
    const FuerzaNodal& g = *H(0)->ListaFuerzasNodales[1];
    EXPECT_EQ(g.Valor[DZ], -8.0);
    for (int k = GX; k <= GZ; ++k) {
        EXPECT_EQ(g.Valor[k], 0.0);
        EXPECT_EQ(g.Orden[k], 0);
    }
}

TEST_F(CargasDremix, ImposedDisplacementOnlyInAKindTheSupportFixes)
{
    // DZ and GX fixed: only those radios, the rotation preselected.
    Doc->LigaduraSeleccionada = ApoyoZGiroX;
    Guion.Registra(IDD_CREAR_DEFORMACION, [](DialogoGuion& g) {
        const int radios[6] = {IDC_CARGA_DIR_X,      IDC_CARGA_DIR_Y,      IDC_CARGA_DIR_Z,
                               IDC_CARGA_DIR_GIRO_X, IDC_CARGA_DIR_GIRO_Y, IDC_CARGA_DIR_GIRO_Z};
        for (int k = DX; k <= GZ; ++k)
            EXPECT_EQ(g.Habilitado(radios[k]), k == DZ || k == GX) << k;
        EXPECT_TRUE(g.Marcada(IDC_CARGA_DIR_GIRO_X));
        g.Escribe(IDC_CARGA_VALOR, "0.01");
        g.Acepta();
    });
    Ejecuta(ID_IMPONER_DEFORMACION, "crear deformación en el nudo 4");
    // From the menu, the clamp chosen, Y chosen among its six kinds.
    Doc->LigaduraSeleccionada = nullptr;
    Guion.Registra(IDD_CREAR_DEFORMACION, [](DialogoGuion& g) {
        EXPECT_TRUE(g.Marcada(IDC_CARGA_DIR_GIRO_Z));
        g.Marca(IDC_CARGA_DIR_Y);
        g.Escribe(IDC_CARGA_VALOR, "-2");
        g.Acepta();
    });
    Ejecuta(ID_CREAR_DEFORMACION, "crear deformación en el nudo 1");
    ASSERT_EQ(H(0)->ListaDeforImp.size(), 2u);
    const DeforImp& giro = *H(0)->ListaDeforImp[0];
    EXPECT_EQ(giro.Ligadura, ApoyoZGiroX);
    EXPECT_EQ(giro.GDL, GX);
    EXPECT_DOUBLE_EQ(giro.Valor, 0.01f);
    EXPECT_EQ(H(0)->ListaDeforImp[1]->Ligadura, Empotramiento);
    EXPECT_EQ(H(0)->ListaDeforImp[1]->GDL, DY);
    EXPECT_EQ(H(0)->ListaDeforImp[1]->Valor, -2.0);

    // An elastic support fixes nothing: OK says so and the dialog stays open.
    Doc->LigaduraSeleccionada = ApoyoElastico;
    Guion.Registra(IDD_CREAR_DEFORMACION, [](DialogoGuion& g) {
        g.Acepta();
        EXPECT_TRUE(g.Abierto());
        g.Cancela();
    });
    Rechaza(ID_IMPONER_DEFORMACION);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{"Elija una dirección fijada por la ligadura"});
}

TEST_F(CargasDremix, DialogsOfferTheElementsTheirLoadsActOn)
{
    // Elements: beam 1, bar 2, spring 3, beam 4.
    const struct {
        int Comando, Plantilla;
        int Ofrecidos;
    } casos[] = {
        {ID_CREAR_CARGA_PUNTUAL, IDD_CREAR_FUERZA_PUNTUAL, 2},
        {ID_CREAR_CARGA_DISTRIBUIDA, IDD_CREAR_FUERZA_DIST, 2},
        {ID_CREAR_CARGA_TERMICA, IDD_CREAR_FUERZA_TERM, 3},
        {ID_CREAR_ERROR_FORMA, IDD_CREAR_FUERZA_ERROR, 4},
        {ID_CREAR_PRETENSION, IDD_CREAR_FUERZA_PRET, 3},
        {ID_CREAR_MOMENTO_PRETENSION, IDD_CREAR_MOMENTO_MUELLE, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Plantilla);
        Guion.Registra(c.Plantilla, [&](DialogoGuion& g) {
            EXPECT_EQ(g.Como<CDialogCargaElemento>().ComboBarra.GetCount(), c.Ofrecidos);
            EXPECT_TRUE(g.Habilitado(IDOK));
            g.Cancela();
        });
        Rechaza(c.Comando);
    }
    // From a beam's context menu the distributed load opens locked on it,
    // not uniform, along local Y, with both values free.
    Doc->ElementoSeleccionado = El(4);
    Guion.Registra(IDD_CREAR_FUERZA_DIST, [](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_BARRA));
        EXPECT_EQ(g.Como<CDialogCrearFuerzaDist>().ComboBarra.GetCurSel(), 1);
        EXPECT_FALSE(g.Marcada(IDC_CARGA_UNIFORME));
        EXPECT_TRUE(g.Marcada(IDC_CARGA_EJE_Y_LOCAL));
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_Q2));
        g.Cancela();
    });
    Rechaza(ID_APLICAR_CARGA_DISTRIBUIDA);
    // "En el centro" follows the chosen beam and locks the distance.
    Guion.Registra(IDD_CREAR_FUERZA_PUNTUAL, [](DialogoGuion& g) {
        g.Elige(IDC_CARGA_BARRA, 1);
        g.Marca(IDC_CARGA_EN_CENTRO);
        EXPECT_EQ(g.Lee(IDC_CARGA_DISTANCIA), "250");
        EXPECT_FALSE(g.Habilitado(IDC_CARGA_DISTANCIA));
        g.Elige(IDC_CARGA_BARRA, 0);
        EXPECT_EQ(g.Lee(IDC_CARGA_DISTANCIA), "200");
        g.Marca(IDC_CARGA_EN_CENTRO, false);
        EXPECT_TRUE(g.Habilitado(IDC_CARGA_DISTANCIA));
        g.Cancela();
    });
    Rechaza(ID_CREAR_CARGA_PUNTUAL);
    EXPECT_EQ(Mensajes.Textos(), std::vector<std::string>{});
}

TEST_F(CargasDremix, BeamLoadsFromTheBarMenuNeedASelectedBeam)
{
    for (int id : {ID_APLICAR_CARGA_PUNTUAL, ID_APLICAR_CARGA_DISTRIBUIDA}) {
        Doc->ElementoSeleccionado = El(1);
        EXPECT_TRUE(Habilitado(id)) << id;
        Doc->ElementoSeleccionado = El(2);
        EXPECT_FALSE(Habilitado(id)) << id;
        Doc->ElementoSeleccionado = nullptr;
        EXPECT_FALSE(Habilitado(id)) << id;
    }
    // The other element loads need elements and load cases only.
    for (int id : {ID_CREAR_CARGA_PUNTUAL, ID_APLICAR_CARGA_TERMICA, ID_CREAR_MOMENTO_PRETENSION})
        EXPECT_TRUE(Habilitado(id)) << id;
    E->ListaHipotesis.clear();
    Doc->HipotesisActiva = nullptr;
    for (int id : {ID_CREAR_CARGA_PUNTUAL, ID_APLICAR_CARGA_TERMICA, ID_CREAR_MOMENTO_PRETENSION,
                   ID_CREAR_FUERZA_NODAL, ID_CREAR_DEFORMACION})
        EXPECT_FALSE(Habilitado(id)) << id;
}

TEST_F(ProgramaDremix, WithoutBeamsTheBeamLoadDialogsRefuseOk)
{
    PerfilEstruc perfil{"P", 10, 50, 90, 40, 5, 5};
    N(1, 0, 0, 0);
    N(2, 100, 0, 0);
    E->ListaElementos.push_back(std::make_unique<Barra3>(1, Nd(1), Nd(2), &perfil, &Acero));
    Publica();
    for (int plantilla : {IDD_CREAR_FUERZA_PUNTUAL, IDD_CREAR_FUERZA_DIST})
        Guion.Registra(plantilla, [](DialogoGuion& g) {
            g.Acepta();
            EXPECT_TRUE(g.Abierto());
            g.Cancela();
        });
    Guion.Registra(IDD_CREAR_FUERZA_PRET, [](DialogoGuion& g) {
        EXPECT_EQ(g.Como<CDialogCargaElemento>().ComboBarra.GetCount(), 1);
        g.Cancela();
    });
    for (int id : {ID_CREAR_CARGA_PUNTUAL, ID_CREAR_CARGA_DISTRIBUIDA, ID_CREAR_PRETENSION})
        EXPECT_TRUE(Marco->EjecutaComando(id));
    EXPECT_TRUE(H(0)->ListaCargas.empty());
    EXPECT_TRUE(Doc->ListaEstados.empty());
    EXPECT_EQ(Mensajes.Textos(), (std::vector<std::string>{"Elija una barra o pulse Cancelar",
                                                           "Elija una barra o pulse Cancelar"}));
}

// A cantilever along X, L = 300, clamped at node 1 (E 2.1e6, Iy 90, Iz 40),
// loaded through the commands: at the tip a nodal force FY = -10 and a point
// force of -5 along global Z on the beam's end, a uniform -0.02 along local
// Y (global Y here); in the second case a rotation of 0.001 about Z imposed
// at the clamp.
TEST_F(ProgramaDremix, CantileverLoadedThroughTheCommandsBendsAsTheTextbookSays)
{
    constexpr double L = 300, Ey = 2.1e6, Iy = 90, Iz = 40, P = 10, Pz = 5, q = 0.02, giro = 0.001;
    PerfilEstruc perfil{"P", 10, 50, Iy, Iz, 5, 5};
    N(1, 0, 0, 0);
    N(2, L, 0, 0);
    E->ListaElementos.push_back(std::make_unique<Viga3>(1, Nd(1), Nd(2), &perfil, &Acero));
    Ligadura* empotramiento = Apoyo(Nd(1), {{DX, 1}, {DY, 1}, {DZ, 1}, {GX, 1}, {GY, 1}, {GZ, 1}});
    Publica();

    Guion.Registra(IDD_CREAR_FUERZA_NODAL, [](DialogoGuion& g) {
        g.Elige(IDC_CARGA_NUDO, 1);
        g.Escribe(IDC_CARGA_FY, "-10");
        g.Acepta();
    });
    ASSERT_TRUE(Marco->EjecutaComando(ID_CREAR_FUERZA_NODAL));
    Guion.Registra(IDD_CREAR_FUERZA_PUNTUAL, [](DialogoGuion& g) {
        g.Escribe(IDC_CARGA_FUERZA, "-5");
        g.Escribe(IDC_CARGA_DISTANCIA, "300");
        g.Marca(IDC_CARGA_EJE_Z_GENERAL);
        g.Acepta();
    });
    ASSERT_TRUE(Marco->EjecutaComando(ID_CREAR_CARGA_PUNTUAL));
    Guion.Registra(IDD_CREAR_FUERZA_DIST, [](DialogoGuion& g) {
        g.Marca(IDC_CARGA_UNIFORME);
        g.Escribe(IDC_CARGA_Q1, "-0.02");
        g.Acepta();
    });
    ASSERT_TRUE(Marco->EjecutaComando(ID_CREAR_CARGA_DISTRIBUIDA));
    Guion.Registra(IDD_CREAR_DEFORMACION, [](DialogoGuion& g) {
        g.EligeTexto(IDC_CARGA_HIPOTESIS, "Nieve");
        g.Escribe(IDC_CARGA_VALOR, "0.001");
        g.Acepta();
    });
    ASSERT_TRUE(Marco->EjecutaComando(ID_CREAR_DEFORMACION));
    ASSERT_EQ(H(0)->ListaCargas.size(), 2u);
    ASSERT_EQ(H(1)->ListaDeforImp.size(), 1u);
    EXPECT_EQ(H(1)->ListaDeforImp[0]->GDL, GZ);

    ASSERT_TRUE(Marco->EjecutaComando(ID_CALCULAR_ESTATICO));
    ASSERT_EQ(Doc->CalculoEstatico, 1);
    const Nudo* punta = Nd(2);
    const Nudo* base = Nd(1);
    const Vec<double>& D = H(0)->Desp;
    // Bending in the plane xy with Iz, in xz with Iy.
    const double flechaY = -P * L * L * L / (3 * Ey * Iz) - q * L * L * L * L / (8 * Ey * Iz);   // -1.5536
    const double flechaZ = -Pz * L * L * L / (3 * Ey * Iy);                                     // -0.2381
    EXPECT_NEAR(D[punta->Indice[DY]], flechaY, 1e-6 * std::fabs(flechaY));
    EXPECT_NEAR(D[punta->Indice[DZ]], flechaZ, 1e-6 * std::fabs(flechaZ));
    EXPECT_NEAR(D[punta->Indice[DX]], 0.0, 1e-12);
    // The clamp holds P + qL up, Pz, and the moments P·L + qL²/2 about Z and
    // -Pz·L about Y.
    // (q came through a single-precision box: a relative 1e-6 allows for it.)
    EXPECT_NEAR(H(0)->GetReac(base->Indice[DY]), P + q * L, 1e-6 * (P + q * L));
    EXPECT_NEAR(H(0)->GetReac(base->Indice[DZ]), Pz, 1e-6 * Pz);
    EXPECT_NEAR(H(0)->GetReac(base->Indice[GZ]), P * L + q * L * L / 2, 1e-6 * (P * L + q * L * L / 2));
    EXPECT_NEAR(H(0)->GetReac(base->Indice[GY]), -Pz * L, 1e-6 * Pz * L);
    // The imposed rotation turns the whole beam: tip up by θ·L, no force.
    const Vec<double>& D2 = H(1)->Desp;
    EXPECT_NEAR(D2[punta->Indice[GZ]], giro, 1e-9);
    EXPECT_NEAR(D2[punta->Indice[DY]], giro * L, 1e-7);
    EXPECT_NEAR(H(1)->GetReac(base->Indice[GZ]), 0.0, 1e-6);
    EXPECT_EQ(empotramiento->Nudo, base);
}
