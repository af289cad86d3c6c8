/*
 * Draws the model of the document attached to the view and keeps the world window (XMin to YMax)
 * that maps model coordinates to the screen or printer. OnDraw records the device size, then
 * AjustaTransformacion maps the window's centre to the device centre with y pointing up. The
 * drawing steps run in a fixed order, so later ones paint over earlier ones. Zoom commands and the
 * wheel change the window, pushing the previous one onto ListaZoom so RecuperaZoom can restore it.
 * Text is drawn upright in the flipped world, and colours and the application look are read from
 * XML attributes.
 */
#include "comun/view/VistaEstructura.h"

#include "comun/app/DocumentoEstructura.h"
#include "elements/Unidades.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "platform/qt/FrameWndEx.h"
#include "platform/core/Numeros.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/VisualManager.h"
#include "xml/XmlUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

using namespace Gdiplus;

namespace {

std::unique_ptr<StringFormat> Formato(StringAlignment horizontal, StringAlignment linea)
{
    auto f = std::make_unique<StringFormat>();
    f->SetAlignment(horizontal);
    f->SetLineAlignment(linea);
    return f;
}

}  // namespace

CVistaEstructura::CVistaEstructura(DatosVista datos) : Datos(std::move(datos))
{
    // Each format's name gives the side of the anchor point the text lies on: Far line alignment
    // puts it above the point, Near horizontal alignment to its right.
    FormatoCentro = Formato(StringAlignmentCenter, StringAlignmentCenter);
    FormatoArriba = Formato(StringAlignmentCenter, StringAlignmentFar);
    FormatoArribaDerecha = Formato(StringAlignmentNear, StringAlignmentFar);
    FormatoArribaIzquierda = Formato(StringAlignmentFar, StringAlignmentFar);
    FormatoAbajoDerecha = Formato(StringAlignmentNear, StringAlignmentNear);
    FormatoAbajoIzquierda = Formato(StringAlignmentFar, StringAlignmentNear);
    // Font sizes are in world units (UnitWorld), so text grows and shrinks with the zoom.
    CambiaTamanoLetra(60.0f);
}

CVistaEstructura::~CVistaEstructura() = default;

CDocumentoEstructura* CVistaEstructura::Documento() const
{
    return dynamic_cast<CDocumentoEstructura*>(GetDocument());
}

Estructura* CVistaEstructura::Modelo() const
{
    CDocumentoEstructura* doc = Documento();
    // Null when the view's document is not a CDocumentoEstructura.
    return doc ? doc->Estructura.get() : nullptr;
}

void CVistaEstructura::OnDraw(CDC* pDC)
{
    if (!MainFrame)
        return;
    Graphics g(pDC);
    // The device size is recorded on every draw. When printing, pixels per inch divided by 100 is
    // also stored, and AjustaTransformacion uses its inverse as the page scale.
    if (pDC->IsPrinting()) {
        Imprimiendo = 1;
        AnchoImpresora = pDC->GetDeviceCaps(HORZRES);
        AltoImpresora = pDC->GetDeviceCaps(VERTRES);
        EscalaImpresora = pDC->GetDeviceCaps(LOGPIXELSX) / 100.0f;
        AnchoCliente = AltoCliente = 0;
    } else {
        Imprimiendo = 0;
        AnchoCliente = pDC->GetDeviceCaps(HORZRES);
        AltoCliente = pDC->GetDeviceCaps(VERTRES);
        AnchoImpresora = AltoImpresora = 0;
    }
    if (!Modelo())
        return;
    PreparaDibujo();
    AjustaTransformacion(&g);

    // The quick path draws only bars, global axes and supports, and returns before loads, results
    // or marks.
    if (DibujoRapido) {
        DibujaBarrasRapido(&g);
        if (VerEjesGenerales)
            DibujaEjesGenerales(&g);
        if (VerApoyos)
            DibujaApoyos(&g);
        return;
    }
    DibujaFondo(&g);
    if (VerEjesGenerales)
        DibujaEjesGenerales(&g);
    if (VerBarras)
        DibujaEstructura(&g);
    if (VerApoyos)
        DibujaApoyos(&g);
    if (VerFuerzasNudos)
        DibujaFuerzasNodales(&g);
    if (VerCargasBarras)
        DibujaCargasBarras(&g);
    // Results and the buckling mode are drawn only when the document holds the matching analysis.
    if (ResultadosEstaticos())
        DibujaResultados(&g);
    DibujaMarcas(&g);
    if (ResultadosEstabilidad() && VerModoColapso)
        DibujaModoPandeo(&g);
}

bool CVistaEstructura::ResultadosEstaticos() const
{
    CDocumentoEstructura* doc = Documento();
    return doc && doc->CalculoEstatico;
}

bool CVistaEstructura::ResultadosEstabilidad() const
{
    CDocumentoEstructura* doc = Documento();
    return doc && doc->CalculoEstabilidad;
}

