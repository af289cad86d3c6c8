// The plane-frame program's pictures are embedded and load as valid SVG from
// the paths its resources name (a picture missing from the link, or one Qt
// cannot parse, would leave a blank button).
#include "platform/qt/Latin1.h"
#include "resources/frazol/RecursosFrazol.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <set>

TEST(IconosFrazol, EveryPictureLoadsAndDrawsSomething)
{
    std::set<std::string> rutas;
    for (const BarraHerramientas& b : RecursosFrazol().Barras)
        for (const BotonBarra& boton : b.Botones)
            if (boton.Id != 0)
                rutas.insert(boton.Icono);
    for (const BarraHerramientas& b : ColeccionesImagenesFrazol())
        for (const BotonBarra& boton : b.Botones)
            rutas.insert(boton.Icono);
    for (const auto& [id, ruta] : IconosFrazol())
        rutas.insert(ruta);
    for (const auto& [id, cursor] : CursoresFrazol())
        rutas.insert(cursor.Imagen);
    ASSERT_FALSE(rutas.empty());

    for (const std::string& ruta : rutas) {
        QSvgRenderer svg(DesdeLatin1(ruta));
        ASSERT_TRUE(svg.isValid()) << ruta;
        EXPECT_EQ(svg.viewBox(), QRect(0, 0, 16, 16)) << ruta;
        QImage imagen(16, 16, QImage::Format_ARGB32);
        imagen.fill(Qt::transparent);
        QPainter pintor(&imagen);
        svg.render(&pintor);
        pintor.end();
        int opacos = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                opacos += qAlpha(imagen.pixel(x, y)) > 128;
        EXPECT_GT(opacos, 8) << ruta;
    }
}
