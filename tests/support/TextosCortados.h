// Finds the texts a window shows cut: a label, button, group title, edit or
// closed combo box narrower than its text, a list or tree cell or header
// narrower than its content (the view would elide it), a combo box whose
// drop-down is narrower than an item. Measured with each widget's own font
// and style, as they are drawn.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CDialog;
class ControlesGuion;
class DialogoGuion;
class GuionDialogos;
class HojaGuion;
class QWidget;

// One line per text cut: the kind of control, its id or name, and the text.
// Fields whose room the template fixes (a closed combo box's choice, an
// edit's value, a group box's title) are measured only when asked.
std::vector<std::string> TextosCortados(QWidget* ventana, bool campos = false);

// One line per pair of controls that overlap in the dialog's window although
// they lie apart in its template.
std::vector<std::string> ControlesSolapados(const CDialog& dialogo);

// One line per control of a dialog or sheet that a window it lies in cuts:
// a control past its dialog's edge, or a page past its tab's.
std::vector<std::string> ControlesFuera(QWidget* ventana);

// Goes through a program's result dialogs as a person does, keeping every
// text found cut with the model and the dialog it was found in.
class RevisorTextos {
public:
    RevisorTextos(GuionDialogos& guion, std::function<void(int)> comando) : Guion(guion), Comando(std::move(comando)) {}

    std::string Modelo;                  // named in each line kept
    std::vector<std::string> Cortados;

    void Anota(const std::string& donde, QWidget* ventana);
    // The dialog as it opens, then after each item of each of its enabled
    // combo boxes is chosen in turn.
    void RevisaDialogo(DialogoGuion& g);
    // Runs a command whose dialog (template plantilla) is checked, with the
    // dialogs its buttons open (button id, template), then closed.
    void Revisa(int comando, int plantilla, std::vector<std::pair<int, int>> hijos = {});
    // Every page of a sheet as RevisaDialogo checks a dialog.
    void RevisaHoja(HojaGuion& h);
    // Opens a sheet (by its title) with abre; checks it, then cancels it.
    void RevisaHoja(const std::string& titulo, const std::function<void()>& abre);
    std::string Informe() const;

private:
    void RevisaVentana(const std::string& donde, CDialog& dialogo, ControlesGuion& controles,
                       const std::function<bool()>& abierto);

    GuionDialogos& Guion;
    std::function<void(int)> Comando;
};
