/*
 * Builds the space-frame application on the shared structure application. A table gives the
 * resources, settings key, document and version ids and the named context menus. The template
 * makes the space document, 3D frame and space view. The space calculation forms are swapped in
 * before start and swapped back at exit.
 */
#include "dremix/DremixApp.h"

#include "platform/qt/DocTemplate.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosDremix.h"
#include "dremix/DremixDoc.h"
#include "dremix/DremixView.h"
#include "dremix/MarcoDremix.h"

namespace {

DatosAplicacion DatosDremix()
{
    DatosAplicacion d;
    d.LosRecursos = &RecursosDremix();
    d.Clave = "Dremix730";
    d.Programa = "dremix";
    d.IdDocumento = IDR_MAINFRAME;
    d.IdVersion = IDS_VERSION;
    // Each context menu is looked up by its name.
    d.MenusContexto = {{"Nudo", IDR_MENU_NUDO},         {"Barra", IDR_MENU_BARRA},
                       {"Vista", IDR_MENU_VISTA},       {"Ligadura", IDR_MENU_LIGADURA},
                       {"Carga", IDR_MENU_CARGA},       {"Unión flexible al giro", IDR_MENU_RESORTE}};
    return d;
}

}  // namespace

CDremixApp::CDremixApp() : CAplicacionEstructura(DatosDremix()) {}

void CDremixApp::AntesDeIniciar()
{
    // The guard keeps a second call from overwriting the saved previous forms with the space ones.
    if (FormasInstaladas)
        return;
    FormasAnteriores = SetFormasPrograma(FormasEspacio());
    CombinacionAnterior = SetFormasCombinacion(FormasCombinacionEspacio());
    FormasInstaladas = true;
}

int CDremixApp::ExitInstance()
{
    const int codigo = CAplicacionEstructura::ExitInstance();
    // The previous forms come back after the shared exit has run, and the flag stops a second
    // restore.
    if (FormasInstaladas) {
        SetFormasPrograma(FormasAnteriores);
        SetFormasCombinacion(CombinacionAnterior);
        FormasInstaladas = false;
    }
    return codigo;
}

std::unique_ptr<CSingleDocTemplate> CDremixApp::NuevaPlantilla(const std::string& cadena)
{
    return std::make_unique<CSingleDocTemplate>(
        cadena, [] { return std::make_unique<CDremixDoc>(); }, [] { return std::make_unique<CMainFrame3D>(); },
        [] { return std::make_unique<CDremixView>(); });
}
