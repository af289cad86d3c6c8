// Page "Colores" of the drawing-options sheet: eight colour buttons. The
// colours are Windows colour references (red in the low byte); Cambiado says
// which ones the user picked, so the owner takes back only those.
#pragma once

#include "platform/qt/ColorRef.h"
#include "platform/qt/Controles.h"
#include "platform/qt/PropertySheet.h"

class CPropertyPageColores : public CPropertyPage {
public:
    static constexpr int NumColores = 8;
    CPropertyPageColores();

    // In page order: structure, supports, text, forces, deformed shape,
    // axial force, shear force, bending moment.
    COLORREF Color[NumColores] = {};
    unsigned char Cambiado[NumColores] = {};
    CMFCColorButton Boton[NumColores];

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnColor(int indice);
};
