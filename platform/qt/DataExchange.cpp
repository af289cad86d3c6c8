/*
 * Moves values between dialog members and controls through CDataExchange. PrepareCtrl finds each
 * control by id and remembers it as the one a refusal will focus. When saving, numbers are parsed
 * strictly, and a bad text or out-of-range value shows a warning, after which Fail focuses the
 * control and throws ExcepcionIntercambio. A DDV check therefore refers to the control prepared
 * just before it. When loading, numbers are written with digits10 significant digits.
 */
#include "platform/qt/DataExchange.h"

#include "platform/core/ErrorFatal.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/Latin1.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>

#include <charconv>
#include <cmath>
#include <limits>

const char* const TextoPideEntero = "Introduzca un número entero.";
const char* const TextoPideNumero = "Introduzca un número.";

std::string TextoRangoEntero(long long minimo, long long maximo)
{
    // Arguments are long long to match %lld, so int and unsigned limits both print correctly.
    return Formatea("Introduzca un número entero entre %lld y %lld.", minimo, maximo);
}

std::string TextoRangoReal(double minimo, double maximo, int cifras)
{
    // %.*g prints the limits with cifras significant digits; for example, 0.5 and 100 print as
    // "0.5" and "100".
    return Formatea("Introduzca un número entre %.*g y %.*g.", cifras, minimo, cifras, maximo);
}

QWidget* CDataExchange::PrepareCtrl(int id)
{
    // A missing control is fatal and names both the dialog template and the control id.
    QWidget* control = m_pDlgWnd->BuscaControl(id);
    if (!control)
        ErrorFatal(Formatea("Intercambio de datos del diálogo %d\nno existe el control %d",
                            m_pDlgWnd->IdPlantilla(), id));
    m_idLastControl = id;
    // The edit flag is cleared here and set only by PrepareEditCtrl, so only text edits get their
    // text selected on refusal.
    m_bEditLastControl = false;
    return control;
}

QWidget* CDataExchange::PrepareEditCtrl(int id)
{
    QWidget* control = PrepareCtrl(id);
    m_bEditLastControl = true;
    return control;
}

void CDataExchange::Fail()
{
    // Looks the control up again by the remembered id. Its text is selected only when it is a line
    // edit prepared as an edit. The throw happens in every case.
    if (QWidget* control = m_pDlgWnd->BuscaControl(m_idLastControl)) {
        control->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(control); e && m_bEditLastControl)
            e->selectAll();
    }
    throw ExcepcionIntercambio{};
}

namespace {

// The text of a numeric edit without the blanks around it and a leading '+'.
std::string TextoNumerico(CDataExchange* pDX, int id)
{
    // For example, "  +12 " becomes "12". "+-3" keeps its '+' and then fails to parse, and an
    // all-blank text becomes empty, which LeeCompleto refuses. The '+' is stripped because
    // std::from_chars does not accept a leading plus.
    std::string texto = CWnd::LeeTexto(pDX->PrepareEditCtrl(id));
    const auto primero = texto.find_first_not_of(" \t");
    if (primero == std::string::npos)
        return {};
    texto = texto.substr(primero, texto.find_last_not_of(" \t") - primero + 1);
    if (texto.size() > 1 && texto[0] == '+' && texto[1] != '-')
        texto.erase(0, 1);
    return texto;
}

// Reads the whole text as a number of type T; false when it is not one.
template <class T>
bool LeeCompleto(const std::string& texto, T& valor)
{
    // from_chars must consume the whole text, so "12abc" fails, and a value out of T's range
    // reports an error. For floating types, a text such as "inf" parses but fails isfinite. On
    // failure valor keeps its old value.
    if (texto.empty())
        return false;
    T leido{};
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), leido);
    if (error != std::errc() || fin != texto.data() + texto.size())
        return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(leido))
            return false;
    valor = leido;
    return true;
}

void Rechaza(CDataExchange* pDX, const std::string& texto)
{
    // The warning is shown first; then Fail throws, so nothing after a call to Rechaza runs.
    AfxMessageBox(texto, MB_OK | MB_ICONWARNING);
    pDX->Fail();
}

template <class T>
void IntercambiaNumero(CDataExchange* pDX, int id, T& valor, const std::string& escrito, const char* rechazo)
{
    // When saving, valor changes only after a full, successful parse.
    if (pDX->m_bSaveAndValidate) {
        if (!LeeCompleto(TextoNumerico(pDX, id), valor))
            Rechaza(pDX, rechazo);
    } else {
        CWnd::PonTexto(pDX->PrepareEditCtrl(id), escrito);
    }
}

} // namespace

void DDX_Text(CDataExchange* pDX, int id, int& valor)
{
    IntercambiaNumero(pDX, id, valor, Formatea("%d", valor), TextoPideEntero);
}

void DDX_Text(CDataExchange* pDX, int id, unsigned& valor)
{
    // from_chars rejects a '-' for unsigned, so "-1" is refused instead of wrapping around.
    IntercambiaNumero(pDX, id, valor, Formatea("%u", valor), TextoPideEntero);
}

void DDX_Text(CDataExchange* pDX, int id, float& valor)
{
    // Six significant digits: 0.1f is written as "0.1" and 1234567.f as "1.23457e+06".
    IntercambiaNumero(pDX, id, valor, Formatea("%.*g", std::numeric_limits<float>::digits10,
                                                static_cast<double>(valor)), TextoPideNumero);
}

