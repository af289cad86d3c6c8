// The space view's graphic options (defaults by length unit, its three
// scales and eleven colours in the model file's "OpcionesGraficas" and the
// sheet "Opciones de dibujo"), the window commands and the display toggles.
#include "dremix/DremixView.h"

#include "comun/app/DocumentoEstructura.h"
#include "resources/dremix/Ids.h"

#include <vector>

using namespace Gdiplus;

// Binds the view's commands. Toggle's third argument groups the layers: Siempre for model layers,
// ConEstatico for the static-result layers, ConEstabilidad for the collapse mode.
void CDremixView::RegistraComandos()
{
    OnCommand(ID_AMPLIAR, [this] { OnAmpliar(); });
    OnCommand(ID_REDUCIR, [this] { OnReducir(); });
    OnCommand(ID_CENTRAR, [this] { Centra(); });
    // The space view's undo of a zoom leaves the status bar alone.
    OnCommand(ID_DESHACER_ZOOM, [this] { RecuperaZoom(); });
    // Undoing a zoom is enabled only while ListaZoom holds an earlier window.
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

// ---------------------------------------------------------------------------
// Graphic options

void CDremixView::SetValoresPorDefecto(int unidadLongitud, int /*unidadFuerza*/)
{
    // One row per length unit index 0 to 2; any other index returns and leaves every value as it
    // was. Each row sets the window, the two line widths, the default symbol size, the axis length
    // and the letter size; TamanoSimbolo itself is not set here.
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
    // The window is square in model units: row 1 runs from -100 to 1100 in both X and Y.
    XMin = YMin = d.min;
    XMax = YMax = d.max;
    GruesoLineaEstru = d.estru;
    GruesoLineaDefor = d.defor;
    TamanoSimboloDefecto = d.simbolo;
    LongitudEjes = d.ejes;
    CambiaTamanoLetra(d.letra);
}

std::vector<float*> CDremixView::EscalasArchivo()
{
    // The three scales, forces, moments and the deformation factor, in this order.
    return {&EscalaFuerzas, &EscalaMomentos, &FactorDeformada};
}

std::vector<std::pair<const char*, ARGB*>> CDremixView::ColoresArchivo()
{
    // Eleven colours, each paired with its key name; the names match the members they point to.
    return {
        {"ColorEstructura", &ColorEstructura}, {"ColorApoyos", &ColorApoyos},
        {"ColorFuerzas", &ColorFuerzas},       {"ColorDeformada", &ColorDeformada},
        {"ColorTexto", &ColorTexto},           {"ColorDiagramaQX", &ColorDiagramaQX},
        {"ColorDiagramaQY", &ColorDiagramaQY}, {"ColorDiagramaQZ", &ColorDiagramaQZ},
        {"ColorDiagramaMX", &ColorDiagramaMX}, {"ColorDiagramaMY", &ColorDiagramaMY},
        {"ColorDiagramaMZ", &ColorDiagramaMZ},
    };
}
