// What the plane view shows where a model or the user pushes it: imposed
// rotations of any size, the printed page of a model in metres, the view
// after an undo of units, hinges after a failed analysis, and the status
// panes of a model just opened or created. PNG pictures are left in the
// working folder for review.
#include "elements/Viga2.h"
#include "entities/Codigos.h"
#include "entities/PerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/qt/DestinosDibujo.h"
#include "platform/qt/GuionDialogos.h"
#include "resources/IdsDialogos.h"
#include "resources/frazol/Ids.h"
#include "tests/frazol/ProgramaDePrueba.h"
#include "tests/support/TintaPagina.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <utility>

using namespace Gdiplus;

namespace {

constexpr float PI = 3.14159274f;

class VistaDibujo : public ProgramaDePrueba {
protected:
    std::string Ejemplo(const std::string& nombre) const
    {
        const char* ejemplos = std::getenv("FRAZOL_EXAMPLES");
        return (ejemplos ? std::string(ejemplos) : std::string(FRAZOL_SOURCE_DIR) + "/examples") + "/" + nombre;
    }
    void Abre(const std::string& ruta)
    {
        ASSERT_TRUE(Doc->OnOpenDocument(ruta));
    }
    void Dibuja(int ancho = 800, int alto = 600)
    {
        Rec.Vacia();
        CDC dc(&Rec, ancho, alto);
        V->OnDraw(&dc);
    }
    void Captura(const std::string& nombre)
    {
        const std::string ruta = CarpetaTrabajo.toStdString() + "/" + nombre;
        ASSERT_TRUE(GuardaPng(ruta, 900, 700, [this](CDC& dc) { V->OnDraw(&dc); }));
        std::cout << "Captura de la vista: " << ruta << std::endl;
    }
    std::string Panel(int i) { return Marco->StatusBar.GetPaneText(i); }
};

// A portal of two columns in cm, fixed at node 1, with one load case.
std::string ModeloGiroImpuesto(const std::string& valor)
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
           "<FRAZOL Version=\"7 3 0\" Fecha=\"\">\n"
           " <Nudo ID=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/>\n"
           " <Nudo ID=\"2\" X=\"0\" Y=\"300\" Z=\"0\"/>\n"
           " <Nudo ID=\"3\" X=\"400\" Y=\"300\" Z=\"0\"/>\n"
           " <Elemento Tipo=\"VI2EE\" ID=\"1\" N1=\"1\" N2=\"2\" Perfil=\"IPE300\" Material=\"S275\"/>\n"
           " <Elemento Tipo=\"VI2EE\" ID=\"2\" N1=\"2\" N2=\"3\" Perfil=\"IPE300\" Material=\"S275\"/>\n"
           " <Ligadura Nudo=\"1\" DXFIJO=\"\" DYFIJO=\"\" GZFIJO=\"\"/>\n"
           " <Hipotesis ID=\"1\" Nombre=\"Giro\" EnEvolvente=\"1\">\n"
           "  <Deformacion Nudo=\"1\" GDL=\"GZ\" Valor=\"" + valor + "\"/>\n"
           " </Hipotesis>\n"
           " <Opciones UnidadesL=\"cm\" UnidadesF=\"kg\"/>\n"
           "</FRAZOL>\n";
}

}  // namespace

// ---------------------------------------------------------------------------
// Arcs of any span

