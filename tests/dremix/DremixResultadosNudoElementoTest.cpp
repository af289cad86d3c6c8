// dremix: element and node result dialogs and the commands that open them,
// on a space cantilever analysed by the model and worked by hand:
//
//   node 1 (0,0,0) clamped -- beam 1 (Viga3), L = 200 -- node 2 (200,0,0)
//   E 2.1e6, G 8.1e5; A 10, torsion J 50, Iy 90, Iz 40; local axes = global.
//   "Punta" at node 2: FX = 5, FY = -10, FZ = 20, MX = 300. On the cut whose
//   outward normal is +x, the forces and the torque along the positive local
//   axes; each bending moment goes with its shear as in its own plane,
//   dMz/dx = -Vy and dMy/dx = -Vz (My = EIy w'', Mz = EIz v''):
//     N = 5, Vy = -10, Vz = 20, Mx = 300,
//     My = FZ (L - x) = 4000 - 20 x,   Mz = FY (L - x) = -2000 + 10 x
//   tip: u = FX L/EA = 4.7619e-5, v = FY L³/3EIz = -0.31746,
//        w = FZ L³/3EIy = 0.282187, twist MX L/GJ = 1.48148e-3,
//        θy = -FZ L²/2EIy = -2.11640e-3 (dw/dx = -θy), θz = FY L²/2EIz = -2.38095e-3
//   clamp: reactions -5, 10, -20 and moments -300, FZ L = 4000, -FY L = 2000.
//   "Axil": FX = 50 at node 2 alone.
//
// Beam 2 (node 2 -> node 3 (400,0,0)) is hinged about Y at node 2 (its own
// rotation there, order 1) and held in Z at node 3: unloaded, it carries
// nothing and only turns about Y by w/L = FZ L²/3EIy = 1.41093e-3. A pinned
// bar (Barra3) joins node 1 to node 5 (0,0,150), held in X, Y and Z, and
// carries nothing; node 4 (50,60,70) is reached by no element.
#include "elements/Barra3.h"
#include "elements/Carga.h"
#include "elements/Esfuerzo.h"
#include "elements/ResorteGiro.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/IdsDialogos.h"
#include "resources/dremix/Ids.h"
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/MarcoDremix.h"
#include "comun/ui/DialogResultadosElemento.h"
#include "comun/ui/DialogResultadosNudo.h"
#include "comun/ui/DialogSentidosEsfuerzos.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double L = 200.0, Ea = 2.1e6, G = 8.1e5, A = 10.0, J = 50.0, Iy = 90.0, Iz = 40.0;
constexpr double FX = 5.0, FY = -10.0, FZ = 20.0, MX = 300.0;

// Hand values along beam 1 under "Punta", at x from node 1.
struct Mensula {
    static double My(double x) { return FZ * (L - x); }
    static double Mz(double x) { return FY * (L - x); }
    static double U(double x) { return FX * x / (Ea * A); }
    static double V(double x) { return FY * x * x * (3 * L - x) / (6 * Ea * Iz); }
    static double W(double x) { return FZ * x * x * (3 * L - x) / (6 * Ea * Iy); }
    static double Gx(double x) { return MX * x / (G * J); }
    static double Gy(double x) { return -FZ * (L * x - x * x / 2) / (Ea * Iy); }
    static double Gz(double x) { return FY * (L * x - x * x / 2) / (Ea * Iz); }
};

// A printed value read back; a blank cell is NAN.
double Num(const std::string& texto)
{
    if (texto == " ")
        return NAN;
    char* fin = nullptr;
    const double v = std::strtod(texto.c_str(), &fin);
    EXPECT_EQ(*fin, '\0') << "'" << texto << "'";
    return v;
}

// Equal to six significant digits, as "%.6g" shows them.
#define EXPECT_SEIS_CIFRAS(texto, esperado) \
    EXPECT_NEAR(Num(texto), (esperado), 5.1e-6 * std::fabs(esperado) + 1e-12) << "'" << (texto) << "'"

class ResultadosDremix : public testing::Test {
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

