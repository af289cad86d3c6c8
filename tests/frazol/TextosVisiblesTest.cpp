// What a person reads in the plane-frame program is shown whole: every
// result and list dialog, opened on the analysed examples and on a portal
// with long load-case names and large values (in N and mm, and in kg and m,
// whose stresses run to millions of kg/m²), shows no label, button, combo
// drop-down item, list cell or header cut, whatever item of its combo boxes
// is chosen, and no list wider than its window; so does every page of every
// property sheet, whose pages and sheet grow where a number or name needs it;
// the tree panes show every line whole, and so does the status bar with a
// picked bar's values.
#include "tests/frazol/ProgramaDePrueba.h"
#include "tests/support/TextosCortados.h"

#include "model/Hipotesis.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CDC.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/PropertySheet.h"
#include "platform/qt/StatusBar.h"
#include "resources/IdsDialogos.h"
#include "resources/frazol/Ids.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QFile>
#include <QMainWindow>
#include <QStatusBar>
#include <QTreeWidget>

#include <cmath>
#include <fstream>

namespace {

// A portal of 10668 x 12192 mm (HEB 200 columns, IPE 300 beam) with every
// kind of bar load, in N and mm; f scales forces and l lengths into the
// model's units (kg and m: f = 0.1, l = 0.001).
std::string Portico(const char* unidadL, const char* unidadF, double f, double l)
{
    const auto v = [](double x) { return Formatea("%g", x); };
    std::string s = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
                    "<FRAZOL Version=\"7 3 0\" Fecha=\"Monday 14 December, 2026, 09:00:00\">\n";
    s += " <Nudo ID=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n";
    s += " <Nudo ID=\"2\" X=\"0\" Y=\"" + v(12192 * l) + "\" Z=\"0\"/>\n";
    s += " <Nudo ID=\"3\" X=\"" + v(10668 * l) + "\" Y=\"" + v(12192 * l) + "\" Z=\"0\"/>\n";
    s += " <Nudo ID=\"4\" X=\"" + v(10668 * l) + "\" Y=\"0\" Z=\"0\"/>\n";
    s += " <Elemento Tipo=\"VI2EE\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"HEB200\" Material=\"S275\"/>\n"
         " <Elemento Tipo=\"VI2EE\" ID=\"2\" N1=\"2\" N2=\"3\" Perfil=\"IPE300\" Material=\"S275\"/>\n"
         " <Elemento Tipo=\"VI2EA\" ID=\"3\" N1=\"4\" N2=\"3\" Perfil=\"HEB200\" Material=\"S275\"/>\n"
         " <Ligadura Nudo=\"1\" DXFIJO=\"\" DYFIJO=\"\" GZFIJO=\"\"/>\n"
         " <Ligadura Nudo=\"4\" DXFIJO=\"\" DYFIJO=\"\" GZFIJO=\"\"/>\n";
    s += " <Hipotesis ID=\"1\" Nombre=\"Peso propio, solado, tabiquería y sobrecarga de uso\" EnEvolvente=\"1\" "
         "AnadirPesoPropio=\"-2\">\n";
    s += "  <CargaBarra Elemento=\"2\" Tipo=\"UNI\" Dir=\"YG\" q=\"" + v(-60 * f / l) + "\"/>\n";
    s += "  <CargaBarra Elemento=\"2\" Tipo=\"PUN\" Dir=\"YG\" F=\"" + v(-50000 * f) + "\" D=\"" + v(3000 * l) +
         "\"/>\n";
    s += "  <CargaBarra Elemento=\"2\" Tipo=\"MOM\" M=\"" + v(2.5e7 * f * l) + "\" D=\"" + v(4000 * l) + "\"/>\n";
    s += " </Hipotesis>\n";
    s += " <Hipotesis ID=\"2\" Nombre=\"Viento transversal con presión interior de succión\" EnEvolvente=\"1\">\n";
    s += "  <FuerzaNudo Nudo=\"2\" FX=\"" + v(150000 * f) + "\" MZ=\"" + v(-3.5e7 * f * l) + "\"/>\n";
    s += "  <CargaBarra Elemento=\"1\" Tipo=\"TER\" Tm=\"30\" Tgy=\"12.5\"/>\n";
    s += " </Hipotesis>\n";
    s += " <Hipotesis ID=\"3\" Nombre=\"Nieve acumulada en cubierta (altitud mayor de 1000 m)\" EnEvolvente=\"1\">\n";
    s += "  <CargaBarra Elemento=\"2\" Tipo=\"TRA\" Dir=\"YG\" q1=\"" + v(-20 * f / l) + "\" q2=\"" +
         v(-45 * f / l) + "\"/>\n";
    s += " </Hipotesis>\n";
    s += " <GrupoHipotesis Nombre=\"Cargas permanentes de la estructura\" GamaDesfResist=\"1.35\" "
         "GamaFavoResist=\"0.8\" Activo=\"1\">\n  <HipoComponente>1</HipoComponente>\n </GrupoHipotesis>\n";
    s += " <GrupoHipotesis Nombre=\"Acciones variables climáticas\" GamaDesfResist=\"1.5\" GamaFavoResist=\"0\" "
         "Activo=\"1\">\n  <HipoComponente>2</HipoComponente>\n  <HipoComponente>3</HipoComponente>\n"
         " </GrupoHipotesis>\n";
    s += std::string(" <Opciones PerfilDefecto=\"IPE300\" MaterialDefecto=\"S275\" OrientacionDefecto=\"0\" "
                     "NumPuntosCalcuEsfu=\"11\" NumPuntosCalcuDefor=\"11\" UnidadesL=\"") +
         unidadL + "\" UnidadesF=\"" + unidadF + "\" CalculoEstatico=\"0\" CalculoEstabilidad=\"0\"/>\n</FRAZOL>\n";
    return s;
}

class TextosVisibles : public ProgramaDePrueba {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        ProgramaDePrueba::TearDown();
    }

