/*
 * Builds a help window with two tabs, a contents tree and a word search, next to a browser for the
 * pages. Pages are read from resources, first from the program's own help folder and then from
 * "comun". The command reference page is written in memory by EscribeOrdenes from the menu bar and
 * toolbars. The constructor also stores the plain, accent-free text of every page, and Busca
 * searches that text. ModoAyuda installs an application-wide event filter: the next click on a
 * menu item or toolbar button, or Return on a highlighted item, is sent to a callback instead of
 * running the command.
 */
#include "platform/qt/VentanaAyuda.h"

#include "platform/qt/FrameWndEx.h"
#include "platform/qt/Latin1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A text as the search compares it: lower case, without accents.
QString Normaliza(const QString& texto)
{
    QString sin;
    // NFD splits an accented letter into its base and a combining mark, and the loop drops the
    // marks. Example: "Órdenes" becomes "ordenes".
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            sin += c;
    return sin.toLower();
}

QString Escapa(const std::string& latin1)
{
    return DesdeLatin1(latin1).toHtmlEscaped();
}

// A menu text without its mnemonic and accelerator: "&Abrir...\tCtrl+A".
std::string SinMarcas(const std::string& texto, std::string* tecla = nullptr)
{
    std::string visible = texto;
    // Everything after the tab is the key: "&Abrir...\tCtrl+A" gives "Ctrl+A" in tecla.
    if (auto tab = visible.find('\t'); tab != std::string::npos) {
        if (tecla)
            *tecla = visible.substr(tab + 1);
        visible.erase(tab);
    }
    std::string sin;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        // A lone '&' is dropped, while "&&" keeps a single '&'. Example: "A&&B" keeps the first
        // '&' and drops the second, giving "A&B".
        if (visible[i] == '&' && i + 1 < visible.size() && visible[i + 1] != '&')
            continue;
        sin += visible[i];
    }
    return sin;
}

// The page's browser: pages come from the program's folder of the help, then
// from the shared one; the command reference is written by the window.
class NavegadorAyuda : public QTextBrowser {
public:
    NavegadorAyuda(std::function<QString(const QString&)> cargador, QWidget* padre)
        : QTextBrowser(padre), Cargador(std::move(cargador))
    {
        setOpenExternalLinks(false);
    }

protected:
    QVariant loadResource(int tipo, const QUrl& nombre) override
    {
        if (tipo == QTextDocument::HtmlResource) {
            // Only the file name is passed, so a link such as the reference page plus "#c12" still
            // loads that page.
            const QString html = Cargador(nombre.fileName());
            // An empty result falls back to QTextBrowser's own loading.
            if (!html.isEmpty())
                return html;
        }
        return QTextBrowser::loadResource(tipo, nombre);
    }

private:
    std::function<QString(const QString&)> Cargador;
};

// The window itself: Escape closes it, as it closes a dialog.
class MarcoAyuda : public QWidget {
public:
    explicit MarcoAyuda(QWidget* padre) : QWidget(padre, Qt::Window) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Escape with a modifier, and every other key, goes on to the base class.
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier)
            close();
        else
            QWidget::keyPressEvent(e);
    }
};

}

