// The space-frame program's option sheets and small document dialogs, driven
// through its menu commands with scripted dialogs: "Opciones de dibujo" with
// eleven colours and no support grid, "Opciones de cálculo" on its own
// control numbers, units, default bar properties without orientation, the
// active load case, self weight along Z and the short texts of the groups.
#include "entities/PerfilEstruc.h"
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "platform/qt/ToolBar.h"
#include "platform/qt/WidgetsQt.h"
#include "comun/ui/MarcoEstructura.h"
#include "resources/IdsDialogos.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosDremix.h"
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/DremixView.h"
#include "dremix/MarcoDremix.h"
#include "comun/ui/DialogGruposHipotesis.h"
#include "comun/ui/DialogHipotesis.h"
#include "comun/ui/PropertyPageColores.h"

#include <QAbstractButton>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Gdiplus::ARGB;

namespace {

// Each test gets a freshly initialised application and keeps raw pointers to its main frame,
// active view, active document and that document's structure. The application owns all of them, so
// the pointers are only valid between SetUp and TearDown.
class OpcionesDremix : public testing::Test {
protected:
    void SetUp() override
    {
        // Settings the program writes in INI format go under the temporary directory Ajustes.
        // Options saved by one test therefore stay in a folder that is removed with the fixture
        // and do not reach the next test.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        // The working directory is saved so that TearDown can put it back after commands that
        // change it.
        CarpetaTrabajo = QDir::currentPath();
        App = std::make_unique<CDremixApp>();
        ASSERT_TRUE(App->InitInstance());
        // dynamic_cast gives null if the main window is not the 3D frame, and the assertion ends
        // SetUp there.
        Marco = dynamic_cast<CMainFrame3D*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        V = dynamic_cast<CDremixView*>(Marco->GetActiveView());
        ASSERT_NE(V, nullptr);
        Doc = dynamic_cast<CDremixDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
        // The structure stays owned by the document; E is only a shortcut to it.
        E = Doc->Estructura.get();
    }
    void TearDown() override
    {
        // The active case points into the structure's list of cases, so it is cleared before the
        // application and its document are torn down.
        Doc->HipotesisActiva = nullptr;
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        // Checked after exit, so a message box shown during shutdown without a scripted answer
        // also fails the test.
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);
    }

    // The controls of one of the program's templates.
    static std::vector<int> Controles(int plantilla)
    {
        // Control ids of a dialog template, in the order the template lists them. Dialogos.at
        // throws for a template id that is not registered.
        std::vector<int> ids;
        for (const ControlPlantilla& c : RecursosDremix().Dialogos.at(plantilla).Controles)
            ids.push_back(c.Id);
        return ids;
    }
    static bool Tiene(int plantilla, int control)
    {
        // This is a linear search over the template; the tests use it to prove a control is absent
        // from a sheet.
        const std::vector<int> ids = Controles(plantilla);
        return std::find(ids.begin(), ids.end(), control) != ids.end();
    }

    Hipotesis* NuevaHipotesis(int numero, const std::string& nombre)
    {
        // The structure's list owns the new case. The returned pointer stays valid while the case
        // stays in the list, because the vector holds unique_ptrs and growing it never moves the
        // cases themselves.
        return E->ListaHipotesis.emplace_back(std::make_unique<Hipotesis>(numero, nombre)).get();
    }

    // A QTemporaryDir removes itself and its contents when the fixture is destroyed.
    QTemporaryDir Ajustes;
    QString CarpetaTrabajo;
    // Records the messages the program shows; TearDown requires its list of unexpected ones to be
    // empty.
    MessageRecorder Mensajes;
    std::unique_ptr<CDremixApp> App;
    CMainFrame3D* Marco = nullptr;
    CDremixView* V = nullptr;
    CDremixDoc* Doc = nullptr;
    ::Estructura* E = nullptr;
};

// RGB(10, 20, 30) as the palette gives it back, taken as an opaque ARGB.
constexpr COLORREF Elegido = RGB(10, 20, 30);
// Alpha 0xFF, then red 0x0A = 10, green 0x14 = 20 and blue 0x1E = 30. In an ARGB value red sits
// above green and blue, which is the reverse of the byte order in a COLORREF.
constexpr ARGB ElegidoARGB = 0xFF0A141Eu;

}  // namespace

