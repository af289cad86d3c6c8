// "Punto de vista": the three viewing angles in degrees and the point the
// view turns about (0 the origin, 1 the centre of the structure, -1 none).
#pragma once

#include "platform/qt/Dialog.h"

class CDialogPuntoVista : public CDialog {
public:
    explicit CDialogPuntoVista(CWnd* padre = nullptr);

    float Acimut = 0, Elevacion = 0, Inclinacion = 0;
    int CentroGiro = 1;

    void DoDataExchange(CDataExchange* pDX) override;
};
