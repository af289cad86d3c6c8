// The plane view's commands that change the world window (zoom about the
// menu's point, centring), the display toggles, and its graphic options:
// defaults by length unit, its scales and colours in the model file, its
// key of the initialisation file, the grid of the drawing-options sheet and
// the font size.
#include "frazol/FrazolView.h"

#include "frazol/FrazolDoc.h"
#include "elements/Unidades.h"
#include "model/Estructura.h"
#include "model/Opciones.h"
#include "entities/Nudo.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "resources/IdsMarco.h"
#include "resources/frazol/Ids.h"
#include "comun/ui/DialogFontSize.h"
#include "xml/XmlUtil.h"

#include <algorithm>

using namespace Gdiplus;


// ---------------------------------------------------------------------------
// Commands

void CFrazolView::RegistraComandos()
{
    // Each command id gets a lambda that captures the view; the update-UI lambdas are asked again
    // each time a menu or toolbar refreshes, so enabled and checked states always follow the
    // current flags.
    OnCommand(ID_AMPLIAR, [this] { OnAmpliar(); });
    OnCommand(ID_REDUCIR, [this] { OnReducir(); });
    OnCommand(ID_AMPLIAR_IMAGEN, [this] { OnAmpliarImagen(); });
    OnCommand(ID_REDUCIR_IMAGEN, [this] { OnReducirImagen(); });
    OnCommand(ID_CENTRAR, [this] { Centra(); });
    OnCommand(ID_DESHACER_ZOOM, [this] { OnDeshacerZoom(); });
    // Undo zoom is enabled only while ListaZoom holds a stored window; Centra empties that list,
    // so after centring there is nothing to undo.
    OnUpdateCommandUI(ID_DESHACER_ZOOM, [this](CCmdUI* ui) { ui->Enable(!ListaZoom.empty()); });
    // Zoom and centring stay enabled even without a model, since Centra falls back to a default
    // window when there are no nodes.
    for (int id : {ID_AMPLIAR, ID_REDUCIR, ID_AMPLIAR_IMAGEN, ID_REDUCIR_IMAGEN, ID_CENTRAR})
        OnUpdateCommandUI(id, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(ID_OPCIONES_DIBUJO, [this] { OnOpcionesDibujo(); });
    OnCommand(ID_TAMANO_LETRA, [this] { OnTamanoLetra(); });
    OnUpdateCommandUI(ID_OPCIONES_DIBUJO, [](CCmdUI* ui) { ui->Enable(true); });
    OnUpdateCommandUI(ID_TAMANO_LETRA, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(ID_EDIT_COPY, [this] { CopiaAlPortapapeles("Frazol"); });
    OnUpdateCommandUI(ID_EDIT_COPY, [](CCmdUI* ui) { ui->Enable(true); });

    // The third argument splits the layers into groups: model layers pass Siempre, static-result
    // layers pass ConEstatico, and the buckling mode passes ConEstabilidad.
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
        // Switching a stress value off leaves the other flag as it was, so both can be off, but
        // these handlers never leave both on.
        VerTensionMaxima = !VerTensionMaxima;
        if (VerTensionMaxima)
            VerTensionVonMises = 0;
        // Repaint so the stress labels follow the new pair of flags.
        Invalidate();
    });
    OnCommand(ID_VER_TENSION_VON_MISES, [this] {
        VerTensionVonMises = !VerTensionVonMises;
        if (VerTensionVonMises)
            VerTensionMaxima = 0;
        Invalidate();
    });

    // Both value-mode items need a static calculation and an active load case; the check mark goes
    // on the item whose mode equals ModoValores.
    auto habilitaValores = [this](CCmdUI* ui, int modo) {
        CFrazolDoc* doc = GetDocument();
        ui->Enable(doc && doc->CalculoEstatico && doc->HipotesisActiva);
        ui->SetCheck(ModoValores == modo ? 1 : 0);
    };
    // PickValores reads ModoValores: with 0 a pick shows N, V and M from the internal forces, and
    // with 1 it shows Dx, Dy and Gz from the deflected shape. Nothing is repainted here; the new
    // mode applies from the next pick.
    OnCommand(ID_VALORES_ESFUERZOS, [this] { ModoValores = 0; });
    OnCommand(ID_VALORES_DEFORMACIONES, [this] { ModoValores = 1; });
    // habilitaValores is captured by value, so each copy outlives RegistraComandos.
    OnUpdateCommandUI(ID_VALORES_ESFUERZOS, [habilitaValores](CCmdUI* ui) { habilitaValores(ui, 0); });
    OnUpdateCommandUI(ID_VALORES_DEFORMACIONES, [habilitaValores](CCmdUI* ui) { habilitaValores(ui, 1); });
}

// ---------------------------------------------------------------------------
// Zoom history, zoom and centring

