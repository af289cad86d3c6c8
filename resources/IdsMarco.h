// The framework's own command, window and string numbers, shared by both
// programs: the platform layer routes these commands itself (new, open,
// recent files, print, help, status bar, customise) and each program's
// resources use the same numbers for its menus and toolbars.
#pragma once

// File commands.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_DIRECT = 57608;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_FILE_MRU_FILE1 = 57616;   // first of the recent-file list
constexpr int ID_FILE_MRU_FILE4 = 57619;   // last of four entries

// Edit commands.
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;

// Application and help.
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_FINDER = 57667;
constexpr int ID_CONTEXT_HELP = 57669;
constexpr int ID_HELP = 57670;
constexpr int ID_DEFAULT_HELP = 57671;

// Bars: customise command, toolbar list, status bar, menu bar, user toolbars.
constexpr int ID_VIEW_CUSTOMIZE = 126;          // "Personalizar"
constexpr int ID_VIEW_TOOLBARS_LIST = 127;      // replaced by the list of toolbars
constexpr int ID_VIEW_STATUS_BAR = 59393;       // command and window id of the status bar
constexpr int AFX_IDW_STATUS_BAR = 59393;
constexpr int AFX_IDW_MENUBAR = 59398;
constexpr int AFX_IDW_USER_TOOLBAR_FIRST = 59432;
constexpr int AFX_IDW_USER_TOOLBAR_LAST = 59441;  // ten user-defined toolbars

// The framework's own dialog that names a user-defined toolbar, and its edit.
constexpr int IDD_NOMBRE_BARRA = 30721;
constexpr int IDC_NOMBRE_BARRA = 1000;

// Framework strings.
constexpr int AFX_IDS_APP_TITLE = 57344;
constexpr int AFX_IDS_IDLEMESSAGE = 57345;      // "Preparado" in status pane 0
