// "Propiedades por defecto de las barras": the material, profile family,
// profile and orientation that new bars receive. The space-frame form has no
// orientation (Orientacion is not exchanged) and numbers its profile list 1213.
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
    explicit CDialogPropiedadesPorDefecto(bool espacial = false);

    const bool Espacial;

    ::Estructura* Estructura = nullptr;               // in
    ::Material* Material = nullptr;                   // in/out
    PerfilEstruc* Perfil = nullptr;                   // in/out
    FamiliaPerfilEstruc* FamiliaPerfil = nullptr;     // in/out
    CComboBox ComboMaterial;
    CComboBox ComboFamilia;
    CComboBox ComboPerfil;
    int Orientacion = 0;   // 0 normal, 1 turned 90 degrees (plane form only)

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeFamilia();
    void OnOK() override;

    // The material as the lists show it: its name and its yield strength.
    static std::string TextoMaterial(const ::Material& material);
};
