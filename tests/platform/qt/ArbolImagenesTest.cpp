// Tree items with pictures of an image list, and items found by a point of the
// tree's client area (what the panes' right click relies on).
#include "platform/qt/ImageList.h"
#include "platform/qt/TreeCtrl.h"

#include <QApplication>
#include <QPixmap>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QIcon Color(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QRgb Centro(const QIcon& icono, QIcon::Mode modo)
{
    return icono.pixmap(QSize(16, 16), modo).toImage().pixel(8, 8);
}

}

// Items keep their indexes whether or not a list is set; the list set later
// gives the items already there their pictures, the selected one in the
// selected mode.
TEST(TreeCtrl, ItemsShowThePicturesOfTheImageList)
{
    QTreeWidget widget;
    CTreeCtrl a;
    a.Attach(&widget);
    HTREEITEM sin = a.InsertItem("Sin imagen");
    HTREEITEM con = a.InsertItem("Con imagen", 1, 0);
    HTREEITEM fuera = a.InsertItem("Fuera de la lista", 5, 5);
    int imagen = 0, seleccionada = 0;
    ASSERT_TRUE(a.GetItemImage(sin, imagen, seleccionada));
    EXPECT_EQ(imagen, -1);
    EXPECT_EQ(seleccionada, -1);
    EXPECT_TRUE(con->icon(0).isNull());

    CImageList lista;
    lista.Create(16, 16, ILC_COLOR, 4, 4);
    EXPECT_EQ(lista.Add(Color(Qt::red)), 0);
    EXPECT_EQ(lista.Add(Color(Qt::blue)), 1);
    a.SetImageList(&lista);
    EXPECT_EQ(a.GetImageList(), &lista);
    EXPECT_TRUE(sin->icon(0).isNull());
    EXPECT_TRUE(fuera->icon(0).isNull());
    ASSERT_FALSE(con->icon(0).isNull());
    EXPECT_EQ(Centro(con->icon(0), QIcon::Normal), QColor(Qt::blue).rgb());
    EXPECT_EQ(Centro(con->icon(0), QIcon::Selected), QColor(Qt::red).rgb());
    ASSERT_TRUE(a.GetItemImage(con, imagen, seleccionada));
    EXPECT_EQ(imagen, 1);
    EXPECT_EQ(seleccionada, 0);

    a.SetItemImage(con, 0, 0);
    EXPECT_EQ(Centro(con->icon(0), QIcon::Normal), QColor(Qt::red).rgb());
    a.SetImageList(nullptr);
    EXPECT_TRUE(con->icon(0).isNull());
    EXPECT_FALSE(a.SetItemImage(nullptr, 0, 0));
}

TEST(TreeCtrl, HitTestFindsTheItemUnderAPointOfTheClientArea)
{
    QTreeWidget widget;
    widget.resize(200, 300);
    CTreeCtrl a;
    a.Attach(&widget);
    HTREEITEM primero = a.InsertItem("Nudo 1");
    HTREEITEM segundo = a.InsertItem("Nudo 2");
    widget.show();
    QApplication::processEvents();

    const QPoint punto = widget.visualItemRect(segundo).center();
    EXPECT_EQ(a.HitTest(punto), segundo);
    EXPECT_EQ(a.HitTest(widget.visualItemRect(primero).center()), primero);
    EXPECT_EQ(a.HitTest(QPoint(5, widget.viewport()->height() - 3)), nullptr);
    const QPoint pantalla = widget.viewport()->mapToGlobal(punto);
    EXPECT_EQ(a.ScreenToClient(pantalla), punto);
    EXPECT_EQ(a.HitTest(a.ScreenToClient(pantalla)), segundo);
}
