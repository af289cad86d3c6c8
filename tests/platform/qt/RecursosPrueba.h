// Dialog templates used only by the tests of the Qt layer, registered as the
// program's resources while a RecursosPrueba object lives.
#pragma once

#include "platform/core/Mensajes.h"
#include "platform/qt/RegistroRecursos.h"

// Template ids of the test dialogs. IDD_PAGINA1 and IDD_PAGINA2 each hold a single edit and no
// buttons.
constexpr int IDD_PRUEBA = 900;       // every kind of data exchange
constexpr int IDD_LISTAS = 901;       // combos, list control, tree
constexpr int IDD_PANEL = 902;        // colour, menu button, trackbars
constexpr int IDD_PAGINA1 = 910;
constexpr int IDD_PAGINA2 = 911;

// Control ids need only be unique within one dialog. IDC_COMBO appears in both IDD_PRUEBA and
// IDD_LISTAS, and IDC_ENTERO and IDC_REAL return on the two pages.
constexpr int IDC_ENTERO = 1001, IDC_REAL = 1002, IDC_DOBLE = 1003, IDC_TEXTO = 1004;
constexpr int IDC_GIRO = 1005, IDC_SPIN = 1006;
constexpr int IDC_RADIO1 = 1010, IDC_RADIO2 = 1011, IDC_RADIO3 = 1012, IDC_OTRO_RADIO = 1013;
constexpr int IDC_CASILLA = 1020;
constexpr int IDC_COMBO = 1030, IDC_COMBO_ORDENADO = 1031;
constexpr int IDC_LISTA = 1050, IDC_ARBOL = 1051;
constexpr int IDC_COLOR = 1060, IDC_MENU = 1061, IDC_ACIMUT = 1062, IDC_ALTURA = 1063;

class RecursosPrueba {
public:
    // Fills every template before registering R, so the registered resources are complete from the
    // start. The label and the group box take -1 in place of an id.
    RecursosPrueba()
    {
        using T = TipoControl;
        R.Programa = "Prueba";
        // EstiloGrupo marks IDC_RADIO1 and IDC_OTRO_RADIO, captioned "Otro grupo". The spin sits
        // right after the read-only IDC_GIRO edit, at 50 + 40 = 90.
        R.Dialogos[IDD_PRUEBA] = {IDD_PRUEBA, "Datos de prueba", 200, 160, {
            {-1, T::Texto, "Entero:", 5, 5, 40, 8},
            {IDC_ENTERO, T::Edicion, "", 50, 5, 50, 12},
            {IDC_REAL, T::Edicion, "", 50, 20, 50, 12},
            {IDC_DOBLE, T::Edicion, "", 50, 35, 50, 12},
            {IDC_TEXTO, T::Edicion, "", 50, 50, 80, 12},
            {IDC_GIRO, T::Edicion, "", 50, 65, 40, 12, EstiloSoloLectura},
            {IDC_SPIN, T::Spin, "", 90, 65, 10, 12, EstiloBuddy},
            {-1, T::Grupo, "Apoyo", 5, 80, 120, 40},
            {IDC_RADIO1, T::Radio, "Libre", 10, 90, 40, 10, EstiloGrupo},
            {IDC_RADIO2, T::Radio, "Fijo", 10, 100, 40, 10},
            {IDC_RADIO3, T::Radio, "Rigidez", 10, 110, 40, 10},
            {IDC_OTRO_RADIO, T::Radio, "Otro grupo", 60, 90, 40, 10, EstiloGrupo},
            {IDC_CASILLA, T::Casilla, "Activo", 5, 125, 60, 10},
            {IDC_COMBO, T::Combo, "", 110, 5, 80, 60},
            {IDOK, T::BotonDefecto, "OK", 90, 140, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 145, 140, 50, 14},
        }};
        R.Dialogos[IDD_LISTAS] = {IDD_LISTAS, "Listas", 250, 200, {
            {IDC_COMBO, T::Combo, "", 5, 5, 80, 60},
            {IDC_COMBO_ORDENADO, T::Combo, "", 90, 5, 80, 60, EstiloOrdenado},
            {IDC_LISTA, T::ListaInforme, "", 5, 25, 240, 80},
            {IDC_ARBOL, T::Arbol, "", 5, 110, 240, 60},
            {IDOK, T::BotonDefecto, "OK", 140, 180, 50, 14},
            {IDCANCEL, T::Boton, "Cancelar", 195, 180, 50, 14},
        }};
        // The panel has no caption. IDC_ACIMUT is laid out wide (150 by 15) and IDC_ALTURA tall
        // (15 by 90).
        R.Dialogos[IDD_PANEL] = {IDD_PANEL, "", 200, 100, {
            {IDC_COLOR, T::BotonColor, "", 5, 5, 50, 14},
            {IDC_MENU, T::BotonMenu, "Ver desde...", 60, 5, 50, 14},
            {IDC_ACIMUT, T::Deslizador, "", 5, 25, 150, 15},
            {IDC_ALTURA, T::Deslizador, "", 170, 5, 15, 90},
        }};
        R.Dialogos[IDD_PAGINA1] = {IDD_PAGINA1, "Primera", 150, 80, {
            {IDC_ENTERO, T::Edicion, "", 5, 5, 50, 12},
        }};
        R.Dialogos[IDD_PAGINA2] = {IDD_PAGINA2, "Segunda", 150, 80, {
            {IDC_REAL, T::Edicion, "", 5, 5, 50, 12},
        }};
        // SetRecursos returns what was registered before, which is kept for the destructor.
        Anteriores = SetRecursos(&R);
    }
    // Each object restores the resources registered before it, so nested objects must end in the
    // reverse order of their creation.
    ~RecursosPrueba() { SetRecursos(Anteriores); }

    // Public so a test can change templates while they are registered. SetRecursos holds its
    // address until the destructor runs.
    Recursos R;

private:
    const Recursos* Anteriores;
};
