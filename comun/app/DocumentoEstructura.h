// What the plane-frame and the space-frame documents share: the model and the
// library of materials and profiles, the initialisation file, opening and
// saving model files, the undo history, the active load case, the analysis
// commands, units and the results report. Each program's document adds what
// it has alone (the plane grid, its view and panes) and names the commands
// through DatosPrograma, so this class includes no program's resource ids.
#pragma once

#include "platform/qt/Document.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class Biblioteca;
class Estructura;
class EstadoDocumento;
class Nudo;
class Elemento;
class Ligadura;
class Hipotesis;
class Carga;
class FuerzaNodal;
class DeforImp;
class CCmdUI;
class CPropertyPage;
class CPropertySheet;
class CDialogCargaElemento;
class CPropertyPagePerfil;
class CPropertyPageBarra;
class CPropertyPageMaterial;
class CDialogEnvolvente;
class CDialogTensiones;
class CDialogTensionesCombinadas;
class CMarcoEstructura;
class CVistaEstructura;
class CDialogDeformacionesCombinadas;
class CDialogDeformacionesMinMax;
class CDialogDimensionar;
class CDialogDeforNudo;
class CDialogReacNudo;
class CDialogEsfuElem;
class CDialogDeforElem;
class CDialogCargaPandeo;
class CDialogEnergia;
class CDialogVerCombinaciones;
namespace XMLUTIL { class NodeRef; }

// The commands the shared document handles, by each program's own numbers
// (0: the program has no such command).
struct IdsDocumento {
    int Deshacer = 0;
    int CalcularEstatico = 0;
    int CalcularEstabilidad = 0;
    int OpcionesCalculo = 0;
    int Unidades = 0;
    int GuardarResultados = 0;
    int ListaHipotesis = 0;      // the load-case combo box of the toolbar
    int HipotesisActiva = 0;     // "choose the active load case" dialog
    int CrearMaterial = 0;
    int CrearHipotesis = 0;
    int CrearSumaHipotesis = 0;
    int EditarMateriales = 0;
    int EditarHipotesis = 0;
    int PropiedadesPorDefecto = 0;
    int CrearGruposHipotesis = 0;
    int Subtitulo = 0;           // string: the program's descriptive title
    // Results: combined deflections of bars and nodes, profile design.
    int DeformacionesCombinadasBarra = 0;
    int DeformacionesCombinadasNudo = 0;
    int DimensionarPerfiles = 0;
    // Results: envelopes, bar stiffness and forces, stresses, combined stresses.
    int Envolventes = 0;
    int RigidezFuerzas = 0;
    int TensionesBarra = 0;
    int TensionesBarraSeleccionada = 0;
    int TensionesCombinadas = 0;
    // Results of nodes and elements, buckling factor, energy, list of
    // combinations, weight.
    int DeformacionesNudo = 0;
    int DeformacionesNudoSeleccionado = 0;
    int EsfuerzosBarra = 0;
    int EsfuerzosBarraSeleccionada = 0;
    int Reacciones = 0;
    int ReaccionesNudoSeleccionado = 0;
    int DeformacionesBarra = 0;
    int DeformacionesBarraSeleccionada = 0;
    int Energia = 0;
    int VerCombinaciones = 0;
    int CargaPandeo = 0;
    int PesoEstructura = 0;
    // Deletions: from the "Borrar" menu, and of the selected object from a
    // context menu.
    int BorrarNudo = 0;
    int BorrarElemento = 0;
    int BorrarLigadura = 0;
    int BorrarHipotesis = 0;
    int BorrarCargaBarra = 0;
    int BorrarPerfil = 0;
    int BorrarMaterial = 0;
    int BorrarNudoSeleccionado = 0;
    int BorrarLigaduraSeleccionada = 0;
    int BorrarCargaSeleccionada = 0;
    // Loads: a nodal force and an imposed displacement, each from the menu
    // and from a context menu.
    int CrearFuerzaNodal = 0;
    int AplicarFuerzaNodal = 0;
    int CrearDeformacion = 0;
    int ImponerDeformacion = 0;
};

