// "Propiedades de perfil": a library profile's values as the bar would use
// them in its orientation, read only.
#pragma once

#include "platform/qt/Dialog.h"

#include <string>

class CDialogPropiedadesPerfilStd : public CDialog {
public:
    CDialogPropiedadesPerfilStd();

    double Area = 0.0;
    std::string Nombre;
    double InerciaZ = 0.0;
    double InerciaY = 0.0;
    double AreaCortante = 0.0;
    int TipoPandeo = 0;
    std::string TextoOrientacion;
    std::string TextoUnidades = "Unidades: las de la estructura";

    void DoDataExchange(CDataExchange* pDX) override;
};
