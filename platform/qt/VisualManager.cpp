#include "platform/qt/VisualManager.h"

#include "platform/qt/EstiloLegible.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

CMFCVisualManager::Gestor Actual = CMFCVisualManager::Ninguno;
CMFCVisualManagerOffice2007::Style EstiloOffice = CMFCVisualManagerOffice2007::Office2007_LunaBlue;
// Qt's own look, kept to go back to it.
QPalette* PaletaInicial = nullptr;
QString EstiloInicial;

// The colours that set a look apart: the window and button faces, the
// selection and its text, and the text on windows and buttons.
struct Colores {
    QColor Ventana, Boton, Seleccion, TextoSeleccion, Texto;
};

Colores ColoresDe(CMFCVisualManager::Gestor gestor, CMFCVisualManagerOffice2007::Style estilo)
{
    const QColor negro(0, 0, 0), blanco(255, 255, 255);
    switch (gestor) {
    case CMFCVisualManager::VS2005: return {QColor(236, 233, 216), QColor(245, 244, 235), QColor(49, 106, 197), blanco, negro};
    // On their light blue selection black text reads far better than white.
    case CMFCVisualManager::VS2008: return {QColor(222, 229, 242), QColor(240, 243, 249), QColor(51, 153, 255), negro, negro};
    case CMFCVisualManager::Windows7: return {QColor(240, 240, 240), QColor(233, 240, 250), QColor(51, 153, 255), negro, negro};
    case CMFCVisualManager::Windows: return {QColor(212, 208, 200), QColor(212, 208, 200), QColor(10, 36, 106), blanco, negro};
    case CMFCVisualManager::OfficeXP: return {QColor(249, 248, 247), QColor(239, 237, 222), QColor(182, 189, 210), negro, negro};
    case CMFCVisualManager::Office2003: return {QColor(195, 218, 249), QColor(221, 236, 254), QColor(255, 192, 118), negro, negro};
    case CMFCVisualManager::Office2007:
        switch (estilo) {
        case CMFCVisualManagerOffice2007::Office2007_ObsidianBlack:
            return {QColor(83, 83, 83), QColor(110, 110, 110), QColor(255, 216, 124), negro, blanco};
        case CMFCVisualManagerOffice2007::Office2007_Aqua:
            return {QColor(202, 214, 230), QColor(226, 234, 244), QColor(255, 216, 124), negro, negro};
        case CMFCVisualManagerOffice2007::Office2007_Silver:
            return {QColor(208, 212, 221), QColor(232, 234, 238), QColor(255, 216, 124), negro, negro};
        case CMFCVisualManagerOffice2007::Office2007_LunaBlue:
        default:
            return {QColor(191, 219, 255), QColor(221, 233, 248), QColor(255, 216, 124), negro, negro};
        }
    case CMFCVisualManager::Ninguno:
        break;
    }
    return {};
}

void Aplica()
{
    if (!qApp)
        return;
    if (!PaletaInicial) {
        PaletaInicial = new QPalette(QApplication::palette());
        EstiloInicial = QApplication::style()->name();
    }
    // Qt's own look keeps its own style; each of ours wraps its style so that
    // arrows and toolbar pictures stand out from what lies under them.
    const bool propio = Actual != CMFCVisualManager::Ninguno;
    const QString nombre = propio ? QString::fromLatin1(CMFCVisualManager::EstiloQt(Actual)) : EstiloInicial;
    const auto* legible = qobject_cast<const EstiloLegible*>(QApplication::style());
    const QString actual = legible ? legible->baseStyle()->name() : QApplication::style()->name();
    if (propio != (legible != nullptr) || actual.compare(nombre, Qt::CaseInsensitive) != 0)
        if (QStyle* s = QStyleFactory::create(nombre))
            QApplication::setStyle(propio ? new EstiloLegible(s) : s);
    QApplication::setPalette(CMFCVisualManager::Paleta(Actual));
}

}

void CMFCVisualManager::SetDefaultManager(Gestor gestor)
{
    Actual = gestor;
    Aplica();
}

CMFCVisualManager::Gestor CMFCVisualManager::GetDefaultManager()
{
    return Actual;
}