CVentanaAyuda::CVentanaAyuda(const Recursos& recursos, int idMenu, QWidget* padre)
    : Fuente(recursos), IdMenu(idMenu)
{
    // The reference must exist before the search text below is built, because Carga returns it for
    // PaginaOrdenes; writing it also fills ConEntrada.
    Ordenes = EscribeOrdenes();

    LaVentana = new MarcoAyuda(padre);
    // Help mode looks for this name and lets clicks inside the help window work normally.
    LaVentana->setObjectName(QStringLiteral("VentanaAyuda"));
    LaVentana->setWindowTitle(QStringLiteral("Ayuda de ") + DesdeLatin1(Fuente.Programa));
    LaVentana->resize(960, 640);
    auto* disposicion = new QVBoxLayout(LaVentana);

    auto* botones = new QHBoxLayout;
    auto* atras = new QPushButton(QStringLiteral("< Atrás"), LaVentana);
    auto* adelante = new QPushButton(QStringLiteral("Adelante >"), LaVentana);
    auto* inicio = new QPushButton(QStringLiteral("Inicio"), LaVentana);
    for (QPushButton* b : {atras, adelante, inicio}) {
        // Without auto-default, Return in the search box does not press one of these buttons.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    disposicion->addLayout(botones);

    auto* divisor = new QSplitter(Qt::Horizontal, LaVentana);
    Pestanas = new QTabWidget(divisor);
    Arbol = new QTreeWidget(Pestanas);
    Arbol->setHeaderHidden(true);
    Arbol->setRootIsDecorated(false);
    for (const TemaAyuda& t : Fuente.Ayuda.Temas) {
        auto* item = new QTreeWidgetItem(Arbol, {DesdeLatin1(t.Titulo)});
        // The item keeps the page's file name, which MarcaTema later matches against the page
        // shown.
        item->setData(0, Qt::UserRole, DesdeLatin1(t.Pagina));
    }
    auto* referencia = new QTreeWidgetItem(Arbol, {QStringLiteral("Referencia de órdenes")});
    referencia->setData(0, Qt::UserRole, QString::fromLatin1(PaginaOrdenes));
    Pestanas->addTab(Arbol, QStringLiteral("Contenido"));

    auto* buscar = new QWidget(Pestanas);
    auto* enBuscar = new QVBoxLayout(buscar);
    enBuscar->addWidget(new QLabel(QStringLiteral("Palabras que buscar:"), buscar));
    Caja = new QLineEdit(buscar);
    Caja->setClearButtonEnabled(true);
    enBuscar->addWidget(Caja);
    enBuscar->addWidget(new QLabel(QStringLiteral("Temas encontrados:"), buscar));
    Lista = new QListWidget(buscar);
    enBuscar->addWidget(Lista);
    SinResultados = new QLabel(QStringLiteral("Ningún tema contiene esas palabras."), buscar);
    SinResultados->setWordWrap(true);
    SinResultados->hide();
    enBuscar->addWidget(SinResultados);
    Pestanas->addTab(buscar, QStringLiteral("Buscar"));

    Pagina = new NavegadorAyuda([this](const QString& p) { return Carga(p); }, divisor);
    divisor->addWidget(Pestanas);
    divisor->addWidget(Pagina);
    divisor->setStretchFactor(1, 3);
    divisor->setSizes({260, 700});
    disposicion->addWidget(divisor);

    // The words of every page, for the search.
    std::vector<std::string> paginas;
    for (const TemaAyuda& t : Fuente.Ayuda.Temas)
        paginas.push_back(t.Pagina);
    paginas.push_back(PaginaOrdenes);
    for (const std::string& p : paginas)
        TextoPlano[p] = Normaliza(QTextDocumentFragment::fromHtml(Carga(QString::fromStdString(p))).toPlainText());

    QObject::connect(Arbol, &QTreeWidget::itemActivated, LaVentana, [this](QTreeWidgetItem* item) {
        Pagina->setSource(QUrl(item->data(0, Qt::UserRole).toString()));
    });
    QObject::connect(Arbol, &QTreeWidget::itemClicked, LaVentana, [this](QTreeWidgetItem* item) {
        Pagina->setSource(QUrl(item->data(0, Qt::UserRole).toString()));
    });
    QObject::connect(Caja, &QLineEdit::textChanged, LaVentana, [this] { ActualizaResultados(); });
    QObject::connect(Lista, &QListWidget::itemActivated, LaVentana, [this](QListWidgetItem* item) {
        Pagina->setSource(QUrl(item->data(Qt::UserRole).toString()));
    });
    QObject::connect(Lista, &QListWidget::itemClicked, LaVentana, [this](QListWidgetItem* item) {
        Pagina->setSource(QUrl(item->data(Qt::UserRole).toString()));
    });
    // The contents list follows the page shown, however it was reached.
    QObject::connect(Pagina, &QTextBrowser::sourceChanged, LaVentana, [this](const QUrl& url) { MarcaTema(url); });
    // Back and forward use the browser's own history, which also enables the buttons through the
    // two connections below.
    QObject::connect(atras, &QPushButton::clicked, Pagina, &QTextBrowser::backward);
    QObject::connect(adelante, &QPushButton::clicked, Pagina, &QTextBrowser::forward);
    QObject::connect(inicio, &QPushButton::clicked, LaVentana, [this] { Muestra(); });
    QObject::connect(Pagina, &QTextBrowser::backwardAvailable, atras, &QPushButton::setEnabled);
    QObject::connect(Pagina, &QTextBrowser::forwardAvailable, adelante, &QPushButton::setEnabled);
    // The history is empty at first, so both buttons start disabled.
    atras->setEnabled(false);
    adelante->setEnabled(false);
}

CVentanaAyuda::~CVentanaAyuda()
{
    delete LaVentana.data();
}

QString CVentanaAyuda::Carga(const QString& pagina) const
{
    if (pagina == QLatin1String(PaginaOrdenes))
        return DesdeLatin1(Ordenes);
    const QStringList carpetas = {DesdeLatin1(Fuente.Ayuda.Carpeta), QStringLiteral("comun")};
    for (const QString& c : carpetas) {
        // The first folder that has the file wins, so the program's own page overrides a shared
        // one with the same name.
        QFile f(QStringLiteral(":/ayuda/") + c + QLatin1Char('/') + pagina);
        if (f.open(QIODevice::ReadOnly))
            return QString::fromUtf8(f.readAll());   // the pages are UTF-8
    }
    // A page found in neither folder gives an empty string.
    return {};
}

std::string CVentanaAyuda::Html(const std::string& pagina) const
{
    return ALatin1(Carga(QString::fromStdString(pagina)));
}

void CVentanaAyuda::Muestra(const std::string& pagina)
{
    if (!LaVentana)
        return;
    std::string destino = pagina;
    if (destino.empty())
        destino = Fuente.Ayuda.Temas.empty() ? std::string(PaginaOrdenes) : Fuente.Ayuda.Temas.front().Pagina;
    Pagina->setSource(QUrl(QString::fromStdString(destino)));
    LaVentana->show();
    // raise and activateWindow bring back a window that is already open but hidden behind others.
    LaVentana->raise();
    LaVentana->activateWindow();
}

void CVentanaAyuda::MarcaTema(const QUrl& pagina)
{
    // Only the file name is compared, so the reference page with an anchor still marks the
    // reference item.
    const QString archivo = pagina.fileName();
    for (int i = 0; i < Arbol->topLevelItemCount(); ++i)
        if (Arbol->topLevelItem(i)->data(0, Qt::UserRole).toString() == archivo) {
            Arbol->setCurrentItem(Arbol->topLevelItem(i));
            return;
        }
    // A page that is not in the contents leaves no item marked.
    Arbol->setCurrentItem(nullptr);
}

void CVentanaAyuda::MuestraComando(int id)
{
    if (TieneEntrada(id))
        Muestra(std::string(PaginaOrdenes) + "#c" + std::to_string(id));
    else
        Muestra(PaginaOrdenes);
}

std::string CVentanaAyuda::PaginaActual() const
{
    return Pagina ? Pagina->source().toString().toStdString() : std::string();
}

std::vector<std::string> CVentanaAyuda::Busca(const std::string& texto) const
{
    // Example: "Guardar  Órdenes" gives the words "guardar" and "ordenes"; runs of spaces produce
    // no empty words.
    const QStringList palabras =
        Normaliza(DesdeLatin1(texto)).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    std::vector<std::string> encontradas;
    if (palabras.isEmpty())
        return encontradas;
    std::vector<std::string> orden;
    for (const TemaAyuda& t : Fuente.Ayuda.Temas)
        orden.push_back(t.Pagina);
    // Results follow the order of the contents, with the reference page last.
    orden.push_back(PaginaOrdenes);
    for (const std::string& p : orden) {
        auto it = TextoPlano.find(p);
        if (it == TextoPlano.end())
            continue;
        bool todas = true;
        for (const QString& w : palabras)
            todas = todas && it->second.contains(w);
        if (todas)
            encontradas.push_back(p);
    }
    return encontradas;
}

void CVentanaAyuda::ActualizaResultados()
{
    Lista->clear();
    const std::vector<std::string> encontradas = Busca(ALatin1(Caja->text()));
    // The note is hidden for a blank query, which lists nothing without being a failed search.
    SinResultados->setVisible(encontradas.empty() && !Caja->text().trimmed().isEmpty());
    for (const std::string& p : encontradas) {
        QString titulo = QStringLiteral("Referencia de órdenes");
        // A page not among the topics keeps the reference title; if several topics share a page,
        // the last one's title is used.
        for (const TemaAyuda& t : Fuente.Ayuda.Temas)
            if (t.Pagina == p)
                titulo = DesdeLatin1(t.Titulo);
        auto* item = new QListWidgetItem(titulo, Lista);
        item->setData(Qt::UserRole, QString::fromStdString(p));
    }
}

// The reference: one section per menu of the menu bar, each entry the path
// of the item, its key and its prompt; then the commands found only on
// toolbars, with their tooltip.
std::string CVentanaAyuda::EscribeOrdenes()
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                                  "<h1>Referencia de órdenes</h1>"
                                  "<p>Cada orden de los menús y de las barras de herramientas, con lo que "
                                  "hace. Con Mayús+F1 y un clic sobre una opción de menú o un botón se abre "
                                  "aquí su entrada.</p>");
    auto entrada = [&](int id, const QString& ruta, const std::string& tecla) {
        // Only the part before the first newline of the command's string is shown as its
        // description.
        std::string prompt = Fuente.Cadena(id);
        if (auto salto = prompt.find('\n'); salto != std::string::npos)
            prompt.erase(salto);
        // The anchor "c" plus the id is what MuestraComando jumps to.
        html += QStringLiteral("<p><a name=\"c%1\"></a><b>%2</b>").arg(id).arg(ruta);
        if (!tecla.empty())
            html += QStringLiteral(" (") + Escapa(tecla) + QStringLiteral(")");
        if (!prompt.empty())
            html += QStringLiteral("<br>") + Escapa(prompt) + QLatin1Char('.');
        html += QStringLiteral("</p>");
        // The id is recorded so that the same command found again, in another menu or on a
        // toolbar, gets no second entry.
        ConEntrada.insert(id);
    };
    std::function<void(const std::vector<ElementoMenu>&, const QString&)> recorre =
        [&](const std::vector<ElementoMenu>& elementos, const QString& ruta) {
            for (const ElementoMenu& e : elementos) {
                const std::string texto = SinMarcas(e.Texto);
                if (!e.Hijos.empty()) {
                    // A submenu adds its name to the path, for example "Archivo &gt; Exportar &gt;
                    // ".
                    recorre(e.Hijos, ruta + Escapa(texto) + QStringLiteral(" &gt; "));
                } else if (e.Id != 0 && !texto.empty() && !ConEntrada.count(e.Id)) {
                    std::string tecla;
                    SinMarcas(e.Texto, &tecla);
                    entrada(e.Id, ruta + Escapa(texto), tecla);
                }
            }
        };
    if (const Menu* menu = Fuente.BuscaMenu(IdMenu))
        for (const ElementoMenu& e : menu->Elementos) {
            const std::string titulo = SinMarcas(e.Texto);
            html += QStringLiteral("<h2>Menú ") + Escapa(titulo) + QStringLiteral("</h2>");
            // The lookup uses the raw menu text, with its '&' marks still in it.
            if (auto it = Fuente.Ayuda.PaginaMenu.find(e.Texto); it != Fuente.Ayuda.PaginaMenu.end()) {
                QString tema = DesdeLatin1(it->second);
                // The link shows the topic's title when one uses that page, and the page name
                // otherwise.
                for (const TemaAyuda& t : Fuente.Ayuda.Temas)
                    if (t.Pagina == it->second)
                        tema = DesdeLatin1(t.Titulo).toHtmlEscaped();
                html += QStringLiteral("<p>Más información: <a href=\"") + DesdeLatin1(it->second) +
                        QStringLiteral("\">") + tema + QStringLiteral("</a>.</p>");
            }
            recorre(e.Hijos, Escapa(titulo) + QStringLiteral(" &gt; "));
        }
    bool cabecera = false;
    for (const BarraHerramientas& b : Fuente.Barras)
        for (const BotonBarra& boton : b.Botones) {
            if (boton.Id == 0 || ConEntrada.count(boton.Id))
                continue;
            // The heading is written only when some toolbar command still lacks an entry.
            if (!cabecera) {
                html += QStringLiteral("<h2>Órdenes de las barras de herramientas</h2>");
                if (!Fuente.Ayuda.PaginaBarras.empty())
                    html += QStringLiteral("<p>Más información: <a href=\"") +
                            DesdeLatin1(Fuente.Ayuda.PaginaBarras) + QStringLiteral("\">la vista y el ratón</a>.</p>");
                cabecera = true;
            }
            std::string cadena = Fuente.Cadena(boton.Id);
            // The tooltip is the text after the first newline, or the whole string when there is
            // none. Example: "Abre un archivo\nAbrir" gives "Abrir".
            std::string consejo = cadena.substr(cadena.find('\n') == std::string::npos ? 0 : cadena.find('\n') + 1);
            entrada(boton.Id, QStringLiteral("Barra ") + Escapa(SinMarcas(b.Titulo)) + QStringLiteral(" &gt; ") +
                                  Escapa(consejo),
                    {});
        }
    html += QStringLiteral("</body></html>");
    return ALatin1(html);
}

