// What the space view's mouse does alone: its mode commands, selection and
// turning the viewpoint by dragging with the selection cursor, its bars and
// its supports with articulations, all on the projected nodes. The shared
// tools (zoom box, panning, the bar and support gestures, context menus) are
// the base's.
#include "dremix/DremixView.h"

#include "comun/app/DocumentoEstructura.h"
#include "elements/Barra3.h"
#include "elements/Viga3.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "resources/dremix/Ids.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace Gdiplus;

namespace {

const std::string PanelVacio(65, ' ');

bool EsResorte(const Elemento* e) { return e->Tipo == TipoREGX || e->Tipo == TipoREGY || e->Tipo == TipoREGZ; }

}  // namespace

void CDremixView::RegistraComandosRaton()
{
    // The document enables the creation tools by what the model holds (a
    // bar needs two nodes, a support one).
    RegistraModos({
        {ID_MODO_CURSOR, MODO_CURSOR},
        {ID_MODO_ZOOM, MODO_ZOOM},
        {ID_MODO_TRASLADAR, MODO_TRASLADAR},
        {ID_MODO_BARRA_ARTICULADA, MODO_BARRA_ARTICULADA},
        {ID_MODO_BARRA_EMPOTRADA, MODO_BARRA_EMPOTRADA},
        {ID_MODO_APOYO, MODO_APOYO},
        {ID_MODO_ARTICULACION_X, MODO_ARTICULACION_X},
        {ID_MODO_ARTICULACION_Y, MODO_ARTICULACION_Y},
        {ID_MODO_ARTICULACION_Z, MODO_ARTICULACION_Z},
        {ID_MODO_EMPOTRAMIENTO, MODO_EMPOTRAMIENTO},
    });
}

bool CDremixView::EsModoBarra(int modo) const
{
    return modo == MODO_BARRA_ARTICULADA || modo == MODO_BARRA_EMPOTRADA;
}

const std::vector<ApoyoRaton>& CDremixView::ApoyosRaton() const
{
    constexpr unsigned desplazamientos = 1u << DX | 1u << DY | 1u << DZ;
    constexpr unsigned todo = desplazamientos | 1u << GX | 1u << GY | 1u << GZ;
    static const std::vector<ApoyoRaton> apoyos = {
        {MODO_APOYO, "crear apoyo en nudo ", desplazamientos},
        {MODO_ARTICULACION_X, "crear artic. X en nudo ", todo & ~(1u << GX)},
        {MODO_ARTICULACION_Y, "crear artic. Y en nudo ", todo & ~(1u << GY)},
        {MODO_ARTICULACION_Z, "crear artic. Z en nudo ", todo & ~(1u << GZ)},
        {MODO_EMPOTRAMIENTO, "crear empotramiento en nudo ", todo},
    };
    return apoyos;
}

PointF CDremixView::PuntoDibujo(const Nudo* n) const
{
    return Proyecta(n);
}

// ---------------------------------------------------------------------------
// Picking on the projected model

void CDremixView::SeleccionaEnPunto(float x, float y)
{
    CDocumentoEstructura* doc = GetDocument();
    Estructura* E = Modelo();
    if (!doc || !E)
        return;
    // Catch radius of each node: a fifth of its shortest element (3D length).
    std::map<const Nudo*, float> radios;
    for (const auto& e : E->ListaElementos) {
        if (EsResorte(e.get()))
            continue;
        const float l = static_cast<float>(e->GetLongitud());
        for (const Nudo* n : {e->N1, e->N2}) {
            if (!n)
                continue;
            auto r = radios.find(n);
            if (r == radios.end())
                radios[n] = l;
            else
                r->second = std::min(r->second, l);
        }
    }
    static const float radioSinBarras[3] = {1000.0f, 100.0f, 1.0f};
    const float radioLibre = radioSinBarras[std::clamp(E->UnidadesL, 0, 2)];
    Nudo* nudo = nullptr;
    float minimo = INFINITY;
    for (const auto& n : E->ListaNudos) {
        auto r = radios.find(n.get());
        const float radio = r == radios.end() ? radioLibre : 0.2f * r->second;
        const PointF p = Proyecta(n.get());
        const float d = std::sqrt((x - p.X) * (x - p.X) + (y - p.Y) * (y - p.Y));
        if (d < radio && d < minimo) {
            minimo = d;
            nudo = n.get();
        }
    }
    // A bar in the middle band of its projection wins over a node. A bar
    // seen end on (its projection of next to no length) cannot be pointed
    // at and is passed over, never divided by its zero length.
    Elemento* barra = nullptr;
    float mejor = INFINITY;
    for (const auto& el : E->ListaElementos) {
        Elemento* e = el.get();
        if (EsResorte(e) || !e->N1 || !e->N2)
            continue;
        const PointF a = Proyecta(e->N1), b = Proyecta(e->N2);
        const float R = std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y));
        if (!(R > 1e-6f * std::max(1.0f, static_cast<float>(e->GetLongitud()))))
            continue;
        const float c = (b.X - a.X) / R, s = (b.Y - a.Y) / R;
        const float t = c * (x - a.X) + s * (y - a.Y);
        const float d = std::fabs(c * (y - a.Y) - s * (x - a.X));
        if (t > 0.2f * R && t < 0.8f * R && d < 0.1f * R && d < mejor) {
            mejor = d;
            barra = e;
        }
    }
    if (barra)
        nudo = nullptr;
    doc->NudoSeleccionado = nudo;
    doc->ElementoSeleccionado = barra;
}

