// Basic values of the graphics layer with the GDI+ meaning: status codes,
// units, colours (32-bit ARGB, alpha in the high byte), points and rectangles.
// World coordinates are floats, as in GDI+.
#pragma once

#include <cstdint>

namespace Gdiplus {

using REAL = float;
using ARGB = std::uint32_t;

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    NotImplemented = 6,
    WrongState = 8,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15
};

// Units of the page transform and of font sizes. UnitDisplay is one pixel on
// a screen and 1/100 inch on a printer.
enum Unit {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6
};

enum MatrixOrder { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };

enum CoordinateSpace { CoordinateSpaceWorld = 0, CoordinateSpacePage = 1, CoordinateSpaceDevice = 2 };

enum DashStyle {
    DashStyleSolid = 0,
    DashStyleDash = 1,
    DashStyleDot = 2,
    DashStyleDashDot = 3,
    DashStyleDashDotDot = 4
};

enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };

enum SmoothingMode {
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4
};

enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8
};

enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };

enum StringFormatFlags {
    StringFormatFlagsDirectionVertical = 0x0002,
    StringFormatFlagsNoWrap = 0x1000,
    StringFormatFlagsNoClip = 0x4000
};

class Color {
public:
    Color() = default;
    Color(std::uint8_t r, std::uint8_t g, std::uint8_t b) : valor(MakeARGB(255, r, g, b)) {}
    Color(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) : valor(MakeARGB(a, r, g, b)) {}
    Color(ARGB argb) : valor(argb) {}

    std::uint8_t GetA() const { return static_cast<std::uint8_t>(valor >> 24); }
    std::uint8_t GetR() const { return static_cast<std::uint8_t>(valor >> 16); }
    std::uint8_t GetG() const { return static_cast<std::uint8_t>(valor >> 8); }
    std::uint8_t GetB() const { return static_cast<std::uint8_t>(valor); }
    ARGB GetValue() const { return valor; }
    void SetValue(ARGB argb) { valor = argb; }

    // Windows colour reference: red in the low byte, no alpha; read as opaque.
    void SetFromCOLORREF(std::uint32_t rgb)
    {
        valor = MakeARGB(255, rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    }
    std::uint32_t ToCOLORREF() const
    {
        return GetR() | (std::uint32_t(GetG()) << 8) | (std::uint32_t(GetB()) << 16);
    }

    static ARGB MakeARGB(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b);
    }

    enum : ARGB { Black = 0xFF000000, White = 0xFFFFFFFF, Red = 0xFFFF0000, Transparent = 0x00FFFFFF };

private:
    ARGB valor = Black;
};

struct PointF {
    REAL X = 0, Y = 0;
    PointF() = default;
    PointF(REAL x, REAL y) : X(x), Y(y) {}
    PointF operator+(const PointF& o) const { return {X + o.X, Y + o.Y}; }
    PointF operator-(const PointF& o) const { return {X - o.X, Y - o.Y}; }
    bool Equals(const PointF& o) const { return X == o.X && Y == o.Y; }
};

struct Point {
    int X = 0, Y = 0;
    Point() = default;
    Point(int x, int y) : X(x), Y(y) {}
};

struct SizeF {
    REAL Width = 0, Height = 0;
    SizeF() = default;
    SizeF(REAL w, REAL h) : Width(w), Height(h) {}
};

struct RectF {
    REAL X = 0, Y = 0, Width = 0, Height = 0;
    RectF() = default;
    RectF(REAL x, REAL y, REAL w, REAL h) : X(x), Y(y), Width(w), Height(h) {}
    RectF(const PointF& p, const SizeF& s) : X(p.X), Y(p.Y), Width(s.Width), Height(s.Height) {}
    REAL GetLeft() const { return X; }
    REAL GetTop() const { return Y; }
    REAL GetRight() const { return X + Width; }
    REAL GetBottom() const { return Y + Height; }
    bool IsEmptyArea() const { return Width <= 0 || Height <= 0; }
};

}  // namespace Gdiplus