// Help mode ----------------------------------------------------------------

class ModoAyuda::Filtro : public QObject {
public:
    explicit Filtro(Respuesta respuesta) : AlComando(std::move(respuesta))
    {
        // The cursor is set once here and restored once in Termina, which the Activo check keeps
        // from running twice.
        QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
        // The filter is installed on the application, so it sees the events of every widget.
        qApp->installEventFilter(this);
    }
    ~Filtro() override
    {
        Termina();
        qApp->removeEventFilter(this);
    }

    // The cursor comes back; the filter stays until the release of the click
    // that answered has been swallowed.
    void Termina()
    {
        // Repeated calls do nothing, so the destructor can call it after Responde has.
        if (!Activo)
            return;
        Activo = false;
        // After a click, the filter is removed only once the click's release has been swallowed in
        // eventFilter.
        if (!TragaSoltar)
            qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }

    bool Activo = true;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (!Activo) {
            // The widget never sees the release of a press it never received; every other event
            // passes through.
            if (TragaSoltar && e->type() == QEvent::MouseButtonRelease) {
                TragaSoltar = false;
                qApp->removeEventFilter(this);
                return true;
            }
            return false;
        }
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* tecla = static_cast<QKeyEvent*>(e);
            // While a menu is open, Escape goes to the menu so that it closes, and help mode goes
            // on.
            if (tecla->key() == Qt::Key_Escape && !QApplication::activePopupWidget()) {
                Termina();
                return true;
            }
            // Return on a highlighted menu item: help on it instead of running it.
            auto* menu = qobject_cast<QMenu*>(objeto);
            if (menu && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && menu->activeAction())
                if (int id = IdAccion(menu->activeAction())) {
                    Responde(id, false);
                    return true;
                }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* w = qobject_cast<QWidget*>(objeto);
            // Clicks in the help window itself behave as usual, so the user can read the help
            // while help mode is on.
            if (!w || w->window()->objectName() == QLatin1String("VentanaAyuda"))
                return false;
            auto* raton = static_cast<QMouseEvent*>(e);
            if (qobject_cast<QMenuBar*>(w))
                return false;   // menus still open
            if (auto* menu = qobject_cast<QMenu*>(w)) {
                QAction* a = menu->actionAt(raton->position().toPoint());
                // The click passes when it opens a submenu, hits a separator or falls outside the
                // menu.
                if (!a || a->menu() || a->isSeparator() || !menu->rect().contains(raton->position().toPoint()))
                    return false;   // a sub-menu opens; outside, the menu closes
                Responde(IdAccion(a), true);
                return true;
            }
            // Any other widget also answers, with 0 when it is neither a button nor a load-case
            // combo, and the click is swallowed.
            Responde(IdDeBoton(w), true);
            return true;
        }
        default:
            return false;
        }
    }