        Acero.Nombre = "S275";
        Acero.E = Ea;
        Acero.G = G;
        Perfil = std::make_unique<PerfilEstruc>("P", A, J, Iy, Iz, 5, 5);
        for (auto [id, x, y, z] : {std::tuple{1, 0.0, 0.0, 0.0}, {2, L, 0.0, 0.0}, {3, 2 * L, 0.0, 0.0},
                                   {4, 50.0, 60.0, 70.0}, {5, 0.0, 0.0, 150.0}})
            E->ListaNudos.push_back(std::make_unique<Nudo>(id, x, y, z));
        Viga1 = Elem(std::make_unique<Viga3>(1, Nd(1), Nd(2), Perfil.get(), &Acero));
        Viga2 = Elem(std::make_unique<Viga3>(2, Nd(2), Nd(3), Perfil.get(), &Acero));
        Viga2->OrdenGDL1[GY] = 1;
        Barra = Elem(std::make_unique<Barra3>(3, Nd(1), Nd(5), Perfil.get(), &Acero));
        Fija(Nd(1), {DX, DY, DZ, GX, GY, GZ});
        Fija(Nd(3), {DZ});
        Fija(Nd(5), {DX, DY, DZ});
        Punta = Caso(1, "Punta", {FX, FY, FZ, MX});
        Axil = Caso(2, "Axil", {50.0, 0.0, 0.0, 0.0});
        E->DefineGDL();
        ASSERT_TRUE(E->CalculaEstatico());
        Doc->CalculoEstatico = 1;
        Doc->HipotesisActiva = Punta;
    }
    void TearDown() override
    {
        EXPECT_TRUE(Guion.Inesperados.empty()) << (Guion.Inesperados.empty() ? "" : Guion.Inesperados[0]);
        EXPECT_TRUE(Guion.Pendientes().empty());
        Doc->HipotesisActiva = nullptr;
        Doc->ElementoSeleccionado = nullptr;
        Doc->NudoSeleccionado = nullptr;
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);
    }

    template <class T>
    T* Elem(std::unique_ptr<T> e)
    {
        T* p = e.get();
        E->ListaElementos.push_back(std::move(e));
        return p;
    }
    void Fija(Nudo* n, std::initializer_list<int> direcciones)
    {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        for (int d : direcciones)
            l->Tipo[d] = Fijo;
        E->ListaLigaduras.push_back(std::move(l));
    }
    // A case with a force (FX, FY, FZ) and a torque MX at node 2.
    Hipotesis* Caso(int id, const char* nombre, std::vector<double> f)
    {
        auto h = std::make_unique<Hipotesis>(id, nombre);
        auto fuerza = std::make_unique<FuerzaNodal>();
        fuerza->Nudo = Nd(2);
        fuerza->Valor[DX] = f[0];
        fuerza->Valor[DY] = f[1];
        fuerza->Valor[DZ] = f[2];
        fuerza->Valor[GX] = f[3];
        h->ListaFuerzasNodales.push_back(std::move(fuerza));
        return E->ListaHipotesis.emplace_back(std::move(h)).get();
    }
    Nudo* Nd(int id) const { return E->BuscaNudo(id); }

    static std::vector<std::string> Items(const CListaTextos& lista)
    {
        std::vector<std::string> textos;
        for (int i = 0; i < lista.GetCount(); ++i)
            textos.push_back(lista.GetTextoItem(i));
        return textos;
    }
    static std::vector<std::string> Titulos(DialogoGuion& g, int lista)
    {
        std::vector<std::string> titulos;
        auto* arbol = dynamic_cast<QTreeWidget*>(g.Control(lista));
        if (arbol)
            for (int c = 0; c < arbol->columnCount(); ++c)
                titulos.push_back(ALatin1(arbol->headerItem()->text(c)));
        return titulos;
    }

    QTemporaryDir Ajustes;
    QString CarpetaTrabajo;
    MessageRecorder Mensajes;
    GuionDialogos Guion;
    std::unique_ptr<CDremixApp> App;
    CMainFrame3D* Marco = nullptr;
    CDremixDoc* Doc = nullptr;
    ::Estructura* E = nullptr;
    ::Material Acero;
    std::unique_ptr<PerfilEstruc> Perfil;
    Viga3 *Viga1 = nullptr, *Viga2 = nullptr;
    Barra3* Barra = nullptr;
    Hipotesis *Punta = nullptr, *Axil = nullptr;
};

}  // namespace

