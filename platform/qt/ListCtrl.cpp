/*
 * Implements report-style list controls on a QTreeWidget with one top-level item per row. State
 * the tree does not keep is held in dynamic properties on it: column count, each column's
 * alignment, the caller's chosen widths, the extended style and the image list. Rows are FilaLista
 * items holding item data in column 0 under Qt::UserRole and the image index under UserRole+1;
 * they ask the CMFCListCtrl virtuals for colour and font at draw time. Structural changes
 * recompute whole columns, cell changes only widen them.
 */
#include "platform/qt/ListCtrl.h"

#include "platform/qt/Latin1.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QPalette>
#include <QTreeWidget>

#include <algorithm>

namespace {

const char* const PropiedadImagenes = "frazolImagenes";

// A row that asks its list control for the colour and font of each cell at
// the moment it is drawn.
class FilaLista : public QTreeWidgetItem {
public:
    FilaLista() = default;

    // Only the foreground and font roles are computed, by the owning CMFCListCtrl; when the tree's
    // window is not one, the stored data is used.
    QVariant data(int columna, int rol) const override
    {
        if (rol != Qt::ForegroundRole && rol != Qt::FontRole)
            return QTreeWidgetItem::data(columna, rol);
        auto* lista = dynamic_cast<CMFCListCtrl*>(CWnd::FromWidget(treeWidget()));
        if (!lista)
            return QTreeWidgetItem::data(columna, rol);
        // The row is looked up on each query, so it follows insertions and deletions above it.
        const int fila = treeWidget()->indexOfTopLevelItem(const_cast<FilaLista*>(this));
        if (rol == Qt::ForegroundRole) {
            const COLORREF c = lista->OnGetCellTextColor(fila, columna);
            return QBrush(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
        // The font callback receives the row's item data, which lives in column 0 whatever column
        // is drawn.
        const DWORD_PTR dato = static_cast<DWORD_PTR>(QTreeWidgetItem::data(0, Qt::UserRole).toULongLong());
        if (const QFont* fuente = lista->OnGetCellFont(fila, columna, dato))
            return *fuente;
        return QTreeWidgetItem::data(columna, rol);
    }
};

QTreeWidget* Arbol(const CWnd* wnd)
{
    return qobject_cast<QTreeWidget*>(wnd->Widget());
}

// Null for a missing tree or a row outside 0..count-1, which callers report as failure.
QTreeWidgetItem* Fila(const CWnd* wnd, int fila)
{
    QTreeWidget* a = Arbol(wnd);
    return a && fila >= 0 && fila < a->topLevelItemCount() ? a->topLevelItem(fila) : nullptr;
}

// Column widths. Each column keeps the width the dialog gave it, unless its
// header or a cell needs more with the list's font: then it is as wide as
// that text, so nothing is shown cut (our fonts are wider than the ones the
// dialogs' widths were chosen for).
const char* const PropiedadAnchos = "frazolAnchos";

QList<int> AnchosPropios(const QTreeWidget* a)
{
    return a->property(PropiedadAnchos).value<QList<int>>();
}

int AnchoCelda(QTreeWidget* a, QTreeWidgetItem* item, int columna)
{
    return a->sizeHintForIndex(a->indexFromItem(item, columna)).width();
}

// Only widens: shorter new text leaves the column as it is; only AjustaColumna can bring it back
// to the chosen width.
void EnsanchaColumna(QTreeWidget* a, QTreeWidgetItem* item, int columna)
{
    const int necesario = AnchoCelda(a, item, columna);
    if (necesario > a->columnWidth(columna))
        a->setColumnWidth(columna, necesario);
}

// The width is the largest of the chosen width, the header's hint when its title isn't blank, and
// each row's cell: chosen 60, header 80, widest cell 95 gives 95. It visits every row.
void AjustaColumna(QTreeWidget* a, int columna)
{
    const QList<int> propios = AnchosPropios(a);
    int ancho = columna < propios.size() ? propios[columna] : a->columnWidth(columna);
    if (!a->headerItem()->text(columna).trimmed().isEmpty())
        ancho = std::max(ancho, a->header()->sectionSizeHint(columna));
    for (int fila = 0; fila < a->topLevelItemCount(); ++fila)
        ancho = std::max(ancho, AnchoCelda(a, a->topLevelItem(fila), columna));
    a->setColumnWidth(columna, ancho);
}

} // namespace

int CListCtrl::InsertColumn(int columna, const std::string& titulo, int formato, int ancho)
{
    QTreeWidget* a = Arbol(this);
    if (!a)
        return -1;
    // The count is kept apart from columnCount because a fresh QTreeWidget already reports one
    // column; the first insertion then leaves exactly one.
    const int n = a->property("frazolColumnas").toInt();
    a->setProperty("frazolColumnas", n + 1);
    // Out-of-range positions append or prepend: with 2 columns, 5 becomes 2 and -3 becomes 0.
    columna = std::clamp(columna, 0, n);
    QStringList titulos;
    for (int c = 0; c < n; ++c)
        titulos << a->headerItem()->text(c);
    titulos.insert(columna, DesdeLatin1(titulo));
    a->setColumnCount(static_cast<int>(titulos.size()));
    a->setHeaderLabels(titulos);
    const Qt::Alignment alineacion = formato == LVCFMT_RIGHT ? Qt::AlignRight
                                   : formato == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    a->headerItem()->setTextAlignment(columna, alineacion | Qt::AlignVCenter);
    // Stored by column index so InsertItem can give each new cell the header's alignment.
    a->setProperty(("frazolAlineacion" + std::to_string(columna)).c_str(), static_cast<int>(alineacion));
    QList<int> propios = AnchosPropios(a);
    // Width -1 records the tree's current width for that column as the chosen one.
    propios.insert(std::min(static_cast<int>(propios.size()), columna), ancho >= 0 ? ancho : a->columnWidth(columna));
    a->setProperty(PropiedadAnchos, QVariant::fromValue(propios));
    for (int c = 0; c < a->columnCount(); ++c)
        AjustaColumna(a, c);
    return columna;
}

int CListCtrl::GetColumnCount() const
{
    QTreeWidget* a = Arbol(this);
    return a ? a->property("frazolColumnas").toInt() : 0;
}

void CListCtrl::SetExtendedStyle(unsigned estilo)
{
    QTreeWidget* a = Arbol(this);
    if (!a)
        return;
    a->setProperty("frazolEstiloExtendido", estilo);
    // Grid lines are a style-sheet border on each cell; other flags are only stored for
    // GetExtendedStyle.
    a->setStyleSheet(estilo & LVS_EX_GRIDLINES
        ? QStringLiteral("QTreeView::item { border-right: 1px solid palette(mid); border-bottom: 1px solid palette(mid); }")
        : QString());
}

unsigned CListCtrl::GetExtendedStyle() const
{
    QTreeWidget* a = Arbol(this);
    return a ? a->property("frazolEstiloExtendido").toUInt() : 0;
}

void CListCtrl::SetColumnWidth(int columna, int ancho)
{
    QTreeWidget* a = Arbol(this);
    if (!a || columna < 0 || columna >= a->columnCount())
        return;
    QList<int> propios = AnchosPropios(a);
    // Earlier columns with no chosen width get their current width, so the list stays indexed by
    // column.
    while (propios.size() <= columna)
        propios.append(a->columnWidth(static_cast<int>(propios.size())));
    propios[columna] = ancho;
    a->setProperty(PropiedadAnchos, QVariant::fromValue(propios));
    // The result can be wider than asked when the header or a cell needs more.
    AjustaColumna(a, columna);
}

int CListCtrl::InsertItem(int fila, const std::string& texto)
{
    QTreeWidget* a = Arbol(this);
    if (!a)
        return -1;
    // Signals are blocked so programmatic inserts emit no change or selection notification.
    const QSignalBlocker bloqueo(a);
    fila = std::clamp(fila, 0, a->topLevelItemCount());
    auto* item = new FilaLista;
    // Item data starts at 0, so GetItemData of a fresh row is 0.
    item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(0));
    for (int c = 0; c < a->columnCount(); ++c)
        item->setTextAlignment(c, static_cast<Qt::Alignment>(
            a->property(("frazolAlineacion" + std::to_string(c)).c_str()).toInt()) | Qt::AlignVCenter);
    item->setText(0, DesdeLatin1(texto));
    a->insertTopLevelItem(fila, item);
    // Only column 0 has text yet; other cells widen their columns in SetItemText.
    EnsanchaColumna(a, item, 0);
    return fila;
}

bool CListCtrl::SetItemText(int fila, int columna, const std::string& texto)
{
    QTreeWidgetItem* item = Fila(this, fila);
    if (!item || columna < 0 || columna >= Arbol(this)->columnCount())
        return false;
    item->setText(columna, DesdeLatin1(texto));
    EnsanchaColumna(Arbol(this), item, columna);
    return true;
}

std::string CListCtrl::GetItemText(int fila, int columna) const
{
    QTreeWidgetItem* item = Fila(this, fila);
    return item ? ALatin1(item->text(columna)) : std::string();
}

bool CListCtrl::DeleteItem(int fila)
{
    QTreeWidgetItem* item = Fila(this, fila);
    if (!item)
        return false;
    const QSignalBlocker bloqueo(Arbol(this));
    delete item;
    return true;
}

bool CListCtrl::DeleteAllItems()
{
    QTreeWidget* a = Arbol(this);
    if (!a)
        return false;
    const QSignalBlocker bloqueo(a);
    a->clear();
    for (int c = 0; c < a->columnCount(); ++c)
        AjustaColumna(a, c);
    return true;
}

int CListCtrl::GetItemCount() const
{
    QTreeWidget* a = Arbol(this);
    return a ? a->topLevelItemCount() : 0;
}

bool CListCtrl::SetItemData(int fila, DWORD_PTR dato)
{
    QTreeWidgetItem* item = Fila(this, fila);
    if (!item)
        return false;
    item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(dato));
    return true;
}