void DDX_Text(CDataExchange* pDX, int id, double& valor)
{
    IntercambiaNumero(pDX, id, valor, Formatea("%.*g", std::numeric_limits<double>::digits10, valor),
                      TextoPideNumero);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& valor)
{
    // Strings are copied exactly, with no trimming and no check.
    QWidget* control = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate)
        valor = CWnd::LeeTexto(control);
    else
        CWnd::PonTexto(control, valor);
}

void DDX_Radio(CDataExchange* pDX, int id, int& valor)
{
    pDX->PrepareCtrl(id);
    const auto grupo = pDX->m_pDlgWnd->GrupoRadio(id);
    if (pDX->m_bSaveAndValidate) {
        // Reading gives the index of the last checked button in the group, or -1 when none is
        // checked.
        valor = -1;
        for (size_t i = 0; i < grupo.size(); ++i)
            if (grupo[i]->isChecked())
                valor = static_cast<int>(i);
    } else {
        // An exclusive group refuses to uncheck its last checked button.
        QButtonGroup* exclusivo = grupo.empty() ? nullptr : grupo.front()->group();
        // Turning exclusivity off lets every button be unchecked; a valor of -1 or out of range
        // then leaves none checked. Exclusivity is restored afterwards.
        if (exclusivo)
            exclusivo->setExclusive(false);
        for (size_t i = 0; i < grupo.size(); ++i)
            grupo[i]->setChecked(static_cast<int>(i) == valor);
        if (exclusivo)
            exclusivo->setExclusive(true);
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& valor)
{
    // A control that is not a button is skipped, but a missing id is still fatal inside
    // PrepareCtrl.
    auto* boton = qobject_cast<QAbstractButton*>(pDX->PrepareCtrl(id));
    if (!boton)
        return;
    if (pDX->m_bSaveAndValidate)
        valor = boton->isChecked() ? 1 : 0;
    else
        boton->setChecked(valor != 0);
}

void DDX_Check(CDataExchange* pDX, int id, bool& valor)
{
    // Goes through the int version, so any nonzero state reads back as true.
    int entero = valor ? 1 : 0;
    DDX_Check(pDX, id, entero);
    valor = entero != 0;
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& indice)
{
    CComboBox* combo = static_cast<CComboBox*>(CWnd::FromWidget(pDX->PrepareCtrl(id)));
    if (pDX->m_bSaveAndValidate)
        indice = combo->GetCurSel();
    else
        combo->SetCurSel(indice);
}

void DDX_CBString(CDataExchange* pDX, int id, std::string& texto)
{
    QWidget* control = pDX->PrepareCtrl(id);
    auto* combo = qobject_cast<QComboBox*>(control);
    // Saving takes the control's text whatever its kind. Loading sets the text only in an editable
    // combo; a fixed list instead selects the matching item, searching from -1, and any other
    // control is left alone.
    if (pDX->m_bSaveAndValidate)
        texto = CWnd::LeeTexto(control);
    else if (combo && combo->isEditable())
        CWnd::PonTexto(control, texto);
    else if (combo)
        static_cast<CComboBox*>(CWnd::FromWidget(control))->SelectString(-1, texto);
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& indice)
{
    CListBox* lista = static_cast<CListBox*>(CWnd::FromWidget(pDX->PrepareCtrl(id)));
    if (pDX->m_bSaveAndValidate)
        indice = lista->GetCurSel();
    else
        lista->SetCurSel(indice);
}

void DDX_Slider(CDataExchange* pDX, int id, int& posicion)
{
    auto* deslizador = qobject_cast<QSlider*>(pDX->PrepareCtrl(id));
    if (!deslizador)
        return;
    if (pDX->m_bSaveAndValidate) {
        posicion = deslizador->value();
    } else {
        // Signals are blocked so that loading the value raises no user-move notification.
        const QSignalBlocker bloqueo(deslizador);
        deslizador->setValue(posicion);
    }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    QWidget* widget = pDX->PrepareCtrl(id);
    // Attaches only when not already bound to this widget, so repeated exchanges keep the same
    // binding.
    if (control.Widget() != widget)
        control.Attach(widget);
}

void DDV_MinMaxInt(CDataExchange* pDX, int valor, int minimo, int maximo)
{
    // Checks only when saving, using the member that the DDX call before it has just filled. For
    // example, 15 against the range 0..10 is refused with TextoRangoEntero(0, 10).
    if (pDX->m_bSaveAndValidate && (valor < minimo || valor > maximo))
        Rechaza(pDX, TextoRangoEntero(minimo, maximo));
}

void DDV_MinMaxUInt(CDataExchange* pDX, unsigned valor, unsigned minimo, unsigned maximo)
{
    if (pDX->m_bSaveAndValidate && (valor < minimo || valor > maximo))
        Rechaza(pDX, TextoRangoEntero(minimo, maximo));
}

void DDV_MinMaxFloat(CDataExchange* pDX, float valor, float minimo, float maximo)
{
    // The limits in the message are printed with the same digits10 precision that the DDX text
    // uses.
    if (pDX->m_bSaveAndValidate && (valor < minimo || valor > maximo))
        Rechaza(pDX, TextoRangoReal(minimo, maximo, std::numeric_limits<float>::digits10));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double valor, double minimo, double maximo)
{
    if (pDX->m_bSaveAndValidate && (valor < minimo || valor > maximo))
        Rechaza(pDX, TextoRangoReal(minimo, maximo, std::numeric_limits<double>::digits10));
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& valor, int maximo)
{
    // Counts the bytes of the member string after it has been read from the control.
    if (pDX->m_bSaveAndValidate && static_cast<int>(valor.size()) > maximo)
        Rechaza(pDX, Formatea("Introduzca como máximo %d caracteres.", maximo));
}