// ---------------------------------------------------------------------------
// "Opciones de dibujo"

TEST_F(OpcionesDremix, DrawingSheetGivesAndTakesTheSpaceViewsValues)
{
    // Unit index 1 for length and force; the scale page below shows these units as cm and kg.
    E->UnidadesL = 1;
    E->UnidadesF = 1;
    // The window runs from -100 to 1100. The script widens XMax to 2000, so the old 1100 should
    // end up on the zoom list.
    V->XMin = V->YMin = -100;
    V->XMax = V->YMax = 1100;
    V->FactorZoom = 1.5f;
    V->MantenerHerramienta = 1;
    V->GruesoLineaEstru = 1.0f;
    V->GruesoLineaDefor = 3.0f;
    V->EscalaFuerzasAuto = 1;
    V->EscalaMomentosAuto = 0;
    V->EscalaMomentos = 0.002f;
    // With the zoom list emptied, the single entry found after Accept can only come from this
    // sheet.
    V->ListaZoom.clear();
    // The general page has no support grid: neither its edit nor the plane
    // form's line widths.
    for (int id : {IDC_TAMANO_MALLA_APOYO, IDC_GROSOR_ESTRUCTURA, IDC_GROSOR_DEFORMADA})
        EXPECT_FALSE(Tiene(IDD_OPCIONES_DIBUJO, id)) << id;

    GuionDialogos guion;
    guion.RegistraHoja("Opciones de dibujo", [](HojaGuion& h) {
        ControlesGuion general = h.Pagina();
        // Numbers come back in their shortest decimal form: -100, 1.5, 3 and 0.002.
        EXPECT_EQ(general.Lee(IDC_XMIN), "-100");
        EXPECT_EQ(general.Lee(IDC_FACTOR_ZOOM), "1.5");
        EXPECT_TRUE(general.Marcada(IDC_MANTENER_HERRAMIENTA));
        EXPECT_EQ(general.Lee(IDC_GROSOR_ESTRUCTURA_ESPACIO), "1");
        EXPECT_EQ(general.Lee(IDC_GROSOR_DEFORMADA_ESPACIO), "3");
        general.Escribe(IDC_XMAX, "2000");
        general.Marca(IDC_MANTENER_HERRAMIENTA, false);
        general.Escribe(IDC_GROSOR_ESTRUCTURA_ESPACIO, "0.75");
        general.Escribe(IDC_GROSOR_DEFORMADA_ESPACIO, "4");

        ASSERT_TRUE(h.ActivaPagina(1));
        ControlesGuion escalas = h.Pagina();
        EXPECT_EQ(escalas.Lee(IDC_UNIDADES_ESCALA_ESPACIO), "kg/cm");
        EXPECT_EQ(escalas.Lee(IDC_UNIDADES_ESCALA_MOMENTOS_ESPACIO), "cm kg/cm");
        EXPECT_EQ(escalas.Lee(IDC_UNIDADES_FACTOR_ESPACIO), "cm/cm");
        // The force scale edit is disabled because EscalaFuerzasAuto is 1. The moment scale is
        // manual (EscalaMomentosAuto is 0), so its edit holds the value 0.002.
        EXPECT_FALSE(escalas.Habilitado(IDC_ESCALA_FUERZAS));   // automatic
        EXPECT_EQ(escalas.Lee(IDC_ESCALA_MOMENTOS), "0.002");
        escalas.Escribe(IDC_ESCALA_MOMENTOS, "0.004");
        escalas.Marca(IDC_AUTO_DEFORMADA, false);

        // The torsion button's palette names its automatic entry after it.
        ASSERT_TRUE(h.ActivaPagina(2));
        auto* torsor = dynamic_cast<BotonColor*>(h.Pagina().Control(IDC_COLOR_TORSOR));
        ASSERT_NE(torsor, nullptr);
        // The palette is built on the torsion button and searched for a child button named
        // "automatico".
        PaletaColores paleta(*torsor);
        auto* automatico = paleta.findChild<QAbstractButton*>(QStringLiteral("automatico"));
        ASSERT_NE(automatico, nullptr);
        EXPECT_EQ(automatico->text(), QStringLiteral("Momento torsor"));
        h.Acepta();
    });
    // The flag is cleared first so that IsModified afterwards can only reflect what the sheet did.
    Doc->SetModifiedFlag(false);
    EXPECT_TRUE(Marco->EjecutaComando(ID_OPCIONES_DIBUJO));
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_FLOAT_EQ(V->XMax, 2000);
    EXPECT_EQ(V->MantenerHerramienta, 0);
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 0.75f);
    EXPECT_FLOAT_EQ(V->GruesoLineaDefor, 4.0f);
    EXPECT_FLOAT_EQ(V->EscalaMomentos, 0.004f);
    EXPECT_EQ(V->FactorDeformadaAuto, 0);
    // Changing the window pushed exactly one zoom step, and that step keeps the old XMax of 1100.
    ASSERT_EQ(V->ListaZoom.size(), 1u);   // the window changed: one step to undo
    EXPECT_FLOAT_EQ(V->ListaZoom.front()->XMax, 1100);
    EXPECT_TRUE(Doc->IsModified());

    // Cancel changes nothing.
    guion.RegistraHoja("Opciones de dibujo", [](HojaGuion& h) {
        h.Pagina().Escribe(IDC_GROSOR_ESTRUCTURA_ESPACIO, "9");
        h.Cancela();
    });
    Doc->SetModifiedFlag(false);
    // This time the handler is called on the view directly rather than through the frame's
    // command.
    V->OnOpcionesDibujo();
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 0.75f);
    // Cancel must neither store the 9 typed into the page nor mark the document modified.
    EXPECT_FALSE(Doc->IsModified());
    EXPECT_TRUE(guion.Inesperados.empty());
}

