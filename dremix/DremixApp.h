// The space-frame program's application object: the shared start-up with the
// space program's resources, settings key, document, main frame and view, and
// the space-frame forms of the calculations (stresses, texts, combinations,
// design) installed for the program's life; ExitInstance puts the previous
// ones back.
#pragma once

#include "comun/app/AplicacionEstructura.h"
#include "model/FormasCombinacion.h"
#include "model/FormasPrograma.h"

class CDremixApp : public CAplicacionEstructura {
public:
    CDremixApp();

    int ExitInstance() override;

protected:
    std::unique_ptr<CSingleDocTemplate> NuevaPlantilla(const std::string& cadena) override;
    void AntesDeIniciar() override;

private:
    FormasPrograma FormasAnteriores;
    FormasCombinacion CombinacionAnterior;
    bool FormasInstaladas = false;
};
