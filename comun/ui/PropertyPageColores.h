// Page "Colores" of the drawing-options sheet: eight colour buttons in the
// plane-frame form, eleven in the space-frame form (three more diagrams). The
// colours are Windows colour references (red in the low byte); Cambiado says
// which ones the user picked, so the owner takes back only those.
#pragma once

#include "platform/qt/ColorRef.h"
#include "platform/qt/Controles.h"
#include "platform/qt/PropertySheet.h"

class CPropertyPageColores : public CPropertyPage {
public:
    static constexpr int NumColores = 8;
    static constexpr int NumColoresEspacio = 11;
    explicit CPropertyPageColores(bool espacial = false);

    const bool Espacial;
    // The colours of this form: NumColores or NumColoresEspacio.
    int Cuantos() const { return Espacial ? NumColoresEspacio : NumColores; }
    // The button of colour indice in this form.
    int IdBoton(int indice) const;

    // In page order: structure, supports, text, forces, deformed shape,
    // axial force, then shear and bending moment (plane form) or shear Y,
    // shear Z, torsion, bending Y, bending Z (space form).
    COLORREF Color[NumColoresEspacio] = {};
    unsigned char Cambiado[NumColoresEspacio] = {};
    CMFCColorButton Boton[NumColoresEspacio];

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnColor(int indice);
};