// ---------------------------------------------------------------------------
// Internal forces

TEST_F(ResultadosDremix, InternalForcesOfTheCantileverInLocalAxes)
{
    Guion.Registra(IDD_ESFU_ELEM, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogEsfuElem3D>();
        EXPECT_EQ(Titulos(g, IDC_ESFU_LISTA_ESPACIO),
                  (std::vector<std::string>{"X", "Axial N", "Cortante Vy", "Cortante Vz", "Torsor Mx",
                                            "Flector My", "Flector Mz"}));
        EXPECT_EQ(Items(d.ComboHipotesis), (std::vector<std::string>{"Axil", "Punta"}));   // sorted
        EXPECT_EQ(g.Lee(IDC_RES_HIPOTESIS), "Punta");
        EXPECT_EQ(g.Lee(IDC_RES_ELEMENTO), Viga1->GetDescripcion());
        EXPECT_TRUE(g.Habilitado(IDC_RES_ELEMENTO));
        EXPECT_EQ(g.Lee(IDC_RES_PUNTOS_ESPACIO), "Todos (11)");
        ASSERT_EQ(d.Lista.GetItemCount(), 11);
        for (int e = 0; e <= 10; ++e) {
            const double x = 20.0 * e;
            SCOPED_TRACE(e);
            EXPECT_EQ(d.Lista.GetItemText(e, 0), Formatea("%.1f", x));
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 1), FX);
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 2), FY);
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 3), FZ);
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 4), MX);
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 5), Mensula::My(x));
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 6), Mensula::Mz(x));
        }
        // "%.6g": the root's moments as plain integers, the tip's as zeros.
        EXPECT_EQ(d.Lista.GetItemText(0, 5), "4000");
        EXPECT_EQ(d.Lista.GetItemText(10, 6), "0");
        // Twelve extremes over the whole beam.
        const std::pair<int, double> extremos[] = {
            {IDC_ESFU3_AXIL_MAX, FX},          {IDC_ESFU3_AXIL_MIN, FX},
            {IDC_ESFU3_CORTANTE_Y_MAX, FY},    {IDC_ESFU3_CORTANTE_Y_MIN, FY},
            {IDC_ESFU3_CORTANTE_Z_MAX, FZ},    {IDC_ESFU3_CORTANTE_Z_MIN, FZ},
            {IDC_ESFU3_MOMENTO_X_MAX, MX},     {IDC_ESFU3_MOMENTO_X_MIN, MX},
            {IDC_ESFU3_MOMENTO_Y_MAX, FZ * L},  {IDC_ESFU3_MOMENTO_Y_MIN, 0.0},
            {IDC_ESFU3_MOMENTO_Z_MAX, 0.0},    {IDC_ESFU3_MOMENTO_Z_MIN, FY * L},
        };
        for (auto [id, valor] : extremos)
            EXPECT_SEIS_CIFRAS(g.Lee(id), valor);
        EXPECT_FLOAT_EQ(d.MomentoYMax, 4000.0f);
        EXPECT_FLOAT_EQ(d.MomentoZMin, -2000.0f);

        // 4 of 11: the integer step 3 lists 0, 60, 120, 180; the extremes
        // still cover the whole beam.
        g.EligeTexto(IDC_RES_PUNTOS_ESPACIO, "4");
        ASSERT_EQ(d.Lista.GetItemCount(), 4);
        EXPECT_EQ(d.Lista.GetItemText(3, 0), "180.0");
        EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(3, 5), Mensula::My(180.0));
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_ESFU3_MOMENTO_Y_MAX), FZ * L);

        // Another case keeps the station set and the element.
        g.EligeTexto(IDC_RES_HIPOTESIS, "Axil");
        EXPECT_EQ(d.Hipotesis, Axil);
        ASSERT_EQ(d.Lista.GetItemCount(), 4);
        EXPECT_EQ(d.Lista.GetItemText(2, 1), "50");
        EXPECT_EQ(d.Lista.GetItemText(2, 5), "0");
        EXPECT_EQ(g.Lee(IDC_ESFU3_AXIL_MIN), "50");
        EXPECT_EQ(g.Lee(IDC_ESFU3_MOMENTO_Y_MAX), "0");
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_ESFUERZOS_BARRA));
    EXPECT_TRUE(Mensajes.Textos().empty());
}