// Runs one case per colour button. Each time it checks that the page starts from the view's
// colours and that only the pressed button's colour changes.
TEST_F(OpcionesDremix, EachColourButtonChangesItsOwnColourAndNoOther)
{
    // The buttons are not numbered in page order: 1397 is the torsion
    // colour (index 8) and 1394 bending about Z (index 10).
    struct Caso {
        int boton;
        int indice;
        // A pointer to member, so a single loop can set and read any of the view's eleven colours.
        ARGB CDremixView::*color;
    } casos[] = {
        {IDC_COLOR_ESTRUCTURA, 0, &CDremixView::ColorEstructura},
        {IDC_COLOR_APOYOS, 1, &CDremixView::ColorApoyos},
        {IDC_COLOR_TEXTO, 2, &CDremixView::ColorTexto},
        {IDC_COLOR_FUERZAS, 3, &CDremixView::ColorFuerzas},
        {IDC_COLOR_DEFORMADA, 4, &CDremixView::ColorDeformada},
        {1392, 5, &CDremixView::ColorDiagramaQX},
        {1393, 6, &CDremixView::ColorDiagramaQY},
        {1395, 7, &CDremixView::ColorDiagramaQZ},
        {1397, 8, &CDremixView::ColorDiagramaMX},
        {1396, 9, &CDremixView::ColorDiagramaMY},
        {1394, 10, &CDremixView::ColorDiagramaMZ},
    };
    // For every case the eleven colours are reset to distinct greys with alpha 0x80. Colour i gets
    // 0x010101 * (i + 1): for i = 2 that is 0x80030303, a grey of 3 in each channel.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        // Distinct colours, half transparent: a colour that is not picked
        // keeps its alpha.
        for (int i = 0; i < 11; ++i)
            V->*casos[i].color = 0x80000000u | static_cast<ARGB>(0x010101 * (i + 1));
        GuionDialogos guion;
        // The colour picker opened by the button answers with Elegido.
        guion.RespondeColor(Elegido);
        guion.RegistraHoja("Opciones de dibujo", [&c](HojaGuion& h) {
            ASSERT_TRUE(h.ActivaPagina(2));
            auto& pagina = dynamic_cast<CPropertyPageColores&>(h.PaginaActiva());
            // The page holds COLORREFs without alpha. Because the preset colours are greys, the
            // different channel order of COLORREF and ARGB cannot hide a mismatch here.
            EXPECT_EQ(pagina.Color[c.indice], RGB(c.indice + 1, c.indice + 1, c.indice + 1));
            h.Pagina().Pulsa(c.boton);
            // Cambiado must flag only the index of the button pressed; buttons numbered out of
            // page order, such as 1397 for index 8, would show up here.
            for (int i = 0; i < CPropertyPageColores::NumColoresEspacio; ++i)
                EXPECT_EQ(pagina.Cambiado[i], i == c.indice ? 1 : 0) << i;
            h.Acepta();
        });
        V->OnOpcionesDibujo();
        EXPECT_TRUE(guion.Inesperados.empty());
        // The picked colour comes back opaque (ElegidoARGB). Every other colour keeps its alpha of
        // 0x80, which shows that colours not marked as changed are not written back.
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(V->*casos[i].color,
                      i == c.indice ? ElegidoARGB : 0x80000000u | static_cast<ARGB>(0x010101 * (i + 1)))
                << i;
    }
}

