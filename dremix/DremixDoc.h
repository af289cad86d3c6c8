// The space-frame program's document: the shared document with the space
// program's words and commands. It has no grid; a new document refills the
// load-case box, and an opened model is seen turning about its own centre.
#pragma once

#include "comun/app/DocumentoEstructura.h"

#include <memory>

class CDremixView;

class CDremixDoc : public CDocumentoEstructura {
public:
    CDremixDoc();

    // The words, texts and command numbers of the space-frame program.
    static DatosPrograma DatosDremix();

    // ----- Nodes, supports and springs, repetition (DremixDocNudos.cpp).
    // Each opens its dialog; what it refuses is refused before the undo
    // snapshot. modo 0 from the menu, every object offered; 1 from a context
    // menu, on the selected node or spring.
    void OnCrearNudo();
    void EditaNudo(int modo);
    void OnCrearResorte();
    void EditaResorte(int modo);
    void CreaLigadura(int modo);
    void OnCrearApoyoElastico();
    void OnRepetirNudo();
    void OnRepetirBarra();
    // Enabled while some element is a spring about X, Y or Z.
    void OnUpdateEditarResortes(CCmdUI* ui);

    // ----- Bars and beams, profiles, default properties (DremixDocBarras.cpp).
    // "Viga biempotrada" (a VI3EE beam) and "Barra biarticulada" (a BA3 bar)
    // through the sheet of the bar, profile and material pages.
    void OnCrearVigaEmpotrada();
    void OnCrearBarraArticulada();
    // "Editar barra": modo 0 every bar offered, 1 locked on the selected one.
    void EditaBarra(int modo);
    // A special profile of the model, made in the special-profile sheet.
    void OnCrearPerfil();
    // The model's special profiles and the default profile of new bars.
    void OnEditarPerfiles();

    // ----- Loads and imposed displacements (DremixDocCargas.cpp).
    // Each opens its dialog on the active load case (modo 1: locked on the
    // selected node, element or support) and, once the values pass the
    // checks, pushes the undo step and adds the load to the chosen case.
    void CreaFuerzaNodal(int modo);
    void CreaCargaPuntual(int modo);
    void CreaCargaTermica(int modo);
    void CreaErrorForma(int modo);
    void CreaPretension(int modo);
    void CreaMomentoPretension(int modo);
    void CreaDeformacion(int modo);
    // A bar load enabled (elements and load cases present), and the
    // selected element a space beam ("VI3EE").
    void OnUpdateAplicarCargaViga(CCmdUI* ui);

    // ----- Deletions (DremixDocBorrar.cpp).
    // The deletions of this program's own words: a nodal force and an
    // imposed displacement from the "Borrar" menu, and the selected bar or
    // spring (undo text "borrar resorte " or "borrar barra ").
    void OnBorrarFuerzaNodal();
    void OnBorrarDeformacion();
    void OnBorrarElementoSeleccionado();

    // ----- The space forms of the results dialogs.
    // Element and node results, critical load (DremixDocResultados.cpp).
    std::unique_ptr<CDialogDeforNudo> NuevoDialogoDeforNudo() override;
    std::unique_ptr<CDialogReacNudo> NuevoDialogoReacNudo() override;
    std::unique_ptr<CDialogEsfuElem> NuevoDialogoEsfuElem() override;
    std::unique_ptr<CDialogDeforElem> NuevoDialogoDeforElem() override;
    std::unique_ptr<CDialogCargaPandeo> NuevoDialogoCargaPandeo() override;
    // Envelopes, stresses, combined stresses (DremixDocResultados.cpp).
    std::unique_ptr<CDialogEnvolvente> NuevoDialogoEnvolvente() override;
    std::unique_ptr<CDialogTensiones> NuevoDialogoTensiones() override;
    std::unique_ptr<CDialogTensionesCombinadas> NuevoDialogoTensionesCombinadas() override;
    // The file the combined-stress dialog rewrites with the combination on
    // show, as the user chose it; "" until chosen.
    std::string RutaListadoTensiones;
    // Combined deflections, node extremes, combinations, design (DremixDocResultados.cpp).
    std::unique_ptr<CDialogDeformacionesCombinadas> NuevoDialogoDeformacionesCombinadas() override;
    std::unique_ptr<CDialogDeformacionesMinMax> NuevoDialogoDeformacionesMinMax() override;
    std::unique_ptr<CDialogDimensionar> NuevoDialogoDimensionar() override;
    std::unique_ptr<CDialogVerCombinaciones> NuevoDialogoVerCombinaciones() override;

protected:
    // Each group of commands registers its handlers and update rules.
    void RegistraComandosNudos();
    // -----
    void RegistraComandosBarras();
    void CreaBarra(bool articulada);
    void OnUpdateCrearBarra(CCmdUI* ui);
    // -----
    void RegistraComandosCargas();
    // -----
    void RegistraComandosBorrado();
    // -----

    CDremixView* VistaEspacial() const;
    std::unique_ptr<EstadoDocumento> NuevoEstado() const override;
    void AlCrearDocumento() override;
    void AjustaVistaTrasAbrir(CVistaEstructura* vista) override;
};