    // Opens a model kept in the temporary folder (the stress dialogs may
    // write beside it) and analyses it.
    void Abre(const std::string& nombre, const std::string& contenido)
    {
        const std::string ruta = Carpeta.filePath(QString::fromStdString(nombre)).toStdString();
        std::ofstream(ruta, std::ios::binary) << contenido;
        Revisor.Modelo = nombre;
        ASSERT_TRUE(Doc->OnOpenDocument(ruta));
        Comando(ID_CALCULAR_ESTATICO);
        Comando(ID_CALCULAR_ESTABILIDAD);
        ASSERT_TRUE(Doc->CalculoEstatico);
        if (!Doc->HipotesisActiva)
            Doc->HipotesisActiva = E->ListaHipotesis.front().get();
    }
    void AbreEjemplo(const char* archivo)
    {
        QFile f(QString(FRAZOL_SOURCE_DIR "/examples/") + archivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Abre(archivo, f.readAll().toStdString());
    }
    void Comando(int id) { ASSERT_TRUE(Doc->OnCmdMsg(id, CN_COMMAND, nullptr)); }

    void RevisaTodo()
    {
        Revisor.Revisa(ID_DEFORMACIONES_NUDO, IDD_DEFOR_NUDO);
        Revisor.Revisa(ID_REACCIONES, IDD_REAC_NUDO);
        Revisor.Revisa(ID_ESFUERZOS_BARRA, IDD_ESFU_ELEM);
        Revisor.Revisa(ID_DEFORMACIONES_BARRA, IDD_DEFOR_ELEM);
        Revisor.Revisa(ID_TENSIONES_BARRA, IDD_TENSIONES, {{IDC_TEN_VER_PUNTOS, IDD_PUNTOS_TENSIONES}});
        Revisor.Revisa(ID_ENVOLVENTES, IDD_ENVOLVENTE, {{IDC_ENV_HIPOTESIS, IDD_HIPOTESIS_EN_ENVOLVENTE}});
        Revisor.Revisa(ID_ENERGIA, IDD_ENERGIA);
        Revisor.Revisa(ID_CARGA_PANDEO, IDD_CARGA_PANDEO);
        if (!E->ListaGrupos.empty()) {
            Revisor.Revisa(ID_VER_COMBINACIONES, IDD_VER_COMBINACIONES);
            Revisor.Revisa(ID_TENSIONES_COMBINADAS, IDD_TENSIONES_COMBINADAS);
            Revisor.Revisa(ID_DEFORMACIONES_COMBINADAS_BARRA, IDD_DEFORMACIONES_COMBINADAS);
            Revisor.Revisa(ID_DEFORMACIONES_COMBINADAS_NUDO, IDD_DEFORMACIONES_MIN_MAX);
            Revisor.Revisa(ID_DIMENSIONAR_PERFILES, IDD_DIMENSIONAR);
        }
        // The editing dialogs that list the load cases.
        Revisor.Revisa(ID_EDITAR_HIPOTESIS, IDD_EDITAR_HIPOTESIS);
        Revisor.Revisa(ID_CREAR_SUMA_HIPOTESIS, IDD_CREAR_SUMA_HIPOTESIS);
        Revisor.Revisa(ID_CREAR_GRUPOS_HIPOTESIS, IDD_CREAR_GRUPO_HIPOTESIS);
        // The tree panes with every line open.
        for (QTreeWidget* arbol : Marco->Ventana()->findChildren<QTreeWidget*>()) {
            arbol->expandAll();
            Revisor.Anota("tree pane " + arbol->parentWidget()->windowTitle().toStdString(), arbol);
        }
    }

    // Every property sheet, page by page, and the profile page's own dialog.
    void RevisaHojas()
    {
        const auto orden = [this](int id) { return [this, id] { Comando(id); }; };
        Revisor.RevisaHoja("Propiedades de las barras", orden(ID_RIGIDEZ_FUERZAS));
        Revisor.RevisaHoja("Crear barra", orden(ID_CREAR_VIGA_EMPOTRADA));
        Doc->ElementoSeleccionado = E->ListaElementos[1].get();
        Revisor.RevisaHoja("Editar barra", orden(ID_EDITAR_BARRA_SELECCIONADA));
        Guion.RegistraHoja("Editar barra", [this](HojaGuion& h) {
            ASSERT_TRUE(h.ActivaPagina(1));
            Guion.Registra(IDD_PROPIEDADES_PERFIL_STD, [this](DialogoGuion& g) {
                Revisor.RevisaDialogo(g);
                g.Cancela();
            });
            h.Pagina().Pulsa(IDC_PP_PROPIEDADES);
            h.Cancela();
        });
        Comando(ID_EDITAR_BARRA_SELECCIONADA);
        for (const std::string& p : Guion.Pendientes())
            Revisor.Cortados.push_back(Revisor.Modelo + ", profile page: " + p + " never opened");
        Doc->ElementoSeleccionado = nullptr;
        Revisor.RevisaHoja("Editar perfiles de las barras", orden(ID_EDITAR_PERFILES));
        Revisor.RevisaHoja("Editar materiales", orden(ID_EDITAR_MATERIALES));
        Revisor.RevisaHoja("Opciones de cálculo", orden(ID_OPCIONES_CALCULO));
        Revisor.RevisaHoja("Opciones de dibujo",
                           [this] { ASSERT_TRUE(V->OnCmdMsg(ID_OPCIONES_DIBUJO, CN_COMMAND, nullptr)); });
    }

    // The widths the program gives the columns of a dialog's list are the
    // least each column gets.
    void RevisaAnchos(int comando, int plantilla, const std::vector<int>& minimos)
    {
        Guion.Registra(plantilla, [&](DialogoGuion& g) {
            const auto* lista = g.Dialogo.Widget()->findChild<QTreeWidget*>();
            ASSERT_NE(lista, nullptr);
            ASSERT_EQ(lista->columnCount(), static_cast<int>(minimos.size())) << plantilla;
            for (size_t c = 0; c < minimos.size(); ++c)
                EXPECT_GE(lista->columnWidth(static_cast<int>(c)), minimos[c]) << plantilla << " column " << c;
            g.Cancela();
        });
        Comando(comando);
    }

    QTemporaryDir Carpeta;
    GuionDialogos Guion;
    RevisorTextos Revisor{Guion, [this](int id) { Comando(id); }};
};

}  // namespace

