// Report-style list controls: CListCtrl (columns, rows with item data, one
// selected row, optional row images), CMFCListCtrl (per-cell text colour and
// font asked from virtual callbacks at every redraw) and CMFCListCtrlColor,
// which marks chosen cells in one colour and/or bold.
#pragma once

#include "platform/qt/ColorRef.h"
#include "platform/qt/Wnd.h"

#include <QIcon>

#include <cstdint>
#include <string>
#include <vector>

class QFont;
typedef std::uintptr_t DWORD_PTR;

constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr unsigned LVNI_ALL = 0;
constexpr unsigned LVNI_SELECTED = 2;
constexpr unsigned LVIS_FOCUSED = 1;
constexpr unsigned LVIS_SELECTED = 2;
constexpr unsigned LVS_EX_GRIDLINES = 0x01;
constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

class CListCtrl : public CWnd {
public:
    // A column keeps the width given here or by SetColumnWidth (pixels)
    // unless its header or one of its cells needs more with the list's font;
    // then it is as wide as that text.
    int InsertColumn(int columna, const std::string& titulo, int formato = LVCFMT_LEFT, int ancho = -1);
    int GetColumnCount() const;
    // Grid lines and full-row selection (rows are always selected whole).
    void SetExtendedStyle(unsigned estilo);
    unsigned GetExtendedStyle() const;
    void SetColumnWidth(int columna, int ancho);   // pixels
    int InsertItem(int fila, const std::string& texto);   // returns the row
    bool SetItemText(int fila, int columna, const std::string& texto);
    std::string GetItemText(int fila, int columna) const;
    bool DeleteItem(int fila);
    bool DeleteAllItems();
    int GetItemCount() const;
    bool SetItemData(int fila, DWORD_PTR dato);
    DWORD_PTR GetItemData(int fila) const;
    // Selection: one row at a time.
    int GetNextItem(int desde, unsigned flags = LVNI_SELECTED) const;
    int GetSelectionMark() const { return GetNextItem(-1, LVNI_SELECTED); }
    bool SetItemState(int fila, unsigned estado, unsigned mascara);   // does not notify
    unsigned GetItemState(int fila, unsigned mascara) const;
    bool EnsureVisible(int fila, bool parcial = false);
    // Row images: the list of icons and each row's image (-1 none).
    void SetImageList(const std::vector<QIcon>& imagenes);
    void SetItemImage(int fila, int imagen);
    int GetItemImage(int fila) const;
};

// The framework's bold user-interface font, for OnGetCellFont.
const QFont* FuenteNegritaInterfaz();

class CMFCListCtrl : public CListCtrl {
public:
    // The list's normal text colour.
    COLORREF GetTextColor() const;
    virtual COLORREF OnGetCellTextColor(int fila, int columna);
    // The font of a cell; null for the list's normal font.
    virtual const QFont* OnGetCellFont(int fila, int columna, DWORD_PTR dato = 0);
};

class CMFCListCtrlColor : public CMFCListCtrl {
public:
    bool ColorActivo = false;
    bool NegritaActiva = false;
    COLORREF Color = RGB(255, 0, 0);
    // Parallel lists: entry i names the cell at row Filas[i], column Columnas[i].
    std::vector<int> Filas;
    std::vector<int> Columnas;

    COLORREF OnGetCellTextColor(int fila, int columna) override;
    const QFont* OnGetCellFont(int fila, int columna, DWORD_PTR dato = 0) override;

private:
    bool EstaMarcada(int fila, int columna) const;
};
