// "Propiedades por defecto de las barras": the material, profile family,
// profile and orientation that new bars receive.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"

#include <string>

class Estructura;
class Material;
class PerfilEstruc;
class FamiliaPerfilEstruc;

class CDialogPropiedadesPorDefecto : public CDialog {
public:
    CDialogPropiedadesPorDefecto();

    ::Estructura* Estructura = nullptr;               // in
    ::Material* Material = nullptr;                   // in/out
    PerfilEstruc* Perfil = nullptr;                   // in/out
    FamiliaPerfilEstruc* FamiliaPerfil = nullptr;     // in/out
    CComboBox ComboMaterial;
    CComboBox ComboFamilia;
    CComboBox ComboPerfil;
    int Orientacion = 0;   // 0 normal, 1 turned 90 degrees

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeFamilia();
    void OnOK() override;

    // The material as the lists show it: its name and its yield strength.
    static std::string TextoMaterial(const ::Material& material);
};
