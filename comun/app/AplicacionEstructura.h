// What the two programs' application objects share: the start-up (numbers in
// the C locale, the program's folder and resources, the settings key, the
// recent files, the document template, the command line with a model to
// open, the window shown), the context menus registered by name and the
// about box. Each program names its resources, words and document template.
#pragma once

#include "platform/qt/WinAppEx.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CSingleDocTemplate;
struct Recursos;

struct DatosAplicacion {
    const Recursos* LosRecursos = nullptr;
    std::string Clave;            // settings key: "Frazol730"
    std::string Programa;         // version file: "frazol"
    int IdDocumento = 0;          // the template's document string
    int IdVersion = 0;            // "Versión: "
    std::vector<std::pair<std::string, int>> MenusContexto;   // name, resource
};

class CAplicacionEstructura : public CWinAppEx {
public:
    explicit CAplicacionEstructura(DatosAplicacion datos);

    bool InitInstance() override;
    void PreLoadState() override;
    void OnAcercaDe();

protected:
    // The program's document, main frame and view, bound by its template.
    virtual std::unique_ptr<CSingleDocTemplate> NuevaPlantilla(const std::string& cadena) = 0;
    // What the program sets up before anything else runs.
    virtual void AntesDeIniciar() {}

    const DatosAplicacion Datos;
};
