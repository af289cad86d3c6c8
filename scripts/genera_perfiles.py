#!/usr/bin/env python3
"""Writes data/perfiles.xml, the profile library, in cm.

Dimensions are those of the European section tables (mm). Section properties
of rolled I-sections and hollow sections are worked from the dimensions with
the formulas the tables use (root fillets and corner radii included), so they
agree with the published values to their printed digits; the channels (UPN,
tapered flanges) take their published properties directly.

Axes as the program uses them: h along Y, b along Z; Iz is the strong-axis
inertia (bending in the plane of a plane frame), AcortY the shear area along
the depth. Run: python3 scripts/genera_perfiles.py > data/perfiles.xml
"""
import math

PI = math.pi


def spandrel(r):
    """Area, centroid distance from the corner edges, and own inertia of the
    region between a corner of sides r and the arc of radius r."""
    A = (1 - PI / 4) * r * r
    y = r * (10 - 3 * PI) / (12 - 3 * PI)
    I_edge = r ** 4 * (1 - 5 * PI / 16)
    return A, y, I_edge - A * y * y


def perfil_I(h, b, tw, tf, r):
    """Rolled I-section with four root fillets."""
    As, ys, Is = spandrel(r)
    A = 2 * b * tf + (h - 2 * tf) * tw + 4 * As
    d = h / 2 - tf - ys
    Iz = (b * h ** 3 - (b - tw) * (h - 2 * tf) ** 3) / 12 + 4 * (Is + As * d * d)
    e = tw / 2 + ys
    Iy = 2 * tf * b ** 3 / 12 + (h - 2 * tf) * tw ** 3 / 12 + 4 * (Is + As * e * e)
    D = ((r + tw / 2) ** 2 + (r + tf) ** 2 - r * r) / (2 * r + tf)
    It = (2 / 3 * (b - 0.63 * tf) * tf ** 3 + (h - 2 * tf) * tw ** 3 / 3
          + 2 * (tw / tf) * (0.145 + 0.1 * r / tf) * D ** 4)
    Avz = max(A - 2 * b * tf + (tw + 2 * r) * tf, (h - 2 * tf) * tw)
    Avy = 2 * b * tf
    return dict(A=A, Ix=It, Iy=Iy, Iz=Iz, Ay=Avz, Az=Avy, h=h, b=b, tw=tw, tf=tf, p=0)


def tubo_rect(h, b, t):
    """Hot-finished rectangular hollow section: outer corner radius 1.5t, inner t."""
    ro, ri = 1.5 * t, t
    Ao, yo, Io = spandrel(ro)
    Ai, yi, Ii = spandrel(ri)
    A = 2 * t * (b + h - 2 * t) - (4 - PI) * (ro * ro - ri * ri)

    def inercia(H, B):
        s = (B * H ** 3 - (B - 2 * t) * (H - 2 * t) ** 3) / 12
        s -= 4 * (Io + Ao * (H / 2 - yo) ** 2)
        s += 4 * (Ii + Ai * (H / 2 - t - yi) ** 2)
        return s

    Rc = (ro + ri) / 2
    hp = 2 * ((b - t) + (h - t)) - 2 * Rc * (4 - PI)
    Ap = (b - t) * (h - t) - Rc * Rc * (4 - PI)
    K = 2 * Ap * t / hp
    It = t ** 3 * hp / 3 + 2 * K * Ap
    return dict(A=A, Ix=It, Iy=inercia(b, h), Iz=inercia(h, b), Ay=A * h / (b + h), Az=A * b / (b + h),
                h=h, b=b, tw=t, tf=t, p=0)


def tubo_circular(D, t):
    d = D - 2 * t
    A = PI * (D * D - d * d) / 4
    I = PI * (D ** 4 - d ** 4) / 64
    return dict(A=A, Ix=2 * I, Iy=I, Iz=I, Ay=2 * A / PI, Az=2 * A / PI, h=D, b=D, tw=t, tf=0, p=0)


def rectangulo(h, b):
    """Solid rectangle; torsion constant by the series formula, shear area 5A/6."""
    A = h * b
    lado, corto = max(h, b), min(h, b)
    It = lado * corto ** 3 * (1 / 3 - 0.21 * corto / lado * (1 - corto ** 4 / (12 * lado ** 4)))
    return dict(A=A, Ix=It, Iy=h * b ** 3 / 12, Iz=b * h ** 3 / 12, Ay=5 * A / 6, Az=5 * A / 6,
                h=h, b=b, tw=0, tf=0, p=0)


