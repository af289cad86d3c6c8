// The plane-frame program's document: it owns the model and the library of
// materials and profiles, reads the initialisation file, opens and saves model
// files, keeps the undo history and the active load case, and runs the
// analysis commands.
#pragma once

#include "platform/qt/Document.h"

#include <deque>
#include <memory>
#include <string>

class Biblioteca;
class Estructura;
class EstadoFrazol;
class Nudo;
class Elemento;
class Ligadura;
class Hipotesis;
class Carga;
class FuerzaNodal;
class DeforImp;
class CCmdUI;
class CMainFrame;
class CFrazolView;
namespace XMLUTIL { class NodeRef; }

class CFrazolDoc : public CDocument {
public:
    // Loads the initialisation file of the program's folder and both
    // libraries; a library that cannot be read ends the program (SalidaFatal).
    CFrazolDoc();
    ~CFrazolDoc() override;

    std::unique_ptr<::Biblioteca> Biblioteca;
    std::string RutaPerfiles;
    std::string RutaMateriales;
    // Undo snapshots, the most recent first.
    std::deque<std::unique_ptr<EstadoFrazol>> ListaEstados;
    int SiguienteNudo = 1;
    int SiguienteElemento = 1;
    int SiguienteHipotesis = 1;
    float Malla = 100.0f;        // grid spacing in model length units
    float SizeMalla = -1.0f;     // from the initialisation file; -1: none given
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
    void EscribeOpciones(XMLUTIL::NodeRef raiz) const;
    void LeeOpciones(XMLUTIL::NodeRef raiz);
    void CompruebaNodosRaiz(XMLUTIL::NodeRef raiz, const std::string& archivo);
    void ActualizaContadores();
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

    // Active load case.
    void UpdateComboBoxHipo();
    void OnChangeHipotesis();
    void SetComboBoxHipo();
    void OnUpdateHipotesisActiva(CCmdUI* ui);

private:
    static CMainFrame* Marco();
    CFrazolView* Vista() const;
    void LimpiaSeleccion();
    float MallaPorDefecto() const;
    // Degrees of freedom of the nodes as the elements put them (hinges drawn).
    void RehaceGDL();
    // The library in the model's units (after the model was replaced).
    void AjustaBiblioteca();
    void ActualizaPaneles(bool cargasAntesQueLigaduras);
    // The analyses re-run after opening a file or undoing.
    void RepiteCalculos(int estatico, int estabilidad);
};
