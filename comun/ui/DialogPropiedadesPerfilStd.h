// "Propiedades de perfil": a library profile's values as the bar would use
// them in its orientation, read only. The space form (espacial) shows the six
// section values of a space bar and no orientation.
#pragma once

#include "platform/qt/Dialog.h"

#include <string>

class CDialogPropiedadesPerfilStd : public CDialog {
public:
    explicit CDialogPropiedadesPerfilStd(bool espacial = false);
    const bool Espacial;

    double Area = 0.0;
    std::string Nombre;
    double InerciaZ = 0.0;
    double InerciaY = 0.0;
    double AreaCortante = 0.0;
    int TipoPandeo = 0;
    std::string TextoOrientacion;
    std::string TextoUnidades = "Unidades: las de la estructura";
    // The space form's own values.
    double InerciaTorsion = 0.0;
    double AreaCortanteY = 0.0;
    double AreaCortanteZ = 0.0;

    void DoDataExchange(CDataExchange* pDX) override;
};
