// The framework's visual managers: the look of every window of the program.
// Each manager (and each colour style of the Office 2007 one) is a Qt style
// with a palette of its own; choosing one repaints the windows in that look.
#pragma once

#include <QColor>

#include <string>
#include <vector>

class QPalette;

class CMFCVisualManager {
public:
    enum Gestor { Ninguno, VS2005, VS2008, Windows7, Windows, OfficeXP, Office2003, Office2007 };

    // Makes gestor the look of the whole application (Ninguno: Qt's own).
    static void SetDefaultManager(Gestor gestor);
    static Gestor GetDefaultManager();
    // The palette and the Qt style of a look.
    static QPalette Paleta(Gestor gestor);
    static const char* EstiloQt(Gestor gestor);

    // The values of the initialisation file's "AppLook", in capitals.
    static const std::vector<std::string>& ValoresAppLook();
    // Makes the look named by an AppLook value the application's (the Office
    // 2007 colours set their style first); false when the value names none.
    static bool AplicaAppLook(const std::string& valor);
};

// The colour styles of the Office 2007 look; changing the style repaints
// the windows when that look is the current one.
class CMFCVisualManagerOffice2007 {
public:
    enum Style { Office2007_LunaBlue, Office2007_ObsidianBlack, Office2007_Aqua, Office2007_Silver };

    static void SetStyle(Style estilo);
    static Style GetStyle();
};