// ---------------------------------------------------------------------------
// "Opciones de cálculo"

TEST_F(OpcionesDremix, CalculationSheetWorksOnTheSpaceForms)
{
    // The tolerance 1e-6 shows as "1e-06". CodPandeoXZ 0 leaves the beta edit disabled until the
    // beta option is marked.
    E->TolerPivot = 1e-6;
    E->CodPandeoXZ = 0;
    GuionDialogos guion;
    guion.RegistraHoja("Opciones de cálculo", [](HojaGuion& h) {
        ControlesGuion general = h.Pagina();
        EXPECT_EQ(general.Lee(IDC_TOLER_PIVOT_ESPACIO), "1e-06");
        general.Escribe(IDC_TOLER_PIVOT_ESPACIO, "1e-9");
        ASSERT_TRUE(h.ActivaPagina(1));
        ControlesGuion pandeo = h.Pagina();
        EXPECT_FALSE(pandeo.Habilitado(IDC_BETA_XZ));
        pandeo.Marca(IDC_PANDEO_XZ_BETA);
        EXPECT_TRUE(pandeo.Habilitado(IDC_BETA_XZ));
        pandeo.Escribe(IDC_BETA_XZ, "0.7");
        h.Acepta();
    });
    Doc->SetModifiedFlag(false);
    EXPECT_TRUE(Marco->EjecutaComando(ID_OPCIONES_CALCULO));
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_DOUBLE_EQ(E->TolerPivot, 1e-9);
    // Marking the beta option is stored as code 3, with the beta value of 0.7 alongside it.
    EXPECT_EQ(E->CodPandeoXZ, 3);
    EXPECT_DOUBLE_EQ(E->BetaXZ, 0.7);
    EXPECT_TRUE(Doc->IsModified());
    // The calculation sheet has only the space form's tolerance control, not the plain one.
    EXPECT_FALSE(Tiene(IDD_OPCIONES_CALCULO, IDC_TOLER_PIVOT));
}

// ---------------------------------------------------------------------------
// Units, default properties, active load case

TEST_F(OpcionesDremix, UnitsSetTheViewDefaultsAndCanBeUndone)
{
    // The original units are kept so that undo can be checked. The assertion makes sure that
    // choosing "m" (index 2) is a real change.
    const int longitud = E->UnidadesL;
    const int fuerza = E->UnidadesF;
    ASSERT_NE(longitud, 2);
    GuionDialogos guion;
    guion.Registra(IDD_UNIDADES, [](DialogoGuion& d) {
        d.EligeTexto(IDC_UNIDAD_LONGITUD, "m");
        d.EligeTexto(IDC_UNIDAD_FUERZA, "N");
        d.Acepta();
    });
    Doc->SetModifiedFlag(false);
    EXPECT_TRUE(Marco->EjecutaComando(ID_UNIDADES));
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(E->UnidadesL, 2);
    // Here "N" is force index 0 and "m" is length index 2; the library's length unit follows the
    // structure's.
    EXPECT_EQ(E->UnidadesF, 0);
    EXPECT_EQ(Doc->Biblioteca->UnidadesL, 2);
    // A model in metres: axes of length 1, structure lines 0.01 wide.
    EXPECT_FLOAT_EQ(V->LongitudEjes, 1.0f);
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 0.01f);
    EXPECT_TRUE(Doc->IsModified());

    // The units command records exactly one undo state. Undoing it restores the units of both the
    // structure and the library.
    ASSERT_EQ(Doc->ListaEstados.size(), 1u);
    Doc->OnDeshacer();
    EXPECT_EQ(Doc->Estructura->UnidadesL, longitud);
    EXPECT_EQ(Doc->Estructura->UnidadesF, fuerza);
    EXPECT_EQ(Doc->Biblioteca->UnidadesL, longitud);
}

