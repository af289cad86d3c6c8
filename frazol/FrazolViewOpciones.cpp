// The plane view's commands that change the world window (zoom, wheel,
// centring, zoom history), the display toggles, the status panes, and the
// graphic options: defaults by length unit, the model file's
// "OpcionesGraficas", the initialisation file, the drawing-options sheet and
// the font size.
#include "frazol/FrazolView.h"

#include "frazol/FrazolDoc.h"
#include "elements/Unidades.h"
#include "model/Estructura.h"
#include "model/Opciones.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "resources/IdsMarco.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogFontSize.h"
#include "comun/ui/PropertyPageColores.h"
#include "comun/ui/PropertyPageEscalas.h"
#include "comun/ui/PropertyPageOpcionesDibujo.h"
#include "xml/XmlUtil.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

using namespace Gdiplus;

namespace {

const std::string PanelVacio(65, ' ');

enum Habilitacion { Siempre, ConEstatico, ConEstabilidad };

std::string Valor(XMLUTIL::NodeRef nodo, const char* atributo, bool& hay)
{
    XMLUTIL::AttributeRef a = nodo->GetAttribute(atributo);
    hay = static_cast<bool>(a);
    return hay ? a->GetValue() : std::string();
}

std::string TextoColor(ARGB c)
{
    return Formatea("%d %d %d", static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                    static_cast<int>(c & 0xFF));
}

ARGB DesdeCOLORREF(COLORREF c)
{
    Color color;
    color.SetFromCOLORREF(c);
    return color.GetValue();
}

}  // namespace

// ---------------------------------------------------------------------------
// Commands

void CFrazolView::Toggle(int id, int& bandera, int habilitacion)
{
    if (id != ID_VER_TENSION_MAXIMA && id != ID_VER_TENSION_VON_MISES)
        OnCommand(id, [this, &bandera] {
            bandera = !bandera;
            Invalidate();
        });
    OnUpdateCommandUI(id, [this, &bandera, habilitacion](CCmdUI* ui) {
        CFrazolDoc* doc = GetDocument();
        bool habilitado = true;
        if (habilitacion == ConEstatico)
            habilitado = doc && doc->CalculoEstatico;
        else if (habilitacion == ConEstabilidad)
            habilitado = doc && doc->CalculoEstabilidad;
        ui->Enable(habilitado);
        ui->SetCheck(bandera ? 1 : 0);
    });
}