private:
    // The command of a toolbar button or of the load-case combo box (0 for
    // anything else).
    static int IdDeBoton(QWidget* w)
    {
        // The walk climbs from the clicked child, such as a combo's inner field, up to its window
        // and no further.
        for (QWidget* p = w; p; p = p->parentWidget()) {
            if (auto* boton = qobject_cast<QToolButton*>(p); boton && boton->defaultAction())
                return IdAccion(boton->defaultAction());
            if (auto* combo = qobject_cast<QComboBox*>(p); combo && combo->objectName().startsWith(QLatin1String("Combo")))
                return combo->objectName().mid(5).toInt();
            if (p->isWindow())
                break;
        }
        return 0;
    }

    void Responde(int id, bool clic)
    {
        // The flag is set before Termina, which keeps the filter in place for a click; Return
        // leaves it false, so the filter goes at once.
        TragaSoltar = clic;
        Termina();
        // Menus that were open close, as after choosing an item.
        while (QWidget* w = QApplication::activePopupWidget())
            w->close();
        // The callback runs last, when help mode has already ended and the menus are closed.
        AlComando(id);
    }

    Respuesta AlComando;
    bool TragaSoltar = false;
};

// Help mode starts as soon as the object is made.
ModoAyuda::ModoAyuda(Respuesta alComando) : ElFiltro(std::make_unique<Filtro>(std::move(alComando))) {}

ModoAyuda::~ModoAyuda() = default;

bool ModoAyuda::Activo() const
{
    // This is false once an answer or Escape has ended the mode, even while the filter still waits
    // for the release.
    return ElFiltro && ElFiltro->Activo;
}

void ModoAyuda::Termina()
{
    if (ElFiltro)
        ElFiltro->Termina();
}