TEST_F(OpcionesDremix, DefaultPropertiesGiveMaterialFamilyAndProfileOnly)
{
    // At least two families are needed so that the choice of the second one is a change away from
    // the first.
    ASSERT_GE(Doc->Biblioteca->ListaFamilias.size(), 2u);
    FamiliaPerfilEstruc* segunda = Doc->Biblioteca->ListaFamilias[1].get();
    ASSERT_FALSE(segunda->ListaPerfiles.empty());
    // OrientacionDefecto is set to 1, and the dialog has no orientation controls, so after Accept
    // it must still be 1.
    E->OrientacionDefecto = 1;
    EXPECT_FALSE(Tiene(IDD_PROPIEDADES_POR_DEFECTO, IDC_PD_ORIENTACION_NORMAL));
    EXPECT_FALSE(Tiene(IDD_PROPIEDADES_POR_DEFECTO, IDC_PD_ORIENTACION_GIRADA));

    GuionDialogos guion;
    guion.Registra(IDD_PROPIEDADES_POR_DEFECTO, [&segunda](DialogoGuion& d) {
        // Another family: its first profile is chosen.
        d.EligeTexto(IDC_PD_FAMILIA, segunda->Nombre);
        // Choosing a family refills the profile combo and selects that family's first profile.
        EXPECT_EQ(d.Lee(IDC_PD_PERFIL_ESPACIO), segunda->ListaPerfiles.front()->GetTexto(true));
        d.Acepta();
    });
    Doc->SetModifiedFlag(false);
    EXPECT_TRUE(Marco->EjecutaComando(ID_PROPIEDADES_POR_DEFECTO));
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(E->FamiliaPerfilDefecto, segunda);
    EXPECT_EQ(E->PerfilDefecto, segunda->ListaPerfiles.front().get());
    EXPECT_EQ(E->OrientacionDefecto, 1);   // not the dialog's
    EXPECT_TRUE(Doc->IsModified());
    // Accepting the dialog leaves a single undo state.
    EXPECT_EQ(Doc->ListaEstados.size(), 1u);
}

TEST_F(OpcionesDremix, ActiveLoadCaseDialogChoosesTheCaseDrawn)
{
    // Two cases with the first one active. UpdateComboBoxHipo fills the toolbar combo so its
    // selection can be checked after the dialog.
    NuevaHipotesis(1, "Permanente");
    Hipotesis* viento = NuevaHipotesis(2, "Viento");
    Doc->HipotesisActiva = E->ListaHipotesis.front().get();
    Doc->UpdateComboBoxHipo();
    GuionDialogos guion;
    guion.Registra(IDD_SELEC_HIPO, [](DialogoGuion& d) {
        EXPECT_EQ(d.Lee(IDC_LISTA_HIPOTESIS), "Permanente");
        d.EligeTexto(IDC_LISTA_HIPOTESIS, "Viento");
        d.Acepta();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_HIPOTESIS_ACTIVA));
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(Doc->HipotesisActiva, viento);
    // The toolbar combo keeps a pointer to each case in its item data, and its selection must
    // follow the new active case.
    CMFCToolBarComboBoxButton* combo = CMarcoEstructura::GetComboBoxListaHipotesis();
    ASSERT_GE(combo->GetCurSel(), 0);
    EXPECT_EQ(combo->GetItemData(combo->GetCurSel()), reinterpret_cast<std::uintptr_t>(viento));
}

// ---------------------------------------------------------------------------
// Self weight along Z and the group texts