// The pinned bar has no torsion; a spring about X has one station and the
// torque only; from the bar's context menu the element stays locked.
TEST_F(ResultadosDremix, BarsAndSpringsShowOnlyTheComponentsTheyCarry)
{
    auto resorte = std::make_unique<ResorteGX>();
    resorte->ID = 9;
    resorte->N1 = Nd(2);
    Elemento* muelle = Elem(std::move(resorte));
    auto esfuerzo = std::make_unique<Esfuerzo>(muelle, 0.0);
    esfuerzo->Valor[CompTorsor - 1][0] = 123.5;
    Punta->ListaEsfuerzos.push_back(std::move(esfuerzo));

    Doc->ElementoSeleccionado = Barra;
    Guion.Registra(IDD_ESFU_ELEM, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogEsfuElem3D>();
        EXPECT_FALSE(g.Habilitado(IDC_RES_ELEMENTO));
        EXPECT_EQ(g.Lee(IDC_RES_ELEMENTO), Barra->GetDescripcion());
        ASSERT_EQ(d.Lista.GetItemCount(), 11);
        for (int e : {0, 5, 10}) {
            EXPECT_EQ(d.Lista.GetItemText(e, 4), " ") << e;
            // The unloaded bar's round-off reads as the 0 it stands for.
            for (int c : {1, 2, 3, 5, 6})
                EXPECT_EQ(d.Lista.GetItemText(e, c), "0") << e << " " << c;
        }
        EXPECT_EQ(g.Lee(IDC_ESFU3_MOMENTO_X_MAX), "0");
        EXPECT_EQ(g.Lee(IDC_ESFU3_MOMENTO_X_MIN), "0");
        EXPECT_EQ(g.Lee(IDC_ESFU3_AXIL_MAX), "0");
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_ESFUERZOS_BARRA_SELECCIONADA));

    Doc->ElementoSeleccionado = muelle;
    Guion.Registra(IDD_ESFU_ELEM, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogEsfuElem3D>();
        EXPECT_EQ(Items(d.ComboPuntos), std::vector<std::string>{"Todos (1)"});
        ASSERT_EQ(d.Lista.GetItemCount(), 1);
        EXPECT_EQ(d.Lista.GetItemText(0, 0), "0.0");
        for (int c : {1, 2, 3, 5, 6})
            EXPECT_EQ(d.Lista.GetItemText(0, c), " ") << c;
        EXPECT_EQ(d.Lista.GetItemText(0, 4), "123.5");
        EXPECT_EQ(g.Lee(IDC_ESFU3_MOMENTO_X_MAX), "123.5");
        EXPECT_EQ(g.Lee(IDC_ESFU3_AXIL_MAX), "0");
        EXPECT_EQ(g.Lee(IDC_ESFU3_MOMENTO_Z_MIN), "0");
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_ESFUERZOS_BARRA_SELECCIONADA));
}

