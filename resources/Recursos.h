// The shape of a program's resources as plain C++ data: dialog templates,
// menus, toolbars, accelerators and the string table. Each program fills one
// Recursos object; the platform layer builds widgets, menus and bars from it.
// Coordinates of dialog templates are dialog units, as in a resource script
// (the layer scales them to pixels). Texts are ISO-8859-1; '&' marks a mnemonic.
#pragma once

#include <map>
#include <string>
#include <vector>

enum class TipoControl {
    Texto,          // static text
    Grupo,          // group box
    Imagen,         // picture frame (its Texto names an embedded picture, may be empty)
    Edicion,        // edit box
    Boton,          // push button
    BotonDefecto,   // default push button
    Casilla,        // check box
    Radio,          // radio button (EstiloGrupo starts a new group)
    Combo,          // drop-down list
    ComboEditable,  // drop-down with an edit
    Lista,          // list box
    ListaInforme,   // report-style list control (columns)
    Arbol,          // tree control
    Spin,           // up-down control (EstiloBuddy: attached to the previous control)
    Deslizador,     // trackbar
    BotonColor,     // colour button
    BotonMenu,      // menu button
};

// Styles a control may carry (bit flags).
constexpr unsigned EstiloOrdenado = 0x0001;     // combo or list box sorted by text
constexpr unsigned EstiloSoloLectura = 0x0002;  // read-only edit
constexpr unsigned EstiloMultilinea = 0x0004;   // multi-line edit
constexpr unsigned EstiloDeshabilitado = 0x0008;
constexpr unsigned EstiloGrupo = 0x0010;        // first of a group of radio buttons
constexpr unsigned EstiloBuddy = 0x0020;        // spin attached to the previous control
constexpr unsigned EstiloNumero = 0x0040;       // edit accepts digits only
constexpr unsigned EstiloDerecha = 0x0080;      // text aligned right
constexpr unsigned EstiloCentro = 0x0100;       // text centred
constexpr unsigned EstiloSeleccionMultiple = 0x0200;
constexpr unsigned EstiloOculto = 0x0400;
constexpr unsigned EstiloBorde = 0x0800;

struct ControlPlantilla {
    int Id;                 // control id (-1 for static texts without id)
    TipoControl Tipo;
    std::string Texto;      // caption, label, or picture name
    int X, Y, Ancho, Alto;  // dialog units
    unsigned Estilo = 0;
};

struct PlantillaDialogo {
    int Id;                 // template id (IDD)
    std::string Titulo;
    int Ancho, Alto;        // dialog units
    std::vector<ControlPlantilla> Controles;
};

// A menu item: a command (Id > 0), a separator (Id 0 and no text) or a popup
// (Id 0 with Hijos).
struct ElementoMenu {
    int Id = 0;
    std::string Texto;
    std::vector<ElementoMenu> Hijos;
};

struct Menu {
    int Id;
    std::string Nombre;     // the name context menus are registered under
    std::vector<ElementoMenu> Elementos;
};

// A toolbar button (Id 0 is a separator). Icono names an embedded picture.
struct BotonBarra {
    int Id = 0;
    std::string Icono;
    bool EsCombo = false;   // a combo-box button
    int AnchoCombo = 0;     // pixels, for combo-box buttons
};

struct BarraHerramientas {
    int Id;
    std::string Titulo;
    std::vector<BotonBarra> Botones;
};

// Modifier flags of an accelerator.
constexpr unsigned AcelControl = 0x1;
constexpr unsigned AcelMayusculas = 0x2;
constexpr unsigned AcelAlt = 0x4;

struct Acelerador {
    std::string Tecla;      // a key name as Qt's QKeySequence reads it: "N", "F1", "Del"
    unsigned Modificadores;
    int Comando;
};

// A program's help: pages of our own, HTML files embedded under
// ":/ayuda/<Carpeta>/", or under ":/ayuda/comun/" when both programs share
// them, listed in the order of the contents.
struct TemaAyuda {
    std::string Titulo;
    std::string Pagina;   // file name: "modelo.html"
};

struct IndiceAyuda {
    std::string Carpeta;                             // "frazol"
    std::vector<TemaAyuda> Temas;                    // the first one opens first
    // The page that explains the commands of each menu of the menu bar (by
    // its title, "&Crear"), and the one for commands found only on toolbars.
    std::map<std::string, std::string> PaginaMenu;
    std::string PaginaBarras;
};

// The help of either program: the same topics, each page taken from the
// program's folder when it has its own.
IndiceAyuda IndiceAyudaPrograma(const std::string& carpeta);

struct Recursos {
    std::string Programa;                            // "Frazol"
    std::map<int, PlantillaDialogo> Dialogos;        // by template id
    std::map<int, Menu> Menus;                       // by resource id
    std::vector<BarraHerramientas> Barras;
    std::vector<Acelerador> Aceleradores;
    std::map<int, std::string> Cadenas;              // the string table
    IndiceAyuda Ayuda;
    // A command's status-bar prompt and tooltip come from the string table as
    // "prompt\ntooltip", as in a resource script.

    const PlantillaDialogo* BuscaDialogo(int id) const;
    const Menu* BuscaMenu(int id) const;
    std::string Cadena(int id) const;                // "" when absent
};
