// What the space view shows where a model or the user pushes it, in the
// running program: the printed page of a model in metres, the view after an
// undo of units, hinges after a failed analysis, and the status panes of a
// model just opened or created.
#include "dremix/DremixApp.h"
#include "dremix/DremixDoc.h"
#include "dremix/DremixView.h"
#include "dremix/MarcoDremix.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/qt/DestinosDibujo.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/IdsDialogos.h"
#include "resources/dremix/Ids.h"
#include "tests/support/TintaPagina.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>

using namespace Gdiplus;

namespace {

class VistaEspacialDibujo : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Ajustes.path());
        CarpetaTrabajo = QDir::currentPath();
        App = std::make_unique<CDremixApp>();
        ASSERT_TRUE(App->InitInstance());
        Marco = dynamic_cast<CMainFrame3D*>(App->m_pMainWnd);
        ASSERT_NE(Marco, nullptr);
        V = dynamic_cast<CDremixView*>(Marco->GetActiveView());
        ASSERT_NE(V, nullptr);
        Doc = dynamic_cast<CDremixDoc*>(Marco->GetActiveDocument());
        ASSERT_NE(Doc, nullptr);
        E = Doc->Estructura.get();
    }
    void TearDown() override
    {
        Doc->HipotesisActiva = nullptr;
        App->ExitInstance();
        App.reset();
        SetRecursos(nullptr);
        EXPECT_TRUE(Mensajes.Inesperados.empty());
        QDir::setCurrent(CarpetaTrabajo);
    }
    std::string Ejemplo(const std::string& nombre) const
    {
        const char* ejemplos = std::getenv("FRAZOL_EXAMPLES");
        return (ejemplos ? std::string(ejemplos) : std::string(FRAZOL_SOURCE_DIR) + "/examples") + "/" + nombre;
    }
    void Abre(const std::string& ruta)
    {
        ASSERT_TRUE(Doc->OnOpenDocument(ruta));
        E = Doc->Estructura.get();
    }
    void Dibuja()
    {
        Rec.Vacia();
        CDC dc(&Rec, 800, 600);
        V->OnDraw(&dc);
    }
    Nudo* N(int id, double x, double y, double z)
    {
        return E->ListaNudos.emplace_back(std::make_unique<Nudo>(id, x, y, z)).get();
    }
    std::string Panel(int i) { return Marco->StatusBar.GetPaneText(i); }

    QTemporaryDir Ajustes;
    QString CarpetaTrabajo;
    MessageRecorder Mensajes;
    std::unique_ptr<CDremixApp> App;
    CMainFrame3D* Marco = nullptr;
    CDremixView* V = nullptr;
    CDremixDoc* Doc = nullptr;
    Estructura* E = nullptr;
    Grabacion Rec;
};

}  // namespace

TEST_F(VistaEspacialDibujo, PrintedPageShowsTheFrameAndLoadsInFullColourAndWidth)
{
    // The space example is in metres: lines of a hundredth of a metre, a
    // fraction of a millimetre on paper; each must print a quarter of a
    // millimetre of full colour.
    Abre(Ejemplo("espacial.xml"));
    ASSERT_NE(Doc->HipotesisActiva, nullptr);   // uniform loads on the beams
    constexpr int ppp = 300;
    // The frame is measured on a page without loads, since the beams' loads
    // are drawn over their outline; the loads on the full page.
    for (ARGB color : {V->ColorEstructura, V->ColorFuerzas}) {
        const bool conCargas = color == V->ColorFuerzas;
        V->VerCargasBarras = V->VerFuerzasNudos = conCargas ? 1 : 0;
        Grabacion rec;
        const QImage pagina = PaginaImpresa(
            [&](CDC& dc) {
                dc.SetGrabacion(&rec);
                V->OnDraw(&dc);
                dc.SetGrabacion(nullptr);
            },
            ppp);
        ASSERT_FALSE(pagina.isNull());
        if (conCargas) {
            const std::string ruta = CarpetaTrabajo.toStdString() + "/pagina_impresa_espacial.png";
            ASSERT_TRUE(pagina.save(QFile::decodeName(ruta.c_str())));
            std::cout << "Página impresa: " << ruta << std::endl;
        }
        CompruebaLineasImpresas(pagina, rec, color, ppp);
    }
}

