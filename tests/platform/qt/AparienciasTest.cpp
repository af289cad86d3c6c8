// Every look of the programs keeps its texts, arrows and pictures readable
// on what lies under them. It guards against a dark look that wrote white
// arrows on white lists and menus, and dark toolbar pictures on a dark bar.
//
// Contrast is the WCAG ratio (L1 + 0.05) / (L2 + 0.05) of the relative
// luminances, lighter over darker: L = 0.2126 R + 0.7152 G + 0.0722 B with
// each sRGB channel c (0..1) made linear as c / 12.92 up to 0.04045, else
// ((c + 0.055) / 1.055)^2.4. Text needs 4.5:1; a graphic (an arrow, a
// picture's edge) 3:1; disabled text, which the rule leaves free, is held
// at 3:1 here and below its enabled text.
#include "platform/qt/VisualManager.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

double Lineal(int canal)
{
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminancia(const QColor& c)
{
    return 0.2126 * Lineal(c.red()) + 0.7152 * Lineal(c.green()) + 0.0722 * Lineal(c.blue());
}

double Contraste(const QColor& a, const QColor& b)
{
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class Apariencias : public testing::Test {
protected:
    void TearDown() override
    {
        CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);
        CMFCVisualManager::SetDefaultManager(CMFCVisualManager::Ninguno);
    }

    // Makes the look of an AppLook value the application's.
    static void Pone(const std::string& valor) { ASSERT_TRUE(CMFCVisualManager::AplicaAppLook(valor)) << valor; }

    // The strongest contrast of any pixel of the region against the colour
    // most pixels there have (the background).
    static double ContrasteMaximo(const QImage& imagen, const QRect& region)
    {
        std::map<QRgb, int> cuenta;
        const QRect r = region.intersected(imagen.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++cuenta[imagen.pixel(x, y) | 0xFF000000u];
        if (cuenta.empty())
            return 0;
        const QColor fondo = QColor::fromRgb(
            std::max_element(cuenta.begin(), cuenta.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
        double maximo = 1;
        for (const auto& [rgb, n] : cuenta)
            maximo = std::max(maximo, Contraste(QColor::fromRgb(rgb), fondo));
        return maximo;
    }
};

}

TEST_F(Apariencias, ContrastIsTheWcagRatio)
{
    EXPECT_DOUBLE_EQ(Contraste(Qt::black, Qt::white), 21.0);
    // Grey 128: channel 0.50196 gives 0.21586; (1.05) / (0.26586) = 3.949.
    EXPECT_NEAR(Contraste(QColor(128, 128, 128), Qt::white), 3.949, 0.001);
    // Pure blue: L = 0.0722; (1.05) / (0.1222) = 8.592.
    EXPECT_NEAR(Contraste(QColor(0, 0, 255), Qt::white), 8.592, 0.001);
}

TEST_F(Apariencias, EveryTextOfEveryLookReadsOnItsBackground)
{
    struct Par {
        QPalette::ColorRole Texto, Fondo;
    };
    const Par pares[] = {
        {QPalette::WindowText, QPalette::Window},     {QPalette::ButtonText, QPalette::Button},
        {QPalette::Text, QPalette::Base},             {QPalette::Text, QPalette::AlternateBase},
        {QPalette::HighlightedText, QPalette::Highlight}, {QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    const Par desactivados[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::Text, QPalette::Base},
    };
    CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_Silver);
    for (const std::string& look : CMFCVisualManager::ValoresAppLook()) {
        Pone(look);
        const QPalette p = QApplication::palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            for (const Par& par : pares)
                EXPECT_GE(Contraste(p.color(g, par.Texto), p.color(g, par.Fondo)), 4.5)
                    << look << " group " << g << " roles " << par.Texto << " on " << par.Fondo;
        for (const Par& par : desactivados) {
            const double apagado = Contraste(p.color(QPalette::Disabled, par.Texto), p.color(QPalette::Disabled, par.Fondo));
            EXPECT_GE(apagado, 3.0) << look << " disabled role " << par.Texto;
            EXPECT_LT(apagado, Contraste(p.color(QPalette::Active, par.Texto), p.color(QPalette::Active, par.Fondo)))
                << look << " disabled role " << par.Texto;
        }
    }
}

// A tree with a closed and an open branch and a menu with a sub-menu, drawn
// in each look: the branch arrows and the sub-menu arrow stand out from the
// list or menu under them.
TEST_F(Apariencias, ArrowsOfTreesAndMenusStandOut)
{
    for (const std::string& look : CMFCVisualManager::ValoresAppLook()) {
        Pone(look);
        QTreeWidget arbol;
        arbol.setHeaderHidden(true);
        arbol.resize(200, 120);
        auto* cerrado = new QTreeWidgetItem(&arbol, QStringList{"Nudos"});
        new QTreeWidgetItem(cerrado, QStringList{"1"});
        auto* abierto = new QTreeWidgetItem(&arbol, QStringList{"Barras"});
        new QTreeWidgetItem(abierto, QStringList{"2"});
        abierto->setExpanded(true);
        arbol.ensurePolished();
        const QImage lista = arbol.viewport()->grab().toImage();
        for (QTreeWidgetItem* item : {cerrado, abierto}) {
            const QRect fila = arbol.visualItemRect(item);
            const QRect rama(0, fila.top(), fila.left(), fila.height());
            ASSERT_GT(rama.width(), 4) << look;
            EXPECT_GE(ContrasteMaximo(lista, rama), 3.0) << look << " branch of " << item->text(0).toStdString();
        }

        QMenu menu;
        // A long line first, so the sub-menu's short text ends far from its arrow.
        menu.addAction("Mostrar/ocultar la barra de estado");
        QMenu* sub = menu.addMenu("Ver");
        sub->addAction("Esfuerzos");
        menu.ensurePolished();
        menu.resize(menu.sizeHint());
        const QImage imagen = menu.grab().toImage();
        const QRect linea = menu.actionGeometry(sub->menuAction());
        // The arrow sits at the right end of the line, past the text and
        // short of the menu's frame.
        const QRect flecha(linea.right() - 24, linea.top() + 3, 20, linea.height() - 6);
        EXPECT_GE(ContrasteMaximo(imagen, flecha), 3.0) << look << " sub-menu arrow";
    }
}

// A dark grey picture on a toolbar of each look: the pixels just around it
// stand out from it, so its shape reads on a dark bar too.
TEST_F(Apariencias, ToolbarPicturesStandOutFromTheBar)
{
    const QColor gris(64, 64, 64);
    QPixmap dibujo(16, 16);
    dibujo.fill(Qt::transparent);
    {
        QPainter p(&dibujo);
        p.fillRect(QRect(4, 4, 8, 8), gris);
    }
    for (const std::string& look : CMFCVisualManager::ValoresAppLook()) {
        Pone(look);
        QToolBar barra;
        barra.setIconSize(QSize(16, 16));
        QAction* accion = barra.addAction(QIcon(dibujo), "Cuadro");
        barra.resize(barra.sizeHint());
        barra.ensurePolished();
        const QImage imagen = barra.grab().toImage();
        const QRect boton = barra.widgetForAction(accion)->geometry();
        // The picture: the square of exactly its grey inside the button.
        QRect cuadro;
        for (int y = boton.top(); y <= boton.bottom(); ++y)
            for (int x = boton.left(); x <= boton.right(); ++x)
                if (imagen.pixelColor(x, y) == gris)
                    cuadro |= QRect(x, y, 1, 1);
        ASSERT_EQ(cuadro.size(), QSize(8, 8)) << look;
        const QPoint c = cuadro.center();
        for (QPoint fuera : {QPoint(cuadro.left() - 1, c.y()), QPoint(cuadro.right() + 1, c.y()),
                             QPoint(c.x(), cuadro.top() - 1), QPoint(c.x(), cuadro.bottom() + 1)})
            EXPECT_GE(Contraste(imagen.pixelColor(fuera), gris), 3.0) << look;
    }
}

// The pictures of the senses of the internal forces carry their own light
// backing, so their dark labels read on any dialog face, the dark one too.
TEST_F(Apariencias, SensePicturesReadOnAnyDialogFace)
{
    for (const char* nombre : {"sentido_axil", "sentido_cortante", "sentido_flector"}) {
        const QString ruta = QStringLiteral(":/frazol/iconos/%1.svg").arg(QLatin1String(nombre));
        QImage imagen(56, 92, QImage::Format_RGB32);
        imagen.fill(QColor(83, 83, 83));   // the obsidian black dialog face
        {
            QPainter p(&imagen);
            QIcon(ruta).paint(&p, imagen.rect());
        }
        // The label, a letter above the cut piece, against what lies under
        // most of its box.
        EXPECT_GE(ContrasteMaximo(imagen, QRect(14, 4, 28, 24)), 4.5) << nombre;
    }
}