TEST_F(TextosVisibles, EjemplosAnalizados)
{
    for (const char* ejemplo : {"portico.xml", "celosia.xml", "viga_continua.xml"}) {
        AbreEjemplo(ejemplo);
        RevisaTodo();
    }
    EXPECT_TRUE(Revisor.Cortados.empty()) << Revisor.Informe();
}

TEST_F(TextosVisibles, NombresLargosYValoresGrandes)
{
    Abre("portico_N_mm.xml", Portico("mm", "N", 1.0, 1.0));
    RevisaTodo();
    Abre("portico_kg_m.xml", Portico("m", "kg", 0.1, 0.001));
    RevisaTodo();
    EXPECT_TRUE(Revisor.Cortados.empty()) << Revisor.Informe();
}

// Every property sheet on the portal in N and mm, whose stiffness terms run
// to 4EI/L = 4 x 210000 x 5.696e7 / 12192 = 3.92e9 N mm for a column (shown
// with seven digits, "3.924331e+09"), and in kg and m; each page of each
// sheet with every item of its combo boxes chosen in turn.
TEST_F(TextosVisibles, HojasDePropiedades)
{
    Abre("portico_N_mm.xml", Portico("mm", "N", 1.0, 1.0));
    RevisaHojas();
    Abre("portico_kg_m.xml", Portico("m", "kg", 0.1, 0.001));
    RevisaHojas();
    EXPECT_TRUE(Revisor.Cortados.empty()) << Revisor.Informe();
}

