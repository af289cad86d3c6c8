// Settings files whose saved window layout a disk fault, a cut write, a hand
// edit or another program left damaged, for the tests that start a program on
// each: the blobs of geometry and state cut, with bytes changed, replaced by
// random bytes or emptied, with their signature kept or gone; a signature
// damaged; a blob signed for another program; the state seen in the field.
#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QSettings;

// Damaged copies of a blob, each with a name.
struct BloqueDanado {
    std::string Nombre;
    QByteArray Bytes;
};
std::vector<BloqueDanado> BloquesDanados(const QByteArray& bueno);

// One settings file to start a program on: a name and what it writes over a
// file that holds a good saved layout.
struct AjustesDanados {
    std::string Nombre;
    std::function<void(QSettings&)> Escribe;
};
// Every damaged file for the layout saved in buenos. otroPrograma: the
// settings key and name of the other program ("Dremix730/Dremix").
std::vector<AjustesDanados> CasosAjustesDanados(const QSettings& buenos, const QMainWindow& ventana,
                                                const QString& otroPrograma);
// The settings file as the field report gave it: a state blob the toolkit
// cannot read, with no signature.
void EscribeEstadoVisto(const QString& fichero);

// Copies every key of one settings file into another.
void CopiaAjustes(const QSettings& de, QSettings& a);

// Empty when the window, shown, lies wholly within its screen's free area;
// otherwise where it lies.
std::string FueraDePantalla(const QMainWindow& ventana);

// Starts a program on every damaged settings file in turn. fichero: the
// program's settings file, holding a good layout with the toolbar named barra
// moved to the bottom. arranca: ends the running program without saving,
// starts it again on its example and gives its main window. Each start must
// show the window whole on the screen and paint it, with the default layout
// when the state was damaged and the saved one when only the geometry was.
void ArrancaConAjustesDanados(const QString& fichero, const QString& otroPrograma, const QString& barra,
                              const std::function<QMainWindow*()>& arranca);