TEST_F(VistaEspacialDibujo, UndoingAChangeOfUnitsGivesTheViewBackItsUnitsDefaults)
{
    ASSERT_EQ(E->UnidadesL, 1);
    ASSERT_EQ(E->UnidadesF, 1);
    GuionDialogos guion;
    guion.Registra(IDD_UNIDADES, [](DialogoGuion& d) {
        d.EligeTexto(IDC_UNIDAD_LONGITUD, "m");
        d.EligeTexto(IDC_UNIDAD_FUERZA, "N");
        d.Acepta();
    });
    ASSERT_TRUE(Marco->EjecutaComando(ID_UNIDADES));
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(Panel(3), "m N");
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 0.01f);

    ASSERT_TRUE(Marco->EjecutaComando(ID_DESHACER));
    EXPECT_EQ(Doc->Estructura->UnidadesL, 1);
    EXPECT_EQ(Panel(3), "cm kg");
    // The cm defaults: window -100..1100, lines 1 and 3, letters 30,
    // symbols 10, axes 100.
    EXPECT_FLOAT_EQ(V->XMin, -100);
    EXPECT_FLOAT_EQ(V->XMax, 1100);
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 1.0f);
    EXPECT_FLOAT_EQ(V->GruesoLineaDefor, 3.0f);
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 30.0f);
    EXPECT_FLOAT_EQ(V->TamanoSimboloDefecto, 10.0f);
    EXPECT_FLOAT_EQ(V->LongitudEjes, 100.0f);
    // The general axes are drawn a hundred long with lines 1 wide.
    Dibuja();
    int ejes = 0;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Linea))
        if (p->anchoPluma == 1.0f && std::hypot(p->puntos[1].X - p->puntos[0].X, p->puntos[1].Y - p->puntos[0].Y) > 50)
            ++ejes;
    EXPECT_GE(ejes, 3);
}

TEST_F(VistaEspacialDibujo, FailedAnalysisLeavesTheHingesDrawnAsHinges)
{
    // Two beams hinged about Z at node 2, the second naming a rotation
    // node 3 cannot have: the analysis refuses the model before numbering.
    auto p = std::make_unique<PerfilEstruc>();
    p->Nombre = "P";
    p->TipoSeccion = PerfilEstruc::SeccionRectangular;
    p->h = 20;
    p->b = 10;
    p->Area = 200;
    Nudo* a = N(1, 0, 0, 0);
    Nudo* b = N(2, 300, 0, 0);
    Nudo* c = N(3, 600, 0, 0);
    E->ListaElementos.push_back(std::make_unique<Viga3>(1, a, b, p.get(), nullptr));
    auto v2 = std::make_unique<Viga3>(2, b, c, p.get(), nullptr);
    v2->OrdenGDL1[GZ] = 1;    // its own Z rotation at node 2: the hinge
    v2->OrdenGDL2[GZ] = 40;   // an order node 3 cannot have
    E->ListaElementos.push_back(std::move(v2));
    for (Nudo* n : {a, c}) {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        for (int d = 0; d < 6; ++d)
            l->Tipo[d] = Fijo;
        E->ListaLigaduras.push_back(std::move(l));
    }
    E->DefineGDL();
    ASSERT_EQ(b->NumGDL[GZ], 2);

    Doc->OnCalcularEstatico();
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    EXPECT_FALSE(Mensajes.Textos().empty());
    EXPECT_EQ(b->NumGDL[DX], 1);
    EXPECT_EQ(b->NumGDL[GZ], 2);
    // A hinged node is a square with a circle inside, not a filled disc.
    Dibuja();
    int discos = 0, circulos = 0;
    const float t = static_cast<float>(b->TamanoSimbolo);
    for (const Primitiva& q : Rec.Primitivas()) {
        if (q.tipo != Primitiva::ElipseRellena && q.tipo != Primitiva::Elipse)
            continue;
        const PointF centro = V->Proyecta(b);
        if (std::fabs(q.rect.X + q.rect.Width / 2 - centro.X) > 1e-2f ||
            std::fabs(q.rect.Y + q.rect.Height / 2 - centro.Y) > 1e-2f)
            continue;
        if (q.tipo == Primitiva::ElipseRellena && q.colorBrocha == V->ColorEstructura)
            ++discos;
        if (q.tipo == Primitiva::Elipse && std::fabs(q.rect.Width - t) < 1e-3f)
            ++circulos;
    }
    EXPECT_EQ(discos, 0);
    EXPECT_EQ(circulos, 1);
    E->ListaElementos.clear();
}

TEST_F(VistaEspacialDibujo, NewAndOpenedModelsShowTheirOwnPanes)
{
    // A selection of the last model stays in no pane.
    Marco->StatusBar.SetPaneText(2, "Nudo 8 - X= 0.00 Y= 3.50 Z= 4.00");
    Abre(Ejemplo("espacial.xml"));
    EXPECT_EQ(Panel(2), std::string(65, ' '));
    EXPECT_EQ(Panel(3), "m kg");

    // A new model keeps the units of the last one.
    Marco->StatusBar.SetPaneText(2, "Barra 7 - IPE300");
    Marco->StatusBar.SetPaneText(3, "");
    ASSERT_TRUE(Doc->OnNewDocument());
    EXPECT_EQ(Panel(2), std::string(65, ' '));
    EXPECT_EQ(Panel(3), "m kg");
}
