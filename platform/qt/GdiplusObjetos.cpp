/*
 * Holds the value objects that drawing calls read: pens, solid brushes, font families, fonts and
 * string formats. Setters check their argument, return InvalidParameter on a bad value and leave
 * the object unchanged. Fonts resolve their face when they are built: an installed family is kept,
 * and any other falls back to the system sans-serif face. The QFont is built at a fixed reference
 * pixel size, which Graphics scales to the requested em size.
 */
#include "platform/qt/GdiplusObjetos.h"

#include "platform/qt/Latin1.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <cmath>

namespace Gdiplus {

Status Pen::GetColor(Color* c) const
{
    if (!c)
        return InvalidParameter;
    *c = color;
    return Ok;
}

Status Pen::SetColor(const Color& c)
{
    color = c;
    return Ok;
}

Status Pen::SetWidth(REAL w)
{
    // Written as !(w >= 0) so that NaN is refused along with negative widths; a width of zero is
    // accepted.
    if (!(w >= 0) || !std::isfinite(w))
        return InvalidParameter;
    ancho = w;
    return Ok;
}

Status Pen::SetDashStyle(DashStyle d)
{
    if (d < DashStyleSolid || d > DashStyleDashDotDot)
        return InvalidParameter;
    trazo = d;
    return Ok;
}

Status SolidBrush::GetColor(Color* c) const
{
    if (!c)
        return InvalidParameter;
    *c = color;
    return Ok;
}

Status SolidBrush::SetColor(const Color& c)
{
    color = c;
    return Ok;
}

static bool FamiliaInstalada(const QString& nombre)
{
    // Matches installed family names without regard to case; an empty name never counts as
    // installed.
    return !nombre.isEmpty() && QFontDatabase::families().contains(nombre, Qt::CaseInsensitive);
}

static std::string NombreSansSerif()
{
    QFont q;
    // Asks Qt to resolve the generic sans-serif alias and returns the name of the face it actually
    // picks.
    q.setFamilies({QStringLiteral("sans-serif")});
    q.setStyleHint(QFont::SansSerif);
    return ALatin1(QFontInfo(q).family());
}

FontFamily::FontFamily(const std::string& nombre)
    : nombre(nombre), estado(FamiliaInstalada(DesdeLatin1(nombre)) ? Ok : FontFamilyNotFound)
{
}

Status FontFamily::GetFamilyName(std::string* n) const
{
    if (!n)
        return InvalidParameter;
    *n = nombre;
    return Ok;
}

const FontFamily* FontFamily::GenericSansSerif()
{
    // Built once, on the first call, and shared by all later callers.
    static const FontFamily sans(NombreSansSerif());
    return &sans;
}

Font::Font(const std::string& familia, REAL tamano, int estilo, Unit unidad)
    : tamano(tamano), estilo(estilo), unidad(unidad)
{
    Crea(familia);
}

Font::Font(const FontFamily* familia, REAL tamano, int estilo, Unit unidad)
    : tamano(tamano), estilo(estilo), unidad(unidad)
{
    std::string nombre;
    // A null family leaves the name empty, and Crea then takes the fallback path.
    if (familia)
        familia->GetFamilyName(&nombre);
    Crea(nombre);
}

void Font::Crea(const std::string& nombre)
{
    if (FamiliaInstalada(DesdeLatin1(nombre))) {
        familiaUsada = nombre;
    } else {
        // The fallback is the resolved sans-serif face when that face is itself installed.
        // Otherwise the family is left empty and Qt chooses.
        familiaUsada = FontFamily::GenericSansSerif()->IsAvailable() ? NombreSansSerif() : std::string();
        estado = FontFamilyNotFound;
    }
    // This check runs after the family check, so a bad size or unit replaces FontFamilyNotFound
    // with InvalidParameter. Graphics refuses only InvalidParameter fonts.
    if (!(tamano > 0) || !std::isfinite(tamano) || unidad < UnitWorld || unidad > UnitMillimeter)
        estado = InvalidParameter;

    fuente = QFont();
    fuente.setFamilies({DesdeLatin1(familiaUsada)});
    fuente.setStyleHint(QFont::SansSerif);
    // The face stays at the reference size whatever tamano is; the requested size is applied only
    // through Graphics' scaling.
    fuente.setPixelSize(static_cast<int>(kPixelesReferencia));
    fuente.setHintingPreference(QFont::PreferNoHinting);
    fuente.setBold(estilo & FontStyleBold);
    fuente.setItalic(estilo & FontStyleItalic);
    fuente.setUnderline(estilo & FontStyleUnderline);
    fuente.setStrikeOut(estilo & FontStyleStrikeout);
}

Status Font::GetFamily(FontFamily* familia) const
{
    if (!familia)
        return InvalidParameter;
    *familia = FontFamily(familiaUsada);
    return Ok;
}

static bool AlineacionValida(StringAlignment a)
{
    return a == StringAlignmentNear || a == StringAlignmentCenter || a == StringAlignmentFar;
}

Status StringFormat::SetAlignment(StringAlignment a)
{
    if (!AlineacionValida(a))
        return InvalidParameter;
    alineacion = a;
    return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment a)
{
    if (!AlineacionValida(a))
        return InvalidParameter;
    alineacionLinea = a;
    return Ok;
}

}  // namespace Gdiplus
