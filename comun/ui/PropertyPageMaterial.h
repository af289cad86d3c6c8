// "Material" page: chooses a material of the library or of the model, and
// creates or changes the model's own materials on working copies that reach
// the model only through AlmacenaMateriales, after the sheet's OK.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/PropertySheet.h"

#include <memory>
#include <vector>

class Estructura;
class Material;

class CPropertyPageMaterial : public CPropertyPage {
public:
    // The space form (espacial) is its own template and opens the space
    // form of the material dialog.
    explicit CPropertyPageMaterial(bool espacial = false);
    ~CPropertyPageMaterial() override;

    ::Estructura* Estructura = nullptr;   // in
    ::Material* Material = nullptr;       // in/out: the current material
    int PorDefecto = 0;                   // 1: the page chooses the default material of new bars
    CComboBox ComboMaterial;
    // Working copies of the model's own materials, then the ones made here.
    std::vector<std::unique_ptr<::Material>> Materiales;

    // Before the sheet is shown: copies the model's own materials.
    void CopiaMateriales();
    // After the sheet's OK: stores the working copies into the model;
    // Material follows to the model's object.
    void AlmacenaMateriales();

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    void OnChangeMaterial();
    void OnNuevoMaterial();
    void OnPropiedadesMaterial();

private:
    const bool Espacial;

    void RellenaMateriales();
    void EligeMaterial(const ::Material* material);
    bool EsCopia(const ::Material* material) const;
};
