// The cursors of the space view's mouse modes: the selection shows the
// arrow; every other mode a cross-hair with the symbol of what it makes.
#include "dremix/DremixView.h"

#include "platform/qt/Cursores.h"
#include "resources/dremix/Ids.h"
#include "resources/dremix/RecursosDremix.h"

void CDremixView::CargaCursores()
{
    static const int ids[MODO_EMPOTRAMIENTO + 1] = {
        0, IDC_CURSOR_ZOOM, IDC_CURSOR_TRASLADAR, IDC_CURSOR_BARRA_ARTICULADA, IDC_CURSOR_BARRA_EMPOTRADA,
        IDC_CURSOR_APOYO, IDC_CURSOR_ARTICULACION_X, IDC_CURSOR_ARTICULACION_Y, IDC_CURSOR_ARTICULACION_Z,
        IDC_CURSOR_EMPOTRAMIENTO};
    Cursores.resize(MODO_EMPOTRAMIENTO + 1);
    for (int modo = 0; modo <= MODO_EMPOTRAMIENTO; ++modo) {
        auto c = CursoresDremix().find(ids[modo]);
        Cursores[modo] = c == CursoresDremix().end() ? CargaCursor(IDC_ARROW)
                                                     : CargaCursor(c->second.Imagen, 2 * c->second.X, 2 * c->second.Y);
    }
}
