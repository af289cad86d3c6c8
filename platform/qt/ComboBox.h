// Combo boxes and list boxes with the framework's item interface: texts with
// pointer-size item data, sorted by text when the template says so, no
// selection (-1) until one is made. Programmatic changes never notify; only
// the user's choice notifies CBN_SELCHANGE / LBN_SELCHANGE.
#pragma once

#include "platform/qt/Wnd.h"

#include <cstdint>
#include <string>

typedef std::uintptr_t DWORD_PTR;
constexpr int CB_ERR = -1;
constexpr int LB_ERR = -1;

// What combo and list boxes share; the widget is a QComboBox or a QListWidget.
class CListaTextos : public CWnd {
public:
    int AddString(const std::string& texto);            // index of the new item
    int InsertString(int indice, const std::string& texto);   // -1: at the end
    int DeleteString(int indice);                        // items left, or -1
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int indice);                           // -1 clears; CB_ERR if out of range
    int SetItemData(int indice, DWORD_PTR dato);
    DWORD_PTR GetItemData(int indice) const;             // 0 when out of range
    int SetItemDataPtr(int indice, void* dato) { return SetItemData(indice, reinterpret_cast<DWORD_PTR>(dato)); }
    void* GetItemDataPtr(int indice) const { return reinterpret_cast<void*>(GetItemData(indice)); }
    std::string GetTextoItem(int indice) const;
    // Exact, case-insensitive match at or after inicio + 1 (-1: from the start).
    int FindStringExact(int inicio, const std::string& texto) const;
    bool EsOrdenado() const;

    // Marks a widget as sorted (the layer does it from the template style).
    static void PonOrdenado(QWidget* widget, bool ordenado);
};

class CComboBox : public CListaTextos {
public:
    void GetLBText(int indice, std::string& texto) const { texto = GetTextoItem(indice); }
    std::string GetLBText(int indice) const { return GetTextoItem(indice); }
    int GetLBTextLen(int indice) const { return static_cast<int>(GetTextoItem(indice).size()); }
    int SelectString(int inicio, const std::string& texto);
};

class CListBox : public CListaTextos {
public:
    void GetText(int indice, std::string& texto) const { texto = GetTextoItem(indice); }
    std::string GetText(int indice) const { return GetTextoItem(indice); }
};
