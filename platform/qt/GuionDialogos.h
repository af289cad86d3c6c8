// Scripted dialogs for tests. While a GuionDialogos object lives, DoModal
// does not wait for a person: a dialog builds its real window and runs its
// OnInitDialog, then the script registered for its template id acts on the
// controls as a user would (typing, checking, choosing, clicking) and presses
// OK (running the dialog's own OnOK and data exchange) or Cancel. Sheets are
// scripted by caption, file dialogs and colour choices answer from queues.
// Anything opened without an answer waiting is recorded in Inesperados and
// cancelled; a test checks that list is empty.
//
//     GuionDialogos guion;
//     MessageRecorder mensajes;
//     guion.Registra(IDD_CREAR_NUDO, [](DialogoGuion& d) {
//         d.Escribe(IDC_X, "abc");
//         d.Acepta();                       // refused: the dialog stays open
//         ASSERT_TRUE(d.Abierto());
//         d.Escribe(IDC_X, "2.5");
//         d.Acepta();
//     });
//     documento.OnCrearNudo();              // runs the real dialog class
//     EXPECT_TRUE(guion.Inesperados.empty());
#pragma once

#include "platform/qt/ColorRef.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CDialog;
class CPropertyPage;
class CPropertySheet;
class CWnd;
class QWidget;

// What a person can do with the controls of one window (dialog or page).
class ControlesGuion {
public:
    explicit ControlesGuion(CWnd& ventana) : Ventana(ventana) {}

    QWidget* Control(int id) const;           // a missing id is recorded and null returned
    void Escribe(int id, const std::string& texto);   // replaces an edit's text
    std::string Lee(int id) const;
    void Marca(int id, bool marcada = true);  // clicks a check box or radio when its state differs
    bool Marcada(int id) const;
    void Pulsa(int id);                       // clicks a button (a disabled one ignores it)
    void Elige(int id, int indice);           // combo/list box item, list control row, as a user choice
    void EligeTexto(int id, const std::string& texto);   // by exact text; trees: first item with it
    void PulsaFila(int id, int fila, bool doble = false);   // click on a list control row
    void Gira(int id, int delta);             // spin arrow: +1 up, -1 down
    void Mueve(int id, int posicion);         // trackbar moved by the user
    bool Habilitado(int id) const;
    bool Visible(int id) const;
    // The control that has the keyboard focus in the window (0 none).
    int IdFoco() const;

protected:
    CWnd& Ventana;
};

class DialogoGuion : public ControlesGuion {
public:
    explicit DialogoGuion(CDialog& dialogo);
    CDialog& Dialogo;
    template <class T> T& Como() { return dynamic_cast<T&>(Dialogo); }
    void Acepta();   // presses OK
    void Cancela();  // presses Cancel
    bool Abierto() const;
};

class HojaGuion {
public:
    explicit HojaGuion(CPropertySheet& hoja) : Hoja(hoja) {}
    CPropertySheet& Hoja;
    bool ActivaPagina(int indice);   // a click on the tab; false when the page was kept
    ControlesGuion Pagina();         // the controls of the active page
    CPropertyPage& PaginaActiva();
    void Acepta();
    void Cancela();
    bool Abierto() const;
};

class GuionDialogos {
public:
    GuionDialogos();    // scripting on while it lives
    ~GuionDialogos();
    GuionDialogos(const GuionDialogos&) = delete;
    GuionDialogos& operator=(const GuionDialogos&) = delete;

    static GuionDialogos* Activo();

    // Each registration answers one opening, in order.
    void Registra(int idPlantilla, std::function<void(DialogoGuion&)> guion);
    void RegistraHoja(const std::string& titulo, std::function<void(HojaGuion&)> guion);
    // A file dialog's answer: the path chosen, or "" for Cancel.
    void RespondeArchivo(const std::string& ruta);
    // A colour button's answer.
    void RespondeColor(COLORREF color);
    // A menu button's answer: the command id chosen (0: the menu closed).
    void RespondeMenu(int comando);

    // Scripts registered and never used (a test may check it is empty).
    std::vector<std::string> Pendientes() const;

    std::vector<std::string> Abiertos;      // "dialogo 146", "hoja Crear barra", "archivo Abrir" in order
    std::vector<std::string> Inesperados;   // openings without an answer, and other script faults
    struct PeticionArchivo {
        bool Abrir;
        std::string Filtro, Extension, Nombre;
    };
    std::vector<PeticionArchivo> PeticionesArchivo;

    // --- for the layer ---
    int EjecutaDialogo(CDialog& dialogo);
    int EjecutaHoja(CPropertySheet& hoja);
    // False when no answer is waiting (recorded as unexpected).
    bool RespuestaArchivo(const PeticionArchivo& peticion, std::string& ruta);

private:
    std::map<int, std::deque<std::function<void(DialogoGuion&)>>> Dialogos;
    std::map<std::string, std::deque<std::function<void(HojaGuion&)>>> Hojas;
    std::deque<std::string> Archivos;
    std::deque<COLORREF> Colores;
    std::deque<int> Comandos;
    GuionDialogos* Anterior;
};