# h, b, tw, tf, r (mm)
IPE = [(80, 46, 3.8, 5.2, 5), (100, 55, 4.1, 5.7, 7), (120, 64, 4.4, 6.3, 7), (140, 73, 4.7, 6.9, 7),
       (160, 82, 5.0, 7.4, 9), (180, 91, 5.3, 8.0, 9), (200, 100, 5.6, 8.5, 12), (220, 110, 5.9, 9.2, 12),
       (240, 120, 6.2, 9.8, 15), (270, 135, 6.6, 10.2, 15), (300, 150, 7.1, 10.7, 15),
       (330, 160, 7.5, 11.5, 18), (360, 170, 8.0, 12.7, 18), (400, 180, 8.6, 13.5, 21),
       (450, 190, 9.4, 14.6, 21), (500, 200, 10.2, 16.0, 21), (550, 210, 11.1, 17.2, 24),
       (600, 220, 12.0, 19.0, 24)]
HEA = [(100, 96, 100, 5, 8, 12), (120, 114, 120, 5, 8, 12), (140, 133, 140, 5.5, 8.5, 12),
       (160, 152, 160, 6, 9, 15), (180, 171, 180, 6, 9.5, 15), (200, 190, 200, 6.5, 10, 18),
       (220, 210, 220, 7, 11, 18), (240, 230, 240, 7.5, 12, 21), (260, 250, 260, 7.5, 12.5, 24),
       (280, 270, 280, 8, 13, 24), (300, 290, 300, 8.5, 14, 27), (320, 310, 300, 9, 15.5, 27),
       (340, 330, 300, 9.5, 16.5, 27), (360, 350, 300, 10, 17.5, 27), (400, 390, 300, 11, 19, 27),
       (450, 440, 300, 11.5, 21, 27), (500, 490, 300, 12, 23, 27), (550, 540, 300, 12.5, 24, 27),
       (600, 590, 300, 13, 25, 27)]
HEB = [(100, 100, 100, 6, 10, 12), (120, 120, 120, 6.5, 11, 12), (140, 140, 140, 7, 12, 12),
       (160, 160, 160, 8, 13, 15), (180, 180, 180, 8.5, 14, 15), (200, 200, 200, 9, 15, 18),
       (220, 220, 220, 9.5, 16, 18), (240, 240, 240, 10, 17, 21), (260, 260, 260, 10, 17.5, 24),
       (280, 280, 280, 10.5, 18, 24), (300, 300, 300, 11, 19, 27), (320, 320, 300, 11.5, 20.5, 27),
       (340, 340, 300, 12, 21.5, 27), (360, 360, 300, 12.5, 22.5, 27), (400, 400, 300, 13.5, 24, 27),
       (450, 450, 300, 14, 26, 27), (500, 500, 300, 14.5, 28, 27), (550, 550, 300, 15, 29, 27),
       (600, 600, 300, 15.5, 30, 27)]
# UPN: h, b, tw, tf (mm); published A (cm²), Iy strong, Iz weak, It (cm⁴), Avz (cm²), ys (cm)
UPN = [(80, 45, 6, 8, 11.0, 106, 19.4, 2.16, 5.10, 1.45),
       (100, 50, 6, 8.5, 13.5, 206, 29.3, 2.81, 6.46, 1.55),
       (120, 55, 7, 9, 17.0, 364, 43.2, 4.15, 8.80, 1.60),
       (140, 60, 7, 10, 20.4, 605, 62.7, 5.68, 10.41, 1.75),
       (160, 65, 7.5, 10.5, 24.0, 925, 85.3, 7.39, 12.60, 1.84),
       (180, 70, 8, 11, 28.0, 1350, 114, 9.55, 15.09, 1.92),
       (200, 75, 8.5, 11.5, 32.2, 1910, 148, 11.9, 17.65, 2.01),
       (220, 80, 9, 12.5, 37.4, 2690, 197, 16.0, 20.62, 2.14),
       (240, 85, 9.5, 13, 42.3, 3600, 248, 19.7, 23.71, 2.23),
       (260, 90, 10, 14, 48.3, 4820, 317, 25.5, 27.12, 2.36),
       (280, 95, 10, 15, 53.3, 6280, 399, 31.0, 29.28, 2.53),
       (300, 100, 10, 16, 58.8, 8030, 495, 37.4, 31.77, 2.70),
       (320, 100, 14, 17.5, 75.8, 10870, 597, 66.7, 47.11, 2.60),
       (350, 100, 14, 16, 77.3, 12840, 570, 61.2, 50.84, 2.40),
       (380, 102, 13.5, 16, 80.4, 15760, 615, 59.1, 53.23, 2.38),
       (400, 110, 14, 18, 91.5, 20350, 846, 81.6, 58.55, 2.65)]
SHS = [(40, 4), (50, 5), (60, 5), (70, 5), (80, 6), (90, 6), (100, 6), (120, 8), (140, 8), (150, 10),
       (160, 10), (180, 10), (200, 10), (250, 12.5)]
RHS = [(60, 40, 4), (80, 40, 4), (100, 50, 5), (120, 60, 5), (120, 80, 6), (150, 100, 6), (160, 80, 6),
       (200, 100, 8), (200, 120, 8), (250, 150, 10), (300, 200, 10), (400, 200, 12.5)]
