/*
 * Builds the plane-frame program's application data and passes it to the shared application base.
 * Its document template creates the plane-frame document, main frame and view through factory
 * lambdas.
 */
#include "frazol/FrazolApp.h"

#include "frazol/FrazolDoc.h"
#include "platform/qt/DocTemplate.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"
#include "frazol/MainFrame.h"
#include "frazol/FrazolView.h"

namespace {

DatosAplicacion DatosFrazol()
{
    DatosAplicacion d;
    d.LosRecursos = &RecursosFrazol();
    d.Clave = "Frazol730";
    d.Programa = "frazol";
    d.IdDocumento = IDR_MAINFRAME;
    d.IdVersion = IDS_VERSION;
    // Maps the name of each context-menu kind to its menu resource.
    d.MenusContexto = {{"Nudo", IDR_MENU_NUDO},         {"Barra", IDR_MENU_BARRA},
                       {"Vista", IDR_MENU_VISTA},       {"Ligadura", IDR_MENU_LIGADURA},
                       {"Carga", IDR_MENU_CARGA},       {"Unión flexible al giro", IDR_MENU_RESORTE}};
    return d;
}

}  // namespace

CFrazolApp::CFrazolApp() : CAplicacionEstructura(DatosFrazol()) {}

std::unique_ptr<CSingleDocTemplate> CFrazolApp::NuevaPlantilla(const std::string& cadena)
{
    // Each lambda makes a new object on every call, so the template gets a fresh document, frame
    // or view each time it asks.
    return std::make_unique<CSingleDocTemplate>(
        cadena, [] { return std::make_unique<CFrazolDoc>(); }, [] { return std::make_unique<CMainFrame>(); },
        [] { return std::make_unique<CFrazolView>(); });
}
