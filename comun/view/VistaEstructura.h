// What the plane-frame and the space-frame views share: as the document sees
// them, the graphic options that travel with the model file and the
// initialisation defaults, fitting the picture to the window and the status
// panes of the main frame; the world window the picture shows, its zoom
// history and the world transform onto the drawing area; and the view font,
// its string formats and the text routine. The mouse tools both views have
// (VistaEstructuraRaton.cpp) and the graphic options of the model file, the
// initialisation file and the drawing-options sheet
// (VistaEstructuraOpciones.cpp) are written here once; each program's view
// answers the few questions in which the two differ.
#pragma once

#include "platform/qt/Gdiplus.h"
#include "platform/qt/View.h"

#include <QCursor>

#include <initializer_list>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDocumentoEstructura;
class CFrameWndEx;
class Estructura;
class Nudo;
namespace XMLUTIL { class NodeRef; }

// One saved world window of the zoom history.
struct ZOOMW {
    float XMin, XMax, YMin, YMax;
};

// The mouse tools both views have; each program numbers its own from 3 on.
enum {
    MODO_CURSOR = 0,
    MODO_ZOOM = 1,
    MODO_TRASLADAR = 2,
};

// The words and numbers in which the two programs' views differ.
struct DatosVista {
    // The space-frame forms of the drawing-options pages.
    bool Espacial = false;
    // Root of the initialisation file ("FRAZOL_INI"), and whether the view
    // reports a faulty one (the space-frame document already has).
    std::string RaizIni;
    bool AvisosIni = true;
    // Status panes of the tool's text (the profile of the bar tools) and of
    // the units.
    int PanelHerramienta = 0;
    int PanelUnidades = 0;
    // Context menus of a node, a bar and the view, and the first command of
    // the first two, which names the object.
    int MenuNudo = 0, MenuBarra = 0, MenuVista = 0;
    int EditarNudo = 0, EditarBarra = 0;
};

// A support tool: its mode, its undo text and the directions it fixes (one
// bit per DireccionGDL, DX the lowest).
struct ApoyoRaton {
    int Modo;
    const char* Texto;
    unsigned Fijos;
};

class CVistaEstructura : public CView {
public:
    // The six string formats and the view font (Arial, 60 world units).
    explicit CVistaEstructura(DatosVista datos);
    ~CVistaEstructura() override;

    const DatosVista Datos;

    // The view's document, its model and its two result flags.
    CDocumentoEstructura* Documento() const;
    ::Estructura* Modelo() const;
    bool ResultadosEstaticos() const;
    bool ResultadosEstabilidad() const;

    // Graphic options: the defaults of a length and force unit, and the
    // model file's OpcionesGraficas (every attribute optional on reading;
    // each element found overrides the one before).
    virtual void SetValoresPorDefecto(int unidadLongitud, int unidadFuerza) = 0;
    void EscribeOpcionesGraficas(XMLUTIL::NodeRef raiz);
    void LeeOpcionesGraficas(XMLUTIL::NodeRef raiz);
    // The view's colours that nodo carries.
    void LeeColores(XMLUTIL::NodeRef nodo);
    // The view keys of the initialisation file: the font face, the
    // program's own keys, the colours and the look. A missing file is silent.
    void LeeIni(const std::string& ruta);
    // "Opciones de dibujo": the window, zoom step, mouse tool, line widths,
    // scales and colours (and the plane's grid); OK keeps a zoom step when
    // the window changed and marks the document modified.
    void OnOpcionesDibujo();
    // Fits the whole model into the window.
    virtual void Centra() = 0;
    // Status panes: the model's units, and the default profile while a bar
    // tool is in use.
    void UpdatePanelUnidades();
    void UpdatePanelPerfil();
    // Colours named by attributes of nodo, each "%d %d %d" (red, green,
    // blue; components without a number keep their value), read as opaque.
    static void LeeColoresNodo(XMLUTIL::NodeRef nodo,
                               const std::vector<std::pair<const char*, Gdiplus::ARGB*>>& colores);
    // The visual style named by the attribute "AppLook", when it is one of the
    // framework's (any case), becomes the look of every window.
    void LeeAppLook(XMLUTIL::NodeRef nodo);
    // The numbers at the start of a text, separated by blanks, up to the first
    // word that is not a number ("inf", "nan" and hexadecimal are not numbers).
    static std::vector<std::string> NumerosIniciales(const std::string& texto);
    // Writes a status pane of the main frame (nothing without one).
    void SetPanel(int indice, const std::string& texto);
    // A new or opened model: the panes that describe objects of the model
    // (the selection, the next bar's profile, the units) show the new one.
    void ActualizaPanelesModelo();
    // The pane of the selection in both programs.
    static constexpr int PanelSeleccion = 2;

    // The whole picture on a device context (screen, printer, file or
    // recording): the drawing area measured, the world transform, then the
    // fast picture of a drag or the layers in their order, each behind its
    // toggle.
    void OnDraw(CDC* pDC) override;