// The words and texts in which the two programs' documents differ.
struct DatosPrograma {
    std::string Programa;        // "frazol": version file, ini and report names
    std::string Producto;        // "Frazol": first word of the report
    std::string Raiz;            // root of the model file: "FRAZOL"
    std::string RaizIni;         // root of the initialisation file: "FRAZOL_INI"
    std::string ClaseDoc;        // the class name in internal messages
    int GuionesInforme = 57;     // hyphens under the report's first line
    std::string FalloPrevio;     // stability command after a failed static run
    std::string SufijoDesconocido;  // end of the unknown-child message
    // The message of a load on an element that does not take it, and the
    // undo text of a distributed load (before the bar's number).
    std::string CargaIncorrecta;
    std::string DeshacerCargaDistribuida;
    // The space-frame forms of the shared dialogs and option pages (no
    // profile orientation, self weight along Z, its own control numbers).
    bool Espacial = false;
    IdsDocumento Ids;
};

class CDocumentoEstructura : public CDocument {
public:
    // An empty model; the program's document then calls Inicializa.
    explicit CDocumentoEstructura(DatosPrograma datos);
    ~CDocumentoEstructura() override;

    const DatosPrograma Datos;
    std::unique_ptr<::Biblioteca> Biblioteca;
    std::string RutaPerfiles;
    std::string RutaMateriales;
    // Undo snapshots, the most recent first.
    std::deque<std::unique_ptr<EstadoDocumento>> ListaEstados;
    int SiguienteNudo = 1;
    int SiguienteElemento = 1;
    int SiguienteHipotesis = 1;
    int CalculoEstatico = 0;     // 1 while the static results are valid
    int CalculoEstabilidad = 0;  // 1 while the stability results are valid (only with static ones)
    std::unique_ptr<::Estructura> Estructura;
    Hipotesis* HipotesisActiva = nullptr;
    Nudo* NudoSeleccionado = nullptr;
    Elemento* ElementoSeleccionado = nullptr;
    Ligadura* LigaduraSeleccionada = nullptr;
    Hipotesis* HipotesisCargaSeleccionada = nullptr;
    Carga* CargaSeleccionada = nullptr;
    FuerzaNodal* FuerzaNodalSeleccionada = nullptr;
    DeforImp* DeforImpSeleccionada = nullptr;

    // How the program ends when a library cannot be loaded (exit code -1);
    // tests replace it with one that throws.
    static void (*SalidaFatal)(int codigo);

    // The document's settings from the initialisation file at ruta.
    void LeeIni(const std::string& ruta);
    bool OnNewDocument() override;
    void DeleteContents() override;
    bool OnOpenDocument(const std::string& ruta) override;
    bool OnSaveDocument(const std::string& ruta) override;
    virtual void EscribeOpciones(XMLUTIL::NodeRef raiz) const;
    virtual void LeeOpciones(XMLUTIL::NodeRef raiz);
    // The root's last "Opciones" child, appended when there is none.
    static XMLUTIL::NodeRef NodoOpciones(XMLUTIL::NodeRef raiz);
    void CompruebaNodosRaiz(XMLUTIL::NodeRef raiz, const std::string& archivo);
    // Each counter becomes the largest number of its kind + 1; a kind whose
    // numbers reach the int limit gets 0, no number left, with a message.
    void ActualizaContadores();
    // Whether cuantos new objects can be numbered from contador; when not,
    // says so, naming the objects ("nudos").
    bool QuedanNumeros(int contador, int cuantos, const char* objetos) const;
    // Raises a counter past the number just used: 0 past the int limit.
    static void Avanza(int& contador);
    // The defaults for new bars from the model's library: first family, its
    // first profile, orientation 0, first material.
    static void PonDefectosBarras(::Estructura& modelo);

