// The space-frame program's document: the shared document with the space
// program's words and commands. It has no grid; a new document refills the
// load-case box, and an opened model is seen turning about its own centre.
#pragma once

#include "app/DocumentoEstructura.h"

class CDremixView;

class CDremixDoc : public CDocumentoEstructura {
public:
    CDremixDoc();

    // The words, texts and command numbers of the space-frame program.
    static DatosPrograma DatosDremix();

protected:
    CDremixView* VistaEspacial() const;
    std::unique_ptr<EstadoDocumento> NuevoEstado() const override;
    void AlCrearDocumento() override;
    void AjustaVistaTrasAbrir(CVistaEstructura* vista) override;
};
