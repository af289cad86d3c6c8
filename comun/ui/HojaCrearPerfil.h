// The space program's special-profile sheet, "Crear perfil especial" or
// "Modificar perfil": the six section values of a space bar on "General" and
// the stress points, with both local coordinates, on "Tensiones". The pages
// work on values and on their own point copies, never on a profile; whoever
// builds the sheet reads them after OK.
#pragma once

#include "entities/PuntoTensiones.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/ListCtrl.h"
#include "platform/qt/PropertySheet.h"

#include <memory>
#include <string>
#include <vector>

class Estructura;
class FamiliaPerfilEstruc;
class PerfilEstruc;

class CPropertyPageCrearPerfilGeneral : public CPropertyPage {
public:
    CPropertyPageCrearPerfilGeneral();

    int Modificacion = 0;   // 1: note that every bar using the profile changes
    int NombreFijo = 0;     // 1: the identifier read-only
    double Area = 0.0;
    double AreaCortanteY = 0.0;
    double AreaCortanteZ = 0.0;
    double ModuloTorsion = 0.0;
    double InerciaY = 0.0;
    double InerciaZ = 0.0;
    std::string Nombre;
    int TipoPandeo = 0;     // buckling section type, -1..7
    std::string TextoUnidades = "Unidades: las de la estructura";
    CComboBox ComboTipoPandeo;

    // With a model, OK refuses a new identifier (NombreFijo 0) that a library
    // profile or a special one already has: those of
    // Especiales when given (a page's working copy), else the model's.
    const ::Estructura* Estructura = nullptr;
    const FamiliaPerfilEstruc* Especiales = nullptr;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeTipoPandeo();
    // OK of the sheet: refuses a repeated identifier, an area not above 0 and
    // a negative inertia.
    bool OnApply() override;
};

class CPropertyPagePuntosTensiones : public CPropertyPage {
public:
    CPropertyPagePuntosTensiones();

    std::vector<std::unique_ptr<PuntoTensiones>> Puntos;   // in and out
    PuntoTensiones PuntoNuevo;                             // the point being edited
    CListCtrl ListaPuntos;
    CButton BotonBorrar;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnAnadirPunto();
    void OnBorrarPunto();
    void OnClickPuntos();
    void RellenaPuntos();
    void BorraPuntos();
};

class HojaCrearPerfil : public CPropertySheet {
public:
    explicit HojaCrearPerfil(const std::string& titulo);

    CPropertyPageCrearPerfilGeneral General;
    CPropertyPagePuntosTensiones Tensiones;

    // The pages start on a profile's name, values and copies of its points.
    void MuestraPerfil(const PerfilEstruc& perfil);
    // The pages' values and copies of their points into a profile (its name
    // stays).
    void AplicaValores(PerfilEstruc& perfil) const;
    // A new special profile with the pages' identifier, values and points.
    std::unique_ptr<PerfilEstruc> NuevoPerfil() const;
};