    // Page scale and world transform that fit the world window into the
    // drawing area, same scale in x and y, y upwards.
    void AjustaTransformacion(Gdiplus::Graphics* g) const;
    // Zoom history: the window pushed, and the last one back (false, nothing
    // changed, when the history is empty); the command also clears pane 3.
    void AlmacenaZoom();
    bool RecuperaZoom();
    void OnDeshacerZoom();
    // Zoom in (divide the window by FactorZoom) or out (multiply) about (cx, cy).
    void ZoomAlrededor(float cx, float cy, bool amplia);
    // Zoom in or out about the centre of the window, one step kept.
    void OnAmpliar();
    void OnReducir();
    // The wheel zooms about the centre; with Shift it moves the window
    // sideways, with Control up or down, by a tenth.
    bool OnMouseWheel(unsigned flags, int delta, QPoint punto) override;
    // The picture prints on one page, whatever the size of the structure.
    bool OnPreparePrinting(CPrintInfo* info) override;

    // --- The mouse tools (VistaEstructuraRaton.cpp) ---
    // The mode commands: (command, mode) pairs. The document may disable a
    // creation tool by what the model holds; the view checks the tool in use.
    void RegistraModos(std::initializer_list<std::pair<int, int>> modos);
    // A mode command: the mode, its cursor and the tool's status pane.
    void OnModo(int modo);
    void OnLButtonDown(unsigned flags, QPoint punto) override;
    void OnMouseMove(unsigned flags, QPoint punto) override;
    void OnLButtonUp(unsigned flags, QPoint punto) override;
    // The menu of the node or bar under the mouse (selected for its
    // commands), or of the view.
    void OnContextMenu(QPoint pantalla) override;
    // The world point under a device point of the window.
    Gdiplus::PointF PuntoMundo(QPoint punto);
    // The node drawn nearest to a world point; null without nodes.
    Nudo* BuscaNudoMasCercano(float x, float y) const;
    // The document's selected node or bar at a world point.
    virtual void SeleccionaEnPunto(float x, float y) = 0;

    // One text at a world point, upright, turned by angulo degrees; with
    // caja, on a box of ColorFondoTexto. Default brush ColorTexto, default
    // format FormatoCentro.
    void DibujaTexto(Gdiplus::Graphics* g, const std::string& texto, float x, float y,
                     const Gdiplus::StringFormat* formato = nullptr,
                     const Gdiplus::Brush* brocha = nullptr, float angulo = 0.0f, bool caja = false);
    // The view font with the same face and another size (world units).
    void CambiaTamanoLetra(float tamano);
    float GetTamanoLetra() const { return FuenteTexto->GetSize(); }

    CFrameWndEx* MainFrame = nullptr;
    // Mouse tool and gesture: device pixels of its start and moving end,
    // their world points, and the world point of the last context menu.
    int ModoRaton = MODO_CURSOR;
    QPoint PuntoInicio, PuntoActual;
    float PuntoInicioMundoX = 0.0f, PuntoInicioMundoY = 0.0f;
    float PuntoActualMundoX = 0.0f, PuntoActualMundoY = 0.0f;
    float PuntoMenuX = 0.0f, PuntoMenuY = 0.0f;
    // The fast picture while a drag runs; a tool kept after use.
    int DibujoRapido = 0;
    int MantenerHerramienta = 1;
    std::vector<QCursor> Cursores;   // one per mouse mode
    // World window (model length units) and zoom step.
    float XMin = -100.0f, YMin = -100.0f, XMax = 1100.0f, YMax = 1100.0f;
    float FactorZoom = 1.5f;
    std::list<std::unique_ptr<ZOOMW>> ListaZoom;   // newest first

    // Drawing area: the window's client size, or the printer's page.
    int Imprimiendo = 0;
    int AnchoImpresora = 0, AltoImpresora = 0;
    int AnchoCliente = 0, AltoCliente = 0;
    float EscalaImpresora = 1.0f;

    // Display toggles both programs have (the space view shows the general
    // axes from the start).
    int VerBarras = 1, VerApoyos = 1, VerFuerzasNudos = 1, VerCargasBarras = 1;
    int VerEjesLocales = 0, VerEjesGenerales = 0, VerDeformada = 0, VerReacciones = 0, VerModoColapso = 0;
    int VerPesoPropio = 1;

    // Scales (forces, moments, deflection) and their automatic flags; the
    // smallest values drawn.
    float EscalaFuerzas = 0.05f;
    float EscalaMomentos = 0.001f;
    float FactorDeformada = 0.001f;
    int EscalaFuerzasAuto = 1, EscalaMomentosAuto = 1, FactorDeformadaAuto = 1;
    float UmbralFuerzas = 1e-6f, UmbralMomentos = 1e-6f;
    float UmbralReaccionFuerza = 1e-4f, UmbralReaccionMomento = 1e-4f;

