// The cursors of the space view's mouse modes. The pictures are the plane
// program's where a mode means the same; the three articulations show the
// support's.
#include "space/DremixView.h"

#include "platform/qt/Cursores.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"

void CDremixView::CargaCursores()
{
    static const int ids[MODO_EMPOTRAMIENTO + 1] = {
        0, IDC_CURSOR_ZOOM, IDC_CURSOR_TRASLADAR, IDC_CURSOR_BARRA_ARTICULADA, IDC_CURSOR_BARRA_EMPOTRADA,
        IDC_CURSOR_APOYO, IDC_CURSOR_APOYO, IDC_CURSOR_APOYO, IDC_CURSOR_APOYO, IDC_CURSOR_EMPOTRAMIENTO};
    for (int modo = 0; modo <= MODO_EMPOTRAMIENTO; ++modo) {
        auto c = CursoresFrazol().find(ids[modo]);
        Cursores[modo] = c == CursoresFrazol().end() ? CargaCursor(IDC_ARROW)
                                                     : CargaCursor(c->second.Imagen, 2 * c->second.X, 2 * c->second.Y);
    }
}
