// The space-frame program's drawing view. It draws the model as an
// orthographic projection seen from a viewpoint (azimuth, elevation and a
// tilt about the line of sight): every model point has the rotation centre
// subtracted and is turned by MatrizGiro, whose first two rows give the
// point of the projected plane. That plane then goes through the shared
// world window, zoom history and world transform, so zoom, pan and centring
// work on projected coordinates. No perspective, no hidden lines.
#pragma once

#include "platform/qt/Gdiplus.h"
#include "comun/view/VistaEstructura.h"

#include <string>

class CDC;
class CDocumentoEstructura;
class Estructura;
class Elemento;
class Nudo;
class Esfuerzo;
class Deformada;
namespace XMLUTIL { class NodeRef; }

// What the space view asks of its main frame: the viewpoint panes show its
// angles and the tree panes select what the mouse picked.
class CMarcoVistaEspacial {
public:
    virtual ~CMarcoVistaEspacial() = default;
    // Whole degrees, already truncated toward zero.
    virtual void MuestraPuntoVista(int acimut, int elevacion, int inclinacion) = 0;
    virtual void SeleccionaNudoEnArbol(Nudo* n) = 0;
    virtual void SeleccionaElementoEnArbol(Elemento* e) = 0;
};

// Mouse tools of the space view, after the shared three.
enum ModoRatonEspacial {
    MODO_BARRA_ARTICULADA = 3,
    MODO_BARRA_EMPOTRADA = 4,
    MODO_APOYO = 5,
    MODO_ARTICULACION_X = 6,
    MODO_ARTICULACION_Y = 7,
    MODO_ARTICULACION_Z = 8,
    MODO_EMPOTRAMIENTO = 9,
};

class CDremixView : public CVistaEstructura {
public:
    CDremixView();
    ~CDremixView() override;

    CDocumentoEstructura* GetDocument() const;

    // --- Drawing pipeline and node sizes (DremixView.cpp) ---
    void OnInitialUpdate() override;
    // Node symbol sizes, TamanoSimbolo and LongitudMedia.
    void PreparaNudos();
    void PreparaDibujo() override;
    void DibujaEstructura(Gdiplus::Graphics* g) override;
    void DibujaResultados(Gdiplus::Graphics* g) override;

    // --- Viewpoint (DremixViewPuntoVista.cpp) ---
    // The rows of the rotation: screen x, screen y, depth toward the viewer.
    void CalculaMatrizGiro();
    // The point of the projected plane of a model point.
    Gdiplus::PointF Proyecta(double x, double y, double z) const;
    Gdiplus::PointF Proyecta(const Nudo* n) const;
    // The one entry that changes the viewpoint: the angles brought into one
    // turn, the matrix, a repaint and the panes. The window is kept.
    void SetPuntoVista(float acimut, float elevacion, float inclinacion);
    // Each angle into [-180, 180), the same view; not finite gives 0.
    static void NormalizaPuntoVista(float& acimut, float& elevacion, float& inclinacion);
    // The view along an axis: a command of "Ver desde..." (false for any other).
    bool VistaDesdeEje(int comando);
    // Bounding box of the nodes (six zeros without nodes).
    void CalculaLimitesEstructura(float& xmin, float& xmax, float& ymin, float& ymax, float& zmin,
                                  float& zmax) const;
    void CalculaCentroGiro();
    void Centra() override;
    void OnPuntoVista();

    // --- Model layers and symbols (DremixViewModelo.cpp) ---
    void DibujaBarrasRapido(Gdiplus::Graphics* g) override;
    void DibujaEjesGenerales(Gdiplus::Graphics* g) override;
    void DibujaFormaPerfiles(Gdiplus::Graphics* g);
    void DibujaBarras(Gdiplus::Graphics* g);
    void DibujaEjesLocales(Gdiplus::Graphics* g);
    void DibujaNudos(Gdiplus::Graphics* g);
    void DibujaResortes(Gdiplus::Graphics* g);
    void DibujaApoyos(Gdiplus::Graphics* g) override;
    // An arrow in the projected plane from (x0, y0) to the tip (x1, y1);
    // alfa 0 means AnguloFlecha.
    void DibujaFlecha(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Gdiplus::Brush* brocha, float x0,
                      float y0, float x1, float y1, float cabeza, float alfa, bool doble, bool verValor,
                      float valor, bool cerrada);
    // Zig-zag spring of a total length from a model point along +X (1), +Y (2) or +Z (3).
    void DibujaResorte(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, double x, double y, double z,
                       float longitud, int eje);
    // Coil about an axis through a model point: 1, 2, 3 for X, Y, Z, negative the other way.
    void DibujaHelice(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, double x, double y, double z, float tallo,
                      float longitud, float radio, int eje, int vueltas);