void CVistaEstructura::Toggle(int id, int& bandera, Habilitacion habilitacion)
{
    // The lambdas keep a reference to bandera, so it must be a member that lives as long as the
    // view.
    OnCommand(id, [this, &bandera] {
        bandera = !bandera;
        Invalidate();
    });
    OnUpdateCommandUI(id, [this, &bandera, habilitacion](CCmdUI* ui) {
        // ConEstatico and ConEstabilidad grey the command out until that analysis exists; the
        // check mark always follows the flag.
        bool habilitado = true;
        if (habilitacion == ConEstatico)
            habilitado = ResultadosEstaticos();
        else if (habilitacion == ConEstabilidad)
            habilitado = ResultadosEstabilidad();
        ui->Enable(habilitado);
        ui->SetCheck(bandera ? 1 : 0);
    });
}

void CVistaEstructura::UpdatePanelPerfil()
{
    if (!EsModoBarra(ModoRaton))
        return;
    Estructura* E = Modelo();
    // Shown only in bar-drawing modes, and empty when the model has no default profile.
    SetPanel(Datos.PanelHerramienta, E && E->PerfilDefecto ? E->PerfilDefecto->Nombre : std::string());
}

void CVistaEstructura::UpdatePanelUnidades()
{
    Estructura* E = Modelo();
    if (!E)
        return;
    SetPanel(Datos.PanelUnidades, GetNombreUnidadLongitud(E->UnidadesL) + " " + GetNombreUnidadFuerza(E->UnidadesF));
}

void CVistaEstructura::CambiaTamanoLetra(float tamano)
{
    FuenteTexto = std::make_unique<Font>(FamiliaFuente, tamano, FontStyleRegular, UnitWorld);
}

void CVistaEstructura::DibujaTexto(Graphics* g, const std::string& texto, float x, float y,
                                   const StringFormat* formato, const Brush* brocha, float angulo, bool caja)
{
    // A null brush falls back to ColorTexto, and a null format to centred text.
    SolidBrush brochaTexto{Color(ColorTexto)};
    if (!brocha)
        brocha = &brochaTexto;
    if (!formato)
        formato = FormatoCentro.get();
    // The world transform is saved and restored, so the text's translation, rotation and flip do
    // not affect later drawing.
    GraphicsState estado = g->Save();
    g->TranslateTransform(x, y);
    g->RotateTransform(angulo);
    // Flipping y again undoes the world's upward y, so letters are not drawn upside down.
    g->ScaleTransform(1.0f, -1.0f);
    // A zero-size layout rectangle makes the format's alignment place the text relative to the
    // point (x, y).
    const RectF origen(0, 0, 0, 0);
    if (caja) {
        RectF medida;
        // With caja, the measured extent is filled with ColorFondoTexto before the text, giving it
        // an opaque background.
        g->MeasureString(texto, FuenteTexto.get(), origen, formato, &medida);
        SolidBrush fondo{Color(ColorFondoTexto)};
        g->FillRectangle(&fondo, medida);
    }
    g->DrawString(texto, FuenteTexto.get(), origen, formato, brocha);
    g->Restore(estado);
}

void CVistaEstructura::SetPanel(int indice, const std::string& texto)
{
    // Does nothing before the frame or its status bar exists.
    if (MainFrame && MainFrame->GetStatusBar())
        MainFrame->GetStatusBar()->SetPaneText(indice, texto);
}

void CVistaEstructura::ActualizaPanelesModelo()
{
    SetPanel(PanelSeleccion, std::string(65, ' '));
    UpdatePanelPerfil();
    UpdatePanelUnidades();
}

void CVistaEstructura::AjustaTransformacion(Graphics* g) const
{
    int w = Imprimiendo ? AnchoImpresora : AnchoCliente;
    int h = Imprimiendo ? AltoImpresora : AltoCliente;
    g->SetPageScale(Imprimiendo ? 1.0f / EscalaImpresora : 1.0f);
    // A zero size becomes 2 pixels, so the device centre is still defined.
    if (w <= 0) w = 2;
    if (h <= 0) h = 2;
    // Example: an 800 by 600 client and a window 0..100 by 0..50 give 8 and 12; the smaller, 8,
    // keeps the whole window in view.
    const float ancho = XMax - XMin, alto = YMax - YMin;
    // A window of zero extent (one node, or nodes on one line) takes its
    // scale from the other direction; with none at all, one pixel a unit.
    float s = std::min(ancho > 0 ? w / ancho : INFINITY, alto > 0 ? h / alto : INFINITY);
    if (!std::isfinite(s) || s <= 0)
        s = 1.0f;
    // Moves the window's centre to the origin, scales with y flipped, then moves the origin to the
    // device centre. MatrixOrderAppend makes each step apply after the previous one.
    g->ResetTransform();
    g->TranslateTransform(-(XMin + XMax) / 2, -(YMin + YMax) / 2);
    g->ScaleTransform(s, -s, Gdiplus::MatrixOrderAppend);
    g->TranslateTransform(w / 2.0f, h / 2.0f, Gdiplus::MatrixOrderAppend);
}

void CVistaEstructura::AlmacenaZoom()
{
    // Newest windows go to the front, so RecuperaZoom restores them last in, first out.
    ListaZoom.push_front(std::make_unique<ZOOMW>(ZOOMW{XMin, XMax, YMin, YMax}));
}

