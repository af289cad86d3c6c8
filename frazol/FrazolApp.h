// The plane-frame program's application object: the shared start-up with the
// plane program's resources, settings key, document, main frame and view.
#pragma once

#include "comun/app/AplicacionEstructura.h"

class CFrazolApp : public CAplicacionEstructura {
public:
    CFrazolApp();

protected:
    std::unique_ptr<CSingleDocTemplate> NuevaPlantilla(const std::string& cadena) override;
};