DWORD_PTR CListCtrl::GetItemData(int fila) const
{
    QTreeWidgetItem* item = Fila(this, fila);
    return item ? static_cast<DWORD_PTR>(item->data(0, Qt::UserRole).toULongLong()) : 0;
}

int CListCtrl::GetNextItem(int desde, unsigned flags) const
{
    // Searches rows after desde, so -1 starts at row 0: with only row 3 selected, GetNextItem(-1)
    // gives 3 and GetNextItem(3) gives -1. Without LVNI_SELECTED it returns desde+1 when that row
    // exists.
    for (int fila = desde + 1; fila < GetItemCount(); ++fila)
        if (!(flags & LVNI_SELECTED) || Fila(this, fila)->isSelected())
            return fila;
    return -1;
}

bool CListCtrl::SetItemState(int fila, unsigned estado, unsigned mascara)
{
    QTreeWidgetItem* item = Fila(this, fila);
    if (!item)
        return false;
    const QSignalBlocker bloqueo(Arbol(this));
    if (mascara & LVIS_SELECTED) {
        if (estado & LVIS_SELECTED)
            Arbol(this)->clearSelection();
        item->setSelected((estado & LVIS_SELECTED) != 0);
    }
    if ((mascara & LVIS_FOCUSED) && (estado & LVIS_FOCUSED))
        Arbol(this)->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    return true;
}

