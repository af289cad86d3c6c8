// The program's help window: a contents list, which follows the page shown,
// and a search box beside the page; Escape closes it. The pages are HTML
// files of our own embedded with Qt's resource system (the program's index
// in its resources lists them); one more page, the command reference, is
// written from the program's menus, toolbars, accelerators and string table,
// one entry per command, so that help on a command opens its entry. Also the help mode of the frame: after Shift+F1 a
// click on a menu item or a toolbar button opens that command's entry.
#pragma once

#include "resources/Recursos.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QUrl;
class QWidget;

class CVentanaAyuda {
public:
    // The generated page of every command.
    static constexpr const char* PaginaOrdenes = "ordenes.html";

    // recursos: the program's; idMenu: its menu bar.
    CVentanaAyuda(const Recursos& recursos, int idMenu, QWidget* padre);
    ~CVentanaAyuda();
    CVentanaAyuda(const CVentanaAyuda&) = delete;
    CVentanaAyuda& operator=(const CVentanaAyuda&) = delete;

    // Shows the window, raised, at a page ("modelo.html", "ordenes.html#c32819";
    // empty: the first topic).
    void Muestra(const std::string& pagina = {});
    // Shows a command's entry in the reference (its top when it has none).
    void MuestraComando(int id);
    // The pages whose text holds every word of texto, in contents order; case
    // and accents are ignored ("hipotesis" finds "Hipótesis").
    std::vector<std::string> Busca(const std::string& texto) const;
    // The page shown, with its anchor.
    std::string PaginaActual() const;
    // The HTML of a page ("" when there is none).
    std::string Html(const std::string& pagina) const;
    bool TieneEntrada(int id) const { return ConEntrada.count(id) > 0; }

    QWidget* Ventana() const { return LaVentana.data(); }
    QTreeWidget* Contenido() const { return Arbol; }
    QLineEdit* CajaBusqueda() const { return Caja; }
    QListWidget* Resultados() const { return Lista; }
    // The line that says a search found nothing (hidden otherwise).
    QLabel* AvisoSinResultados() const { return SinResultados; }
    QTextBrowser* Navegador() const { return Pagina; }

private:
    std::string EscribeOrdenes();
    void ActualizaResultados();
    // Selects the contents entry of the page shown (none for another page).
    void MarcaTema(const QUrl& pagina);
    QString Carga(const QString& pagina) const;

    const Recursos& Fuente;
    int IdMenu;
    std::string Ordenes;               // the reference page's HTML
    std::set<int> ConEntrada;          // commands with an entry in it
    std::map<std::string, QString> TextoPlano;   // page -> its words, for searching
    QPointer<QWidget> LaVentana;
    QTabWidget* Pestanas = nullptr;
    QTreeWidget* Arbol = nullptr;
    QLineEdit* Caja = nullptr;
    QListWidget* Lista = nullptr;
    QLabel* SinResultados = nullptr;
    QTextBrowser* Pagina = nullptr;
};

// Help mode: the cursor becomes a question mark; the next click on a menu item
// or a toolbar button calls alComando with its command (and does not run it),
// a click elsewhere calls alComando with 0; Escape leaves the mode. Menus
// still open from the menu bar while the mode lasts.
class ModoAyuda {
public:
    using Respuesta = std::function<void(int id)>;
    explicit ModoAyuda(Respuesta alComando);
    ~ModoAyuda();
    bool Activo() const;
    void Termina();

private:
    class Filtro;
    std::unique_ptr<Filtro> ElFiltro;
};