CHS = [(33.7, 3.2), (42.4, 3.2), (48.3, 4), (60.3, 4), (76.1, 5), (88.9, 5), (114.3, 6), (139.7, 6.3),
       (168.3, 8), (219.1, 10), (273, 10), (323.9, 12.5)]
RECT = [(60, 10), (80, 10), (100, 15), (100, 50), (150, 50), (150, 75), (200, 75), (200, 100),
        (240, 120), (300, 150), (400, 200)]


def g4(x):
    """Four significant digits, as the tables print them."""
    if x == 0:
        return "0"
    v = float("%.4g" % x)
    return "%d" % v if v == int(v) else repr(v)


def linea(nombre, codigo, d, mm=True):
    f = 0.1 if mm else 1.0   # mm to cm
    vals = [("Area", d["A"] * f ** 2), ("Ix", d["Ix"] * f ** 4), ("Iy", d["Iy"] * f ** 4),
            ("Iz", d["Iz"] * f ** 4), ("AcortY", d["Ay"] * f ** 2), ("AcortZ", d["Az"] * f ** 2)]
    dims = [("h", d["h"] * 0.1), ("b", d["b"] * 0.1), ("tw", d["tw"] * 0.1), ("tf", d["tf"] * 0.1),
            ("p", d["p"])]
    attrs = " ".join('%s="%s"' % (k, g4(v)) for k, v in vals)
    attrs += " " + " ".join('%s="%s"' % (k, "%g" % round(v, 4)) for k, v in dims)
    return '  <Perfil Nombre="%s" Codigo="%s" %s/>' % (nombre, codigo, attrs)


def familia(nombre, tipo, pandeo, lineas):
    out = [' <Familia Nombre="%s" Activo="1" TipoSeccion="%d" TipoSeccionPandeoCT="%d">' % (nombre, tipo, pandeo)]
    out += lineas
    out.append(" </Familia>")
    return out


def fmt_mm(x):
    return ("%g" % x)


def main():
    out = ['<?xml version="1.0" encoding="ISO-8859-1" ?>',
           '<!-- Biblioteca de perfiles, en cm. Generada por scripts/genera_perfiles.py a partir de',
           '     las dimensiones de las tablas europeas. Ejes: h a lo largo de Y, b a lo largo de Z;',
           '     Iz es la inercia fuerte y AcortY el area de cortante en la direccion del canto. -->',
           '<PERFILES UnidadesL="cm">']
    # TipoSeccion: 1 I, 2 channel, 3 rectangular hollow, 4 circular hollow, 5 solid rectangle.
    # TipoSeccionPandeoCT: 0 rolled I, 3 hot-finished tube, 6 channels, plates, bars.
    out += familia("IPE", 1, 0, [linea("IPE %d" % s[0], "IPE%d" % s[0], perfil_I(*s)) for s in IPE])
    out += familia("HEA", 1, 0, [linea("HEA %d" % s[0], "HEA%d" % s[0], perfil_I(*s[1:])) for s in HEA])
    out += familia("HEB", 1, 0, [linea("HEB %d" % s[0], "HEB%d" % s[0], perfil_I(*s[1:])) for s in HEB])
    upn = []
    for (h, b, tw, tf, A, Iy, Iz, It, Avz, ys) in UPN:
        d = dict(A=A, Ix=It, Iy=Iz, Iz=Iy, Ay=Avz, Az=2 * b * tf / 100, h=h, b=b, tw=tw, tf=tf, p=ys)
        upn.append(linea("UPN %d" % h, "UPN%d" % h, d, mm=False))
    out += familia("UPN", 2, 6, upn)
    out += familia("Tubo cuadrado", 3, 3,
                   [linea("SHS %sx%sx%s" % (fmt_mm(a), fmt_mm(a), fmt_mm(t)),
                          "SHS%sx%sx%s" % (fmt_mm(a), fmt_mm(a), fmt_mm(t)), tubo_rect(a, a, t))
                    for a, t in SHS])
    out += familia("Tubo rectangular", 3, 3,
                   [linea("RHS %sx%sx%s" % (fmt_mm(h), fmt_mm(b), fmt_mm(t)),
                          "RHS%sx%sx%s" % (fmt_mm(h), fmt_mm(b), fmt_mm(t)), tubo_rect(h, b, t))
                    for h, b, t in RHS])
    out += familia("Tubo circular", 4, 3,
                   [linea("CHS %sx%s" % (fmt_mm(D), fmt_mm(t)), "CHS%sx%s" % (fmt_mm(D), fmt_mm(t)),
                          tubo_circular(D, t)) for D, t in CHS])
    out += familia("Rectangular macizo", 5, 6,
                   [linea("Rect %sx%s" % (fmt_mm(h), fmt_mm(b)), "R%sx%s" % (fmt_mm(h), fmt_mm(b)),
                          rectangulo(h, b)) for h, b in RECT])
    out.append("</PERFILES>")
    print("\n".join(out))


if __name__ == "__main__":
    main()