    // Undo history.
    void AlmacenaEstado(const std::string& texto);
    void AlmacenaEstado(const std::string& texto, int numero);
    void OnDeshacer();
    void OnUpdateDeshacer(CCmdUI* ui);

    // Analyses, options, units, results report.
    void OnCalcularEstatico();
    void OnUpdateCalcularEstatico(CCmdUI* ui);
    void OnCalcularEstabilidad();
    void OnUpdateCalcularEstabilidad(CCmdUI* ui);
    void OnOpcionesCalculo();
    void OnUnidades();
    void OnUpdateUnidades(CCmdUI* ui);
    void OnGuardarResultados();
    // Writes the results report to ruta; false, after a message, when the
    // file cannot be opened or written.
    bool EscribeInforme(const std::string& ruta);

    // Creation commands both programs have (the model's own materials, load
    // cases, sums of load cases).
    void OnCrearMaterial();
    void OnCrearHipotesis();
    void OnCrearSumaHipotesis();
    // The groups of load cases, edited all at once in their dialog.
    void OnCrearGruposHipotesis();
    // The load commands both programs have are enabled with nodes (a nodal
    // force), elements (a bar load) or supports (an imposed displacement)
    // present, and a load case.
    void OnUpdateCrearFuerzaNodal(CCmdUI* ui);
    void OnUpdateCrearCargaBarra(CCmdUI* ui);
    void OnUpdateCrearDeformacion(CCmdUI* ui);
    // A distributed load on a bar (DocumentoEstructuraCargas.cpp): its dialog
    // on the active load case (modo 1: locked on the selected element), then
    // the undo step and the load, uniform or trapezoidal, in the chosen case.
    void CreaCargaDistribuida(int modo);

    // Editing commands both programs have (DocumentoEstructuraEditar.cpp):
    // the model's own materials and the default material of new bars; the
    // name and self weight of a load case; the material and profile (and, in
    // the plane program, orientation) that new bars receive.
    void OnEditarMateriales();
    void OnEditarHipotesis();
    void OnPropiedadesPorDefecto();

    // Active load case.
    void UpdateComboBoxHipo();
    void OnChangeHipotesis();
    void SetComboBoxHipo();
    void OnUpdateHipotesisActiva(CCmdUI* ui);

