// "Perfil" page: chooses a profile family, a profile and its orientation.
// Special profiles are created and modified on a working copy of the model's
// "Especial" family (Especiales), which reaches the model only through
// AlmacenaPerfiles after the sheet's OK. The space form (espacial) has no
// orientation and makes its special profiles in the sheet HojaCrearPerfil.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/PropertySheet.h"

#include <memory>

class Estructura;
class FamiliaPerfilEstruc;
class PerfilEstruc;

class CPropertyPagePerfil : public CPropertyPage {
public:
    explicit CPropertyPagePerfil(bool espacial = false);
    ~CPropertyPagePerfil() override;

    ::Estructura* Estructura = nullptr;            // in
    PerfilEstruc* Perfil = nullptr;                // in/out: the current profile
    FamiliaPerfilEstruc* FamiliaPerfil = nullptr;  // in/out: null makes the page find it
    int PorDefecto = 0;                            // 1: the page chooses the default profile
    CComboBox ComboFamilia;
    CComboBox ComboPerfil;
    std::unique_ptr<FamiliaPerfilEstruc> Especiales;   // working copy of "Especial"
    int Orientacion = 0;   // 0 normal, 1 turned 90 degrees (the element's OrientacionPerfil)

    // Before the sheet runs: makes the working copy of the special profiles.
    void CopiaPerfiles();
    // After the sheet's OK: stores the working copy into the model; Perfil and
    // FamiliaPerfil follow to the model's objects.
    void AlmacenaPerfiles();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void RellenaFamilias();
    void OnChangeFamilia();
    void OnChangePerfil();
    virtual void OnNuevoPerfil();
    virtual void OnPropiedadesPerfil();
    void OnOK() override;

protected:
    // Shows the special family with the new profile.
    void MuestraEspecial(PerfilEstruc* perfil);

private:
    void NuevoPerfilEspacial();
    void PropiedadesPerfilEspacial();
    const bool Espacial;
    size_t NumOriginales = 0;   // profiles of the model's family when copied
};
