/*
 * The document object both programs share: it owns the model and the library of materials and
 * profiles, registers the command handlers, reads the initialisation file, opens and saves model
 * files as XML, keeps an undo list of whole captured states, runs the analyses and keeps the
 * toolbar's load-case combo in step with the active case. Inicializa must run before a file is
 * opened, as it links the library to the model. An edit stores an undo state before changing the
 * model, as MueveNudo does, then calls TrasCambioModelo, which clears both analysis flags,
 * renumbers when asked and refreshes panes. CalculoEstatico and CalculoEstabilidad record which
 * results are current. They are saved with the file, and opening or undoing reruns the analyses
 * they name through RepiteCalculos. Stability runs only on top of a static analysis that
 * succeeded.
 */
#include "comun/app/DocumentoEstructura.h"

#include "comun/app/EstadoDocumento.h"
#include "comun/app/VersionPrograma.h"
#include "elements/Elemento.h"
#include "entities/Globales.h"
#include "elements/Unidades.h"
#include "entities/Nudo.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Biblioteca.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Opciones.h"
#include "platform/core/AbreFichero.h"
#include "platform/core/GuardaFichero.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/core/Programa.h"
#include "platform/qt/Cursores.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/PropertySheet.h"
#include "platform/qt/WinAppEx.h"
#include "platform/qt/RegistroRecursos.h"
#include "comun/ui/DialogSelecHipo.h"
#include "comun/ui/DialogUnidades.h"
#include "comun/ui/MarcoEstructura.h"
#include "comun/ui/PropertyPageMaterial.h"
#include "comun/ui/PropertyPageOpcionesCalculo.h"
#include "comun/ui/PropertyPageOpcionesPandeo.h"
#include "comun/ui/PropertyPagePerfil.h"
#include "comun/view/VistaEstructura.h"
#include "xml/XmlUtil.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <sstream>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// The routine SalidaFatal points to unless it is replaced: it ends the process with the given
// code.
void SaleDelPrograma(int codigo)
{
    std::exit(codigo);
}

// The folder of the initialisation file and the libraries.
std::string CarpetaInicializacion()
{
    // Falls back to GetRutaInicializacion while no program folder is set; callers append file
    // names straight onto the result.
    return CarpetaPrograma().empty() ? GetRutaInicializacion() : CarpetaPrograma();
}

bool Legible(const std::string& ruta)
{
    // Any result other than Abierto counts as unreadable, and the reason is dropped.
    return CompruebaLectura(ruta) == ResultadoApertura::Abierto;
}

// Analysis flags read from a file: only 1 means done.
int LeeBandera(const std::string& texto)
{
    // Any other value LeeEntero returns, such as 2 or -1, gives 0, so a damaged flag reads as an
    // analysis not done.
    return LeeEntero(texto) == 1 ? 1 : 0;
}