    // Results combined over the load combinations (DocumentoEstructuraResultadosCombinados.cpp):
    // deflections of a bar, extreme displacements of the nodes, and the
    // design of new profiles, which gives the marked bars their proposals.
    void OnDeformacionesCombinadasBarra();
    void OnDeformacionesCombinadasNudo();
    void OnDimensionarPerfiles();
    // The dialogs those commands open; the space program returns its forms.
    virtual std::unique_ptr<CDialogDeformacionesCombinadas> NuevoDialogoDeformacionesCombinadas();
    virtual std::unique_ptr<CDialogDeformacionesMinMax> NuevoDialogoDeformacionesMinMax();
    virtual std::unique_ptr<CDialogDimensionar> NuevoDialogoDimensionar();
    // Results: envelopes of internal forces (marks the document modified when
    // the cases taking part changed), stiffness and fixed-end forces of the
    // bars, stresses of a bar (modo 1: the selected bar fixed), combined
    // stresses (DocumentoEstructuraEnvolventesTensiones.cpp).
    void OnEnvolventes();
    void OnRigidezFuerzas();
    void OnTensionesBarra();
    void OnTensionesBarraSeleccionada();
    void OnTensionesCombinadas();
    void MuestraTensiones(int modo);
    // The dialogs in the plane form; the space program returns its own.
    virtual std::unique_ptr<CDialogEnvolvente> NuevoDialogoEnvolvente();
    virtual std::unique_ptr<CDialogTensiones> NuevoDialogoTensiones();
    virtual std::unique_ptr<CDialogTensionesCombinadas> NuevoDialogoTensionesCombinadas();
    // Results of nodes and elements, the critical load factor, the strain
    // energy, the list of combinations and the weight
    // (DocumentoEstructuraResultados.cpp). They open a read-only dialog on
    // the model, the active load case and the selected object.
    void OnDeformacionesNudo();
    void OnDeformacionesNudoSeleccionado();
    void OnEsfuerzosBarra();
    void OnEsfuerzosBarraSeleccionada();
    void OnReacciones();
    void OnReaccionesNudoSeleccionado();
    void OnDeformacionesBarra();
    void OnDeformacionesBarraSeleccionada();
    void OnEnergia();
    void OnVerCombinaciones();
    void OnCargaPandeo();
    void OnPesoEstructura();
    // Static results valid and a load case active.
    void OnUpdateHayResultados(CCmdUI* ui);
    // That, and a support on the selected node.
    void OnUpdateReaccionesNudoSeleccionado(CCmdUI* ui);
    // At least one group of load cases.
    void OnUpdateVerCombinaciones(CCmdUI* ui);
    // A group, and the static results valid.
    void OnUpdateResultadosCombinados(CCmdUI* ui);
    // Static and stability results valid and a load case active.
    void OnUpdateCargaPandeo(CCmdUI* ui);
    // The dialogs, in the plane program's form; the space program returns
    // its own.
    virtual std::unique_ptr<CDialogDeforNudo> NuevoDialogoDeforNudo();
    virtual std::unique_ptr<CDialogReacNudo> NuevoDialogoReacNudo();
    virtual std::unique_ptr<CDialogEsfuElem> NuevoDialogoEsfuElem();
    virtual std::unique_ptr<CDialogDeforElem> NuevoDialogoDeforElem();
    virtual std::unique_ptr<CDialogCargaPandeo> NuevoDialogoCargaPandeo();
    virtual std::unique_ptr<CDialogEnergia> NuevoDialogoEnergia();
    virtual std::unique_ptr<CDialogVerCombinaciones> NuevoDialogoVerCombinaciones();

    // The panes that the common road of an editing command rebuilds.
    enum Paneles : unsigned { PanelNudos = 1, PanelElementos = 2, PanelLigaduras = 4, PanelCargas = 8 };
    // The common road of every editing command once the model has changed
    // (the undo snapshot was pushed before): modified, redrawn, results
    // invalid, the numbering rebuilt when elements or their ends changed
    // (with the supports pane, whose texts follow it), the panes rebuilt,
    // and the load-case box refilled when cases changed.
    void TrasCambioModelo(unsigned paneles, bool renumerar = false, bool hipotesis = false);
    // A new support at nudo: the undo step (texto and the node's number),
    // the conditions condiciones writes into it, and the common road.
    void AnadeLigadura(const std::string& texto, Nudo* nudo, const std::function<void(Ligadura&)>& condiciones);
    // Presets an element-load dialog with the model, the active case, the
    // selected element and the mode; false, after the message 'incorrecta',
    // when a context command names an element the dialog does not offer, so
    // the load never lands on another element.
    static bool PreparaDialogoElemento(CDialogCargaElemento& d, ::Estructura* estructura, Hipotesis* activa,
                                       Elemento* seleccionado, int modo, const char* incorrecta);
    // The same on this document's model, active case and selected element,
    // with the program's message.
    bool PreparaDialogoCarga(CDialogCargaElemento& d, int modo);

