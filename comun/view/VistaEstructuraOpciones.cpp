// The graphic options both views keep: the model file's "OpcionesGraficas"
// (scales, automatic flags, colours, line widths, font size), the view keys
// of the initialisation file and the sheet "Opciones de dibujo". Each
// program names its own scales, colours and initialisation keys.
#include "comun/view/VistaEstructura.h"

#include "comun/app/DocumentoEstructura.h"
#include "comun/ui/PropertyPageColores.h"
#include "comun/ui/PropertyPageEscalas.h"
#include "comun/ui/PropertyPageOpcionesDibujo.h"
#include "elements/Unidades.h"
#include "model/Estructura.h"
#include "model/Opciones.h"
#include "platform/core/AbreFichero.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/PropertySheet.h"
#include "xml/XmlUtil.h"

#include <algorithm>
#include <cstring>
#include <exception>

using namespace Gdiplus;

namespace {

// Writes the red, green and blue bytes of an ARGB as three decimal numbers and drops alpha, the
// form LeeColoresNodo reads back. For example, 0xFFFF8000 gives "255 128 0".
std::string TextoColor(ARGB c)
{
    return Formatea("%d %d %d", static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                    static_cast<int>(c & 0xFF));
}

// Turns a COLORREF from the colour page back into the view's ARGB form, through the platform's
// Color.
ARGB DesdeCOLORREF(COLORREF c)
{
    Color color;
    color.SetFromCOLORREF(c);
    return color.GetValue();
}

}  // namespace

// The base view has no support grid. OnOpcionesDibujo then neither fills nor reads back the
// sheet's grid spacing.
float* CVistaEstructura::MallaApoyos()
{
    return nullptr;
}

// Reuses the last "OpcionesGraficas" child, or makes one. LeeOpcionesGraficas reads the scales
// back by position, so EscalasArchivo must list them in the same order in both directions.
void CVistaEstructura::EscribeOpcionesGraficas(XMLUTIL::NodeRef raiz)
{
    XMLUTIL::NodeRef nodo = raiz->LastChildOrNew("OpcionesGraficas");
    std::string escalas;
    for (const float* e : EscalasArchivo())
        escalas += (escalas.empty() ? "" : " ") + Formatea("%e", static_cast<double>(*e));
    nodo->AddAttribute("Escalas", escalas);
    // A flag is written as 1 only when it is exactly 1; any other value is written as 0.
    nodo->AddAttribute("EscalasAuto", Formatea("%d %d %d", EscalaFuerzasAuto == 1 ? 1 : 0,
                                               EscalaMomentosAuto == 1 ? 1 : 0, FactorDeformadaAuto == 1 ? 1 : 0));
    for (const auto& [nombre, color] : ColoresArchivo())
        nodo->AddAttribute(nombre, TextoColor(*color));
    nodo->AddAttribute("GruesoLineaEstru", GruesoLineaEstru);
    nodo->AddAttribute("GruesoLineaDefor", GruesoLineaDefor);
    nodo->AddAttribute("SizeFont", FuenteTexto->GetSize());
}