TEST_F(VistaDibujo, ArcsStopAtOneTurnWhateverTheirSpan)
{
    // Points every 0.05 rad and one at the end; a turn is 2 pi / 0.05 =
    // 125.7 steps, so 126 steps and 127 points; the end is a0 + 2 pi.
    const struct {
        float a0, a1;
        size_t puntos;   // 0: nothing drawn
        float fin;
    } casos[] = {
        {0, 0.12f, 4, 0.12f},
        {0, 0.1f, 3, 0.1f},
        {1, 1 + 10, 127, 1 + 2 * PI},
        {0, 2e5f, 127, 2 * PI},
        // Near 1e6 floats are 0.0625 apart: a0 + 2 pi is 1e6 + 6.3125, 127 steps.
        {1e6f, 1e6f + 2e5f, 128, 1e6f + 6.3125f},
        {0, NAN, 0, 0},
        {-INFINITY, 0, 0, 0},
    };
    Grabacion rec;
    CDC dc(&rec, 800, 600);
    Graphics g(&dc);
    Pen pluma(Color(0, 0, 0), 1);
    for (const auto& c : casos) {
        rec.Vacia();
        V->DibujaArco(&g, &pluma, 0, 0, 10, c.a0, c.a1);
        const auto arcos = rec.DeTipo(Primitiva::Polilinea);
        if (c.puntos == 0) {
            EXPECT_TRUE(rec.Primitivas().empty()) << c.a1;
            continue;
        }
        ASSERT_EQ(arcos.size(), 1u) << c.a1;
        EXPECT_EQ(arcos[0]->puntos.size(), c.puntos) << c.a1;
        EXPECT_NEAR(arcos[0]->puntos.back().X, 10 * std::cos(c.fin), 1e-3) << c.a1;
        EXPECT_NEAR(arcos[0]->puntos.back().Y, 10 * std::sin(c.fin), 1e-3) << c.a1;
    }
    // A hinge sector of an absurd span keeps its 400 points at most.
    rec.Vacia();
    SolidBrush blanco(Color(255, 255, 255));
    V->DibujaSectorGiro(&g, &pluma, &blanco, 0, 0, 10, 0, 2e5f, 8, 1, 1);
    const auto sectores = rec.DeTipo(Primitiva::PoligonoRelleno);
    ASSERT_EQ(sectores.size(), 1u);
    EXPECT_LE(sectores[0]->puntos.size(), 400u);
}

TEST_F(VistaDibujo, ModelWithAHugeImposedRotationOpensAndPaints)
{
    // 10 x 2e5 radians: far beyond what a float can step through by 0.05.
    QTemporaryDir dir;
    const std::string ruta = dir.path().toStdString() + "/giro.xml";
    std::ofstream(ruta, std::ios::binary) << ModeloGiroImpuesto("2e5");
    Abre(ruta);
    ASSERT_NE(Doc->HipotesisActiva, nullptr);
    ASSERT_EQ(Doc->HipotesisActiva->ListaDeforImp.size(), 1u);
    V->VerApoyos = 1;
    Dibuja();
    // The rotation is one whole circle of radius 3 t about node 1.
    const float r = 3 * static_cast<float>(E->ListaNudos[0]->TamanoSimbolo);
    int arcos = 0;
    for (const Primitiva* p : Rec.DeTipo(Primitiva::Polilinea)) {
        if (p->colorPluma != V->ColorDeformada)
            continue;
        ++arcos;
        EXPECT_EQ(p->puntos.size(), 127u);
        EXPECT_NEAR(p->puntos.front().X, r, 1e-3);
        EXPECT_NEAR(p->puntos.back().X, r, 1e-2);
        EXPECT_NEAR(p->puntos.back().Y, 0, 1e-2);
    }
    EXPECT_EQ(arcos, 1);
    // And on real pixels, the window's way.
    Captura("giro_impuesto_enorme.png");
}

TEST_F(VistaDibujo, GridCloserThanTwoPixelsIsNotDrawn)
{
    // Window 0..1000 on 100 x 100 pixels: 10 units a pixel. A spacing of 25
    // is 2.5 pixels, 41 x 41 points; one of 15 would only grey the window.
    V->XMin = V->YMin = 0;
    V->XMax = V->YMax = 1000;
    V->VerBarras = 0;
    // A spacing of 0 is no grid at all.
    for (const auto& [malla, puntos] : {std::pair{25.0f, 41u * 41u}, std::pair{15.0f, 0u}, std::pair{1e-3f, 0u},
                                        std::pair{0.0f, 0u}}) {
        Doc->Malla = malla;
        Dibuja(100, 100);
        EXPECT_EQ(Rec.DeTipo(Primitiva::Pixel).size(), puntos) << malla;
    }
}

// ---------------------------------------------------------------------------
// The printed page