    // Deletion commands both programs have (DocumentoEstructuraBorrar.cpp):
    // from the "Borrar" menu through a choice dialog (the space form in the
    // space program), or of the selected object from a context menu. Each
    // asks first; an object something still refers to is never deleted, and
    // a refusal leaves no undo step.
    void OnBorrarNudo();
    void OnBorrarElemento();
    void OnBorrarLigadura();
    void OnBorrarHipotesis();
    void OnBorrarCargaBarra();
    void OnBorrarPerfil();
    void OnBorrarMaterial();
    void OnBorrarNudoSeleccionado();
    void OnBorrarLigaduraSeleccionada();
    void OnBorrarCargaSeleccionada();
    void OnUpdateBorrarNudo(CCmdUI* ui);
    void OnUpdateBorrarLigadura(CCmdUI* ui);
    void OnUpdateHayHipotesis(CCmdUI* ui);
    void OnUpdateBorrarPerfil(CCmdUI* ui);
    void OnUpdateBorrarMaterial(CCmdUI* ui);
    void OnUpdateBorrarNudoSeleccionado(CCmdUI* ui);
    void OnUpdateBorrarElementoSeleccionado(CCmdUI* ui);
    void OnUpdateBorrarLigaduraSeleccionada(CCmdUI* ui);

protected:
    // A pair of load commands of a program: the menu's (every object
    // offered, modo 0) and the context menu's (on the selected object, modo
    // 1). The menu's is enabled like any load on a bar; the context menu's
    // by HabilitaContexto, or always without one.
    struct ComandoCarga {
        int Menu, Contexto;
        std::function<void(int)> Crea;
        std::function<void(CCmdUI*)> HabilitaContexto;
    };
    // The load commands (DocumentoEstructuraCargas.cpp): the program's loads
    // on elements, then its nodal force and imposed displacement, which both
    // programs enable alike.
    void RegistraCargas(std::initializer_list<ComandoCarga> cargasElemento, std::function<void(int)> creaFuerzaNodal,
                        std::function<void(int)> creaDeformacion);
    void RegistraComandosEnvolventesTensiones();
    // The frame of the combined results: the combinations are generated, the
    // dialog runs (or, without any, the message ends with the command's own
    // lines), and they are deleted again whatever ends the dialog.
    void ConCombinaciones(const std::string& lineas, const std::function<void()>& dialogo);
    // Enabled while the model has an element (editing bars, bar properties).
    void OnUpdateEditarBarras(CCmdUI* ui);
    // A sheet of the documents: no Apply button, no Help on the sheet or its
    // pages, which are added in order.
    static void PreparaHoja(CPropertySheet& hoja, std::initializer_list<CPropertyPage*> paginas);
    // The profile and material pages of a bar sheet on working copies of the
    // model's own profiles and materials; with defectos, starting on the
    // defaults of new bars.
    void PreparaPaginasBarra(CPropertyPagePerfil& perfil, CPropertyPageMaterial& material, bool defectos) const;
    // "Editar barra" (DocumentoEstructuraEditar.cpp): the sheet of the
    // program's general page (its element, mode and material page set by the
    // program) with the profile and material pages; the bar chosen, or null
    // when cancelled or, after the message, left without a profile. Then,
    // once the program's own checks pass, the undo step, the general page's
    // values (aplicaGeneral), the pages' profiles and materials, the bar's
    // new profile and material (and, in the plane, orientation) and the
    // common road.
    Elemento* PideBarraEditada(CPropertyPageBarra& general, CPropertyPagePerfil& perfil,
                               CPropertyPageMaterial& material, const std::function<Elemento*()>& elegido);
    void AplicaBarraEditada(Elemento* e, CPropertyPagePerfil& perfil, CPropertyPageMaterial& material,
                            const std::function<void()>& aplicaGeneral);
    // Appends to case h a load of kind tipo and direction dir on e, its first
    // parameters the values given (the rest zero); and the imposed
    // displacement valor of the support's degree of freedom gdl.
    static void AnadeCarga(Hipotesis* h, Elemento* e, int tipo, int dir, const double* valores, int n);
    static void AnadeCarga(Hipotesis* h, Elemento* e, int tipo, int dir, std::initializer_list<double> valores);
    static void AnadeDeformacion(Hipotesis* h, Ligadura* ligadura, double valor, int gdl);
    // A new spring into the model as number numero, at nudo, joining the
    // rotations of orders giro1 and giro2 there: the undo step, the spring
    // and the common road.
    void AnadeResorte(std::unique_ptr<Elemento> resorte, int numero, Nudo* nudo, double rigidez, int giro1,
                      int giro2);