void CFrazolView::RegistraComandos()
{
    OnCommand(ID_AMPLIAR, [this] { OnAmpliar(); });
    OnCommand(ID_REDUCIR, [this] { OnReducir(); });
    OnCommand(ID_AMPLIAR_IMAGEN, [this] { OnAmpliarImagen(); });
    OnCommand(ID_REDUCIR_IMAGEN, [this] { OnReducirImagen(); });
    OnCommand(ID_CENTRAR, [this] { Centra(); });
    OnCommand(ID_DESHACER_ZOOM, [this] { OnDeshacerZoom(); });
    OnUpdateCommandUI(ID_DESHACER_ZOOM, [this](CCmdUI* ui) { ui->Enable(!ListaZoom.empty()); });
    for (int id : {ID_AMPLIAR, ID_REDUCIR, ID_AMPLIAR_IMAGEN, ID_REDUCIR_IMAGEN, ID_CENTRAR})
        OnUpdateCommandUI(id, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(ID_OPCIONES_DIBUJO, [this] { OnOpcionesDibujo(); });
    OnCommand(ID_TAMANO_LETRA, [this] { OnTamanoLetra(); });
    OnUpdateCommandUI(ID_OPCIONES_DIBUJO, [](CCmdUI* ui) { ui->Enable(true); });
    OnUpdateCommandUI(ID_TAMANO_LETRA, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(ID_EDIT_COPY, [this] { CopiaAlPortapapeles("Frazol"); });
    OnUpdateCommandUI(ID_EDIT_COPY, [](CCmdUI* ui) { ui->Enable(true); });

    Toggle(ID_VER_BARRAS, VerBarras, Siempre);
    Toggle(ID_VER_APOYOS, VerApoyos, Siempre);
    Toggle(ID_VER_FUERZAS_NUDOS, VerFuerzasNudos, Siempre);
    Toggle(ID_VER_CARGAS_BARRAS, VerCargasBarras, Siempre);
    Toggle(ID_VER_NUMEROS_NUDOS, VerNumerosNudos, Siempre);
    Toggle(ID_VER_NUMEROS_BARRAS, VerNumerosBarras, Siempre);
    Toggle(ID_VER_VALORES_FUERZAS, VerValoresFuerzas, Siempre);
    Toggle(ID_VER_TIPOS_PERFILES, VerTiposPerfiles, Siempre);
    Toggle(ID_VER_FORMA_PERFILES, VerFormaPerfiles, Siempre);
    Toggle(ID_VER_PESO_PROPIO, VerPesoPropio, Siempre);
    Toggle(ID_VER_DIAGRAMA_AXIAL, VerDiagramaAxial, ConEstatico);
    Toggle(ID_VER_DIAGRAMA_CORTANTE, VerDiagramaCortante, ConEstatico);
    Toggle(ID_VER_DIAGRAMA_FLECTOR, VerDiagramaFlector, ConEstatico);
    Toggle(ID_VER_VALOR_AXIAL, VerValorAxial, ConEstatico);
    Toggle(ID_VER_TENSION_MAXIMA, VerTensionMaxima, ConEstatico);
    Toggle(ID_VER_TENSION_VON_MISES, VerTensionVonMises, ConEstatico);
    Toggle(ID_VER_DEFORMADA, VerDeformada, ConEstatico);
    Toggle(ID_VER_PUNTOS_INFLEXION, VerPuntosInflexion, ConEstatico);
    Toggle(ID_VER_REACCIONES, VerReacciones, ConEstatico);
    Toggle(ID_VER_VALORES_REACCIONES, VerValoresReacciones, ConEstatico);
    Toggle(ID_VER_MODO_COLAPSO, VerModoColapso, ConEstabilidad);
    Toggle(ID_VER_EJES_GENERALES, VerEjesGenerales, Siempre);
    Toggle(ID_VER_EJES_LOCALES, VerEjesLocales, Siempre);
    Toggle(ID_AJUSTAR_MALLA, AjustarMalla, Siempre);
    Toggle(ID_VER_MALLA, VerMalla, Siempre);
    // The two stress values exclude each other: switching one on switches
    // the other off.
    OnCommand(ID_VER_TENSION_MAXIMA, [this] {
        VerTensionMaxima = !VerTensionMaxima;
        if (VerTensionMaxima)
            VerTensionVonMises = 0;
        Invalidate();
    });
    OnCommand(ID_VER_TENSION_VON_MISES, [this] {
        VerTensionVonMises = !VerTensionVonMises;
        if (VerTensionVonMises)
            VerTensionMaxima = 0;
        Invalidate();
    });

    auto habilitaValores = [this](CCmdUI* ui, int modo) {
        CFrazolDoc* doc = GetDocument();
        ui->Enable(doc && doc->CalculoEstatico && doc->HipotesisActiva);
        ui->SetCheck(ModoValores == modo ? 1 : 0);
    };
    OnCommand(ID_VALORES_ESFUERZOS, [this] { ModoValores = 0; });
    OnCommand(ID_VALORES_DEFORMACIONES, [this] { ModoValores = 1; });
    OnUpdateCommandUI(ID_VALORES_ESFUERZOS, [habilitaValores](CCmdUI* ui) { habilitaValores(ui, 0); });
    OnUpdateCommandUI(ID_VALORES_DEFORMACIONES, [habilitaValores](CCmdUI* ui) { habilitaValores(ui, 1); });
}

// ---------------------------------------------------------------------------
// Zoom history, zoom and centring

void CFrazolView::OnAmpliar()
{
    AlmacenaZoom();
    ZoomAlrededor((XMin + XMax) * 0.5f, (YMin + YMax) * 0.5f, true);
    Invalidate();
}

void CFrazolView::OnReducir()
{
    AlmacenaZoom();
    ZoomAlrededor((XMin + XMax) * 0.5f, (YMin + YMax) * 0.5f, false);
    Invalidate();
}

void CFrazolView::OnAmpliarImagen()
{
    AlmacenaZoom();
    ZoomAlrededor(PuntoMenuX, PuntoMenuY, true);
    Invalidate();
}

void CFrazolView::OnReducirImagen()
{
    AlmacenaZoom();
    ZoomAlrededor(PuntoMenuX, PuntoMenuY, false);
    Invalidate();
}

void CFrazolView::Centra()
{
    float x0 = 0, x1 = 2000, y0 = 0, y1 = 2000;
    Estructura* E = Modelo();
    if (E && !E->ListaNudos.empty()) {
        x0 = y0 = INFINITY;
        x1 = y1 = -INFINITY;
        for (const auto& n : E->ListaNudos) {
            const float x = static_cast<float>(n->X), y = static_cast<float>(n->Y);
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    const float mx = 0.1f * (x1 - x0), my = 0.1f * (y1 - y0);
    XMin = x0 - mx;
    XMax = x1 + mx;
    YMin = y0 - my;
    YMax = y1 + my;
    Invalidate();
    ListaZoom.clear();
}

bool CFrazolView::OnMouseWheel(unsigned flags, int delta, QPoint punto)
{
    if (flags & MK_SHIFT) {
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
        AlmacenaZoom();
        ZoomAlrededor((XMin + XMax) * 0.5f, (YMin + YMax) * 0.5f, delta > 0);
    }
    Invalidate();
    CView::OnMouseWheel(flags, delta, punto);
    return true;
}

// ---------------------------------------------------------------------------
// Status panes

void CFrazolView::UpdatePanelPerfil()
{
    if (ModoRaton != MODO_BARRA_ARTICULADA && ModoRaton != MODO_BARRA_EMPOTRADA &&
        ModoRaton != MODO_BARRA_EMPOTRADA_ARTICULADA)
        return;
    Estructura* E = Modelo();
    SetPanel(3, E && E->PerfilDefecto ? E->PerfilDefecto->Nombre : std::string());
}

void CFrazolView::UpdatePanelUnidades()
{
    Estructura* E = Modelo();
    if (!E)
        return;
    SetPanel(4, GetNombreUnidadLongitud(E->UnidadesL) + " " + GetNombreUnidadFuerza(E->UnidadesF));
}

// ---------------------------------------------------------------------------
// Graphic options

void CFrazolView::SetValoresPorDefecto(int unidadLongitud, int /*unidadFuerza*/)
{
    struct Defecto {
        float min, max, estru, defor, simbolo, letra;
    };
    static const Defecto tabla[3] = {
        {-1000, 11000, 2.0f, 10.0f, 100, 300},
        {-100, 1100, 0.5f, 4.0f, 10, 30},
        {-1, 11, 0.001f, 0.01f, 0.1f, 0.3f},
    };
    if (unidadLongitud < 0 || unidadLongitud > 2)
        return;
    const Defecto& d = tabla[unidadLongitud];
    XMin = YMin = d.min;
    XMax = YMax = d.max;
    GruesoLineaEstru = d.estru;
    GruesoLineaDefor = d.defor;
    TamanoSimboloDefecto = d.simbolo;
    CambiaTamanoLetra(d.letra);
}

void CFrazolView::EscribeOpcionesGraficas(XMLUTIL::NodeRef raiz)
{
    XMLUTIL::NodeRef nodo = raiz->LastChildOrNew("OpcionesGraficas");
    nodo->AddAttribute("Escalas", Formatea("%e %e %e %e", static_cast<double>(EscalaFuerzas),
                                           static_cast<double>(EscalaMomentos), static_cast<double>(FactorDeformada),
                                           static_cast<double>(EscalaArcoMomento)));
    nodo->AddAttribute("EscalasAuto", Formatea("%d %d %d", EscalaFuerzasAuto == 1 ? 1 : 0,
                                               EscalaMomentosAuto == 1 ? 1 : 0, FactorDeformadaAuto == 1 ? 1 : 0));
    nodo->AddAttribute("ColorEstructura", TextoColor(ColorEstructura));
    nodo->AddAttribute("ColorApoyos", TextoColor(ColorApoyos));
    nodo->AddAttribute("ColorFuerzas", TextoColor(ColorFuerzas));
    nodo->AddAttribute("ColorDeformada", TextoColor(ColorDeformada));
    nodo->AddAttribute("ColorTexto", TextoColor(ColorTexto));
    nodo->AddAttribute("ColorDiagramaQX", TextoColor(ColorDiagramaQX));
    nodo->AddAttribute("ColorDiagramaQY", TextoColor(ColorDiagramaQY));
    nodo->AddAttribute("ColorDiagramaMZ", TextoColor(ColorDiagramaMZ));
    nodo->AddAttribute("GruesoLineaEstru", GruesoLineaEstru);
    nodo->AddAttribute("GruesoLineaDefor", GruesoLineaDefor);
    nodo->AddAttribute("SizeFont", FuenteTexto->GetSize());
}

void CFrazolView::LeeOpcionesGraficas(XMLUTIL::NodeRef raiz)
{
    for (const XMLUTIL::NodeRef& nodo : raiz->GetChildren()) {
        if (nodo->GetName() != "OpcionesGraficas")
            continue;
        bool hay = false;
        std::string texto = Valor(nodo, "Escalas", hay);
        if (hay) {
            float* escalas[4] = {&EscalaFuerzas, &EscalaMomentos, &FactorDeformada, &EscalaArcoMomento};
            const std::vector<std::string> v = NumerosIniciales(texto);
            for (size_t i = 0; i < v.size() && i < 4; ++i)
                *escalas[i] = static_cast<float>(LeeReal(v[i]));
        }
        texto = Valor(nodo, "EscalasAuto", hay);
        if (hay) {
            int* banderas[3] = {&EscalaFuerzasAuto, &EscalaMomentosAuto, &FactorDeformadaAuto};
            const std::vector<std::string> v = NumerosIniciales(texto);
            for (size_t i = 0; i < v.size() && i < 3; ++i)
                *banderas[i] = LeeEntero(v[i]) > 0 ? 1 : 0;
        }
        LeeColores(nodo);
        texto = Valor(nodo, "GruesoLineaEstru", hay);
        if (hay)
            GruesoLineaEstru = static_cast<float>(LeeReal(texto));
        texto = Valor(nodo, "GruesoLineaDefor", hay);
        if (hay)
            GruesoLineaDefor = static_cast<float>(LeeReal(texto));
        texto = Valor(nodo, "SizeFont", hay);
        // A size no text can be drawn with keeps the current one.
        if (hay && TamanoLetraValido(LeeReal(texto)))
            CambiaTamanoLetra(static_cast<float>(LeeReal(texto)));
    }
}

void CFrazolView::LeeColores(XMLUTIL::NodeRef nodo)
{
    LeeColoresNodo(nodo, {
                             {"ColorEstructura", &ColorEstructura}, {"ColorApoyos", &ColorApoyos},
                             {"ColorFuerzas", &ColorFuerzas},       {"ColorDeformada", &ColorDeformada},
                             {"ColorTexto", &ColorTexto},           {"ColorDiagramaQX", &ColorDiagramaQX},
                             {"ColorDiagramaQY", &ColorDiagramaQY}, {"ColorDiagramaMZ", &ColorDiagramaMZ},
                         });
}

void CFrazolView::LeeIni(const std::string& ruta)
{
    if (!std::ifstream(ruta))
        return;   // the file is optional
    try {
        XMLUTIL::Parser parser;
        parser.ParseFile(ruta);
        XMLUTIL::NodeRef raiz = parser.GetRoot();
        if (!raiz) {
            AfxMessageBox(Formatea("Error en archivo %s\nNo contiene informacion", ruta.c_str()), MB_OK);
            return;
        }
        if (raiz->GetName() != "FRAZOL_INI") {
            AfxMessageBox(Formatea("Error en archivo %s\nEl nodo raiz no se llama FRAZOL_INI", ruta.c_str()),
                          MB_OK);
            return;
        }
        bool hay = false;
        std::string texto = Valor(raiz, "Font", hay);
        if (hay) {
            FamiliaFuente = texto;
            CambiaTamanoLetra(FuenteTexto->GetSize());
        }
        texto = Valor(raiz, "MuestraFormaPerfiles", hay);
        if (hay)
            VerFormaPerfiles = LeeEntero(texto);
        LeeColores(raiz);
        LeeAppLook(raiz);
    } catch (const std::exception& e) {
        AfxMessageBox(Formatea("Error en archivo %s\n%s", ruta.c_str(), e.what()), MB_OK);
    }
}

void CFrazolView::OnOpcionesDibujo()
{
    CFrazolDoc* doc = GetDocument();
    Estructura* E = Modelo();
    CPropertySheet hoja("Opciones de dibujo");
    hoja.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    hoja.m_psh.dwFlags &= ~PSH_HASHELP;
    CPropertyPageOpcionesDibujo general;
    CPropertyPageEscalas escalas;
    CPropertyPageColores colores;
    for (CPropertyPage* p : {static_cast<CPropertyPage*>(&general), static_cast<CPropertyPage*>(&escalas),
                             static_cast<CPropertyPage*>(&colores)}) {
        p->m_psp.dwFlags &= ~PSP_HASHELP;
        hoja.AddPage(p);
    }
    general.XMin = XMin;
    general.XMax = XMax;
    general.YMin = YMin;
    general.YMax = YMax;
    general.FactorZoom = FactorZoom;
    general.TamanoMallaApoyo = doc ? doc->Malla : 0.0f;
    general.MantenerHerramienta = MantenerHerramienta;
    general.GrosorEstructura = GruesoLineaEstru;
    general.GrosorDeformada = GruesoLineaDefor;

    escalas.Escala = EscalaFuerzas;
    escalas.EscalaMomentos = EscalaMomentos;
    escalas.FactorDeformada = FactorDeformada;
    escalas.AutoEscala = EscalaFuerzasAuto;
    escalas.AutoMomentos = EscalaMomentosAuto;
    escalas.AutoDeformada = FactorDeformadaAuto;
    const std::string F = GetNombreUnidadFuerza(E ? E->UnidadesF : 1);
    const std::string L = GetNombreUnidadLongitud(E ? E->UnidadesL : 1);
    escalas.UnidadesEscala = F + "/" + L;
    escalas.UnidadesEscalaMomentos = L + " " + F + "/" + L;
    escalas.UnidadesFactor = L + "/" + L;

    ARGB* vista[CPropertyPageColores::NumColores] = {&ColorEstructura, &ColorApoyos,     &ColorTexto,
                                                     &ColorFuerzas,    &ColorDeformada,  &ColorDiagramaQX,
                                                     &ColorDiagramaQY, &ColorDiagramaMZ};
    for (int i = 0; i < CPropertyPageColores::NumColores; ++i)
        colores.Color[i] = Color(*vista[i]).ToCOLORREF();

    if (hoja.DoModal() != IDOK)
        return;
    if (general.XMin != XMin || general.XMax != XMax || general.YMin != YMin || general.YMax != YMax)
        AlmacenaZoom();
    XMin = general.XMin;
    XMax = general.XMax;
    YMin = general.YMin;
    YMax = general.YMax;
    FactorZoom = general.FactorZoom;
    if (doc)
        doc->Malla = general.TamanoMallaApoyo;
    MantenerHerramienta = general.MantenerHerramienta;
    GruesoLineaEstru = general.GrosorEstructura;
    GruesoLineaDefor = general.GrosorDeformada;
    for (int i = 0; i < CPropertyPageColores::NumColores; ++i)
        if (colores.Cambiado[i])
            *vista[i] = DesdeCOLORREF(colores.Color[i]);
    EscalaFuerzas = escalas.Escala;
    EscalaMomentos = escalas.EscalaMomentos;
    FactorDeformada = escalas.FactorDeformada;
    EscalaFuerzasAuto = escalas.AutoEscala;
    EscalaMomentosAuto = escalas.AutoMomentos;
    FactorDeformadaAuto = escalas.AutoDeformada;
    Invalidate();
    if (doc)
        doc->SetModifiedFlag();
}

void CFrazolView::OnTamanoLetra()
{
    Estructura* E = Modelo();
    CDialogFontSize dialogo;
    dialogo.TamanoLetra = FuenteTexto->GetSize();
    dialogo.Unidades = GetNombreUnidadLongitud(E ? E->UnidadesL : 1);
    if (dialogo.DoModal() != IDOK)
        return;
    CambiaTamanoLetra(dialogo.TamanoLetra);
    Invalidate();
}
