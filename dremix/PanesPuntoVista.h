// The two dockable strips that show and change the space view's viewpoint:
// azimuth and tilt sliders with the "Ver desde..." button, and the elevation
// slider. A slider move turns the view at once; the window is kept.
#pragma once

#include "platform/qt/Controles.h"
#include "platform/qt/PaneDialog.h"

#include <memory>

class CDremixView;
class QMenu;

class CPaneDialogAcimut : public CPaneDialog {
public:
    CPaneDialogAcimut();
    ~CPaneDialogAcimut() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnHScroll();
    void OnButtonMenuVistasEjes();
    // Move a slider and write its text ("%3dº").
    void SetAcimut(int angulo);
    void SetInclinacion(int angulo);

    CSliderCtrl SliderAcimut;
    CSliderCtrl SliderInclinacion;
    CMFCMenuButton BotonVistas;

private:
    std::unique_ptr<QMenu> MenuVistas;
};

class CPaneDialogAltura : public CPaneDialog {
public:
    CPaneDialogAltura();

    void DoDataExchange(CDataExchange* pDX) override;
    void OnVScroll();
    void SetElevacion(int angulo);

    CSliderCtrl SliderElevacion;
};

// The frame's active space view; null without one.
CDremixView* VistaEspacialActiva(CFrameWndEx* marco);
