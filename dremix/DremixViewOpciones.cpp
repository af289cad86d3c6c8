// The space view's graphic options (defaults by length unit, the model
// file's "OpcionesGraficas" with three scales and eleven colours, the sheet
// "Opciones de dibujo"), the window commands, the display toggles and the
// status panes.
#include "dremix/DremixView.h"

#include "comun/app/DocumentoEstructura.h"
#include "elements/Unidades.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "model/Opciones.h"
#include "platform/core/Numeros.h"
#include "platform/qt/PropertySheet.h"
#include "resources/dremix/Ids.h"
#include "comun/ui/PropertyPageColores.h"
#include "comun/ui/PropertyPageEscalas.h"
#include "comun/ui/PropertyPageOpcionesDibujo.h"
#include "xml/XmlUtil.h"

#include <vector>

using namespace Gdiplus;

namespace {

const std::string PanelVacio(65, ' ');

enum Habilitacion { Siempre, ConEstatico, ConEstabilidad };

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

void CDremixView::Toggle(int id, int& bandera, int habilitacion)
{
    OnCommand(id, [this, &bandera] {
        bandera = !bandera;
        Invalidate();
    });
    OnUpdateCommandUI(id, [this, &bandera, habilitacion](CCmdUI* ui) {
        bool habilitado = true;
        if (habilitacion == ConEstatico)
            habilitado = ResultadosEstaticos();
        else if (habilitacion == ConEstabilidad)
            habilitado = ResultadosEstabilidad();
        ui->Enable(habilitado);
        ui->SetCheck(bandera ? 1 : 0);
    });
}

void CDremixView::RegistraComandos()
{
    OnCommand(ID_AMPLIAR, [this] { OnAmpliar(); });
    OnCommand(ID_REDUCIR, [this] { OnReducir(); });
    OnCommand(ID_CENTRAR, [this] { Centra(); });
    // The space view's undo of a zoom leaves the status bar alone.
    OnCommand(ID_DESHACER_ZOOM, [this] { RecuperaZoom(); });
    OnUpdateCommandUI(ID_DESHACER_ZOOM, [this](CCmdUI* ui) { ui->Enable(!ListaZoom.empty()); });
    OnCommand(ID_PUNTO_VISTA, [this] { OnPuntoVista(); });
    OnCommand(ID_OPCIONES_DIBUJO, [this] { OnOpcionesDibujo(); });
    for (int id : {ID_AMPLIAR, ID_REDUCIR, ID_CENTRAR, ID_PUNTO_VISTA, ID_OPCIONES_DIBUJO})
        OnUpdateCommandUI(id, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(ID_EDIT_COPY, [this] { CopiaAlPortapapeles("Dremix"); });
    OnUpdateCommandUI(ID_EDIT_COPY, [](CCmdUI* ui) { ui->Enable(true); });

    Toggle(ID_VER_BARRAS, VerBarras, Siempre);
    Toggle(ID_VER_APOYOS, VerApoyos, Siempre);
    Toggle(ID_VER_FUERZAS_NUDOS, VerFuerzasNudos, Siempre);
    Toggle(ID_VER_CARGAS_BARRAS, VerCargasBarras, Siempre);
    Toggle(ID_VER_EJES_LOCALES, VerEjesLocales, Siempre);
    Toggle(ID_VER_EJES_GENERALES, VerEjesGenerales, Siempre);
    Toggle(ID_VER_NUMEROS_NUDOS, VerNumerosNudos, Siempre);
    Toggle(ID_VER_NUMEROS_BARRAS, VerNumerosBarras, Siempre);
    Toggle(ID_VER_VALORES_FUERZAS, VerValoresFuerzas, Siempre);
    Toggle(ID_VER_TIPOS_PERFILES, VerTiposPerfiles, Siempre);
    Toggle(ID_VER_PESO_PROPIO, VerPesoPropio, Siempre);
    Toggle(ID_VER_DIAGRAMA_AXIAL, VerDiagramaAxial, ConEstatico);
    Toggle(ID_VER_DIAGRAMA_CORTANTE_Y, VerDiagramaCortanteY, ConEstatico);
    Toggle(ID_VER_DIAGRAMA_CORTANTE_Z, VerDiagramaCortanteZ, ConEstatico);
    Toggle(ID_VER_DIAGRAMA_TORSOR, VerDiagramaTorsor, ConEstatico);
    Toggle(ID_VER_DIAGRAMA_FLECTOR_Y, VerDiagramaFlectorY, ConEstatico);
    Toggle(ID_VER_DIAGRAMA_FLECTOR_Z, VerDiagramaFlectorZ, ConEstatico);
    Toggle(ID_VER_VALOR_AXIAL, VerValorAxial, ConEstatico);
    Toggle(ID_VER_DEFORMADA, VerDeformada, ConEstatico);
    Toggle(ID_VER_REACCIONES, VerReacciones, ConEstatico);
    Toggle(ID_VER_VALORES_REACCIONES, VerValoresReacciones, ConEstatico);
    Toggle(ID_VER_MODO_COLAPSO, VerModoColapso, ConEstabilidad);
}

void CDremixView::OnAmpliar()
{
    AlmacenaZoom();
    ZoomAlrededor((XMin + XMax) * 0.5f, (YMin + YMax) * 0.5f, true);
    Invalidate();
}

void CDremixView::OnReducir()
{
    AlmacenaZoom();
    ZoomAlrededor((XMin + XMax) * 0.5f, (YMin + YMax) * 0.5f, false);
    Invalidate();
}

void CDremixView::UpdatePanelPerfil()
{
    if (ModoRaton != MODO_BARRA_ARTICULADA && ModoRaton != MODO_BARRA_EMPOTRADA)
        return;
    Estructura* E = Modelo();
    SetPanel(2, E && E->PerfilDefecto ? E->PerfilDefecto->Nombre : std::string());
}

void CDremixView::UpdatePanelUnidades()
{
    Estructura* E = Modelo();
    if (!E)
        return;
    SetPanel(3, GetNombreUnidadLongitud(E->UnidadesL) + " " + GetNombreUnidadFuerza(E->UnidadesF));
}

// ---------------------------------------------------------------------------
// Graphic options

void CDremixView::SetValoresPorDefecto(int unidadLongitud, int /*unidadFuerza*/)
{
    struct Defecto {
        float min, max, estru, defor, letra, simbolo, ejes;
    };
    static const Defecto tabla[3] = {
        {-1000, 11000, 1.0f, 20.0f, 300, 100, 1000},
        {-100, 1100, 1.0f, 3.0f, 30, 10, 100},
        {-1, 11, 0.01f, 0.03f, 0.3f, 0.1f, 1},
    };
    if (unidadLongitud < 0 || unidadLongitud > 2)
        return;
    const Defecto& d = tabla[unidadLongitud];
    XMin = YMin = d.min;
    XMax = YMax = d.max;
    GruesoLineaEstru = d.estru;
    GruesoLineaDefor = d.defor;
    TamanoSimboloDefecto = d.simbolo;
    LongitudEjes = d.ejes;
    CambiaTamanoLetra(d.letra);
}

void CDremixView::EscribeOpcionesGraficas(XMLUTIL::NodeRef raiz)
{
    XMLUTIL::NodeRef nodo = raiz->LastChildOrNew("OpcionesGraficas");
    nodo->AddAttribute("Escalas", Formatea("%e %e %e", static_cast<double>(EscalaFuerzas),
                                           static_cast<double>(EscalaMomentos), static_cast<double>(FactorDeformada)));
    nodo->AddAttribute("EscalasAuto", Formatea("%d %d %d", EscalaFuerzasAuto == 1 ? 1 : 0,
                                               EscalaMomentosAuto == 1 ? 1 : 0, FactorDeformadaAuto == 1 ? 1 : 0));
    const std::pair<const char*, ARGB> colores[] = {
        {"ColorEstructura", ColorEstructura}, {"ColorApoyos", ColorApoyos},
        {"ColorFuerzas", ColorFuerzas},       {"ColorDeformada", ColorDeformada},
        {"ColorTexto", ColorTexto},           {"ColorDiagramaQX", ColorDiagramaQX},
        {"ColorDiagramaQY", ColorDiagramaQY}, {"ColorDiagramaQZ", ColorDiagramaQZ},
        {"ColorDiagramaMX", ColorDiagramaMX}, {"ColorDiagramaMY", ColorDiagramaMY},
        {"ColorDiagramaMZ", ColorDiagramaMZ},
    };
    for (const auto& [nombre, color] : colores)
        nodo->AddAttribute(nombre, TextoColor(color));
    nodo->AddAttribute("GruesoLineaEstru", GruesoLineaEstru);
    nodo->AddAttribute("GruesoLineaDefor", GruesoLineaDefor);
    nodo->AddAttribute("SizeFont", FuenteTexto->GetSize());
}

void CDremixView::LeeOpcionesGraficas(XMLUTIL::NodeRef raiz)
{
    for (const XMLUTIL::NodeRef& nodo : raiz->GetChildren()) {
        if (nodo->GetName() != "OpcionesGraficas")
            continue;
        if (XMLUTIL::AttributeRef a = nodo->GetAttribute("Escalas")) {
            float* escalas[3] = {&EscalaFuerzas, &EscalaMomentos, &FactorDeformada};
            const std::vector<std::string> v = NumerosIniciales(a->GetValue());
            for (size_t i = 0; i < v.size() && i < 3; ++i)
                *escalas[i] = static_cast<float>(LeeReal(v[i]));
        }
        if (XMLUTIL::AttributeRef a = nodo->GetAttribute("EscalasAuto")) {
            int* banderas[3] = {&EscalaFuerzasAuto, &EscalaMomentosAuto, &FactorDeformadaAuto};
            const std::vector<std::string> v = NumerosIniciales(a->GetValue());
            for (size_t i = 0; i < v.size() && i < 3; ++i)
                *banderas[i] = LeeEntero(v[i]) > 0 ? 1 : 0;
        }
        LeeColores(nodo);
        if (XMLUTIL::AttributeRef a = nodo->GetAttribute("GruesoLineaEstru"))
            GruesoLineaEstru = static_cast<float>(LeeReal(a->GetValue()));
        if (XMLUTIL::AttributeRef a = nodo->GetAttribute("GruesoLineaDefor"))
            GruesoLineaDefor = static_cast<float>(LeeReal(a->GetValue()));
        // A size no text can be drawn with keeps the current one.
        if (XMLUTIL::AttributeRef a = nodo->GetAttribute("SizeFont"))
            if (TamanoLetraValido(LeeReal(a->GetValue())))
                CambiaTamanoLetra(static_cast<float>(LeeReal(a->GetValue())));
    }
}

void CDremixView::LeeColores(XMLUTIL::NodeRef nodo)
{
    LeeColoresNodo(nodo, {
                             {"ColorEstructura", &ColorEstructura}, {"ColorApoyos", &ColorApoyos},
                             {"ColorFuerzas", &ColorFuerzas},       {"ColorDeformada", &ColorDeformada},
                             {"ColorTexto", &ColorTexto},           {"ColorDiagramaQX", &ColorDiagramaQX},
                             {"ColorDiagramaQY", &ColorDiagramaQY}, {"ColorDiagramaQZ", &ColorDiagramaQZ},
                             {"ColorDiagramaMX", &ColorDiagramaMX}, {"ColorDiagramaMY", &ColorDiagramaMY},
                             {"ColorDiagramaMZ", &ColorDiagramaMZ},
                         });
}

// The sheet "Opciones de dibujo" in the space-frame forms: no support grid,
// three scales, eleven colours. A colour is taken back (opaque) only when the
// user picked it.
void CDremixView::OnOpcionesDibujo()
{
    Estructura* E = Modelo();
    CPropertySheet hoja("Opciones de dibujo");
    hoja.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    hoja.m_psh.dwFlags &= ~PSH_HASHELP;
    CPropertyPageOpcionesDibujo general(true);
    CPropertyPageEscalas escalas(true);
    CPropertyPageColores colores(true);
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

    // In the page's order.
    ARGB* vista[CPropertyPageColores::NumColoresEspacio] = {
        &ColorEstructura, &ColorApoyos,     &ColorTexto,      &ColorFuerzas,    &ColorDeformada,  &ColorDiagramaQX,
        &ColorDiagramaQY, &ColorDiagramaQZ, &ColorDiagramaMX, &ColorDiagramaMY, &ColorDiagramaMZ,
    };
    for (int i = 0; i < CPropertyPageColores::NumColoresEspacio; ++i)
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
    MantenerHerramienta = general.MantenerHerramienta;
    GruesoLineaEstru = general.GrosorEstructura;
    GruesoLineaDefor = general.GrosorDeformada;
    for (int i = 0; i < CPropertyPageColores::NumColoresEspacio; ++i)
        if (colores.Cambiado[i])
            *vista[i] = DesdeCOLORREF(colores.Color[i]);
    EscalaFuerzas = escalas.Escala;
    EscalaMomentos = escalas.EscalaMomentos;
    FactorDeformada = escalas.FactorDeformada;
    EscalaFuerzasAuto = escalas.AutoEscala;
    EscalaMomentosAuto = escalas.AutoMomentos;
    FactorDeformadaAuto = escalas.AutoDeformada;
    Invalidate();
    if (CDocument* doc = GetDocument())
        doc->SetModifiedFlag();
}