// "Ver sentidos" shows the picture stretched over the frame kept for it; the
// dialog is left as sentidos_esfuerzos.png beside the test program.
TEST_F(ResultadosDremix, TheSignPictureFillsItsFrame)
{
    Guion.Registra(IDD_ESFU_ELEM, [&](DialogoGuion& g) {
        g.Pulsa(IDC_VER_SENTIDOS);
        g.Cancela();
    });
    Guion.Registra(IDD_SENTIDOS_ESFUERZOS, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogSentidosEsfuerzos>();
        ASSERT_TRUE(d.Imagen && d.Imagen->isValid());
        EXPECT_EQ(d.Imagen->defaultSize(), QSize(261, 208));
        const QWidget* marco = g.Control(IDC_SENTIDOS_MARCO);
        ASSERT_NE(marco, nullptr);
        EXPECT_EQ(QRect(d.Izquierda, d.Arriba, d.Ancho, d.Alto),
                  QRect(marco->mapTo(d.Widget(), QPoint(0, 0)), marco->size()));
        EXPECT_GT(d.Ancho, 261 / 2);
        // Drawn: white inside the frame's corners, and the four colours of
        // the sketches somewhere in it.
        const QImage imagen = d.Widget()->grab().toImage();
        const QRect r(d.Izquierda, d.Arriba, d.Ancho, d.Alto);
        for (QPoint esquina : {r.topLeft() + QPoint(3, 3), r.bottomRight() - QPoint(3, 3)})
            EXPECT_EQ(imagen.pixelColor(esquina), QColor(Qt::white));
        bool rojo = false, verde = false, azul = false;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = imagen.pixelColor(x, y);
                rojo |= c.red() > 180 && c.green() < 60 && c.blue() < 60;
                verde |= c.green() > 100 && c.red() < 60 && c.blue() < 60;
                azul |= c.blue() > 180 && c.red() < 60 && c.green() < 60;
            }
        EXPECT_TRUE(rojo && verde && azul);
        // For a reviewer, beside the test program.
        imagen.save(QCoreApplication::applicationDirPath() + "/sentidos_esfuerzos.png");
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_ESFUERZOS_BARRA));
}

// ---------------------------------------------------------------------------
// Deflections

TEST_F(ResultadosDremix, DeflectedShapeOfTheCantileverInLocalAxes)
{
    Guion.Registra(IDD_DEFOR_ELEM_ESPACIO, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogDeforElem3D>();
        EXPECT_EQ(Titulos(g, IDC_DEFOR_ELEM_LISTA_ESPACIO),
                  (std::vector<std::string>{"X", "Axial", "Lateral Y", "Lateral Z", "Giro X", "Giro Y", "Giro Z"}));
        ASSERT_EQ(d.Lista.GetItemCount(), 11);
        for (int e = 0; e <= 10; ++e) {
            const double x = 20.0 * e;
            SCOPED_TRACE(e);
            EXPECT_EQ(d.Lista.GetItemText(e, 0), Formatea("%.1f", x));
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 1), Mensula::U(x));
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 2), Mensula::V(x));
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 3), Mensula::W(x));
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 4), Mensula::Gx(x));
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 5), Mensula::Gy(x));
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(e, 6), Mensula::Gz(x));
        }
        EXPECT_EQ(d.Lista.GetItemText(0, 3), "0");
        // The largest magnitudes, at the tip.
        const std::pair<int, double> maximos[] = {
            {IDC_DEFOR3_AXIAL, Mensula::U(L)},      {IDC_DEFOR3_LATERAL_Y, -Mensula::V(L)},
            {IDC_DEFOR3_LATERAL_Z, Mensula::W(L)},  {IDC_DEFOR3_GIRO_X, Mensula::Gx(L)},
            {IDC_DEFOR3_GIRO_Y, -Mensula::Gy(L)},   {IDC_DEFOR3_GIRO_Z, -Mensula::Gz(L)},
        };
        for (auto [id, valor] : maximos)
            EXPECT_SEIS_CIFRAS(g.Lee(id), valor);
        g.EligeTexto(IDC_RES_PUNTOS_ESPACIO, "Extremos (2)");
        ASSERT_EQ(d.Lista.GetItemCount(), 2);
        EXPECT_EQ(d.Lista.GetItemText(1, 0), "200.0");
        EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(1, 2), -0.3174603174603175);
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_DEFORMACIONES_BARRA));
}

// Station counts changed after the analysis: the stations stored with the
// results rule the sets, the step and the abscissae, never the new count.
TEST_F(ResultadosDremix, StoredStationsRuleWhateverTheSettingsSayLater)
{
    const int anterior = NumPuntosCalcuDefor;
    for (int puntos : {21, 2, 1, 0}) {
        NumPuntosCalcuDefor = puntos;
        Guion.Registra(IDD_DEFOR_ELEM_ESPACIO, [&](DialogoGuion& g) {
            auto& d = g.Como<CDialogDeforElem3D>();
            EXPECT_EQ(d.ComboPuntos.GetTextoItem(0), "Todos (11)") << puntos;
            ASSERT_EQ(d.Lista.GetItemCount(), 11) << puntos;
            EXPECT_EQ(d.Lista.GetItemText(10, 0), "200.0");
            EXPECT_SEIS_CIFRAS(d.Lista.GetItemText(10, 3), Mensula::W(L));
            g.EligeTexto(IDC_RES_PUNTOS_ESPACIO, "3");
            ASSERT_EQ(d.Lista.GetItemCount(), 3);
            EXPECT_EQ(d.Lista.GetItemText(1, 0), "100.0");
            g.Cancela();
        });
        EXPECT_TRUE(Marco->EjecutaComando(ID_DEFORMACIONES_BARRA));
    }
    NumPuntosCalcuDefor = anterior;
}