TEST_F(VistaDibujo, PrintedPageShowsTheFrameAndLoadsInFullColourAndWidth)
{
    // The portal example is in metres: its lines are a thousandth of a
    // metre, far under a printer's pixel; on paper each must still be a
    // quarter of a millimetre of full colour.
    Abre(Ejemplo("portico.xml"));
    ASSERT_NE(Doc->HipotesisActiva, nullptr);   // the uniform load on the beam
    constexpr int ppp = 300;
    Grabacion rec;
    const QImage pagina = PaginaImpresa(
        [&](CDC& dc) {
            dc.SetGrabacion(&rec);
            V->OnDraw(&dc);
            dc.SetGrabacion(nullptr);
        },
        ppp);
    ASSERT_FALSE(pagina.isNull());
    const std::string ruta = CarpetaTrabajo.toStdString() + "/pagina_impresa_portico.png";
    ASSERT_TRUE(pagina.save(QFile::decodeName(ruta.c_str())));
    std::cout << "Página impresa: " << ruta << std::endl;

    for (ARGB color : {V->ColorEstructura, V->ColorFuerzas})
        CompruebaLineasImpresas(pagina, rec, color, ppp);
}

// ---------------------------------------------------------------------------
// Undoing a change of units

TEST_F(VistaDibujo, UndoingAChangeOfUnitsGivesTheViewBackItsUnitsDefaults)
{
    ASSERT_EQ(E->UnidadesL, 1);
    ASSERT_EQ(E->UnidadesF, 1);
    // The picture of a small portal in a fresh cm kg model, numbers shown.
    auto portal = [this] {
        Nudo* a = N(1, 0, 0);
        Nudo* b = N(2, 0, 300);
        Nudo* c = N(3, 400, 300);
        PerfilEstruc* p = E->PerfilDefecto;
        E->ListaElementos.push_back(std::make_unique<Viga2>(1, a, b, p, nullptr));
        E->ListaElementos.push_back(std::make_unique<Viga2>(2, b, c, p, nullptr));
        E->DefineGDL();
        Dibuja();
        Grabacion copia = Rec;
        E->ListaElementos.clear();
        E->ListaNudos.clear();
        return copia;
    };
    V->VerNumerosNudos = 1;
    V->VerEjesGenerales = 1;
    const Grabacion fresco = portal();
    ASSERT_FALSE(fresco.Primitivas().empty());

    GuionDialogos guion;
    guion.Registra(IDD_UNIDADES, [](DialogoGuion& d) {
        d.EligeTexto(IDC_UNIDAD_LONGITUD, "m");
        d.EligeTexto(IDC_UNIDAD_FUERZA, "N");
        d.Acepta();
    });
    ASSERT_TRUE(Marco->EjecutaComando(ID_UNIDADES));
    EXPECT_TRUE(guion.Inesperados.empty());
    EXPECT_EQ(Panel(4), "m N");
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 0.001f);

    ASSERT_TRUE(Marco->EjecutaComando(ID_DESHACER));
    EXPECT_EQ(Doc->Estructura->UnidadesL, 1);
    EXPECT_EQ(Panel(4), "cm kg");
    // The cm defaults: window -100..1100, lines 0.5 and 4, symbols 10, letters 30.
    EXPECT_FLOAT_EQ(V->XMin, -100);
    EXPECT_FLOAT_EQ(V->XMax, 1100);
    EXPECT_FLOAT_EQ(V->YMin, -100);
    EXPECT_FLOAT_EQ(V->YMax, 1100);
    EXPECT_FLOAT_EQ(V->GruesoLineaEstru, 0.5f);
    EXPECT_FLOAT_EQ(V->GruesoLineaDefor, 4.0f);
    EXPECT_FLOAT_EQ(V->TamanoSimboloDefecto, 10.0f);
    EXPECT_FLOAT_EQ(V->GetTamanoLetra(), 30.0f);
    EXPECT_FLOAT_EQ(Doc->Malla, 100.0f);

    // The same portal is drawn exactly as in the fresh model.
    const Grabacion deshecho = portal();
    ASSERT_EQ(deshecho.Primitivas().size(), fresco.Primitivas().size());
    for (size_t i = 0; i < fresco.Primitivas().size(); ++i) {
        const Primitiva& a = fresco.Primitivas()[i];
        const Primitiva& b = deshecho.Primitivas()[i];
        EXPECT_EQ(a.tipo, b.tipo) << i;
        EXPECT_EQ(a.texto, b.texto) << i;
        EXPECT_FLOAT_EQ(a.anchoPluma, b.anchoPluma) << i;
        EXPECT_FLOAT_EQ(a.tamanoLetra, b.tamanoLetra) << i;
        ASSERT_EQ(a.puntos.size(), b.puntos.size()) << i;
        for (size_t k = 0; k < a.puntos.size(); ++k) {
            EXPECT_NEAR(a.puntosDispositivo[k].X, b.puntosDispositivo[k].X, 1e-3) << i;
            EXPECT_NEAR(a.puntosDispositivo[k].Y, b.puntosDispositivo[k].Y, 1e-3) << i;
        }
    }
}

