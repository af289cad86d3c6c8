// Every text of every dialog template of frazol, built by the layer in the
// font the program runs with, fits its control: a static text in its
// rectangle (wrapped to its width), a check box or radio label beside its
// indicator, a group's title, a button's caption. A text cut off hides what
// the dialog asks (a note, the last word of a question).
#include "platform/qt/Dialog.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/RegistroRecursos.h"
#include "resources/frazol/RecursosFrazol.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

namespace {

std::string Falta(const QWidget* w, const QString& texto, QSize necesario, QSize disponible)
{
    std::ostringstream s;
    s << "\"" << ALatin1(texto) << "\" (" << w->metaObject()->className() << ") needs " << necesario.width()
      << " x " << necesario.height() << " px, has " << disponible.width() << " x " << disponible.height();
    return s.str();
}

// What does not fit in the window of one dialog.
std::vector<std::string> TextosCortados(QWidget* ventana)
{
    std::vector<std::string> cortados;
    const QFontMetrics m(ventana->font());
    for (const QLabel* l : ventana->findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        const QRect sitio = l->contentsRect();
        const QRect texto = m.boundingRect(QRect(0, 0, sitio.width(), INT_MAX / 2),
                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, l->text());
        if (texto.width() > sitio.width() || texto.height() > sitio.height())
            cortados.push_back(Falta(l, l->text(), texto.size(), sitio.size()));
    }
    for (const QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty())
            continue;
        QSize necesario;
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
            necesario = QSize(b->sizeHint().width(), m.height());
        else if (qobject_cast<const QPushButton*>(b))
            necesario = QSize(m.horizontalAdvance(b->text()) + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin),
                              m.height());
        else
            continue;
        if (necesario.width() > b->width() || necesario.height() > b->height())
            cortados.push_back(Falta(b, b->text(), necesario, b->size()));
    }
    for (const QGroupBox* g : ventana->findChildren<QGroupBox*>()) {
        const QSize necesario(m.horizontalAdvance(g->title()) + 2 * m.averageCharWidth(), m.height());
        if (necesario.width() > g->width())
            cortados.push_back(Falta(g, g->title(), necesario, g->size()));
    }
    return cortados;
}

} // namespace

TEST(PlantillasFrazol, EveryTextFitsItsControl)
{
    const Recursos* anterior = SetRecursos(&RecursosFrazol());
    ASSERT_GT(RecursosFrazol().Dialogos.size(), 5u);
    for (const auto& [id, plantilla] : RecursosFrazol().Dialogos) {
        CDialog dialogo(id);
        dialogo.CreaVentana(nullptr, false);
        for (const std::string& cortado : TextosCortados(dialogo.Widget()))
            ADD_FAILURE() << "template " << id << " \"" << plantilla.Titulo << "\": " << cortado;
        dialogo.DestruyeVentana();
    }
    SetRecursos(anterior);
}