void CDremixView::Selecciona(float x, float y)
{
    CDocumentoEstructura* doc = GetDocument();
    if (!doc)
        return;
    SeleccionaEnPunto(x, y);
    CMarcoVistaEspacial* marco = MarcoEspacial();
    if (Elemento* e = doc->ElementoSeleccionado) {
        SetPanel(2, Formatea("Barra %d - %s", e->ID, e->Perfil ? e->Perfil->Nombre.c_str() : ""));
        if (marco)
            marco->SeleccionaElementoEnArbol(e);
    } else if (Nudo* n = doc->NudoSeleccionado) {
        SetPanel(2, "Nudo " + Formatea("%d - X=%*.*f Y=%*.*f Z=%*.*f", n->ID, 5, 2, n->X, 5, 2, n->Y, 5, 2, n->Z));
        if (marco)
            marco->SeleccionaNudoEnArbol(n);
    } else {
        SetPanel(2, PanelVacio);
    }
}

void CDremixView::GiraPorArrastre(float dx, float dy)
{
    float acimut = Acimut, elevacion = Elevacion;
    if (std::fabs(dx) > std::fabs(dy))
        acimut += dx > 0 ? 0.5f : -0.5f;
    else
        elevacion += dy > 0 ? -0.5f : 0.5f;
    SetPuntoVista(acimut, elevacion, Tilt);
}

// ---------------------------------------------------------------------------
// The left button

void CDremixView::OnLButtonDown(unsigned flags, QPoint punto)
{
    if (ModoRaton == MODO_CURSOR) {
        const PointF w = PuntoMundo(punto);
        Selecciona(w.X, w.Y);
        DibujoRapido = 1;
        PuntoInicio = punto;
        PuntoInicioMundoX = w.X;
        PuntoInicioMundoY = w.Y;
        SetCapture();
    }
    CVistaEstructura::OnLButtonDown(flags, punto);
}

void CDremixView::ArrastraCursor(QPoint punto, PointF w)
{
    PuntoActual = punto;
    PuntoActualMundoX = w.X;
    PuntoActualMundoY = w.Y;
    GiraPorArrastre(w.X - PuntoInicioMundoX, w.Y - PuntoInicioMundoY);
    PuntoInicio = PuntoActual;
    PuntoInicioMundoX = PuntoActualMundoX;
    PuntoInicioMundoY = PuntoActualMundoY;
}

void CDremixView::FinClic(PointF mundo, bool captura)
{
    if (ModoRaton != MODO_CURSOR)
        CVistaEstructura::FinClic(mundo, captura);
    else if (captura)
        FinArrastre();
}

void CDremixView::CreaBarra(Nudo* n1, Nudo* n2)
{
    CDocumentoEstructura* doc = GetDocument();
    Estructura* E = Modelo();
    if (!E->PerfilDefecto) {
        // A bar without a profile could neither be analysed nor read back
        // from the saved file.
        AfxMessageBox("No se ha elegido un perfil\nElemento no creado", MB_OK);
        return;
    }
    const bool articulada = ModoRaton == MODO_BARRA_ARTICULADA;
    doc->AlmacenaEstado(articulada ? "crear barra articulada " : "crear barra empotrada ", doc->SiguienteElemento);
    std::unique_ptr<Elemento> e;
    if (articulada)
        e = std::make_unique<Barra3>(doc->SiguienteElemento, n1, n2, E->PerfilDefecto, E->MaterialDefecto);
    else
        e = std::make_unique<Viga3>(doc->SiguienteElemento, n1, n2, E->PerfilDefecto, E->MaterialDefecto);
    e->SetEnergiaCortante(0);
    E->ListaElementos.push_back(std::move(e));
    ++doc->SiguienteElemento;
    doc->TrasCambioModelo(CDocumentoEstructura::PanelNudos | CDocumentoEstructura::PanelElementos, true);
}
