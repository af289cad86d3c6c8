// The plane-frame program's drawing view. It draws the model in its own length
// units (y upwards) with the GDI+ façade: pen widths, symbol sizes and the
// font are model lengths too and scale with the zoom. Before every drawing the
// node symbols are sized from the depth of the profiles that meet at them.
// It keeps the world window, its zoom history, the display toggles and the
// graphic options that travel with the model file.
#pragma once

#include "platform/qt/Gdiplus.h"
#include "comun/view/VistaEstructura.h"

#include <list>
#include <memory>
#include <string>

class CDC;
class CFrazolDoc;
class CFrameWndEx;
class Estructura;
class Elemento;
class Ligadura;
class Nudo;
class Esfuerzo;
class Deformada;
namespace XMLUTIL { class NodeRef; }

// Mouse tools of the plane view, after the shared three.
enum {
    MODO_CREAR_NUDO = 3,
    MODO_BARRA_ARTICULADA = 4,
    MODO_BARRA_EMPOTRADA = 5,
    MODO_BARRA_EMPOTRADA_ARTICULADA = 6,
    MODO_APOYO = 7,
    MODO_DESLIZADERA_X = 8,
    MODO_DESLIZADERA_Y = 9,
    MODO_EMPOTRAMIENTO = 10,
};

class CFrazolView : public CVistaEstructura {
public:
    CFrazolView();
    ~CFrazolView() override;

    CFrazolDoc* GetDocument() const;

    // --- Drawing ---
    void OnInitialUpdate() override;
    // Node symbol sizes, arrow size, mean element length and hinge groups.
    void PreparaNudos();
    void PreparaDibujo() override;
    void DibujaBarrasRapido(Gdiplus::Graphics* g) override;
    void DibujaFondo(Gdiplus::Graphics* g) override;
    void DibujaEstructura(Gdiplus::Graphics* g) override;
    void DibujaResultados(Gdiplus::Graphics* g) override;
    void DibujaMarcas(Gdiplus::Graphics* g) override;
    void DibujaMalla(Gdiplus::Graphics* g);
    void DibujaEjesGenerales(Gdiplus::Graphics* g) override;
    void DibujaBarras(Gdiplus::Graphics* g);
    void DibujaEjesLocales(Gdiplus::Graphics* g);
    void DibujaNudos(Gdiplus::Graphics* g);
    void DibujaApoyos(Gdiplus::Graphics* g) override;
    void DibujaApoyo(Gdiplus::Graphics* g, const Ligadura* ligadura, const Gdiplus::Pen* pluma, float x, float y);
    void DibujaFormaPerfiles(Gdiplus::Graphics* g);

    // Shared symbol routines (model units, radians counter-clockwise from X).
    void DibujaArco(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, float cx, float cy, float r, float a0,
                    float a1);
    void DibujaFlecha(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Gdiplus::Brush* brocha, float x,
                      float y, float longitud, float angulo, float cabeza, float alfa, bool verValor,
                      float valor, bool cerrada);
    void DibujaMomento(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Gdiplus::Brush* brocha, float x,
                       float y, float arco, float r, float cabeza, float alfa, bool verValor, float valor);
    void DibujaSectorGiro(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Gdiplus::Brush* brocha, float cx,
                          float cy, float R, float a0, float a1, float r0, float h0, float h1);
    void DibujaResorteGiro(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Gdiplus::Brush* brocha,
                           float cx, float cy, float r, float a0, float a1);
    static int Redondea(float valor);

    // --- Load layers of the active load case (FrazolViewCargas.cpp) ---
    // Nodal forces and moments; loads on bars of every kind and self weight.
    void DibujaFuerzasNodales(Gdiplus::Graphics* g) override;
    void DibujaCargasBarras(Gdiplus::Graphics* g) override;
    // Symbols of a thermal load, a lack of fit and a pretension on one bar.
    void DibujaCargaTermica(Gdiplus::Graphics* g, const Elemento* e, float x1, float y1, float x2, float y2,
                            bool verValor, float tm, float tg);
    void DibujaErrorForma(Gdiplus::Graphics* g, const Elemento* e, float x1, float y1, float x2, float y2,
                          bool verValor);
    void DibujaPretensado(Gdiplus::Graphics* g, const Elemento* e, float x1, float y1, float x2, float y2,
                          bool verValor);
    // A distributed load between the ends of a bar: end arrows, base and top
    // lines, and the value text (empty: none) along the top line.
    void DibujaCargaRepartida(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Gdiplus::Brush* brocha,
                              float x1, float y1, float x2, float y2, float len1, float len2, float angulo,
                              const std::string& texto);
    // --- End of the load layers ---