const char* CMFCVisualManager::EstiloQt(Gestor gestor)
{
    // The classic Windows look keeps Qt's bevelled Windows style; the others
    // are flat.
    return gestor == Windows ? "Windows" : "Fusion";
}

QPalette CMFCVisualManager::Paleta(Gestor gestor)
{
    if (gestor == Ninguno)
        return PaletaInicial ? *PaletaInicial : QApplication::palette();
    const Colores c = ColoresDe(gestor, EstiloOffice);
    QPalette p(c.Boton, c.Ventana);
    p.setColor(QPalette::Window, c.Ventana);
    p.setColor(QPalette::Button, c.Boton);
    p.setColor(QPalette::WindowText, c.Texto);
    p.setColor(QPalette::ButtonText, c.Texto);
    // The lists and menus stay on white in every look; on a dark look the
    // alternate rows are a light grey, as the dark button face is no place
    // for their black text.
    const bool oscuro = c.Texto.lightness() > 128;
    p.setColor(QPalette::Base, QColor(255, 255, 255));
    p.setColor(QPalette::AlternateBase, oscuro ? QColor(232, 232, 232) : c.Boton);
    p.setColor(QPalette::Text, QColor(0, 0, 0));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, QColor(0, 0, 0));
    p.setColor(QPalette::Highlight, c.Seleccion);
    p.setColor(QPalette::HighlightedText, c.TextoSeleccion);
    // Disabled texts between the text and the face under them: halfway on
    // light faces, nearer the text on dark ones, where a light text has less
    // room to fade and still be read.
    const double peso = oscuro ? 0.65 : 0.5;
    const auto mezcla = [peso](const QColor& a, const QColor& b) {
        const auto canal = [peso](int x, int y) { return static_cast<int>(peso * x + (1 - peso) * y + 0.5); };
        return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()));
    };
    p.setColor(QPalette::Disabled, QPalette::WindowText, mezcla(c.Texto, c.Ventana));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, mezcla(c.Texto, c.Boton));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    return p;
}

void CMFCVisualManagerOffice2007::SetStyle(Style estilo)
{
    EstiloOffice = estilo;
    if (Actual == CMFCVisualManager::Office2007)
        Aplica();
}

CMFCVisualManagerOffice2007::Style CMFCVisualManagerOffice2007::GetStyle()
{
    return EstiloOffice;
}

namespace {

// Each AppLook value: its manager and, for the four Office 2007 colours, the
// style set first (-1 keeps the current one).
struct ValorAppLook {
    std::string Nombre;
    CMFCVisualManager::Gestor Gestor;
    int EstiloOffice;
};

const std::vector<ValorAppLook>& TablaAppLook()
{
    using M = CMFCVisualManager;
    using O = CMFCVisualManagerOffice2007;
    static const std::vector<ValorAppLook> tabla = {
        {"VS2005", M::VS2005, -1},
        {"VS2008", M::VS2008, -1},
        {"WIN7", M::Windows7, -1},
        {"WIN", M::Windows, -1},
        {"OFFXP", M::OfficeXP, -1},
        {"OFF2003", M::Office2003, -1},
        {"OFF2007", M::Office2007, -1},
        {"OFF2007_AQUA", M::Office2007, O::Office2007_Aqua},
        {"OFF2007_LUNABLUE", M::Office2007, O::Office2007_LunaBlue},
        {"OFF2007_OBSIDIANBLACK", M::Office2007, O::Office2007_ObsidianBlack},
        {"OFF2007_SILVER", M::Office2007, O::Office2007_Silver},
    };
    return tabla;
}

}  // namespace

const std::vector<std::string>& CMFCVisualManager::ValoresAppLook()
{
    static const std::vector<std::string> valores = [] {
        std::vector<std::string> v;
        for (const ValorAppLook& l : TablaAppLook())
            v.push_back(l.Nombre);
        return v;
    }();
    return valores;
}

bool CMFCVisualManager::AplicaAppLook(const std::string& valor)
{
    for (const ValorAppLook& l : TablaAppLook())
        if (valor == l.Nombre) {
            if (l.EstiloOffice >= 0)
                CMFCVisualManagerOffice2007::SetStyle(static_cast<CMFCVisualManagerOffice2007::Style>(l.EstiloOffice));
            SetDefaultManager(l.Gestor);
            return true;
        }
    return false;
}