// ---------------------------------------------------------------------------
// Hinges after a failed analysis

TEST_F(VistaDibujo, FailedAnalysisLeavesTheHingesDrawnAsHinges)
{
    // A beam hinged at node 2 (two rotations there) whose second bar
    // names a third rotation at node 3, which nothing gives: the analysis
    // refuses the model before numbering it.
    auto p = std::make_unique<PerfilEstruc>();
    p->Nombre = "P";
    p->TipoSeccion = PerfilEstruc::SeccionRectangular;
    p->h = 20;
    p->b = 10;
    p->Area = 200;
    Nudo* a = N(1, 0, 0);
    Nudo* b = N(2, 300, 0);
    Nudo* c = N(3, 600, 0);
    E->ListaElementos.push_back(std::make_unique<Viga2>(1, a, b, p.get(), nullptr));
    auto v2 = std::make_unique<Viga2>(2, b, c, p.get(), nullptr);
    v2->OrdenGDL1[2] = 1;   // its own rotation at node 2: the hinge
    v2->OrdenGDL2[2] = 7;   // a rotation node 3 cannot have
    E->ListaElementos.push_back(std::move(v2));
    for (Nudo* n : {a, c}) {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        l->Tipo[DX] = l->Tipo[DY] = Fijo;
        E->ListaLigaduras.push_back(std::move(l));
    }
    E->DefineGDL();
    ASSERT_EQ(b->NumGDL[GZ], 2);

    Doc->OnCalcularEstatico();
    EXPECT_EQ(Doc->CalculoEstatico, 0);
    EXPECT_FALSE(Mensajes.Textos().empty());
    // Node 2 still has its bars' displacements and its two rotations, so
    // it is drawn as a hinge: a sector for each group of bars.
    EXPECT_EQ(b->NumGDL[DX], 1);
    EXPECT_EQ(b->NumGDL[GZ], 2);
    V->Centra();
    Dibuja();
    EXPECT_EQ(b->ListaGiros.size(), 2u);
    int discosNegros = 0;
    for (const Primitiva* q : Rec.DeTipo(Primitiva::ElipseRellena))
        if (q->colorBrocha == V->ColorEstructura && std::fabs(q->rect.X + q->rect.Width / 2 - 300) < 1e-3f &&
            std::fabs(q->rect.Y + q->rect.Height / 2) < 1e-3f)
            ++discosNegros;
    EXPECT_EQ(discosNegros, 0);   // a free node would be a filled disc
    E->ListaElementos.clear();
}

// ---------------------------------------------------------------------------
// Status panes of a new or opened model

TEST_F(VistaDibujo, NewAndOpenedModelsShowTheirOwnPanes)
{
    Marco->StatusBar.SetPaneText(2, "Nudo 8 - X= 0.00 Y= 3.50");
    Abre(Ejemplo("portico.xml"));
    EXPECT_EQ(Panel(2), std::string(65, ' '));
    EXPECT_EQ(Panel(4), "m kg");

    // A new model keeps the units of the last one.
    V->ModoRaton = MODO_BARRA_EMPOTRADA;
    Marco->StatusBar.SetPaneText(2, "Barra 2 - IPE300");
    Marco->StatusBar.SetPaneText(4, "");
    ASSERT_TRUE(Doc->OnNewDocument());
    EXPECT_EQ(Panel(2), std::string(65, ' '));
    EXPECT_EQ(Panel(4), "m kg");
    ASSERT_NE(Doc->Estructura->PerfilDefecto, nullptr);
    EXPECT_EQ(Panel(3), Doc->Estructura->PerfilDefecto->Nombre);   // the next bar's profile
    V->ModoRaton = MODO_CURSOR;
}
