// Dialog data exchange: moves values between members and controls in the
// order DoDataExchange calls these functions. On saving, a text that is not
// a number, or a value out of its DDV range, is refused with the framework's
// message; the focus goes to the control and UpdateData returns false.
#pragma once

#include <string>

class CDialog;
class CWnd;
class QWidget;

class CDataExchange {
public:
    CDataExchange(CDialog* dialogo, bool guardar) : m_bSaveAndValidate(guardar), m_pDlgWnd(dialogo) {}

    bool m_bSaveAndValidate;   // true: controls to members
    CDialog* m_pDlgWnd;
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;

    // The control with this id (a missing id is an internal error of the
    // dialog's template); remembered as the one a refusal focuses.
    QWidget* PrepareCtrl(int id);
    QWidget* PrepareEditCtrl(int id);
    // Refuses: focus (and selection, for an edit) to the last control, then
    // unwinds the exchange.
    [[noreturn]] void Fail();
};

// Thrown by Fail and caught by UpdateData.
struct ExcepcionIntercambio {};

// Texts: an int as a decimal integer, a float with 6 significant digits, a
// double with 15.
void DDX_Text(CDataExchange* pDX, int id, int& valor);
void DDX_Text(CDataExchange* pDX, int id, unsigned& valor);
void DDX_Text(CDataExchange* pDX, int id, float& valor);
void DDX_Text(CDataExchange* pDX, int id, double& valor);
void DDX_Text(CDataExchange* pDX, int id, std::string& valor);
// Index of the checked radio of the group that starts at id (-1: none).
void DDX_Radio(CDataExchange* pDX, int id, int& valor);
void DDX_Check(CDataExchange* pDX, int id, int& valor);   // 0 or 1
void DDX_Check(CDataExchange* pDX, int id, bool& valor);
void DDX_CBIndex(CDataExchange* pDX, int id, int& indice);
void DDX_CBString(CDataExchange* pDX, int id, std::string& texto);
void DDX_LBIndex(CDataExchange* pDX, int id, int& indice);
void DDX_Slider(CDataExchange* pDX, int id, int& posicion);
// Binds a control object to the control with this id.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// Range checks, after the DDX_Text of the same control.
void DDV_MinMaxInt(CDataExchange* pDX, int valor, int minimo, int maximo);
void DDV_MinMaxUInt(CDataExchange* pDX, unsigned valor, unsigned minimo, unsigned maximo);
void DDV_MinMaxFloat(CDataExchange* pDX, float valor, float minimo, float maximo);
void DDV_MinMaxDouble(CDataExchange* pDX, double valor, double minimo, double maximo);
void DDV_MaxChars(CDataExchange* pDX, const std::string& valor, int maximo);

// The framework's refusal texts.
extern const char* const TextoPideEntero;       // "Introduzca un número entero."
extern const char* const TextoPideNumero;       // "Introduzca un número."
std::string TextoRangoEntero(long long minimo, long long maximo);
std::string TextoRangoReal(double minimo, double maximo, int cifras);