// The local date and time of a save, "Monday 04 July, 2022, 09:05:00": the
// names are the C locale's whatever locale the user runs, so the file's
// ISO-8859-1 text never carries another language or another encoding.
std::string FechaActual()
{
    // Indexed by tm_wday, which std::tm counts from Sunday as 0.
    static const char* const dias[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    // Indexed by tm_mon, which std::tm counts from January as 0.
    static const char* const meses[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    // std::time returns -1 when the clock is unavailable.
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    // These checks guard the lookups in dias and meses: a failed clock, a failed conversion or an
    // out-of-range weekday or month gives an empty date, never a read outside the tables.
    if (ahora == static_cast<std::time_t>(-1) || !localtime_r(&ahora, &local) || local.tm_wday < 0 ||
        local.tm_wday > 6 || local.tm_mon < 0 || local.tm_mon > 11)
        return {};
    // The longest names, Wednesday and September, with the fixed fields need about 40 characters;
    // snprintf cuts anything longer to fit.
    char texto[96];
    // tm_year counts years from 1900, so 1900 is added back.
    std::snprintf(texto, sizeof texto, "%s %02d %s, %d, %02d:%02d:%02d", dias[local.tm_wday], local.tm_mday,
                  meses[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return texto;
}

// Writes a file through GuardaFichero and tells the user why it failed.
bool GuardaConAviso(const std::string& ruta, const std::string& contenido)
{
    // Each outcome except Guardado shows one message and returns false; NoEsFichero also appends
    // TextoNoEsFichero to the path.
    switch (GuardaFichero(ruta, contenido)) {
    case ResultadoGuardado::Guardado:
        return true;
    case ResultadoGuardado::NoEsFichero:
        AfxMessageBox("Error: imposible abrir en modo escritura el fichero\n" + TextoDeRuta(ruta) + TextoNoEsFichero,
                      MB_OK | MB_ICONERROR);
        return false;
    case ResultadoGuardado::NoSePuedeAbrir:
        AfxMessageBox("Error: imposible abrir en modo escritura el fichero\n" + TextoDeRuta(ruta), MB_OK | MB_ICONERROR);
        return false;
    case ResultadoGuardado::FalloEscritura:
        // Continues to the message after the switch, which tells the user that the previous file
        // was kept.
        break;
    }
    // Reached by FalloEscritura and by any value the switch does not list.
    AfxMessageBox("Error: imposible escribir el fichero\n" + TextoDeRuta(ruta) + "\nEl archivo anterior no se ha modificado",
                  MB_OK | MB_ICONERROR);
    return false;
}

}  // namespace

// A pointer, so the exit taken when a library cannot be read can be swapped for another routine.
void (*CDocumentoEstructura::SalidaFatal)(int codigo) = &SaleDelPrograma;

// ---------------------------------------------------------------------------
// Lifetime

CDocumentoEstructura::CDocumentoEstructura(DatosPrograma datos) : Datos(std::move(datos))
{
    // The model is created here, so DeleteContents and the update handlers can reach it before any
    // file is opened.
    Estructura = std::make_unique<::Estructura>();
    // Every command id comes from the program's DatosPrograma, so both programs share these
    // handlers under their own ids.
    const IdsDocumento& id = Datos.Ids;
    OnCommand(id.Deshacer, this, &CDocumentoEstructura::OnDeshacer);
    OnUpdateCommandUI(id.Deshacer, this, &CDocumentoEstructura::OnUpdateDeshacer);
    OnCommand(id.CalcularEstatico, this, &CDocumentoEstructura::OnCalcularEstatico);
    OnUpdateCommandUI(id.CalcularEstatico, this, &CDocumentoEstructura::OnUpdateCalcularEstatico);
    OnCommand(id.CalcularEstabilidad, this, &CDocumentoEstructura::OnCalcularEstabilidad);
    OnUpdateCommandUI(id.CalcularEstabilidad, this, &CDocumentoEstructura::OnUpdateCalcularEstabilidad);
    OnCommand(id.OpcionesCalculo, this, &CDocumentoEstructura::OnOpcionesCalculo);
    // The options, save results, create material and create case commands are always enabled.
    OnUpdateCommandUI(id.OpcionesCalculo, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(id.Unidades, this, &CDocumentoEstructura::OnUnidades);
    OnUpdateCommandUI(id.Unidades, this, &CDocumentoEstructura::OnUpdateUnidades);
    OnCommand(id.GuardarResultados, this, &CDocumentoEstructura::OnGuardarResultados);
    OnUpdateCommandUI(id.GuardarResultados, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(id.ListaHipotesis, this, &CDocumentoEstructura::OnChangeHipotesis);
    // Picking in the toolbar combo and the command itself reach the same handler.
    OnNotify(id.ListaHipotesis, CBN_SELENDOK, [this] { OnChangeHipotesis(); });
    OnUpdateCommandUI(id.ListaHipotesis, [](CCmdUI* ui) { ui->Enable(true); });
    // This command opens the selection dialog instead of reading the combo.
    OnCommand(id.HipotesisActiva, this, &CDocumentoEstructura::SetComboBoxHipo);
    OnUpdateCommandUI(id.HipotesisActiva, this, &CDocumentoEstructura::OnUpdateHipotesisActiva);
    OnCommand(id.CrearMaterial, this, &CDocumentoEstructura::OnCrearMaterial);
    OnUpdateCommandUI(id.CrearMaterial, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(id.CrearHipotesis, this, &CDocumentoEstructura::OnCrearHipotesis);
    OnUpdateCommandUI(id.CrearHipotesis, [](CCmdUI* ui) { ui->Enable(true); });
    OnCommand(id.CrearSumaHipotesis, this, &CDocumentoEstructura::OnCrearSumaHipotesis);
    // Sums and groups of cases use OnUpdateHipotesisActiva, so they are enabled only while the
    // model has a case.
    OnUpdateCommandUI(id.CrearSumaHipotesis, this, &CDocumentoEstructura::OnUpdateHipotesisActiva);
    RegistraComandosEdicion();
    RegistraComandosResultadosCombinados();
    RegistraComandosEnvolventesTensiones();
    OnCommand(id.CrearGruposHipotesis, this, &CDocumentoEstructura::OnCrearGruposHipotesis);
    OnUpdateCommandUI(id.CrearGruposHipotesis, this, &CDocumentoEstructura::OnUpdateHipotesisActiva);
    RegistraResultadosNudosElementos();
    RegistraComandosBorrar();
}

void CDocumentoEstructura::Inicializa()
{
    // The library paths are set before LeeIni, which may replace them with names taken from the
    // file.
    const std::string carpeta = CarpetaInicializacion();
    RutaMateriales = carpeta + "materiales.xml";
    RutaPerfiles = carpeta + "perfiles.xml";
    // The file name is the program name plus _ini.xml, e.g. a program named abc reads abc_ini.xml.
    LeeIni(carpeta + Datos.Programa + "_ini.xml");

    // The model keeps a raw pointer to this library, so the destructor resets the model before the
    // library.
    Biblioteca = std::make_unique<::Biblioteca>();
    Estructura->Biblioteca = Biblioteca.get();
    // Both files are read after LeeIni, so paths named there take effect; a negative result from
    // either one is fatal.
    if (Biblioteca->LeeArchivoMateriales(RutaMateriales) < 0 ||
        Biblioteca->LeeArchivoPerfiles(RutaPerfiles) < 0) {
        // If a replaced SalidaFatal returns, std::exit still ends the process, since nothing below
        // can work without the library.
        SalidaFatal(-1);
        std::exit(-1);
    }
    // The library's values are converted to the units LeeIni may have set.
    Biblioteca->CambiaUnidades(Estructura->UnidadesL, Estructura->UnidadesF);
    // Defaults come from the library's first family, that family's first profile and the first
    // material.
    PonDefectosBarras(*Estructura);
}

CDocumentoEstructura::~CDocumentoEstructura()
{
    // The frame keeps a raw pointer to its document; it is cleared only while it names this one,
    // so a frame already bound to another document is left alone.
    if (CMarcoEstructura* marco = Marco(); marco && marco->Doc == this)
        marco->Doc = nullptr;
    // Each undo state holds a whole model, so the states go first, then the model, then the
    // library the model points to.
    ListaEstados.clear();
    Estructura.reset();
    Biblioteca.reset();
}

void CDocumentoEstructura::PonDefectosBarras(::Estructura& modelo)
{
    // Everything is cleared first, so with no library, or with empty lists, the defaults stay null
    // and the orientation 0.
    modelo.FamiliaPerfilDefecto = nullptr;
    modelo.PerfilDefecto = nullptr;
    modelo.MaterialDefecto = nullptr;
    modelo.OrientacionDefecto = 0;
    ::Biblioteca* b = modelo.Biblioteca;
    if (!b)
        return;
    if (!b->ListaFamilias.empty()) {
        modelo.FamiliaPerfilDefecto = b->ListaFamilias.front().get();
        if (!modelo.FamiliaPerfilDefecto->ListaPerfiles.empty())
            modelo.PerfilDefecto = modelo.FamiliaPerfilDefecto->ListaPerfiles.front().get();
    }
    if (!b->ListaMateriales.empty())
        modelo.MaterialDefecto = b->ListaMateriales.front().get();
}

void CDocumentoEstructura::LeeIni(const std::string& ruta)
{
    // A missing or unreadable file is passed over in silence and every default stays; a file that
    // fails to parse, is empty or has another root shows one message and changes nothing.
    if (!Legible(ruta))
        return;
    XMLUTIL::NodeRef raiz;
    try {
        XMLUTIL::Parser parser;
        parser.ParseFile(ruta);
        raiz = parser.GetRoot();
    } catch (const XMLUTIL::Error& e) {
        AfxMessageBox(Formatea("Error en archivo %s\n%s", TextoDeRuta(ruta).c_str(), e.what()), MB_OK | MB_ICONERROR);
        return;
    }
    if (!raiz) {
        AfxMessageBox(Formatea("Error en archivo %s\nNo contiene informacion", TextoDeRuta(ruta).c_str()), MB_OK | MB_ICONERROR);
        return;
    }
    // Each program names its own root through Datos.RaizIni.
    if (raiz->GetName() != Datos.RaizIni) {
        AfxMessageBox(Formatea("Error en archivo %s\nNo contiene ningún nodo con nombre %s", TextoDeRuta(ruta).c_str(),
                               Datos.RaizIni.c_str()), MB_OK | MB_ICONERROR);
        return;
    }
    const std::string carpeta = CarpetaInicializacion();
    // Copies one attribute of the root into texto and tells whether it was there; texto keeps its
    // last value otherwise, so each caller checks the result.
    auto valor = [&raiz](const char* nombre, std::string& texto) {
        XMLUTIL::AttributeRef a = raiz->GetAttribute(nombre);
        if (!a)
            return false;
        texto = a->GetValue();
        return true;
    };
    std::string texto;
    // Any value below 1 gives 50 states, the same floor AlmacenaEstado applies.
    if (valor("MAX_ESTADOS", texto)) {
        MAX_ESTADOS = LeeEntero(texto);
        if (MAX_ESTADOS < 1)
            MAX_ESTADOS = 50;
    }
    // A diagram has at least the point at end 1: a count below keeps the
    // one there was. No upper limit: the analysis refuses counts whose
    // results would not fit in memory.
    for (auto [nombre, puntos] : {std::pair{"NumPuntosCalcuEsfu", &NumPuntosCalcuEsfu},
                                  std::pair{"NumPuntosCalcuDefor", &NumPuntosCalcuDefor}})
        if (valor(nombre, texto))
            if (const int n = LeeEntero(texto); n >= MinPuntosCalculo)
                *puntos = n;
    // Library file names are relative to the initialisation folder, e.g. ArchivoPerfiles "p.xml"
    // gives that folder followed by p.xml.
    if (valor("ArchivoPerfiles", texto))
        RutaPerfiles = carpeta + texto;
    if (valor("ArchivoMateriales", texto))
        RutaMateriales = carpeta + texto;
    // Length codes are mm 0, cm 1 and m 2, matched exactly, so "CM" is refused; a refused value
    // keeps the current unit after the message.
    if (valor("UnidadesLongitud", texto)) {
        if (texto == "mm")
            Estructura->UnidadesL = 0;
        else if (texto == "cm")
            Estructura->UnidadesL = 1;
        else if (texto == "m")
            Estructura->UnidadesL = 2;
        else
            AfxMessageBox(Formatea("Error en archivo %s\nUnidades de longitud %s incorrectas", TextoDeRuta(ruta).c_str(),
                                   TextoCitado(texto).c_str()), MB_OK | MB_ICONERROR);
    }
    // Force codes are N 0, kg 1 and Tm 2, matched exactly in the same way.
    if (valor("UnidadesFuerza", texto)) {
        if (texto == "N")
            Estructura->UnidadesF = 0;
        else if (texto == "kg")
            Estructura->UnidadesF = 1;
        else if (texto == "Tm")
            Estructura->UnidadesF = 2;
        else
            AfxMessageBox(Formatea("Error en archivo %s\nUnidades de fuerza %s incorrectas", TextoDeRuta(ruta).c_str(),
                                   TextoCitado(texto).c_str()), MB_OK | MB_ICONERROR);
    }
    // Each program reads its own attributes from the same root once the shared ones are set.
    LeeIniPropio(raiz);
}

// The base class has no attributes of its own to read.
void CDocumentoEstructura::LeeIniPropio(XMLUTIL::NodeRef) {}

// Run once a file is open; the base class only centres the view.
void CDocumentoEstructura::AjustaVistaTrasAbrir(CVistaEstructura* vista)
{
    vista->Centra();
}

// Drops every selected object; needed wherever those objects may have been destroyed, as after
// undoing or emptying.
void CDocumentoEstructura::LimpiaSeleccion()
{
    NudoSeleccionado = nullptr;
    ElementoSeleccionado = nullptr;
    LigaduraSeleccionada = nullptr;
    HipotesisCargaSeleccionada = nullptr;
    CargaSeleccionada = nullptr;
    FuerzaNodalSeleccionada = nullptr;
    DeforImpSeleccionada = nullptr;
}

// The main window as this program's frame, or null when there is none or it is of another type.
CMarcoEstructura* CDocumentoEstructura::Marco()
{
    return dynamic_cast<CMarcoEstructura*>(AfxGetMainWnd());
}

// The first view of this document that is a CVistaEstructura, or null, which every caller checks.
CVistaEstructura* CDocumentoEstructura::Vista() const
{
    for (CView* v : GetViews())
        if (auto* vista = dynamic_cast<CVistaEstructura*>(v))
            return vista;
    return nullptr;
}

bool CDocumentoEstructura::OnNewDocument()
{
    // Goes no further if the base class refuses the new document.
    if (!CDocument::OnNewDocument())
        return false;
    // Numbering restarts at 1 for nodes, elements and cases, and a new model has no analysis done.
    SiguienteNudo = SiguienteElemento = SiguienteHipotesis = 1;
    HipotesisActiva = nullptr;
    CalculoEstatico = CalculoEstabilidad = 0;
    LimpiaSeleccion();
    // The program's hook runs once the shared state is reset and before the view takes its values.
    AlCrearDocumento();
    if (CVistaEstructura* vista = Vista()) {
        // The view takes its widths and sizes for the model's units.
        vista->SetValoresPorDefecto(Estructura->UnidadesL, Estructura->UnidadesF);
        vista->ActualizaPanelesModelo();
    }
    if (CMarcoEstructura* marco = Marco())
        marco->Doc = this;
    return true;
}

void CDocumentoEstructura::DeleteContents()
{
    // Emptying the document also drops the whole undo history.
    ListaEstados.clear();
    Estructura->BorraTodo();
    // Only when the model still has a library: before Inicializa it has none.
    if (Estructura->Biblioteca)
        PonDefectosBarras(*Estructura);
    SiguienteNudo = SiguienteElemento = SiguienteHipotesis = 1;
    CalculoEstatico = CalculoEstabilidad = 0;
    AlVaciarDocumento();
    LimpiaSeleccion();
    // The panes are emptied before the combo is rebuilt from the now empty case list.
    if (CMarcoEstructura* marco = Marco())
        marco->VaciaPaneles();
    HipotesisActiva = nullptr;
    // UpdateComboBoxHipo warns when it finds no frame, so it is called only when there is one.
    if (Marco())
        UpdateComboBoxHipo();
    if (CVistaEstructura* vista = Vista())
        vista->Invalidate();
}

// ---------------------------------------------------------------------------
// Shared steps after the model was replaced

// The common road of every editing command of either document once the
// model has changed.
bool CDocumentoEstructura::MueveNudo(::Nudo* nudo, const float* nuevas, int cuantas)
{
    // The pointers let both loops treat X, Y and Z alike; cuantas must be at most 3.
    double* coordenadas[3] = {&nudo->X, &nudo->Y, &nudo->Z};
    bool cambia = false;
    // Compared as floats, the precision the edits work in: a stored double 0.1 against a typed
    // 0.1f counts as unchanged.
    for (int i = 0; i < cuantas; ++i)
        cambia = cambia || static_cast<float>(*coordenadas[i]) != nuevas[i];
    // With nothing changed there is no undo state and no modified flag, and false tells the caller
    // so.
    if (!cambia)
        return false;
    // The state is stored before the change, e.g. node 7 gives the action editar nudo 7.
    AlmacenaEstado("editar nudo ", nudo->ID);
    // Only the coordinates that differ are written, so an untouched one keeps its full double
    // value.
    for (int i = 0; i < cuantas; ++i)
        if (static_cast<float>(*coordenadas[i]) != nuevas[i])
            *coordenadas[i] = nuevas[i];
    // Moving a node keeps the numbering and the cases, so only the nodes pane is refreshed.
    TrasCambioModelo(PanelNudos);
    return true;
}

void CDocumentoEstructura::TrasCambioModelo(unsigned paneles, bool renumerar, bool hipotesis)
{
    // Any change of the model voids both analyses.
    SetModifiedFlag(true);
    CalculoEstatico = 0;
    CalculoEstabilidad = 0;
    // A support's text names the rotations its node has: a renumbering
    // rewrites the supports pane too.
    if (renumerar) {
        RehaceGDL();
        paneles |= PanelLigaduras;
    }
    // Views redraw even without a frame; the panes and the case combo need one.
    UpdateAllViews(nullptr);
    if (CMarcoEstructura* marco = Marco()) {
        marco->ActualizaPanel(this, paneles);
        // The combo is rebuilt only when cases may have changed, since rebuilding clears it before
        // reselecting the active case.
        if (hipotesis)
            UpdateComboBoxHipo();
    }
}

void CDocumentoEstructura::RehaceGDL()
{
    // The numbering is cleared, then each element defines the degrees of freedom of its own nodes.
    Estructura->BorraNumeracion();
    for (const auto& e : Estructura->ListaElementos)
        e->DefineGDLNudos();
}

void CDocumentoEstructura::AjustaBiblioteca()
{
    // Converts only when the library's units differ from the model's; equal units leave the
    // library untouched.
    if (Biblioteca && (Biblioteca->UnidadesL != Estructura->UnidadesL ||
                       Biblioteca->UnidadesF != Estructura->UnidadesF))
        Biblioteca->CambiaUnidades(Estructura->UnidadesL, Estructura->UnidadesF);
}

void CDocumentoEstructura::ActualizaPaneles(bool cargasAntesQueLigaduras)
{
    CMarcoEstructura* marco = Marco();
    // Without a frame there are no panes to fill.
    if (!marco)
        return;
    marco->ActualizaPaneles(this, cargasAntesQueLigaduras);
}

bool CDocumentoEstructura::CalculaEstatico()
{
    // On success the model keeps its numbering and its results.
    if (Estructura->CalculaEstatico())
        return true;
    // A failed analysis leaves the nodes without degrees of freedom; the
    // picture needs them to show the hinges.
    RehaceGDL();
    UpdateAllViews(nullptr);
    return false;
}

// Reruns the analyses whose flags are 1, e.g. flags 1 and 1 read from a file run both; any other
// value leaves that analysis undone.
void CDocumentoEstructura::RepiteCalculos(int estatico, int estabilidad)
{
    // Messages from both analyses are grouped together.
    MensajesAgrupados mensajes;
    if (estatico == 1) {
        CWaitCursor espera;
        // Cleared before running, so a failed analysis leaves 0.
        CalculoEstatico = 0;
        if (CalculaEstatico()) {
            CalculoEstatico = 1;
            UpdateAllViews(nullptr);
        }
    } else {
        // Without a static analysis the degrees of freedom are still defined for the drawing.
        RehaceGDL();
    }
    // Stability results exist only on top of static ones: the flag is set
    // again only by an analysis that ran.
    CalculoEstabilidad = 0;
    // Any flag other than 1 leaves stability undone, and it was already cleared above.
    if (estabilidad != 1)
        return;
    // A static analysis that has just failed is not run a second time: the
    // user has had its messages once.
    CalculaEstabilidad(estatico != 1);
}

// ---------------------------------------------------------------------------
// Model files

bool CDocumentoEstructura::OnOpenDocument(const std::string& ruta)
{
    // A file of many faulty children gives one message per fault, not per child.
    MensajesAgrupados mensajes;
    // A pipe or a device is refused before it is opened: it could block.
    if (const ResultadoApertura lectura = CompruebaLectura(ruta); lectura != ResultadoApertura::Abierto) {
        // MotivoApertura gives the reason as text appended after the path.
        AfxMessageBox("Error: imposible abrir en modo lectura el archivo\n" + TextoDeRuta(ruta) +
                          MotivoApertura(lectura),
                      MB_OK | MB_ICONERROR);
        return false;
    }
    const std::filesystem::path camino(ruta);
    // The file's name as the messages show it.
    std::string nombre = TextoDeRuta(camino.filename().string());
    if (nombre.empty()) {
        nombre = "??";
    } else {
        std::error_code error;
        // Failures of absolute or current_path are kept in error and ignored, so a folder that
        // cannot be set never stops the opening.
        std::filesystem::path carpeta = std::filesystem::absolute(camino, error).parent_path();
        if (!error && !carpeta.empty())
            std::filesystem::current_path(carpeta, error);
    }

    // The file is read and its root checked before the open model is
    // discarded: a file that is not a model of this program leaves the
    // model, its name and its changes as they were.
    XMLUTIL::NodeRef raiz;
    try {
        XMLUTIL::Parser parser;
        parser.ParseFile(ruta);
        raiz = parser.GetRoot();
    } catch (const XMLUTIL::Error& e) {
        AfxMessageBox(Formatea("Error de formato XML en archivo:\n%s\n%s", TextoDeRuta(ruta).c_str(), e.what()),
                      MB_OK | MB_ICONERROR);
        return false;
    }
    if (!raiz) {
        AfxMessageBox("Error en archivo:\n" + TextoDeRuta(ruta) + "\nNo contiene informacion xml válida", MB_OK | MB_ICONERROR);
        return false;
    }
    // Each program names its own root through Datos.Raiz, the same name OnSaveDocument writes.
    if (raiz->GetName() != Datos.Raiz) {
        AfxMessageBox("Error en archivo:\n" + TextoDeRuta(ruta) + "\nNo contiene informacion de " + Datos.Programa +
                          " (El nodo raiz debe ser " + Datos.Raiz + ")",
                      MB_OK | MB_ICONERROR);
        return false;
    }
    // Only now is the open model discarded; from here the file's content replaces it even if it
    // has faults.
    DeleteContents();
    SetModifiedFlag(true);
    // A model opened from the command line comes without a new document first.
    if (CMarcoEstructura* marco = Marco())
        marco->Doc = this;
    (void)raiz->GetAttribute("Version");
    // Unknown children are only warned about, and reading goes on.
    CompruebaNodosRaiz(raiz, nombre);
    Estructura->LeeXML(raiz, nombre);
    // The library follows the units just read with the model.
    AjustaBiblioteca();
    // The flags read here drive RepiteCalculos below, which runs the analyses again.
    LeeOpciones(raiz);
    if (CVistaEstructura* vista = Vista()) {
        vista->SetValoresPorDefecto(Estructura->UnidadesL, Estructura->UnidadesF);
        vista->LeeOpcionesGraficas(raiz);
    }
    // Numbering goes on from the highest ID in the file, so new objects get numbers above every ID
    // read.
    ActualizaContadores();
    // The first case becomes active, or none when the file has no cases.
    HipotesisActiva = Estructura->ListaHipotesis.empty() ? nullptr : Estructura->ListaHipotesis.front().get();
    if (Marco())
        UpdateComboBoxHipo();
    // RepiteCalculos leaves the flags at what actually succeeded.
    RepiteCalculos(CalculoEstatico, CalculoEstabilidad);
    if (CVistaEstructura* vista = Vista()) {
        AjustaVistaTrasAbrir(vista);
        vista->ActualizaPanelesModelo();
    }
    ActualizaPaneles(true);
    // The freshly read model starts unmodified, whatever the steps above set.
    SetModifiedFlag(false);
    return true;
}

bool CDocumentoEstructura::OnSaveDocument(const std::string& ruta)
{
    XMLUTIL::NodeRef raiz = XMLUTIL::Node::Create(Datos.Raiz);
    // The version with spaces between its parts, not the dotted form the about box and the report
    // show.
    raiz->AddAttribute("Version", GetVersionFichero(Datos.Programa, ' '));
    // FechaActual returns an empty text on failure, and the attribute is then written empty.
    raiz->AddAttribute("Fecha", FechaActual());
    Estructura->EscribeXML(raiz);
    EscribeOpciones(raiz);
    // Without a view the file is still saved, without graphic options, after a warning.
    if (CVistaEstructura* vista = Vista())
        vista->EscribeOpcionesGraficas(raiz);
    else
        AfxMessageBox("No se puede almacenar información de la view", MB_OK | MB_ICONWARNING);

    // The old file is replaced only once the new one is whole on disk.
    std::ostringstream texto;
    // The whole document is serialised into memory first, so GuardaConAviso receives the complete
    // text.
    XMLUTIL::WriteDocument(texto, raiz);
    // On failure the modified flag stays set.
    if (!GuardaConAviso(ruta, texto.str()))
        return false;
    SetModifiedFlag(false);
    return true;
}

XMLUTIL::NodeRef CDocumentoEstructura::NodoOpciones(XMLUTIL::NodeRef raiz)
{
    return raiz->LastChildOrNew(TagOpciones);
}

void CDocumentoEstructura::EscribeOpciones(XMLUTIL::NodeRef raiz) const
{
    XMLUTIL::NodeRef opciones = NodoOpciones(raiz);
    // Flags are written as stored, 0 or 1.
    opciones->AddAttribute("CalculoEstatico", CalculoEstatico);
    opciones->AddAttribute("CalculoEstabilidad", CalculoEstabilidad);
}

void CDocumentoEstructura::LeeOpciones(XMLUTIL::NodeRef raiz)
{
    // Every Opciones child is read, so a later one overrides an earlier one; a missing attribute
    // keeps the 0 DeleteContents set.
    for (const XMLUTIL::NodeRef& hijo : raiz->GetChildren()) {
        if (hijo->GetName() != TagOpciones)
            continue;
        if (XMLUTIL::AttributeRef a = hijo->GetAttribute("CalculoEstatico"))
            CalculoEstatico = LeeBandera(a->GetValue());
        if (XMLUTIL::AttributeRef a = hijo->GetAttribute("CalculoEstabilidad"))
            CalculoEstabilidad = LeeBandera(a->GetValue());
    }
}

void CDocumentoEstructura::CompruebaNodosRaiz(XMLUTIL::NodeRef raiz, const std::string& archivo)
{
    // The root children the shared reader accepts; any other name is reported.
    static const char* const aceptados[] = {"Nudo", "Elemento", "Material", "Perfil", "Ligadura",
                                            "Hipotesis", "GrupoHipotesis", "Opciones", "OpcionesGraficas"};
    for (const XMLUTIL::NodeRef& hijo : raiz->GetChildren()) {
        bool conocido = false;
        // Names match exactly, with case.
        for (const char* n : aceptados)
            conocido = conocido || hijo->GetName() == n;
        // The plural of either program's ending ("se ignora", "se ignorará")
        // takes an n.
        if (conocido)
            continue;
        const std::string nombre = TextoCitado(hijo->GetName());
        // The first text is for one unknown child alone; the second, a heading, and the quoted
        // name are for several listed together.
        AfxMessageBoxObjeto(Formatea("Nudo desconocido en archivo: %s\nNudo \"%s\" %s", archivo.c_str(),
                                     nombre.c_str(), Datos.SufijoDesconocido.c_str()),
                            Formatea("Nudos desconocidos en archivo: %s\nNudos que %sn:", archivo.c_str(),
                                     Datos.SufijoDesconocido.c_str()),
                            "\"" + nombre + "\"", MB_OK | MB_ICONWARNING);
    }
}

void CDocumentoEstructura::ActualizaContadores()
{
    // Each stays 0 when its list is empty, so numbering then starts at 1.
    int nudo = 0, elemento = 0, hipotesis = 0;
    for (const auto& n : Estructura->ListaNudos)
        nudo = std::max(nudo, n->ID);
    for (const auto& e : Estructura->ListaElementos)
        elemento = std::max(elemento, e->ID);
    for (const auto& h : Estructura->ListaHipotesis)
        hipotesis = std::max(hipotesis, h->ID);
    const std::pair<int*, const char*> contadores[] = {
        {&SiguienteNudo, "nudos"}, {&SiguienteElemento, "elementos"}, {&SiguienteHipotesis, "hipótesis"}};
    const int mayores[] = {nudo, elemento, hipotesis};
    for (int k = 0; k < 3; ++k) {
        *contadores[k].first = mayores[k] < std::numeric_limits<int>::max() ? mayores[k] + 1 : 0;
        if (*contadores[k].first == 0)
            AfxMessageBox(Formatea("La numeración de %s ha llegado al límite (%d)\nNo se podrán crear más %s",
                                   contadores[k].second, std::numeric_limits<int>::max(), contadores[k].second),
                          MB_OK | MB_ICONWARNING);
    }
}

bool CDocumentoEstructura::QuedanNumeros(int contador, int cuantos, const char* objetos) const
{
    // True when the counter is not used up and cuantos numbers fit from it, i.e. contador +
    // cuantos - 1 ≤ INT_MAX rearranged so it cannot overflow; e.g. contador 10 and cuantos 5 use
    // 10 to 14.
    if (contador > 0 && cuantos - 1 <= std::numeric_limits<int>::max() - contador)
        return true;
    AfxMessageBox(Formatea("No quedan números libres de %s: la numeración llega al límite (%d)", objetos,
                           std::numeric_limits<int>::max()),
                  MB_OK | MB_ICONWARNING);
    return false;
}

void CDocumentoEstructura::Avanza(int& contador)
{
    // At INT_MAX, or when already 0, the counter becomes 0, the used-up mark QuedanNumeros
    // refuses.
    contador = contador > 0 && contador < std::numeric_limits<int>::max() ? contador + 1 : 0;
}

// ---------------------------------------------------------------------------
// Undo

std::unique_ptr<EstadoDocumento> CDocumentoEstructura::NuevoEstado() const
{
    // Each program may return a state type that carries its own data; the base class uses the
    // shared one.
    return std::make_unique<EstadoDocumento>();
}

// The base class has no data of its own to restore.
void CDocumentoEstructura::RestauraEstado(const EstadoDocumento&) {}

void CDocumentoEstructura::AlmacenaEstado(const std::string& texto)
{
    std::unique_ptr<EstadoDocumento> estado = NuevoEstado();
    // When Captura returns false nothing is stored and the history stays as it was.
    if (!estado->Captura(texto, *this))
        return;
    // A value below 1 is taken as 50, as in LeeIni.
    const std::size_t maximo = MAX_ESTADOS >= 1 ? static_cast<std::size_t>(MAX_ESTADOS) : 50;
    // The oldest states sit at the back and go until there is room, several at once if MAX_ESTADOS
    // was lowered.
    while (ListaEstados.size() >= maximo)
        ListaEstados.pop_back();
    // The newest state goes to the front, where OnDeshacer and the menu text take it.
    ListaEstados.push_front(std::move(estado));
}

void CDocumentoEstructura::AlmacenaEstado(const std::string& texto, int numero)
{
    // E.g. "editar nudo " and 7 give editar nudo 7.
    AlmacenaEstado(texto + Formatea("%d", numero));
}

void CDocumentoEstructura::OnDeshacer()
{
    if (ListaEstados.empty())
        return;
    // The state leaves the list first; its model is then moved out, so it cannot be restored
    // twice.
    std::unique_ptr<EstadoDocumento> estado = std::move(ListaEstados.front());
    ListaEstados.pop_front();
    // The units before the swap, to tell whether this undo changes them.
    const int unidadL = Estructura->UnidadesL, unidadF = Estructura->UnidadesF;
    // The current model is destroyed here, so every pointer into it, the active case and the
    // selection, is replaced below.
    Estructura = std::move(estado->Estructura);
    SiguienteNudo = estado->SiguienteNudo;
    SiguienteElemento = estado->SiguienteElemento;
    SiguienteHipotesis = estado->SiguienteHipotesis;
    // Program data is restored while the state still exists.
    RestauraEstado(*estado);
    CalculoEstatico = estado->CalculoEstatico;
    CalculoEstabilidad = estado->CalculoEstabilidad;
    // The active case comes from the state, not from the discarded model.
    HipotesisActiva = estado->HipotesisActiva;
    LimpiaSeleccion();
    estado.reset();
    // The library follows the restored units.
    AjustaBiblioteca();
    // Undoing a change of units takes the view back to the restored unit's
    // widths and sizes, as the change itself did.
    CVistaEstructura* vista = Vista();
    if (vista && (Estructura->UnidadesL != unidadL || Estructura->UnidadesF != unidadF)) {
        vista->SetValoresPorDefecto(Estructura->UnidadesL, Estructura->UnidadesF);
        vista->UpdatePanelUnidades();
    }
    // An undo counts as a change of the document.
    SetModifiedFlag(true);
    UpdateAllViews(nullptr);
    // The restored model's degrees of freedom are rebuilt before the panes and the analyses use
    // them.
    RehaceGDL();
    ActualizaPaneles(false);
    if (Marco())
        UpdateComboBoxHipo();
    // The analyses the restored flags name run again, so the results match the restored model.
    RepiteCalculos(CalculoEstatico, CalculoEstabilidad);
}

void CDocumentoEstructura::OnUpdateDeshacer(CCmdUI* ui)
{
    if (ListaEstados.empty()) {
        ui->SetText("No se puede deshacer");
        ui->Enable(false);
    } else {
        // The text names the latest action, e.g. Deshacer cambiar unidades; & marks the access
        // letter and the tab puts Ctrl+Z in the shortcut column.
        ui->SetText("&Deshacer " + ListaEstados.front()->Accion + "\tCtrl+Z");
        ui->Enable(true);
    }
}

// ---------------------------------------------------------------------------
// Analyses

void CDocumentoEstructura::OnCalcularEstatico()
{
    MensajesAgrupados mensajes;
    CWaitCursor espera;
    // Cleared before running, so a failure leaves 0.
    CalculoEstatico = 0;
    if (CalculaEstatico()) {
        CalculoEstatico = 1;
        UpdateAllViews(nullptr);
    } else {
        // A failed static analysis also voids stability, which rests on it.
        CalculoEstabilidad = 0;
    }
}

void CDocumentoEstructura::OnUpdateCalcularEstatico(CCmdUI* ui)
{
    // Enabled only with at least one element and one support.
    ui->Enable(!Estructura->ListaElementos.empty() && !Estructura->ListaLigaduras.empty());
}

void CDocumentoEstructura::OnCalcularEstabilidad()
{
    // From the menu, a missing static analysis is run first.
    CalculaEstabilidad(true);
}

void CDocumentoEstructura::CalculaEstabilidad(bool repiteEstatico)
{
    MensajesAgrupados mensajes;
    // With no static results it is run when allowed; if there are still none, stability is refused
    // with the program's FalloPrevio message.
    if (CalculoEstatico == 0) {
        if (repiteEstatico)
            OnCalcularEstatico();
        if (CalculoEstatico == 0) {
            CalculoEstabilidad = 0;
            AfxMessageBox(Datos.FalloPrevio, MB_OK | MB_ICONERROR);
            return;
        }
    }
    CWaitCursor espera;
    // Cleared before running, so a failure leaves 0.
    CalculoEstabilidad = 0;
    if (Estructura->CalculaEstabilidad()) {
        CalculoEstabilidad = 1;
        UpdateAllViews(nullptr);
    }
}

void CDocumentoEstructura::OnUpdateCalcularEstabilidad(CCmdUI* ui)
{
    // Stability also needs at least one case.
    ui->Enable(!Estructura->ListaElementos.empty() && !Estructura->ListaLigaduras.empty() &&
               !Estructura->ListaHipotesis.empty());
}

namespace {

// The double a user means by a value typed in a float edit: the shortest
// decimal that gives that float, read as a double (0.1f gives 0.1, not
// 0.100000001490116).
double RealEscrito(float valor)
{
    char texto[32];
    // Without a format, to_chars writes the shortest text that reads back to the same float.
    const auto fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    // If reading fails, the float widened to a double is kept.
    double leido = valor;
    // Read as a double, e.g. "0.1" becomes the double nearest 0.1.
    std::from_chars(texto, fin, leido);
    return leido;
}

}  // namespace

void CDocumentoEstructura::OnOpcionesCalculo()
{
    CPropertySheet hoja("Opciones de cálculo");
    // No Apply button, and no Help button on the sheet or on either page.
    hoja.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    hoja.m_psh.dwFlags &= ~PSH_HASHELP;
    // The page is told whether the program is spatial through Datos.Espacial.
    CPropertyPageOpcionesCalculo calculo(Datos.Espacial);
    CPropertyPageOpcionesPandeo pandeo;
    calculo.m_psp.dwFlags &= ~PSP_HASHELP;
    pandeo.m_psp.dwFlags &= ~PSP_HASHELP;
    calculo.PuntosEsfuerzos = NumPuntosCalcuEsfu;
    calculo.PuntosDeformada = NumPuntosCalcuDefor;
    calculo.TolerEstabilidad = static_cast<float>(Estructura->TolerEstabilidad);
    calculo.TolerPivot = static_cast<float>(Estructura->TolerPivot);
    calculo.MaxIteraciones = Estructura->MaxIterEstabilidad;
    pandeo.BetaXY = Estructura->BetaXY;
    pandeo.BetaXZ = Estructura->BetaXZ;
    pandeo.PandeoXY = Estructura->CodPandeoXY;
    pandeo.PandeoXZ = Estructura->CodPandeoXZ;
    // What the pages were given, to tell what the user changed: the
    // tolerances travel as floats, and a model's double would never compare
    // equal to what comes back.
    const float tolerPivot = calculo.TolerPivot;
    const float tolerEstabilidad = calculo.TolerEstabilidad;
    hoja.AddPage(&calculo);
    hoja.AddPage(&pandeo);
    // Cancelling leaves every option and flag as it was.
    if (hoja.DoModal() != IDOK)
        return;

    // The pages refuse what the model cannot hold.
    bool actualizar = false;
    // The numbers of points change the results, so both analyses are voided.
    if (calculo.PuntosEsfuerzos != NumPuntosCalcuEsfu || calculo.PuntosDeformada != NumPuntosCalcuDefor) {
        CalculoEstatico = CalculoEstabilidad = 0;
        NumPuntosCalcuEsfu = calculo.PuntosEsfuerzos;
        NumPuntosCalcuDefor = calculo.PuntosDeformada;
        actualizar = true;
    }
    // Compared with the float the page was given, not with the model's double, so an unedited
    // tolerance counts as unchanged.
    if (calculo.TolerPivot != tolerPivot) {
        // Stored through RealEscrito, so a typed 1e-9 is kept as the double nearest 1e-9.
        Estructura->TolerPivot = RealEscrito(calculo.TolerPivot);
        CalculoEstatico = 0;
        CalculoEstabilidad = 0;   // no stability results without static ones
        actualizar = true;
    }
    // Stability options void only stability results; static ones stay.
    if (calculo.TolerEstabilidad != tolerEstabilidad || calculo.MaxIteraciones != Estructura->MaxIterEstabilidad) {
        if (calculo.TolerEstabilidad != tolerEstabilidad)
            Estructura->TolerEstabilidad = RealEscrito(calculo.TolerEstabilidad);
        Estructura->MaxIterEstabilidad = calculo.MaxIteraciones;
        CalculoEstabilidad = 0;
        actualizar = true;
    }
    // Views redraw so voided results disappear.
    if (actualizar)
        UpdateAllViews(nullptr);
    // Any change of analysis options also marks the document modified.
    bool cambiado = actualizar;
    // A beta counts as changed when its text on the page changed.
    auto beta = [&cambiado](double pagina, double& modelo) {
        // Compared as 15-digit text, so a value that only drifted in the page's round trip, such
        // as 1.0000000000000002 against 1, counts as unchanged.
        if (Formatea("%.15g", pagina) != Formatea("%.15g", modelo)) {
            modelo = pagina;
            cambiado = true;
        }
    };
    beta(pandeo.BetaXY, Estructura->BetaXY);
    beta(pandeo.BetaXZ, Estructura->BetaXZ);
    if (pandeo.PandeoXY != Estructura->CodPandeoXY || pandeo.PandeoXZ != Estructura->CodPandeoXZ) {
        Estructura->CodPandeoXY = pandeo.PandeoXY;
        Estructura->CodPandeoXZ = pandeo.PandeoXZ;
        cambiado = true;
    }
    // Betas and buckling codes mark the document changed without voiding any results.
    if (cambiado)
        SetModifiedFlag(true);
}

void CDocumentoEstructura::OnUnidades()
{
    CDialogUnidades dialogo;
    dialogo.UnidadLongitud = Estructura->UnidadesL;
    dialogo.UnidadFuerza = Estructura->UnidadesF;
    if (dialogo.DoModal() != IDOK)
        return;
    const int l = dialogo.UnidadLongitud;
    const int f = dialogo.UnidadFuerza;
    // Codes outside 0 to 2 are ignored.
    if (l < 0 || l > 2 || f < 0 || f > 2)
        return;
    // Undoable like any change of the model, and the model is marked changed.
    AlmacenaEstado("cambiar unidades");
    // The library's values are converted before the model takes the new units.
    Biblioteca->CambiaUnidades(l, f);
    Estructura->UnidadesL = l;
    Estructura->UnidadesF = f;
    // The program's hook runs once the model has its new units.
    AlCambiarUnidades();
    SetModifiedFlag(true);
    if (CVistaEstructura* vista = Vista()) {
        vista->SetValoresPorDefecto(l, f);
        vista->UpdatePanelUnidades();
    }
}

void CDocumentoEstructura::OnUpdateUnidades(CCmdUI* ui)
{
    const ::Estructura& m = *Estructura;
    // Enabled only while the model has no nodes, cases, supports, materials, and no profiles in
    // its own family.
    ui->Enable(m.ListaNudos.empty() && m.ListaHipotesis.empty() && m.ListaLigaduras.empty() &&
               m.ListaMateriales.empty() && (!m.FamiliaEspecial || m.FamiliaEspecial->ListaPerfiles.empty()));
}

void CDocumentoEstructura::OnGuardarResultados()
{
    // A save dialog that proposes the program name plus .txt and asks before overwriting.
    CFileDialog dialogo(false, "txt", Datos.Programa + ".txt", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                        "Ficheros de texto (*.txt)|*.txt|Todos los ficheros (*.*)|*.*||");
    dialogo.SetTitle("Guardar resultados en fichero");
    if (dialogo.DoModal() != IDOK)
        return;
    // EscribeInforme tells the user of any failure itself.
    EscribeInforme(dialogo.GetPathName());
}

bool CDocumentoEstructura::EscribeInforme(const std::string& ruta)
{
    std::ostringstream os;
    const Recursos* recursos = GetRecursos();
    // The header gives product, dotted version and, when resources exist, the subtitle; every line
    // ends in CR LF.
    os << Datos.Producto << " " << GetVersionFichero(Datos.Programa, '.') << "  - "
       << (recursos ? recursos->Cadena(Datos.Ids.Subtitulo) : std::string()) << "\r\n";
    // A rule of Datos.GuionesInforme dashes under the header.
    os << std::string(static_cast<std::size_t>(Datos.GuionesInforme), '-') << "\r\n\r\n";
    os << "Documento: " << GetTitle() << "\r\n";
    Estructura->EscribeDatos(os);
    // Results are written only when their flag says they are current; otherwise a note says the
    // analysis was not run.
    if (CalculoEstatico == 1)
        Estructura->EscribeResultados(os);
    else
        os << "\r\nNo se ha efectuado el cálculo estático\r\n";
    if (CalculoEstabilidad == 1)
        Estructura->EscribeEstabilidad(os);
    else
        os << "\r\nNo se ha efectuado el cálculo de estabilidad\r\n";
    // The report is built whole in memory and written in one call.
    return GuardaConAviso(ruta, os.str());
}

// ---------------------------------------------------------------------------
// Active load case

void CDocumentoEstructura::UpdateComboBoxHipo()
{
    CMarcoEstructura* marco = Marco();
    if (!marco) {
        AfxMessageBox(Datos.ClaseDoc + "::UpdateComboBoxHipo\nno encuentra el frame");
        return;
    }
    CMFCToolBarComboBoxButton* combo = CMarcoEstructura::GetComboBoxListaHipotesis();
    // Each item stores its case's address as item data, in the model's order.
    combo->RemoveAllItems();
    marco->ResetComboBoxListaHipotesis();
    for (const auto& h : Estructura->ListaHipotesis)
        combo->AddItem(h->Nombre, reinterpret_cast<std::uintptr_t>(h.get()));
    // With no active case nothing is selected.
    if (!HipotesisActiva)
        return;
    // Selects the item whose data equals the active case's address.
    for (int i = 0; i < combo->GetCount(); ++i)
        if (combo->GetItemData(i) == reinterpret_cast<std::uintptr_t>(HipotesisActiva))
            combo->SelectItem(i);
}

void CDocumentoEstructura::OnChangeHipotesis()
{
    if (!Marco()) {
        AfxMessageBox(Datos.ClaseDoc + "::OnChangeHipotesis\nno encuentra el frame");
        return;
    }
    CMFCToolBarComboBoxButton* combo = CMarcoEstructura::GetComboBoxListaHipotesis();
    Hipotesis* h = nullptr;
    // With no selection, -1, h stays null: the active case is cleared and a warning shown.
    if (combo->GetCurSel() >= 0)
        h = reinterpret_cast<Hipotesis*>(combo->GetItemData(combo->GetCurSel()));
    HipotesisActiva = h;
    if (h)
        UpdateAllViews(nullptr);
    else
        AfxMessageBox(Datos.ClaseDoc + "::OnChangeHipotesis\nno encuentra la hipótesis");
}

void CDocumentoEstructura::SetComboBoxHipo()
{
    CDialogSelecHipo dialogo;
    dialogo.Estructura = Estructura.get();
    dialogo.Hipotesis = HipotesisActiva;
    if (dialogo.DoModal() != IDOK)
        return;
    // The chosen case becomes active and the views redraw even when no frame is found after.
    HipotesisActiva = dialogo.Hipotesis;
    UpdateAllViews(nullptr);
    if (!Marco()) {
        AfxMessageBox(Datos.ClaseDoc + "::SetComboBoxHipo\nno encuentra el frame");
        return;
    }
    CMFCToolBarComboBoxButton* combo = CMarcoEstructura::GetComboBoxListaHipotesis();
    int encontrado = -1;
    // The last matching item wins; none found means the combo is out of step with the model's
    // cases.
    for (int i = 0; i < combo->GetCount(); ++i)
        if (combo->GetItemData(i) == reinterpret_cast<std::uintptr_t>(HipotesisActiva))
            encontrado = i;
    if (encontrado >= 0)
        combo->SelectItem(encontrado);
    else
        AfxMessageBox(Datos.ClaseDoc + "::SetComboBoxHipo\nno encuentra la hipótesis");
}

void CDocumentoEstructura::OnUpdateHipotesisActiva(CCmdUI* ui)
{
    // Enabled only while the model has at least one case.
    ui->Enable(!Estructura->ListaHipotesis.empty());
}

void CDocumentoEstructura::PreparaHoja(CPropertySheet& hoja, std::initializer_list<CPropertyPage*> paginas)
{
    // The same flags as the options sheet: no Apply, no Help on the sheet or its pages; pages are
    // added in the order given.
    hoja.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    hoja.m_psh.dwFlags &= ~PSH_HASHELP;
    for (CPropertyPage* p : paginas) {
        p->m_psp.dwFlags &= ~PSP_HASHELP;
        hoja.AddPage(p);
    }
}

void CDocumentoEstructura::PreparaPaginasBarra(CPropertyPagePerfil& perfil, CPropertyPageMaterial& material,
                                               bool defectos) const
{
    perfil.Estructura = Estructura.get();
    material.Estructura = Estructura.get();
    // With defectos the model's default profile, family and material are preselected on the pages.
    if (defectos) {
        perfil.Perfil = Estructura->PerfilDefecto;
        perfil.FamiliaPerfil = Estructura->FamiliaPerfilDefecto;
        material.Material = Estructura->MaterialDefecto;
    }
    // Both pages start with PorDefecto at 0.
    perfil.PorDefecto = 0;
    material.PorDefecto = 0;
    perfil.CopiaPerfiles();
    material.CopiaMateriales();
}