void CFrazolView::OnAmpliarImagen()
{
    // The current window is stored before zooming so the undo command can bring it back; the zoom
    // is centred on the point where the menu was opened, and true enlarges.
    AlmacenaZoom();
    ZoomAlrededor(PuntoMenuX, PuntoMenuY, true);
    Invalidate();
}

void CFrazolView::OnReducirImagen()
{
    // Same as enlarging, with false to reduce about the menu's point.
    AlmacenaZoom();
    ZoomAlrededor(PuntoMenuX, PuntoMenuY, false);
    Invalidate();
}

void CFrazolView::Centra()
{
    // Default window used when there is no model or the model has no nodes.
    float x0 = 0, x1 = 2000, y0 = 0, y1 = 2000;
    Estructura* E = Modelo();
    if (E && !E->ListaNudos.empty()) {
        // The bounds start at the infinities so that the first node sets all four of them.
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
    // A margin of a tenth of the extent is added on each side: nodes spanning x 0 to 6000 give
    // XMin -600 and XMax 6600. If all nodes share one x, the margin is 0 and XMin equals XMax.
    const float mx = 0.1f * (x1 - x0), my = 0.1f * (y1 - y0);
    XMin = x0 - mx;
    XMax = x1 + mx;
    YMin = y0 - my;
    YMax = y1 + my;
    Invalidate();
    // The stored windows belonged to the previous framing, so the history is dropped.
    ListaZoom.clear();
}

// ---------------------------------------------------------------------------
// Graphic options

void CFrazolView::SetValoresPorDefecto(int unidadLongitud, int /*unidadFuerza*/)
{
    struct Defecto {
        float min, max, estru, defor, simbolo, letra;
    };
    // Rows are indexed by the length unit 0 to 2, holding the window limits, the structure and
    // deflection line widths, the symbol size and the letter size.
    static const Defecto tabla[3] = {
        {-1000, 11000, 2.0f, 10.0f, 100, 300},
        {-100, 1100, 0.5f, 4.0f, 10, 30},
        {-1, 11, 0.001f, 0.01f, 0.1f, 0.3f},
    };
    // A unit outside 0 to 2 leaves every option unchanged; the force unit is not used.
    if (unidadLongitud < 0 || unidadLongitud > 2)
        return;
    const Defecto& d = tabla[unidadLongitud];
    // The window is square: unit 1 gives -100 to 1100 on both axes.
    XMin = YMin = d.min;
    XMax = YMax = d.max;
    GruesoLineaEstru = d.estru;
    GruesoLineaDefor = d.defor;
    TamanoSimboloDefecto = d.simbolo;
    // The letter size goes through CambiaTamanoLetra, just as OnTamanoLetra does.
    CambiaTamanoLetra(d.letra);
}

std::vector<float*> CFrazolView::EscalasArchivo()
{
    // The pointers address the view's own members, so whoever reads or writes the model file
    // changes them in place; each position stands for one member, so reordering changes which
    // value lands where.
    return {&EscalaFuerzas, &EscalaMomentos, &FactorDeformada, &EscalaArcoMomento};
}

std::vector<std::pair<const char*, ARGB*>> CFrazolView::ColoresArchivo()
{
    // Each text is the key paired with the colour member it reads or writes.
    return {
        {"ColorEstructura", &ColorEstructura}, {"ColorApoyos", &ColorApoyos},
        {"ColorFuerzas", &ColorFuerzas},       {"ColorDeformada", &ColorDeformada},
        {"ColorTexto", &ColorTexto},           {"ColorDiagramaQX", &ColorDiagramaQX},
        {"ColorDiagramaQY", &ColorDiagramaQY}, {"ColorDiagramaMZ", &ColorDiagramaMZ},
    };
}

float* CFrazolView::MallaApoyos()
{
    CFrazolDoc* doc = GetDocument();
    // Null when the view has no document.
    return doc ? &doc->Malla : nullptr;
}

void CFrazolView::LeeClavesIni(XMLUTIL::NodeRef raiz)
{
    // Only this attribute is read; when it is absent, VerFormaPerfiles keeps its value.
    if (XMLUTIL::AttributeRef a = raiz->GetAttribute("MuestraFormaPerfiles"))
        VerFormaPerfiles = LeeEntero(a->GetValue());
}

void CFrazolView::OnTamanoLetra()
{
    Estructura* E = Modelo();
    CDialogFontSize dialogo;
    // The dialog starts from the current font size and shows the model's length unit name, or unit
    // 1 when there is no model.
    dialogo.TamanoLetra = FuenteTexto->GetSize();
    dialogo.Unidades = GetNombreUnidadLongitud(E ? E->UnidadesL : 1);
    // Cancelling leaves the size unchanged and does not repaint.
    if (dialogo.DoModal() != IDOK)
        return;
    CambiaTamanoLetra(dialogo.TamanoLetra);
    Invalidate();
}
