// The plane-frame program's document: the shared document with the plane
// program's words and commands, and the grid of the plane view, which travels
// with the model file, the initialisation file and the undo history.
#pragma once

#include "comun/app/DocumentoEstructura.h"

#include <string>

class CFrazolView;
class Material;
class PerfilEstruc;
class CMainFrame;

class CFrazolDoc : public CDocumentoEstructura {
public:
    CFrazolDoc();

    // The words, texts and command numbers of the plane-frame program.
    static DatosPrograma DatosFrazol();

    float Malla = 100.0f;        // grid spacing in model length units
    float SizeMalla = -1.0f;     // from the initialisation file; -1: none given

    void EscribeOpciones(XMLUTIL::NodeRef raiz) const override;
    void LeeOpciones(XMLUTIL::NodeRef raiz) override;

    // Creation commands (FrazolDocCrear.cpp; their shared steps below in
    // FrazolDocModelo.cpp). The end types of a bar: 0
    // pinned, 1 rigid; modo 1 starts a dialog on the selected object.
    void OnCrearNudo();
    void CreaBarra(int extremo1, int extremo2);
    void OnCrearResorte();
    void CreaLigadura(int modo);
    void OnCrearApoyoElastico();
    void OnCrearPerfil();
    void OnRepetirNudo();
    void OnRepetirBarra();
    void OnUpdateCrearBarra(CCmdUI* ui);
    void OnUpdateHayNudos(CCmdUI* ui);
    void OnUpdateHayBarras(CCmdUI* ui);

    // Editing commands (FrazolDocEditar.cpp): modo 0 from the menu, every
    // object offered; 1 from a context menu, on the selected object. A change
    // that would leave a support, a nodal force or an imposed displacement on
    // a rotation its node no longer has is refused before the undo snapshot.
    void EditaNudo(int modo);
    void EditaBarra(int modo);
    void EditaResorte(int modo);
    void OnEditarPerfiles();
    void OnConvertirBarrasArticuladas();
    void OnUpdateEditarResortes(CCmdUI* ui);

    // The deletion commands of the plane program's own words
    // (FrazolDocBorrar.cpp); the others are the shared document's.
    void OnBorrarFuerzaNodal();
    void OnBorrarDeformacion();
    void OnBorrarElementoSeleccionado();
    // Load commands (FrazolDocCargas.cpp): modo 0 from the menu, 1 from a
    // context menu, on the selected node, bar, spring or support.
    void CreaFuerzaNodal(int modo);
    void CreaCargaPuntual(int modo);
    void CreaMomentoPuntual(int modo);
    void CreaCargaTermica(int modo);
    void CreaErrorForma(int modo);
    void CreaPretension(int modo);
    void CreaMomentoPretension(int modo);
    void CreaDeformacion(int modo);

    // Steps the view's mouse tools share with the commands: a node at a
    // point (wherever other nodes stand), and the refusal text of a bar
    // between two nodes (empty when it can be made).
    void CreaNudo(double x, double y);
    std::string CompruebaBarra(const Nudo* n1, const Nudo* n2, const PerfilEstruc* perfil) const;
    // Appends a new bar of the kind the end types and the foundation give,
    // numbered SiguienteElemento, and raises the counter.
    Elemento* AnadeBarra(int extremo1, int extremo2, int fundacion, double balasto, Nudo* n1, Nudo* n2,
                         PerfilEstruc* perfil, Material* material);

protected:
    CFrazolView* VistaPlana() const;
    // Appends a node numbered SiguienteNudo and raises the counter.
    Nudo* AnadeNudo(double x, double y);
    void RegistraComandosCreacion();
    void RegistraComandosBorrado();
    void RegistraComandosCargas();
    void RegistraComandosEditar();
    float MallaPorDefecto() const;

    void LeeIniPropio(XMLUTIL::NodeRef raiz) override;
    std::unique_ptr<EstadoDocumento> NuevoEstado() const override;
    void RestauraEstado(const EstadoDocumento& estado) override;
    void AlCrearDocumento() override;
    void AlVaciarDocumento() override;
    void AlCambiarUnidades() override;
};
