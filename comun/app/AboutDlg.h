// The about box: the program's icon, what it computes, its version and the
// credits (dialog template 100).
#pragma once

#include "platform/qt/Dialog.h"

#include <string>

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    // Shown read-only in edit 1298: "Versión: " and the version.
    std::string Version;

    void DoDataExchange(CDataExchange* pDX) override;
};
