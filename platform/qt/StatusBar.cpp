/*
 * Builds a QStatusBar for a frame window and fills it with label panes. Pane 0 stretches at the
 * left with the idle text, and the rest sit at the right in sunken frames. Pane texts are Latin-1
 * strings converted both ways, and writing a text may widen a pane that has a fixed width.
 */
#include "platform/qt/StatusBar.h"

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/Latin1.h"
#include "resources/IdsMarco.h"

#include <QLabel>
#include <QFontMetrics>
#include <QMainWindow>
#include <QStatusBar>

bool CMFCStatusBar::Create(CFrameWndEx* marco, int id)
{
    if (!marco || !marco->Ventana())
        return false;
    LaBarra = new QStatusBar(marco->Ventana());
    LaBarra->setObjectName(QStringLiteral("BarraEstado"));
    AsignaId(LaBarra.data(), id);
    Attach(LaBarra.data());
    marco->Ventana()->setStatusBar(LaBarra.data());
    marco->PonBarraEstado(this);
    return true;
}

bool CMFCStatusBar::SetIndicators(int n)
{
    if (!LaBarra || n < 1)
        return false;
    // Earlier panes are deleted, so a second call replaces them.
    for (auto& p : Paneles)
        delete p.data();
    Paneles.clear();
    for (int i = 0; i < n; ++i) {
        auto* etiqueta = new QLabel(LaBarra.data());
        etiqueta->setObjectName(QStringLiteral("Panel%1").arg(i));
        if (i == 0) {
            std::string reposo = "Preparado";
            // The idle text comes from the frame's AFX_IDS_IDLEMESSAGE string when the bar's
            // parent maps back to a frame and that string is not empty.
            if (CFrameWndEx* marco = dynamic_cast<CFrameWndEx*>(CWnd::FromWidget(LaBarra->parentWidget())))
                if (std::string s = marco->GetRecursos().Cadena(AFX_IDS_IDLEMESSAGE); !s.empty())
                    reposo = s;
            etiqueta->setText(DesdeLatin1(reposo));
            LaBarra->addWidget(etiqueta, 1);
        } else {
            etiqueta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            LaBarra->addPermanentWidget(etiqueta);
        }
        Paneles.emplace_back(etiqueta);
    }
    return true;
}

void CMFCStatusBar::SetPaneWidth(int indice, int pixeles)
{
    // Pane 0 is left to stretch, so widths apply from pane 1 on.
    if (indice > 0 && indice < GetCount() && Paneles[indice]) {
        Paneles[indice]->setFixedWidth(pixeles);
        AjustaAncho(indice);
    }
}

void CMFCStatusBar::AjustaAncho(int indice)
{
    QLabel* panel = Paneles[indice];
    if (indice == 0 || panel->minimumWidth() == 0)
        return;   // pane 0 stretches; a pane without a width of its own takes its text's
    const QString texto = panel->text();
    qsizetype fin = texto.size();
    while (fin > 0 && texto[fin - 1].isSpace())
        --fin;
    const QFontMetrics metricas = panel->fontMetrics();
    // The label's frame and indent around the text, and the text itself.
    const int necesario = panel->sizeHint().width() - metricas.horizontalAdvance(texto) +
                          metricas.horizontalAdvance(texto.left(fin));
    // Only widens: a hint of 90 with text advances of 80 in full and 62 trimmed gives 72, which
    // replaces a fixed width of 60 but not one of 100.
    if (necesario > panel->minimumWidth())
        panel->setFixedWidth(necesario);
}

int CMFCStatusBar::GetPaneWidth(int indice) const
{
    if (indice < 0 || indice >= GetCount() || !Paneles[indice])
        return 0;
    // A pane with a fixed width reports it, and a pane without one reports its current laid-out
    // width.
    return Paneles[indice]->minimumWidth() > 0 ? Paneles[indice]->minimumWidth() : Paneles[indice]->width();
}

bool CMFCStatusBar::SetPaneText(int indice, const std::string& texto)
{
    if (indice < 0 || indice >= GetCount() || !Paneles[indice])
        return false;
    Paneles[indice]->setText(DesdeLatin1(texto));
    AjustaAncho(indice);
    return true;
}

std::string CMFCStatusBar::GetPaneText(int indice) const
{
    if (indice < 0 || indice >= GetCount() || !Paneles[indice])
        return "";
    return ALatin1(Paneles[indice]->text());
}