// ---------------------------------------------------------------------------
// Nodes

TEST_F(ResultadosDremix, NodeDisplacementsAndEachRotationKindWithItsNumber)
{
    Guion.Registra(IDD_DEFOR_NUDO, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogDeforNudo3D>();
        EXPECT_EQ(Items(d.ComboNudo),
                  (std::vector<std::string>{"1 - X= 0.00 Y= 0.00 Z= 0.00", "2 - X=200.00 Y= 0.00 Z= 0.00",
                                            "3 - X=400.00 Y= 0.00 Z= 0.00", "4 - X=50.00 Y=60.00 Z=70.00",
                                            "5 - X= 0.00 Y= 0.00 Z=150.00"}));
        // The clamp: nothing moves (the stiff supports' round-off reads as
        // 0), one rotation of each kind.
        for (int id : {IDC_RES_NUDO3_X, IDC_RES_NUDO3_Y, IDC_RES_NUDO3_Z, IDC_RES_NUDO3_GIRO_X,
                       IDC_RES_NUDO3_GIRO_Y, IDC_RES_NUDO3_GIRO_Z})
            EXPECT_EQ(g.Lee(id), "0") << id;
        for (int id : {IDC_RES_NUDO3_SPIN_X, IDC_RES_NUDO3_SPIN_Y, IDC_RES_NUDO3_SPIN_Z})
            EXPECT_FALSE(g.Habilitado(id)) << id;

        // The tip: one rotation about X and Z, two about Y (the hinge).
        g.Elige(IDC_RES_NUDO, 1);
        EXPECT_EQ(d.NudoActual, Nd(2));
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_RES_NUDO3_X), Mensula::U(L));
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_RES_NUDO3_Y), Mensula::V(L));
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_RES_NUDO3_Z), Mensula::W(L));
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_RES_NUDO3_GIRO_X), Mensula::Gx(L));
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_RES_NUDO3_GIRO_Y), Mensula::Gy(L));
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_RES_NUDO3_GIRO_Z), Mensula::Gz(L));
        EXPECT_FALSE(g.Habilitado(IDC_RES_NUDO3_SPIN_X));
        EXPECT_TRUE(g.Habilitado(IDC_RES_NUDO3_SPIN_Y));
        EXPECT_FALSE(g.Habilitado(IDC_RES_NUDO3_SPIN_Z));
        int minimo = -1, maximo = -1;
        dynamic_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_RES_NUDO3_SPIN_Y))->GetRange(minimo, maximo);
        EXPECT_EQ(minimo, 0);
        EXPECT_EQ(maximo, 1);

        // Order 1 about Y is beam 2's own rotation, w/L; X and Z stay.
        g.Gira(IDC_RES_NUDO3_SPIN_Y, +1);
        EXPECT_EQ(g.Lee(IDC_RES_NUDO3_NUMERO_Y), "1");
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_RES_NUDO3_GIRO_Y), FZ * L * L / (3 * Ea * Iy));
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_RES_NUDO3_GIRO_X), Mensula::Gx(L));
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_RES_NUDO3_GIRO_Z), Mensula::Gz(L));

        // Another case shows order 0 again, and its number with it.
        g.EligeTexto(IDC_RES_HIPOTESIS, "Axil");
        EXPECT_EQ(g.Lee(IDC_RES_NUDO3_NUMERO_Y), "0");
        EXPECT_EQ(g.Lee(IDC_RES_NUDO3_GIRO_Y), "0");
        EXPECT_SEIS_CIFRAS(g.Lee(IDC_RES_NUDO3_X), 50.0 * L / (Ea * A));

        // A node no element reaches: zeros without a message, spins off.
        g.Elige(IDC_RES_NUDO, 3);
        for (int id : {IDC_RES_NUDO3_X, IDC_RES_NUDO3_Y, IDC_RES_NUDO3_Z, IDC_RES_NUDO3_GIRO_X,
                       IDC_RES_NUDO3_GIRO_Y, IDC_RES_NUDO3_GIRO_Z})
            EXPECT_EQ(g.Lee(id), "0") << id;
        for (int id : {IDC_RES_NUDO3_SPIN_X, IDC_RES_NUDO3_SPIN_Y, IDC_RES_NUDO3_SPIN_Z})
            EXPECT_FALSE(g.Habilitado(id)) << id;
        // Node 5, reached only by the pinned bar: no rotation at all.
        g.Elige(IDC_RES_NUDO, 4);
        EXPECT_EQ(g.Lee(IDC_RES_NUDO3_GIRO_X), "0");
        EXPECT_FALSE(g.Habilitado(IDC_RES_NUDO3_SPIN_Y));
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_DEFORMACIONES_NUDO));
    EXPECT_TRUE(Mensajes.Textos().empty());
}

