// One material's properties: created, modified (an own material) or only
// shown (a library material). The caller sets the caption, the OK button's
// text, the note and the read-only switches, and reads the values after OK.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"

#include <memory>
#include <string>
#include <vector>

class Estructura;
class Material;

class CDialogCrearMaterial : public CDialog {
public:
    // The space form (espacial) has its own numbers for four of the edits.
    explicit CDialogCrearMaterial(bool espacial = false);

    std::string Titulo;          // caption
    std::string TextoAceptar;    // text of the OK button
    int Modificacion = 0;        // note: 1 modifying an own material, 2 a library one, else none
    int Predefinido = 0;         // 1: every property read-only
    int NombreFijo = 0;          // 1: the name read-only
    std::string Nombre;
    double G = 0.0;
    double E = 0.0;
    double Alfa = 0.0;
    double PesoEspecifico = 0.0;
    double LimiteElastico = 0.0;
    double CoefSeguridad = 1.05;
    int TipoPandeo = -1;         // Material::TipoMaterialCT
    std::string TextoUnidades = "Unidades: las de la estructura";
    CComboBox ComboTipoPandeo;

    // With a model, OK refuses a new name (NombreFijo 0) that a library
    // material or an own material already has: the model's own, or Propios
    // when given (the working copies of a page).
    const ::Estructura* Estructura = nullptr;
    const std::vector<std::unique_ptr<::Material>>* Propios = nullptr;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeTipoPandeo();
    void OnOK() override;

    // Whether a library material, or one of the own ones (the model's when
    // propios is null), has that exact name or code.
    static bool ExisteMaterial(const ::Estructura& estructura, const std::vector<std::unique_ptr<::Material>>* propios,
                               const std::string& nombre);
    // "Unidades: <force> - <length>" of the model.
    static std::string Unidades(const ::Estructura& estructura);
    // Writes the form's properties (not the name) into a material.
    void EscribePropiedades(::Material& material) const;

private:
    // The ids of the edits whose numbers differ between the programs' forms.
    struct IdsControles {
        int PesoEspecifico, LimiteElastico, CoefSeguridad, Unidades;
    };

    bool CompruebaValores();
    IdsControles Ids;
};