TEST_F(OpcionesDremix, SelfWeightAlongMinusZIsCreatedAndShownAgain)
{
    // The seven choices of both case dialogs. The test checks that "  - Z" is stored as -3 and "
    // + Z" as 3.
    const std::vector<std::string> lista = {"No incluir", "  - X", "  - Y", "  - Z", "  + X", "  + Y", "  + Z"};
    auto textos = [](const CComboBox& combo) {
        std::vector<std::string> t;
        for (int i = 0; i < combo.GetCount(); ++i)
            t.push_back(combo.GetLBText(i));
        return t;
    };
    GuionDialogos guion;
    guion.Registra(IDD_CREAR_HIPO, [&](DialogoGuion& d) {
        EXPECT_EQ(textos(d.Como<CDialogCrearHipo>().ComboPesoPropio), lista);
        d.EligeTexto(IDC_HIPOTESIS_PESO_PROPIO, "  - Z");
        d.Acepta();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_CREAR_HIPOTESIS));
    ASSERT_EQ(E->ListaHipotesis.size(), 1u);
    EXPECT_EQ(E->ListaHipotesis[0]->AnadirPesoPropio, -3);
    // The load pane: the case with its self weight along -Z.
    HTREEITEM caso = Marco->PaneCargas.Arbol.GetRootItem();
    ASSERT_NE(caso, nullptr);
    HTREEITEM peso = Marco->PaneCargas.Arbol.GetChildItem(caso);
    ASSERT_NE(peso, nullptr);
    EXPECT_EQ(Marco->PaneCargas.Arbol.GetItemText(peso), "Peso propio -Z");

    // The edit dialog offers the same list, starts on the stored direction and stores the new
    // choice.
    guion.Registra(IDD_EDITAR_HIPOTESIS, [&](DialogoGuion& d) {
        EXPECT_EQ(textos(d.Como<CDialogEditarHipotesis>().ComboPesoPropio), lista);
        EXPECT_EQ(d.Lee(IDC_HIPOTESIS_PESO_PROPIO), "  - Z");
        d.EligeTexto(IDC_HIPOTESIS_PESO_PROPIO, "  + Z");
        d.Acepta();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_EDITAR_HIPOTESIS));
    EXPECT_EQ(E->ListaHipotesis[0]->AnadirPesoPropio, 3);
    EXPECT_TRUE(guion.Inesperados.empty());
}

TEST_F(OpcionesDremix, GroupTreeWritesTheFactorsInShort)
{
    NuevaHipotesis(1, "Viento X");
    Doc->HipotesisActiva = E->ListaHipotesis.front().get();
    // Each case pairs the active flag with the expected tree text. The factors are printed with
    // two decimals (1.5 gives "1.50", 0.0 gives "0.00"), and an inactive group adds " (No activo)"
    // before the dash.
    struct Caso {
        bool activo;
        const char* texto;
    } casos[] = {{true, "Viento - Des: 1.50 Fav: 0.00"}, {false, "Viento (No activo)- Des: 1.50 Fav: 0.00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The groups are cleared on each pass, so the only root item in the tree is the group made
        // here.
        E->BorraGrupos();
        auto grupo = std::make_unique<GrupoHipotesis>();
        grupo->Nombre = "Viento";
        grupo->GamaDesfResist = 1.5;
        grupo->GamaFavoResist = 0.0;
        grupo->Activo = c.activo;
        E->ListaGrupos.push_back(std::move(grupo));
        GuionDialogos guion;
        guion.Registra(IDD_CREAR_GRUPO_HIPOTESIS, [&c](DialogoGuion& d) {
            const CTreeCtrlGruposHipo& arbol = d.Como<CDialogCrearGrupoHipotesis>().Arbol;
            ASSERT_NE(arbol.GetRootItem(), nullptr);
            EXPECT_EQ(arbol.GetItemText(arbol.GetRootItem()), c.texto);
            // The script cancels, so the command only shows the tree and leaves the groups as they
            // were.
            d.Cancela();
        });
        EXPECT_TRUE(Marco->EjecutaComando(ID_CREAR_GRUPOS_HIPOTESIS));
        EXPECT_TRUE(guion.Inesperados.empty());
    }
}