TEST_F(ResultadosDremix, ReactionsInXYZAtEachSupport)
{
    Guion.Registra(IDD_REAC_NUDO, [&](DialogoGuion& g) {
        auto& d = g.Como<CDialogReacNudo3D>();
        // One entry a support, each with its Z: nodes 1 and 5 differ only in it.
        EXPECT_EQ(Items(d.ComboNudo),
                  (std::vector<std::string>{"1 - X= 0.00 Y= 0.00 Z= 0.00", "3 - X=400.00 Y= 0.00 Z= 0.00",
                                            "5 - X= 0.00 Y= 0.00 Z=150.00"}));
        const std::pair<int, double> empotramiento[] = {
            {IDC_RES_NUDO3_X, -FX},     {IDC_RES_NUDO3_Y, -FY},         {IDC_RES_NUDO3_Z, -FZ},
            {IDC_RES_NUDO3_GIRO_X, -MX}, {IDC_RES_NUDO3_GIRO_Y, FZ * L}, {IDC_RES_NUDO3_GIRO_Z, -FY * L},
        };
        for (auto [id, valor] : empotramiento)
            EXPECT_SEIS_CIFRAS(g.Lee(id), valor);
        EXPECT_FLOAT_EQ(d.FZ, -20.0f);
        EXPECT_FLOAT_EQ(d.MY, 4000.0f);
        // The roller under beam 2 takes nothing.
        g.Elige(IDC_RES_NUDO, 1);
        EXPECT_EQ(g.Lee(IDC_RES_NUDO3_Z), "0");
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_REACCIONES));

    // From the node's context menu: locked on the selected support.
    Doc->NudoSeleccionado = Nd(5);
    Guion.Registra(IDD_REAC_NUDO, [&](DialogoGuion& g) {
        EXPECT_FALSE(g.Habilitado(IDC_RES_NUDO));
        EXPECT_EQ(g.Lee(IDC_RES_NUDO), "5 - X= 0.00 Y= 0.00 Z=150.00");
        g.Cancela();
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_REACCIONES_NUDO_SELECCIONADO));
    EXPECT_TRUE(Mensajes.Textos().empty());
}

TEST_F(ResultadosDremix, CriticalLoadFactorOnTheSpaceTemplate)
{
    Doc->CalculoEstabilidad = 1;
    Punta->CargaCritica = 12.5;
    Axil->CargaCritica = 80.0;
    Guion.Registra(IDD_CARGA_PANDEO, [&](DialogoGuion& g) {
        EXPECT_EQ(g.Lee(IDC_CARGA_CRITICA), "12.5");
        g.EligeTexto(IDC_RES_HIPOTESIS, "Axil");
        EXPECT_EQ(g.Lee(IDC_CARGA_CRITICA), "80");
        g.Pulsa(IDOK);
        EXPECT_FALSE(g.Abierto());
    });
    EXPECT_TRUE(Marco->EjecutaComando(ID_CARGA_PANDEO));
}