    // Colours, ARGB, of both programs; the texts and the boxes under them.
    Gdiplus::ARGB ColorEstructura = 0xFF000000;
    Gdiplus::ARGB ColorApoyos = 0xFFF002AE;
    Gdiplus::ARGB ColorFuerzas = 0xFFFF0000;
    Gdiplus::ARGB ColorDeformada = 0xFFFF8000;
    Gdiplus::ARGB ColorDiagramaQX = 0xFFFF00FF;
    Gdiplus::ARGB ColorDiagramaQY = 0xFF008000;
    Gdiplus::ARGB ColorTexto = 0xFF000000;
    Gdiplus::ARGB ColorFondoTexto = 0xFFFFFFFF;
    // Line widths of the structure and of the deflected shape (model units).
    float GruesoLineaEstru = 1.0f;
    float GruesoLineaDefor = 3.0f;
    // Text objects, owned for the view's whole life.
    std::unique_ptr<Gdiplus::Font> FuenteTexto;
    std::unique_ptr<Gdiplus::StringFormat> FormatoCentro, FormatoArriba, FormatoArribaDerecha,
        FormatoArribaIzquierda, FormatoAbajoDerecha, FormatoAbajoIzquierda;
    // The visual style the last AppLook chose ("" none).
    std::string AppLook;
    // Face asked for the view font (the installed fallback draws when it is missing).
    std::string FamiliaFuente = "Arial";

protected:
    // When a display toggle is enabled.
    enum Habilitacion { Siempre, ConEstatico, ConEstabilidad };
    // A display toggle: the command flips the flag and repaints.
    void Toggle(int id, int& bandera, Habilitacion habilitacion);
    // The mouse tool back to the arrow unless the tool is kept.
    void FinHerramienta();
    // Erases the rubber band of the gesture, when one is on the window.
    void BorraBanda();
    bool BandaDibujada = false;

    // The drawing steps each program's view gives. Before the transform:
    // the node symbol sizes and the automatic scales (a paint never
    // renumbers: the numbering is the editing road's business). The fast
    // picture's bars; then the layers: the background (the plane's grid),
    // the general axes, the structure (bars, local axes, nodes, springs), the
    // supports, the nodal forces and the bar loads; the static results; the
    // marks over them (the plane's pick cross) and the buckling mode.
    virtual void PreparaDibujo() = 0;
    virtual void DibujaBarrasRapido(Gdiplus::Graphics* g) = 0;
    virtual void DibujaFondo(Gdiplus::Graphics*) {}
    virtual void DibujaEjesGenerales(Gdiplus::Graphics* g) = 0;
    virtual void DibujaEstructura(Gdiplus::Graphics* g) = 0;
    virtual void DibujaApoyos(Gdiplus::Graphics* g) = 0;
    virtual void DibujaFuerzasNodales(Gdiplus::Graphics* g) = 0;
    virtual void DibujaCargasBarras(Gdiplus::Graphics* g) = 0;
    virtual void DibujaResultados(Gdiplus::Graphics* g) = 0;
    virtual void DibujaMarcas(Gdiplus::Graphics*) {}
    virtual void DibujaModoPandeo(Gdiplus::Graphics* g) = 0;

    // What each program's view answers.
    // Whether a mode makes bars (a rubber line from the first node).
    virtual bool EsModoBarra(int modo) const = 0;
    // The support tools.
    virtual const std::vector<ApoyoRaton>& ApoyosRaton() const = 0;
    // Where a node is drawn on the world plane.
    virtual Gdiplus::PointF PuntoDibujo(const Nudo* n) const = 0;
    // The bar of a bar tool between two distinct nodes (or the message why not).
    virtual void CreaBarra(Nudo* n1, Nudo* n2) = 0;
    // The button released with the selection tool or a tool of the program
    // alone; the base makes the support of a support tool.
    virtual void FinClic(Gdiplus::PointF mundo, bool captura);
    // The selection tool dragged with the button down, the view holding the capture.
    virtual void ArrastraCursor(QPoint punto, Gdiplus::PointF mundo);
    // The view keys of the initialisation file that the program alone has.
    virtual void LeeClavesIni(XMLUTIL::NodeRef raiz) = 0;
    // The scales of the model file's "Escalas", and the colours by their
    // attribute names, in the order written.
    virtual std::vector<float*> EscalasArchivo() = 0;
    virtual std::vector<std::pair<const char*, Gdiplus::ARGB*>> ColoresArchivo() = 0;
    // The plane's support grid spacing, edited in the sheet; null without one.
    virtual float* MallaApoyos();
    // Ends a pan or a drag of the selection tool.
    void FinArrastre();

private:
    void FinZoom(QPoint punto, Gdiplus::PointF mundo);
    void FinBarra(QPoint punto);
    void CreaApoyo(float x, float y);
    void MuestraMenu(int idMenu, QPoint pantalla, int idComando = 0, const std::string& texto = {});
};