// A stiffness term wider than its edit is shown from its first digit, and
// the page grows until the whole number fits.
TEST_F(TextosVisibles, RigidezEnteraEnSuCasilla)
{
    Abre("portico_N_mm.xml", Portico("mm", "N", 1.0, 1.0));
    Guion.RegistraHoja("Propiedades de las barras", [](HojaGuion& h) {
        // Column 1 (HEB 200, L = 12192 mm) in global axes: its rotation
        // term near 4EI/L = 4 x 2.06e5 x 5696e4 / 12192 = 3.85e9 N mm (E of
        // 2.1e6 kg/cm^2; the shear deformation lowers it a little).
        ControlesGuion p = h.Pagina();
        auto* giro = qobject_cast<QLineEdit*>(p.Control(IDC_RF_CELDA0 + 6 * 2 + 2));
        ASSERT_NE(giro, nullptr);
        EXPECT_NEAR(giro->text().toDouble(), 3.85e9, 0.1e9) << giro->text().toStdString();
        EXPECT_EQ(giro->text().size(), 12);   // seven digits, "d.dddddde+09"
        EXPECT_EQ(giro->cursorPosition(), 0);
        EXPECT_TRUE(TextosCortados(h.PaginaActiva().Widget(), true).empty());
        h.Cancela();
    });
    Comando(ID_RIGIDEZ_FUERZAS);
}

// The columns of the lists of stresses and profile design keep at least
// their own widths, whatever the texts they hold.
TEST_F(TextosVisibles, AnchosDeColumnas)
{
    Abre("portico_N_mm.xml", Portico("mm", "N", 1.0, 1.0));
    RevisaAnchos(ID_TENSIONES_BARRA, IDD_TENSIONES, {170, 80, 80, 80});
    RevisaAnchos(ID_TENSIONES_COMBINADAS, IDD_TENSIONES_COMBINADAS, {120, 70, 65, 65, 100});
    RevisaAnchos(ID_DIMENSIONAR_PERFILES, IDD_DIMENSIONAR, {170, 150, 60, 60, 70, 60, 150, 100});
}

// A click on the beam writes the bar's forces there into the status bar
// (its moment runs to hundreds of millions of N mm); the panes keep their own
// widths until a text needs more.
TEST_F(TextosVisibles, PanelesDeLaBarraDeEstado)
{
    CMFCStatusBar& barra = Marco->StatusBar;
    Abre("portico_N_mm.xml", Portico("mm", "N", 1.0, 1.0));
    V->Centra();
    QWidget* w = V->Widget();
    V->PuntoMundo(QPoint());   // the window's sizes
    CDC dc(w);
    Gdiplus::Graphics g(&dc);
    V->AjustaTransformacion(&g);
    Gdiplus::PointF p(5334.0f, 12192.0f);   // the middle of the beam
    g.TransformPoints(Gdiplus::CoordinateSpaceDevice, Gdiplus::CoordinateSpaceWorld, &p, 1);
    const QPoint pixel(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, QPointF(pixel), QPointF(w->mapToGlobal(pixel)), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    ASSERT_EQ(barra.GetPaneText(2).rfind("Barra 2   x:", 0), 0u) << barra.GetPaneText(2);
    Revisor.Anota("status bar", barra.Barra());
    EXPECT_TRUE(Revisor.Cortados.empty()) << Revisor.Informe();
    EXPECT_EQ(barra.GetPaneWidth(3), 70);
}
