/*
 * Builds damaged copies of a saved window layout and starts a program on each one. BloquesDanados
 * makes damaged versions of one blob. CasosAjustesDanados turns them, for the geometry and the
 * state keys, into writers that damage a copy of good settings. ArrancaConAjustesDanados keeps the
 * good file aside and starts the program once on it to get the window. It then rewrites the
 * settings file before each later start and checks where the window lies and where its toolbar is.
 */
#include "tests/support/AjustesDanados.h"

#include "platform/qt/DisposicionGuardada.h"

#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>
#include <QScreen>
#include <QSettings>

#include <gtest/gtest.h>

#include <random>

namespace {

// The two blobs damaged, each checked against a signature kept beside it.
const QString Claves[] = {QStringLiteral("Ventana/Geometria"), QStringLiteral("Ventana/Estado")};

// Key of a blob's signature: for "Ventana/Estado" it is "Ventana/EstadoFirma".
QString Firma(const QString& clave)
{
    return clave + QStringLiteral("Firma");
}

}

// For a blob of n = 100 bytes this gives 11 cases: cut to 1, 4, 50 and 99 bytes; byte 0, 3, 50 or
// 99 altered; 100 and 4096 random bytes; and empty.
std::vector<BloqueDanado> BloquesDanados(const QByteArray& bueno)
{
    std::vector<BloqueDanado> v;
    const qsizetype n = bueno.size();
    for (qsizetype largo : {qsizetype(1), qsizetype(4), n / 2, n - 1})
        v.push_back({"cortado a " + std::to_string(largo), bueno.left(largo)});
    for (qsizetype i : {qsizetype(0), qsizetype(3), n / 2, n - 1}) {
        QByteArray b = bueno;
        // XOR with a non-zero mask always changes the byte, so each case truly differs from the
        // good blob.
        b[i] = static_cast<char>(b[i] ^ 0x5a);
        v.push_back({"byte " + std::to_string(i) + " cambiado", b});
    }
    // A fixed seed gives the same random blobs on every run, so a failing case can be repeated.
    std::mt19937 azar(20261215);
    for (qsizetype largo : {n, qsizetype(4096)}) {
        QByteArray b(largo, '\0');
        for (char& c : b)
            c = static_cast<char>(azar());
        v.push_back({"al azar, " + std::to_string(largo) + " bytes", b});
    }
    v.push_back({"vacío", {}});
    return v;
}

// Per key, each damaged block yields two cases: one keeps the old, now mismatched signature and
// one deletes it. A damaged signature and a blob signed for otroPrograma follow, so 11 blocks give
// 24 cases per key and 48 in all.
std::vector<AjustesDanados> CasosAjustesDanados(const QSettings& buenos, const QMainWindow& ventana,
                                                const QString& otroPrograma)
{
    std::vector<AjustesDanados> casos;
    for (const QString& clave : Claves) {
        const std::string k = clave.toStdString();
        for (const BloqueDanado& d : BloquesDanados(buenos.value(clave).toByteArray())) {
            casos.push_back({k + " " + d.Nombre + ", con su firma",
                             [clave, d](QSettings& a) { a.setValue(clave, d.Bytes); }});
            casos.push_back({k + " " + d.Nombre + ", sin firma", [clave, d](QSettings& a) {
                                 a.setValue(clave, d.Bytes);
                                 a.remove(Firma(clave));
                             }});
        }
        casos.push_back({k + " con la firma dañada", [clave](QSettings& a) {
                             QString f = a.value(Firma(clave)).toString();
                             // Flipping the first character between '0' and '1' always changes it,
                             // whatever it was.
                             f[0] = f[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
                             a.setValue(Firma(clave), f);
                         }});
        // The state's context needs the running window, which is why the cases are built only
        // after a first start.
        const QString contexto = clave.endsWith(QStringLiteral("Estado")) ? ContextoEstado(ventana, otroPrograma)
                                                                           : ContextoGeometria(otroPrograma);
        casos.push_back({k + " de " + otroPrograma.toStdString(), [clave, contexto](QSettings& a) {
                             // Re-signs the intact good blob with the other program's context, so
                             // only the signature's origin is wrong.
                             GuardaBloqueFirmado(a, clave, a.value(clave).toByteArray(), contexto);
                         }});
    }
    return casos;
}

// Replaces the whole file with a fixed one holding only that state. If the file cannot be opened
// it returns silently.
void EscribeEstadoVisto(const QString& fichero)
{
    QFile f(fichero);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(R"([Ventana]
Estado=@ByteArray(\0\0\0\xff\0\0\0\0\xfd\0\\x$00000018\\xf1\xfc)
)");
}

void CopiaAjustes(const QSettings& de, QSettings& a)
{
    // Cleared first so that keys missing from de do not survive in a.
    a.clear();
    for (const QString& clave : de.allKeys())
        a.setValue(clave, de.value(clave));
}

// A result such as "ventana 800x600 en (10, 20), pantalla 1920x1040 en (0, 0)" names both
// rectangles.
std::string FueraDePantalla(const QMainWindow& ventana)
{
    const QRect zona = ventana.screen()->availableGeometry();
    const QRect marco = ventana.frameGeometry();
    if (ventana.isVisible() && zona.contains(marco))
        return {};
    auto texto = [](const QRect& r) {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " en (" + std::to_string(r.x()) +
               ", " + std::to_string(r.y()) + ")";
    };
    return (ventana.isVisible() ? "ventana " : "ventana oculta ") + texto(marco) + ", pantalla " + texto(zona);
}

void ArrancaConAjustesDanados(const QString& fichero, const QString& otroPrograma, const QString& barra,
                              const std::function<QMainWindow*()>& arranca)
{
    QTemporaryDir carpeta;
    QSettings buenos(carpeta.filePath(QStringLiteral("buenos.ini")), QSettings::IniFormat);
    // The good settings are kept in a temporary file before the program's own file is overwritten.
    CopiaAjustes(QSettings(fichero, QSettings::IniFormat), buenos);
    auto comprueba = [&](const std::string& nombre, Qt::ToolBarArea zona) -> QMainWindow* {
        SCOPED_TRACE(nombre);
        QMainWindow* ventana = arranca();
        if (!ventana) {
            ADD_FAILURE() << "sin ventana";
            return nullptr;
        }
        EXPECT_EQ(FueraDePantalla(*ventana), "");
        EXPECT_EQ(ventana->toolBarArea(ventana->findChild<QToolBar*>(barra)), zona);
        EXPECT_FALSE(ventana->grab().isNull());
        return ventana;
    };
    // The good file keeps the toolbar at the bottom, as saved; when this start fails there is no
    // window to build the cases from.
    const QMainWindow* ventana = comprueba("el fichero bueno", Qt::BottomToolBarArea);
    if (!ventana)
        return;
    const std::vector<AjustesDanados> casos = CasosAjustesDanados(buenos, *ventana, otroPrograma);
    EscribeEstadoVisto(fichero);
    // The state seen in the field must fall back to the default layout, with the toolbar at the
    // top.
    comprueba("el estado visto", Qt::TopToolBarArea);
    for (const AjustesDanados& c : casos) {
        {
            QSettings a(fichero, QSettings::IniFormat);
            CopiaAjustes(buenos, a);
            c.Escribe(a);
        }
        // Case names begin with their key: damage to "Ventana/Estado" must give the default top
        // toolbar, while damage to the geometry keeps the saved bottom one.
        comprueba(c.Nombre, c.Nombre.rfind("Ventana/Estado", 0) == 0 ? Qt::TopToolBarArea : Qt::BottomToolBarArea);
    }
}
