// The space view's state, its keys of the initialisation file, the initial
// update, the drawing pipeline and the node symbol sizes computed before
// every drawing.
#include "dremix/DremixView.h"

#include "comun/app/DocumentoEstructura.h"
#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "model/Estructura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/core/Programa.h"
#include "platform/qt/CDC.h"
#include "platform/qt/FrameWndEx.h"
#include "resources/dremix/Ids.h"
#include "xml/XmlUtil.h"

#include <algorithm>
#include <cstdlib>

using namespace Gdiplus;

namespace {

// The space view's words and numbers for the shared view. The document
// reads the initialisation file first and reports what is wrong with it;
// the view takes its keys from a sound file and says nothing more.
DatosVista DatosDremix()
{
    DatosVista d;
    d.Espacial = true;
    d.RaizIni = "DREMIX_INI";
    d.AvisosIni = false;
    d.PanelHerramienta = 2;
    d.PanelUnidades = 3;
    d.MenuNudo = IDR_MENU_NUDO;
    d.MenuBarra = IDR_MENU_BARRA;
    d.MenuVista = IDR_MENU_VISTA;
    d.EditarNudo = ID_EDITAR_NUDO_SELECCIONADO;
    d.EditarBarra = ID_EDITAR_BARRA_SELECCIONADA;
    return d;
}

}  // namespace

// The file is read last, so the keys it holds replace the defaults set above, and any angle it
// lacks keeps its value.
CDremixView::CDremixView() : CVistaEstructura(DatosDremix())
{
    VerEjesGenerales = 1;
    CambiaTamanoLetra(40.0f);
    XMin = YMin = 0.0f;
    XMax = YMax = 1000.0f;
    CargaCursores();
    RegistraComandos();
    RegistraComandosRaton();
    CalculaMatrizGiro();
    LeeIni(CarpetaPrograma() + "dremix_ini.xml");
}

CDremixView::~CDremixView() = default;

CDocumentoEstructura* CDremixView::GetDocument() const
{
    return dynamic_cast<CDocumentoEstructura*>(CView::GetDocument());
}

// MainFrame is set only in OnInitialUpdate; before then, or when the frame is not a space frame,
// the cast yields null and callers skip the frame.
CMarcoVistaEspacial* CDremixView::MarcoEspacial() const
{
    return dynamic_cast<CMarcoVistaEspacial*>(MainFrame);
}

void CDremixView::LeeClavesIni(XMLUTIL::NodeRef raiz)
{
    // Starting from the current angles keeps a missing attribute at its value; text strtod cannot
    // read gives 0.
    float angulos[3] = {Acimut, Elevacion, Tilt};
    const char* nombres[3] = {"Acimut", "Elevacion", "Tilt"};
    for (int i = 0; i < 3; ++i)
        if (XMLUTIL::AttributeRef a = raiz->GetAttribute(nombres[i]))
            angulos[i] = static_cast<float>(std::strtod(a->GetValue().c_str(), nullptr));
    // Through the one entry, which brings each angle into one turn.
    SetPuntoVista(angulos[0], angulos[1], angulos[2]);
}

void CDremixView::OnInitialUpdate()
{
    CVistaEstructura::OnInitialUpdate();
    MainFrame = GetParentFrame();
    // The frame shows the angles truncated to whole degrees.
    if (CMarcoVistaEspacial* marco = MarcoEspacial())
        marco->MuestraPuntoVista(static_cast<int>(Acimut), static_cast<int>(Elevacion), static_cast<int>(Tilt));
    // The centre type must be set before the centre is computed, and the rotation matrix follows
    // the new centre.
    TipoCentroGiro = 1;
    CalculaCentroGiro();
    CalculaMatrizGiro();
    UpdatePanelUnidades();
}

// ---------------------------------------------------------------------------
// Drawing pipeline

void CDremixView::PreparaDibujo()
{
    PreparaNudos();
    CalculaEscalas();
}

void CDremixView::DibujaEstructura(Graphics* g)
{
    DibujaFormaPerfiles(g);
    DibujaBarras(g);
    if (VerEjesLocales)
        DibujaEjesLocales(g);
    DibujaNudos(g);
    DibujaResortes(g);
}

void CDremixView::DibujaResultados(Graphics* g)
{
    // Diagrams are drawn only when at least one of the six is switched on.
    if (VerDiagramaAxial || VerDiagramaTorsor || VerDiagramaCortanteY || VerDiagramaCortanteZ ||
        VerDiagramaFlectorY || VerDiagramaFlectorZ)
        DibujaDiagramas(g);
    if (VerDeformada)
        DibujaDeformada(g);
    if (VerReacciones)
        DibujaReacciones(g);
}

void CDremixView::PreparaNudos()
{
    Estructura* E = Modelo();
    if (!E)
        return;
    for (const auto& n : E->ListaNudos)
        n->TamanoSimbolo = 0;
    // Only these two element types size nodes: each end takes half the largest section depth among
    // them, 0 without a section; so depths 300 and 200 give 150.
    for (const auto& e : E->ListaElementos) {
        if (e->Tipo != TipoVI3EE && e->Tipo != TipoBA3)
            continue;
        const float g = e->Perfil ? static_cast<float>(0.5 * e->Perfil->GetCanto(e->OrientacionPerfil)) : 0.0f;
        for (Nudo* n : {e->N1, e->N2})
            if (n)
                n->TamanoSimbolo = std::max(n->TamanoSimbolo, static_cast<double>(g));
    }
    // Only the count of GZ rotations is looked at.
    for (const auto& n : E->ListaNudos) {
        // Nodes without a DX freedom are sized at the end; the rest grow with no GZ rotation (150
        // becomes 300) or one (150 becomes 153).
        if (n->NumGDL[DX] <= 0)
            continue;
        if (n->NumGDL[GZ] == 0)
            n->TamanoSimbolo *= 2.0;
        else if (n->NumGDL[GZ] == 1)
            n->TamanoSimbolo *= 1.02;
    }
    double suma = 0;
    int cuantos = 0;
    // The mean takes every positive size, including those of nodes without a DX freedom before
    // they are overwritten: sizes 300 and 153 give 226.5, so such a node gets 135.9.
    for (const auto& n : E->ListaNudos)
        if (n->TamanoSimbolo > 0) {
            suma += n->TamanoSimbolo;
            ++cuantos;
        }
    // When no node has a positive size the default is used.
    const float d = cuantos > 0 ? static_cast<float>(suma / cuantos) : TamanoSimboloDefecto;
    for (const auto& n : E->ListaNudos)
        if (n->NumGDL[DX] <= 0)
            n->TamanoSimbolo = 0.6 * d;
    TamanoSimbolo = d;

    suma = 0;
    cuantos = 0;
    for (const auto& e : E->ListaElementos) {
        const double l = e->GetLongitud();
        if (l > 0) {
            suma += l;
            ++cuantos;
        }
    }
    // Only elements of positive length count; without any, half the two ranges is taken, 1000 for
    // the initial 0 to 1000 limits.
    if (cuantos > 0)
        LongitudMedia = static_cast<float>(suma / cuantos);
    else
        LongitudMedia = 0.5f * ((XMax - XMin) + (YMax - YMin));
}