unsigned CListCtrl::GetItemState(int fila, unsigned mascara) const
{
    QTreeWidgetItem* item = Fila(this, fila);
    if (!item)
        return 0;
    unsigned estado = 0;
    if (item->isSelected())
        estado |= LVIS_SELECTED;
    if (Arbol(this)->currentItem() == item)
        estado |= LVIS_FOCUSED;
    return estado & mascara;
}

bool CListCtrl::EnsureVisible(int fila, bool)
{
    QTreeWidgetItem* item = Fila(this, fila);
    if (item)
        Arbol(this)->scrollToItem(item);
    return item != nullptr;
}

void CListCtrl::SetImageList(const std::vector<QIcon>& imagenes)
{
    if (QTreeWidget* a = Arbol(this))
        a->setProperty(PropiedadImagenes, QVariant::fromValue(QList<QIcon>(imagenes.begin(), imagenes.end())));
}

void CListCtrl::SetItemImage(int fila, int imagen)
{
    QTreeWidgetItem* item = Fila(this, fila);
    if (!item)
        return;
    const auto imagenes = Arbol(this)->property(PropiedadImagenes).value<QList<QIcon>>();
    // The index is kept even with no icon at it, so GetItemImage returns what was set while the
    // shown icon is null.
    item->setData(0, Qt::UserRole + 1, imagen);
    item->setIcon(0, imagen >= 0 && imagen < imagenes.size() ? imagenes[imagen] : QIcon());
    EnsanchaColumna(Arbol(this), item, 0);
}

int CListCtrl::GetItemImage(int fila) const
{
    QTreeWidgetItem* item = Fila(this, fila);
    if (!item)
        return -1;
    const QVariant v = item->data(0, Qt::UserRole + 1);
    // A row never given an image has no value under this role and reads as -1.
    return v.isValid() ? v.toInt() : -1;
}

const QFont* FuenteNegritaInterfaz()
{
    // Built once from the application font at the first call; the pointer stays valid for the
    // program's life and later font changes are not seen.
    static const QFont negrita = [] {
        QFont f = QApplication::font();
        f.setBold(true);
        return f;
    }();
    return &negrita;
}

COLORREF CMFCListCtrl::GetTextColor() const
{
    const QColor c = Widget() ? Widget()->palette().color(QPalette::Text)
                              : QApplication::palette().color(QPalette::Text);
    return RGB(c.red(), c.green(), c.blue());
}

COLORREF CMFCListCtrl::OnGetCellTextColor(int, int)
{
    return GetTextColor();
}

const QFont* CMFCListCtrl::OnGetCellFont(int, int, DWORD_PTR)
{
    return nullptr;
}

bool CMFCListCtrlColor::EstaMarcada(int fila, int columna) const
{
    // Entries past the shorter list are ignored: Filas {2,5} with Columnas {1} marks only row 2,
    // column 1.
    const size_t n = std::min(Filas.size(), Columnas.size());
    for (size_t i = 0; i < n; ++i)
        if (Filas[i] == fila && Columnas[i] == columna)
            return true;
    return false;
}

COLORREF CMFCListCtrlColor::OnGetCellTextColor(int fila, int columna)
{
    // Marked cells take Color only while ColorActivo is set; FilaLista asks at each draw, so
    // changes show at the next repaint.
    if (ColorActivo && EstaMarcada(fila, columna))
        return Color;
    return CMFCListCtrl::OnGetCellTextColor(fila, columna);
}

const QFont* CMFCListCtrlColor::OnGetCellFont(int fila, int columna, DWORD_PTR dato)
{
    // Bold only for marked cells while NegritaActiva is set; otherwise the base answer, null,
    // meaning the normal font.
    if (NegritaActiva && EstaMarcada(fila, columna))
        return FuenteNegritaInterfaz();
    return CMFCListCtrl::OnGetCellFont(fila, columna, dato);
}