    // --- Result layers of the active load case and automatic scales ---
    // Scales for loads, forces, moments and moment arcs from the largest values.
    void CalculaEscalas();
    void DibujaDiagramas(Gdiplus::Graphics* g);
    void DibujaDiagramaBarra(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Esfuerzo* esfuerzo,
                             int componente, float x1, float y1, float th, float escala);
    void DibujaTensiones(Gdiplus::Graphics* g);
    void DibujaDeformada(Gdiplus::Graphics* g);
    void DibujaBarraDeformada(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Deformada* deformada,
                              float x1, float y1, float th, float factor, const Esfuerzo* esfuerzo,
                              float mitadCanto);
    void DibujaApoyosDeformada(Gdiplus::Graphics* g);
    void DibujaReacciones(Gdiplus::Graphics* g);
    void DibujaModoPandeo(Gdiplus::Graphics* g) override;
    // --- End of the result layers ---

    // --- Zoom, centring, status panes ---
    void Centra() override;
    void OnAmpliarImagen();
    void OnReducirImagen();

    // --- The plane's own mouse: the grid, nodes, value picks, picking ---
    // The bar under a world point (springs left out), with the station along
    // it and the foot of the perpendicular; null when none.
    Elemento* BuscaBarraEnPunto(float x, float y, float* estacion, float* pieX, float* pieY) const;
    // The document's selected node or bar at a world point, and the point
    // where the pick cross belongs.
    void SeleccionaEnPunto(float x, float y, float* marcaX, float* marcaY);
    void SeleccionaEnPunto(float x, float y) override;
    void SeleccionaElementoEnArbol(Elemento* e);
    void SeleccionaNudoEnArbol(Nudo* n);
    // A coordinate snapped to the nearest line of a grid of spacing |malla|
    // (a tie goes away from zero); unchanged with a spacing of 0.
    static float AjustaAMalla(float c, float malla);
    // --- End of the mouse ---

    // --- Graphic options ---
    void SetValoresPorDefecto(int unidadLongitud, int unidadFuerza) override;
    void OnTamanoLetra();

    // World window and sizes.
    float TamanoSimbolo = 10.0f;
    float TamanoFlecha = 10.0f;
    float AnguloFlecha = 0.3926991f;
    float LongitudMedia = 0.0f;
    float EspesorRelativoAla = 0.2f;
    float EspesorRelativoAlma = 0.3f;
    float TamanoSimboloDefecto = 10.0f;
    float Pi = 3.14159274f;

    // Mouse: what the status bar shows of a bar (0 forces, 1 deflections),
    // the pick cross, the grid.
    int ModoValores = 0;
    int MarcaPunto = 0;
    float PuntoMarcaX = 0.0f, PuntoMarcaY = 0.0f;
    int VerMalla = 1;
    int AjustarMalla = 1;

    // Display toggles of the plane view alone (the others are the base's).
    int VerDiagramaAxial = 0, VerDiagramaCortante = 0, VerDiagramaFlector = 0;
    int VerPuntosInflexion = 1, VerTensionMaxima = 0, VerTensionVonMises = 0;
    int VerFormaPerfiles = 0, VerNumerosBarras = 0, VerNumerosNudos = 0;
    int VerValoresFuerzas = 0, VerValoresReacciones = 0, VerTiposPerfiles = 0, VerValorAxial = 1;

    // The scale of the moment arcs, and the bending diagram's colour (the
    // other scales and colours are the base's).
    float EscalaArcoMomento = 0.01570796f;
    Gdiplus::ARGB ColorDiagramaMZ = 0xFF0000FF;

protected:
    bool EsModoBarra(int modo) const override;
    const std::vector<ApoyoRaton>& ApoyosRaton() const override;
    Gdiplus::PointF PuntoDibujo(const Nudo* n) const override;
    void CreaBarra(Nudo* n1, Nudo* n2) override;
    // The selection tool picks values or selects; the node tool makes a node.
    void FinClic(Gdiplus::PointF mundo, bool captura) override;
    // MuestraFormaPerfiles.
    void LeeClavesIni(XMLUTIL::NodeRef raiz) override;
    std::vector<float*> EscalasArchivo() override;
    std::vector<std::pair<const char*, Gdiplus::ARGB*>> ColoresArchivo() override;
    float* MallaApoyos() override;

private:
    void RegistraComandos();
    void RegistraComandosRaton();
    void PickValores(float x, float y);
    void Selecciona(float x, float y);
    std::string TextoValor(float valor) const;
    const Gdiplus::StringFormat* FormatoPorAngulo(float d) const;
    void DibujaLineaDesplazada(Gdiplus::Graphics* g, const Gdiplus::Pen* pluma, const Nudo* a, const Nudo* b,
                               float k);
};