bool CVistaEstructura::RecuperaZoom()
{
    if (ListaZoom.empty())
        return false;
    const ZOOMW z = *ListaZoom.front();
    ListaZoom.pop_front();
    XMin = z.XMin;
    XMax = z.XMax;
    YMin = z.YMin;
    YMax = z.YMax;
    Invalidate();
    return true;
}

void CVistaEstructura::OnDeshacerZoom()
{
    // Clears status pane 3 only when a window was restored.
    if (RecuperaZoom())
        SetPanel(3, std::string(65, ' '));
}

void CVistaEstructura::ZoomAlrededor(float cx, float cy, bool amplia)
{
    // Half-width and half-height of the new window.
    const float h = amplia ? (XMax - XMin) / FactorZoom * 0.5f : (XMax - XMin) * FactorZoom * 0.5f;
    const float hh = amplia ? (YMax - YMin) / FactorZoom * 0.5f : (YMax - YMin) * FactorZoom * 0.5f;
    // Example: with a width of 10 and FactorZoom 2, enlarging gives a half-width of 2.5 (width 5),
    // and reducing gives a half-width of 10 (width 20).
    XMin = cx - h;
    XMax = cx + h;
    YMin = cy - hh;
    YMax = cy + hh;
}

void CVistaEstructura::OnAmpliar()
{
    AlmacenaZoom();
    ZoomAlrededor((XMin + XMax) * 0.5f, (YMin + YMax) * 0.5f, true);
    Invalidate();
}

void CVistaEstructura::OnReducir()
{
    AlmacenaZoom();
    ZoomAlrededor((XMin + XMax) * 0.5f, (YMin + YMax) * 0.5f, false);
    Invalidate();
}

bool CVistaEstructura::OnMouseWheel(unsigned flags, int delta, QPoint punto)
{
    if (flags & MK_SHIFT) {
        // Shift pans horizontally and Ctrl vertically by a tenth of the window, without storing a
        // zoom. A positive delta moves the window toward smaller coordinates.
        float d = (XMax - XMin) / 10;
        if (delta < 0)
            d = -d;
        XMin -= d;
        XMax -= d;
    } else if (flags & MK_CONTROL) {
        float d = (YMax - YMin) / 10;
        if (delta < 0)
            d = -d;
        YMin -= d;
        YMax -= d;
    } else {
        // The plain wheel zooms about the window's centre, not the pointer, zooming in when delta
        // is positive.
        AlmacenaZoom();
        ZoomAlrededor((XMin + XMax) * 0.5f, (YMin + YMax) * 0.5f, delta > 0);
    }
    Invalidate();
    CView::OnMouseWheel(flags, delta, punto);
    return true;
}

bool CVistaEstructura::OnPreparePrinting(CPrintInfo* info)
{
    // Prints a single page.
    info->SetMaxPage(1);
    return DoPreparePrinting(info);
}

// Splits on whitespace and stops at the first word that does not begin with a digit, allowing a
// sign and a point before it. Example: "255 -.5 abc 7" yields "255" and "-.5".
std::vector<std::string> CVistaEstructura::NumerosIniciales(const std::string& texto)
{
    std::vector<std::string> salida;
    std::istringstream es(texto);
    std::string palabra;
    while (es >> palabra) {
        size_t i = (palabra[0] == '+' || palabra[0] == '-') ? 1 : 0;
        if (i < palabra.size() && palabra[i] == '.')
            ++i;
        if (i >= palabra.size() || !std::isdigit(static_cast<unsigned char>(palabra[i])))
            break;
        salida.push_back(palabra);
    }
    return salida;
}

void CVistaEstructura::LeeColoresNodo(XMLUTIL::NodeRef nodo,
                                      const std::vector<std::pair<const char*, ARGB*>>& colores)
{
    for (const auto& [nombre, color] : colores) {
        XMLUTIL::AttributeRef a = nodo->GetAttribute(nombre);
        if (!a)
            continue;
        // Components the attribute does not give keep the colour's current values.
        int rgb[3] = {static_cast<int>((*color >> 16) & 0xFF), static_cast<int>((*color >> 8) & 0xFF),
                      static_cast<int>(*color & 0xFF)};
        const std::vector<std::string> v = NumerosIniciales(a->GetValue());
        // Each value is masked to its low byte, so 300 becomes 44; alpha is set to 255 for each
        // colour read.
        for (size_t i = 0; i < v.size() && i < 3; ++i)
            rgb[i] = LeeEntero(v[i]) & 0xFF;
        *color = Color::MakeARGB(255, static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                 static_cast<std::uint8_t>(rgb[2]));
    }
}

void CVistaEstructura::LeeAppLook(XMLUTIL::NodeRef nodo)
{
    XMLUTIL::AttributeRef a = nodo->GetAttribute("AppLook");
    if (!a)
        return;
    std::string texto = a->GetValue();
    // The name is compared in upper case, and AppLook changes only when the visual manager accepts
    // it.
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (CMFCVisualManager::AplicaAppLook(texto))
        AppLook = texto;
}