    // --- Load and result layers (DremixViewResultados.cpp) ---
    void CalculaEscalas();
    void DibujaFuerzasNodales(Gdiplus::Graphics* g) override;
    void DibujaCargasBarras(Gdiplus::Graphics* g) override;
    void DibujaDiagramas(Gdiplus::Graphics* g);
    void DibujaDiagramaBarra(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Esfuerzo* esfuerzo,
                             int componente, const Elemento* e, float escala);
    void DibujaDeformada(Gdiplus::Graphics* g);
    void DibujaBarraDeformada(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Deformada* deformada,
                              const Elemento* e, float factor);
    void DibujaReacciones(Gdiplus::Graphics* g);
    void DibujaModoPandeo(Gdiplus::Graphics* g) override;
    // The factor that makes the largest displacement of every load case
    // (static or buckling) a fifth of the longest element; 0 without any.
    float FactorDeformadaAutomatico(bool pandeo) const;

    // --- Mouse (DremixViewRaton.cpp): world points are points of the
    // projected plane; the selection tool selects at button down.
    void OnLButtonDown(unsigned flags, QPoint punto) override;
    // The document's selected node or bar at a projected point.
    void SeleccionaEnPunto(float x, float y) override;
    // One turning step of a drag with the selection cursor by the world
    // displacement (dx, dy): half a degree of azimuth or elevation.
    void GiraPorArrastre(float dx, float dy);

    // --- Graphic options and toggles (DremixViewOpciones.cpp) ---
    void SetValoresPorDefecto(int unidadLongitud, int unidadFuerza) override;

    // Viewpoint, degrees; the rotation and its centre.
    float Acimut = -30.0f, Elevacion = 30.0f, Tilt = 0.0f;
    float MatrizGiro[3][3] = {};
    float CentroGiro[3] = {};
    int TipoCentroGiro = 1;   // 0 the origin, 1 the centre of the nodes' box

    // Sizes, model length units.
    float TamanoSimbolo = 10.0f;
    float TamanoSimboloDefecto = 10.0f;
    float LongitudEjes = 100.0f;
    float LongitudMedia = 0.0f;
    float AnguloFlecha = 0.3926991f;
    float EspesorRelativoAla = 0.2f;
    float EspesorRelativoAlma = 0.3f;
    float Pi = 3.14159274f;

    // Display toggles of the space view alone (the others are the base's).
    int VerDiagramaAxial = 0, VerDiagramaTorsor = 0, VerDiagramaCortanteY = 0, VerDiagramaCortanteZ = 0;
    int VerDiagramaFlectorY = 0, VerDiagramaFlectorZ = 0;
    int VerNumerosBarras = 0, VerNumerosNudos = 0, VerValoresFuerzas = 0, VerValoresReacciones = 0;
    int VerTiposPerfiles = 0, VerValorAxial = 1;

    // The space view's diagram colours (moments scale torsion and bending;
    // the other scales and colours are the base's), ARGB.
    Gdiplus::ARGB ColorDiagramaQZ = 0xFF00FF00;
    Gdiplus::ARGB ColorDiagramaMX = 0xFF800000;
    Gdiplus::ARGB ColorDiagramaMY = 0xFF0000FF;
    Gdiplus::ARGB ColorDiagramaMZ = 0xFF8000FF;

protected:
    bool EsModoBarra(int modo) const override;
    const std::vector<ApoyoRaton>& ApoyosRaton() const override;
    Gdiplus::PointF PuntoDibujo(const Nudo* n) const override;
    void CreaBarra(Nudo* n1, Nudo* n2) override;
    // The end of a drag with the selection tool.
    void FinClic(Gdiplus::PointF mundo, bool captura) override;
    // Turns the viewpoint.
    void ArrastraCursor(QPoint punto, Gdiplus::PointF mundo) override;
    // The three angles of the viewpoint.
    void LeeClavesIni(XMLUTIL::NodeRef raiz) override;
    std::vector<float*> EscalasArchivo() override;
    std::vector<std::pair<const char*, Gdiplus::ARGB*>> ColoresArchivo() override;

private:
    void RegistraComandos();
    void RegistraComandosRaton();
    void CargaCursores();
    CMarcoVistaEspacial* MarcoEspacial() const;
    void Selecciona(float x, float y);
    // A line between two projected points of model points.
    void Linea(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, double x0, double y0, double z0, double x1,
               double y1, double z1) const;
    // A text along a projected segment, never upside down.
    void TextoAlineado(Gdiplus::Graphics* g, const std::string& texto, Gdiplus::PointF a, Gdiplus::PointF b,
                       const Gdiplus::Brush* brocha, bool caja);
    void DibujaFormaDeformada(Gdiplus::Graphics* g, bool pandeo, float factor);
};