// Reads every "OpcionesGraficas" child in document order, so a later element overrides an earlier
// one attribute by attribute. An attribute that is absent keeps the value already held.
void CVistaEstructura::LeeOpcionesGraficas(XMLUTIL::NodeRef raiz)
{
    for (const XMLUTIL::NodeRef& nodo : raiz->GetChildren()) {
        if (nodo->GetName() != "OpcionesGraficas")
            continue;
        if (XMLUTIL::AttributeRef a = nodo->GetAttribute("Escalas")) {
            const std::vector<float*> escalas = EscalasArchivo();
            const std::vector<std::string> v = NumerosIniciales(a->GetValue());
            // Extra numbers are ignored. With fewer numbers than scales, the remaining scales keep
            // their values, and reading stops at the first word that is not a number.
            for (size_t i = 0; i < v.size() && i < escalas.size(); ++i)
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

void CVistaEstructura::LeeColores(XMLUTIL::NodeRef nodo)
{
    LeeColoresNodo(nodo, ColoresArchivo());
}

void CVistaEstructura::LeeIni(const std::string& ruta)
{
    if (CompruebaLectura(ruta) != ResultadoApertura::Abierto)
        return;   // the file is optional; a pipe there is not waited on
    // With AvisosIni off, every fault below is silent, because the document reports it instead.
    const bool avisa = Datos.AvisosIni;
    try {
        XMLUTIL::Parser parser;
        parser.ParseFile(ruta);
        XMLUTIL::NodeRef raiz = parser.GetRoot();
        if (!raiz) {
            if (avisa)
                AfxMessageBox(Formatea("Error en archivo %s\nNo contiene informacion", ruta.c_str()), MB_OK);
            return;
        }
        if (raiz->GetName() != Datos.RaizIni) {
            if (avisa)
                AfxMessageBox(Formatea("Error en archivo %s\nEl nodo raiz no se llama %s", ruta.c_str(),
                                       Datos.RaizIni.c_str()),
                              MB_OK);
            return;
        }
        if (XMLUTIL::AttributeRef a = raiz->GetAttribute("Font")) {
            FamiliaFuente = a->GetValue();
            // Calls CambiaTamanoLetra with the current size so the font is made again under the
            // face just read.
            CambiaTamanoLetra(FuenteTexto->GetSize());
        }
        // The program's own keys come first, then the colours and then the look. A later step can
        // therefore override a colour set by an earlier one.
        LeeClavesIni(raiz);
        LeeColores(raiz);
        LeeAppLook(raiz);
    } catch (const std::exception& e) {
        if (avisa)
            AfxMessageBox(Formatea("Error en archivo %s\n%s", ruta.c_str(), e.what()), MB_OK);
    }
}

void CVistaEstructura::OnOpcionesDibujo()
{
    Estructura* E = Modelo();
    float* malla = MallaApoyos();
    CPropertySheet hoja("Opciones de dibujo");
    // Without an Apply button, nothing reaches the view until the sheet closes with OK.
    hoja.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    hoja.m_psh.dwFlags &= ~PSH_HASHELP;
    CPropertyPageOpcionesDibujo general(Datos.Espacial);
    CPropertyPageEscalas escalas(Datos.Espacial);
    CPropertyPageColores colores(Datos.Espacial);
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
    if (malla)
        general.TamanoMallaApoyo = *malla;
    general.MantenerHerramienta = MantenerHerramienta;
    general.GrosorEstructura = GruesoLineaEstru;
    general.GrosorDeformada = GruesoLineaDefor;

    escalas.Escala = EscalaFuerzas;
    escalas.EscalaMomentos = EscalaMomentos;
    escalas.FactorDeformada = FactorDeformada;
    escalas.AutoEscala = EscalaFuerzasAuto;
    escalas.AutoMomentos = EscalaMomentosAuto;
    escalas.AutoDeformada = FactorDeformadaAuto;
    // Without a model, unit index 1 names both units. The force scale is given as force per
    // length, the moment scale as length times force per length, and the deflection factor as
    // length per length.
    const std::string F = GetNombreUnidadFuerza(E ? E->UnidadesF : 1);
    const std::string L = GetNombreUnidadLongitud(E ? E->UnidadesL : 1);
    escalas.UnidadesEscala = F + "/" + L;
    escalas.UnidadesEscalaMomentos = L + " " + F + "/" + L;
    escalas.UnidadesFactor = L + "/" + L;

    // The page lists the colours as the file does, but the text colour third.
    std::vector<ARGB*> vista;
    // Collects the file's colours without ColorTexto, wherever it appears, and then inserts
    // ColorTexto at index 2. For example, file order A, B, ColorTexto, C becomes A, B, ColorTexto,
    // C, and A, ColorTexto, B, C becomes A, B, ColorTexto, C.
    for (const auto& [nombre, color] : ColoresArchivo())
        if (std::strcmp(nombre, "ColorTexto") != 0)
            vista.push_back(color);
    vista.insert(vista.begin() + 2, &ColorTexto);
    // Only as many colours as both the page and the view have are exchanged.
    const int cuantos = std::min(colores.Cuantos(), static_cast<int>(vista.size()));
    for (int i = 0; i < cuantos; ++i)
        colores.Color[i] = Color(*vista[i]).ToCOLORREF();

    // Cancel leaves every option untouched.
    if (hoja.DoModal() != IDOK)
        return;
    // Pushes the old window onto the zoom history before it is overwritten, so undo-zoom can
    // return to it. An unchanged window pushes nothing.
    if (general.XMin != XMin || general.XMax != XMax || general.YMin != YMin || general.YMax != YMax)
        AlmacenaZoom();
    XMin = general.XMin;
    XMax = general.XMax;
    YMin = general.YMin;
    YMax = general.YMax;
    FactorZoom = general.FactorZoom;
    if (malla)
        *malla = general.TamanoMallaApoyo;
    MantenerHerramienta = general.MantenerHerramienta;
    GruesoLineaEstru = general.GrosorEstructura;
    GruesoLineaDefor = general.GrosorDeformada;
    // Only the colours the user changed are written back. An untouched colour keeps its exact
    // ARGB, alpha included, instead of passing through COLORREF.
    for (int i = 0; i < cuantos; ++i)
        if (colores.Cambiado[i])
            *vista[i] = DesdeCOLORREF(colores.Color[i]);
    EscalaFuerzas = escalas.Escala;
    EscalaMomentos = escalas.EscalaMomentos;
    FactorDeformada = escalas.FactorDeformada;
    EscalaFuerzasAuto = escalas.AutoEscala;
    EscalaMomentosAuto = escalas.AutoMomentos;
    FactorDeformadaAuto = escalas.AutoDeformada;
    // Repaints with the new options and marks the document modified, because these options are
    // saved in the model file.
    Invalidate();
    if (CDocument* doc = GetDocument())
        doc->SetModifiedFlag();
}