    // Loads the initialisation file of the program's folder and both
    // libraries; a library that cannot be read ends the program (SalidaFatal).
    // Called by each program's constructor, so that its own keys are read.
    void Inicializa();
    void RegistraComandosEdicion();
    void RegistraComandosResultadosCombinados();

    // The steps of the deletions (DocumentoEstructuraBorrar.cpp). Each
    // Borra... runs once the user said yes: the undo snapshot, the selection
    // cleared (no member may point at what is destroyed), the deletion and
    // the common road.
    void RegistraComandosBorrar();
    static bool ConfirmaBorrado(const std::string& pregunta);
    void BorraNudo(Nudo* nudo);
    // accion: the undo text before the element's number.
    void BorraElemento(Elemento* elemento, const std::string& accion = "borrar elemento ");
    void BorraLigadura(Ligadura* ligadura, unsigned paneles, bool renumerar);
    void BorraFuerzaNodal(Hipotesis* hipotesis, FuerzaNodal* fuerza);
    void BorraCarga(Hipotesis* hipotesis, Carga* carga);
    void BorraDeforImp(Hipotesis* hipotesis, DeforImp* defor);
    // The "Borrar" menu's nodal force and imposed displacement: the dialog
    // on the active case, then the question built from the format with the
    // object's text and the case's name.
    void BorraFuerzaNodalElegida(const char* pregunta);
    void BorraDeformacionElegida(const char* pregunta);
    // The selected element, asked with the format (the element's number),
    // refused while loads refer to it, deleted with the undo text.
    void BorraElementoSeleccionado(const char* pregunta, const std::string& accion);
    // After "Modificar barras": the marked bars with a proposal take it, once
    // the user confirms, as one undoable change.
    void AplicaNuevosPerfiles(const CDialogDimensionar& dialogo);
    // The program's main frame and view, when there are.
    static CMarcoEstructura* Marco();
    CVistaEstructura* Vista() const;
    void LimpiaSeleccion();
    // A node's coordinates from an edit dialog's single-precision values: a
    // value left as shown keeps the node's full value, and a node left where
    // it was is no change at all (no undo step). Returns whether it moved.
    bool MueveNudo(Nudo* nudo, const float* nuevas, int cuantas);
    // Degrees of freedom of the nodes as the elements put them (hinges drawn).
    void RehaceGDL();
    // The library in the model's units (after the model was replaced).
    void AjustaBiblioteca();
    void ActualizaPaneles(bool cargasAntesQueLigaduras);
    // The static analysis of the model; after a failure the nodes get their
    // degrees of freedom back and the views repaint.
    bool CalculaEstatico();
    // The analyses re-run after opening a file or undoing.
    void RepiteCalculos(int estatico, int estabilidad);
    // The stability analysis, after the static one when there are no static
    // results and repiteEstatico is set; without them it says why it did not run.
    void CalculaEstabilidad(bool repiteEstatico);

    // What each program adds: its own initialisation keys, the snapshot it
    // keeps, what it restores from one, and its steps on a new, cleared or
    // opened document and after a change of units.
    virtual void LeeIniPropio(XMLUTIL::NodeRef raiz);
    virtual std::unique_ptr<EstadoDocumento> NuevoEstado() const;
    virtual void RestauraEstado(const EstadoDocumento& estado);
    virtual void AlCrearDocumento() {}
    virtual void AlVaciarDocumento() {}
    virtual void AlCambiarUnidades() {}
    // Fits the picture to a model just opened (the space program first
    // moves the rotation centre to it).
    virtual void AjustaVistaTrasAbrir(CVistaEstructura* vista);

private:
    void RegistraResultadosNudosElementos();
    void AbreDeforNudo(int modo);
    void AbreReacNudo(int modo);
    void AbreEsfuElem(int modo);
    void AbreDeforElem(int modo);
    bool HayResultados() const;
};
