// Drawing objects with the GDI+ meaning: pens (ARGB colour, float width in
// world units, dash style), solid brushes, font families, fonts (size in
// world units by default) and string formats (alignment, vertical text).
// Family names are our ISO-8859-1 text.
#pragma once

#include "platform/qt/GdiplusBase.h"

#include <QFont>
#include <string>

namespace Gdiplus {

class Pen {
public:
    explicit Pen(const Color& color, REAL ancho = 1.0f) : color(color), ancho(ancho) {}

    Status GetColor(Color* c) const;
    Status SetColor(const Color& c);
    REAL GetWidth() const { return ancho; }
    Status SetWidth(REAL w);
    DashStyle GetDashStyle() const { return trazo; }
    Status SetDashStyle(DashStyle d);

private:
    Color color;
    REAL ancho;
    DashStyle trazo = DashStyleSolid;
};

class Brush {
public:
    virtual ~Brush() = default;
    virtual Color ColorRelleno() const = 0;   // the colour the layer fills with
};

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) : color(color) {}
    Status GetColor(Color* c) const;
    Status SetColor(const Color& c);
    Color ColorRelleno() const override { return color; }

private:
    Color color;
};

// A family is available when the system has it installed; an unknown name
// keeps the name and reports FontFamilyNotFound.
class FontFamily {
public:
    explicit FontFamily(const std::string& nombre);
    Status GetFamilyName(std::string* nombre) const;
    bool IsAvailable() const { return estado == Ok; }
    Status GetLastStatus() const { return estado; }

    static const FontFamily* GenericSansSerif();   // the system's sans-serif face

private:
    std::string nombre;
    Status estado;
};

// A font whose face is not installed falls back to the generic sans-serif
// family with the same size and style; GetLastStatus then says
// FontFamilyNotFound, but the font draws and measures.
class Font {
public:
    Font(const std::string& familia, REAL tamano, int estilo = FontStyleRegular, Unit unidad = UnitPoint);
    Font(const FontFamily* familia, REAL tamano, int estilo = FontStyleRegular, Unit unidad = UnitPoint);

    REAL GetSize() const { return tamano; }
    Unit GetUnit() const { return unidad; }
    int GetStyle() const { return estilo; }
    Status GetFamily(FontFamily* familia) const;
    std::string NombreFamilia() const { return familiaUsada; }   // the face actually used
    Status GetLastStatus() const { return estado; }
    bool IsAvailable() const { return tamano > 0; }

    // The face at a fixed reference size of kPixelesReferencia pixels, with
    // linear (unhinted) metrics: the layer scales it to the em size.
    const QFont& FuenteReferencia() const { return fuente; }
    static constexpr double kPixelesReferencia = 100.0;

private:
    void Crea(const std::string& nombre);

    std::string familiaUsada;
    REAL tamano;
    int estilo;
    Unit unidad;
    Status estado = Ok;
    QFont fuente;
};

class StringFormat {
public:
    explicit StringFormat(int flags = 0) : flags(flags) {}

    Status SetAlignment(StringAlignment a);
    StringAlignment GetAlignment() const { return alineacion; }
    Status SetLineAlignment(StringAlignment a);
    StringAlignment GetLineAlignment() const { return alineacionLinea; }
    Status SetFormatFlags(int f)
    {
        flags = f;
        return Ok;
    }
    int GetFormatFlags() const { return flags; }

private:
    int flags;
    StringAlignment alineacion = StringAlignmentNear;
    StringAlignment alineacionLinea = StringAlignmentNear;
};

}  // namespace Gdiplus
