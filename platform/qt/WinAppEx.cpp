/*
 * The application object. One instance is kept in module state and reached through AfxGetApp and
 * AfxGetMainWnd. Its constructor wires the standard File commands and the recent-file range to
 * handlers. Settings live in a per-user INI file that is opened anew through QSettings for each
 * read or write. Documents always open through the single template. The recent list is read by
 * LoadStdProfileSettings and written back after every change and at exit. File-name prompts come
 * from a registered function, else an active dialog script, else Qt's file dialogs; saving checks
 * replacement before it accepts a name.
 */
#include "platform/qt/WinAppEx.h"

#include "platform/qt/DestinosDibujo.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/Document.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/FrameWndEx.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/Latin1.h"
#include "resources/IdsMarco.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace {
// The most recently constructed application, cleared only by that same object's destructor.
CWinAppEx* LaApp = nullptr;
// When set, this answers every DoPromptFileName in place of the dialogs; it is empty by default.
CWinAppEx::GuionNombreFichero GuionFichero;
}

CWinAppEx* AfxGetApp() { return LaApp; }
CFrameWndEx* AfxGetMainWnd() { return LaApp ? LaApp->m_pMainWnd : nullptr; }

CWinAppEx::CWinAppEx()
{
    LaApp = this;
    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    OnCommand(ID_APP_EXIT, [this] { OnAppExit(); });
    // The range covers 16 ids, ID_FILE_MRU_FILE1 through ID_FILE_MRU_FILE1 + 15.
    OnCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 15, [this](int id) { OnOpenRecentFile(id); });
    OnUpdateCommandUIRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 15, [this](CCmdUI* ui) {
        // An entry is enabled only when the list has an item at its index. With 3 recent files,
        // the first three ids are enabled and the other 13 are grey. Before
        // LoadStdProfileSettings, all of them are grey.
        ui->Enable(Recientes && ui->m_nID - ID_FILE_MRU_FILE1 < Recientes->GetCount());
    });
}

CWinAppEx::~CWinAppEx()
{
    // The document is closed here as well as in ExitInstance, so it is also closed when Run was
    // never reached.
    if (Plantilla)
        Plantilla->Cierra();
    m_pMainWnd = nullptr;
    if (LaApp == this)
        LaApp = nullptr;
}

int CWinAppEx::ExitInstance()
{
    if (Recientes) {
        auto a = Ajustes();
        Recientes->WriteList(*a);
    }
    if (Plantilla)
        Plantilla->Cierra();
    m_pMainWnd = nullptr;
    return 0;
}

int CWinAppEx::Run()
{
    // Blocks until the event loop ends; the exit code is ExitInstance's, which is always 0.
    QApplication::exec();
    return ExitInstance();
}

void CWinAppEx::SetRegistryKey(const std::string& clave)
{
    Clave = clave;
}

std::unique_ptr<QSettings> CWinAppEx::Ajustes() const
{
    // The organisation is the key from SetRegistryKey, or "frazol" when none was set. Each call
    // returns a fresh QSettings, which writes its changes when destroyed.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       DesdeLatin1(Clave.empty() ? std::string("frazol") : Clave),
                                       QCoreApplication::applicationName());
}

int CWinAppEx::GetProfileInt(const std::string& seccion, const std::string& entrada, int defecto) const
{
    // "seccion/entrada" makes the section an INI group. A missing key yields the default; a stored
    // value that is not a number reads as 0.
    return Ajustes()->value(DesdeLatin1(seccion + "/" + entrada), defecto).toInt();
}

void CWinAppEx::WriteProfileInt(const std::string& seccion, const std::string& entrada, int valor)
{
    Ajustes()->setValue(DesdeLatin1(seccion + "/" + entrada), valor);
}

std::string CWinAppEx::GetProfileString(const std::string& seccion, const std::string& entrada,
                                        const std::string& defecto) const
{
    return ALatin1(Ajustes()->value(DesdeLatin1(seccion + "/" + entrada), DesdeLatin1(defecto)).toString());
}

void CWinAppEx::WriteProfileString(const std::string& seccion, const std::string& entrada,
                                   const std::string& valor)
{
    Ajustes()->setValue(DesdeLatin1(seccion + "/" + entrada), DesdeLatin1(valor));
}

void CWinAppEx::LoadStdProfileSettings(int entradas)
{
    // A second call replaces the list read before.
    Recientes = std::make_unique<CRecentFileList>(entradas);
    auto a = Ajustes();
    Recientes->ReadList(*a);
}

void CWinAppEx::AddToRecentFileList(const std::string& ruta)
{
    // Without LoadStdProfileSettings, nothing is remembered.
    if (!Recientes)
        return;
    Recientes->Add(ruta);
    auto a = Ajustes();
    Recientes->WriteList(*a);
}

void CWinAppEx::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> plantilla)
{
    Plantilla = std::move(plantilla);
}

void CWinAppEx::ParseCommandLine(CCommandLineInfo& info)
{
    std::vector<std::string> argumentos;
    const QStringList lista = QCoreApplication::arguments();
    // Starts at 1 to skip the program's own path.
    for (qsizetype i = 1; i < lista.size(); ++i)
        argumentos.push_back(ARuta(lista[i]));
    ParseCommandLine(info, argumentos);
}

void CWinAppEx::ParseCommandLine(CCommandLineInfo& info, const std::vector<std::string>& argumentos)
{
    for (const std::string& a : argumentos) {
        // The first non-option argument becomes the file to open; later ones are ignored. With
        // none, info keeps its command.
        if (a.empty() || a[0] == '-')
            continue;   // options (Qt's among them) are not file names
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        info.m_strFileName = a;
        return;
    }
}

bool CWinAppEx::ProcessShellCommand(const CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    // The frame is made here but shown by the program's start-up.
    case CCommandLineInfo::FileNew:
        // Fails when there is no template or the template cannot make the document; an empty path
        // means a new document.
        return Plantilla && Plantilla->OpenDocumentFile("", false) != nullptr;
    case CCommandLineInfo::FileOpen:
        return Plantilla && Plantilla->OpenDocumentFile(info.m_strFileName, false) != nullptr;
    default:
        // Any other command counts as done.
        return true;
    }
}

CDocument* CWinAppEx::OpenDocumentFile(const std::string& ruta)
{
    return Plantilla ? Plantilla->OpenDocumentFile(ruta) : nullptr;
}

void CWinAppEx::OnFileNew()
{
    if (Plantilla)
        Plantilla->OpenDocumentFile("");
}

void CWinAppEx::OnFileOpen()
{
    std::string nombre;
    if (DoPromptFileName(nombre, true, Plantilla.get()))
        OpenDocumentFile(nombre);
}

void CWinAppEx::OnOpenRecentFile(int id)
{
    int i = id - ID_FILE_MRU_FILE1;
    // Ids beyond the current list, such as a menu entry left over after the list shrank, are
    // ignored.
    if (!Recientes || i < 0 || i >= Recientes->GetCount())
        return;
    std::string ruta = (*Recientes)[i];
    // An entry is dropped only when opening fails and the file does not exist; a file that exists
    // but fails to open stays.
    if (!OpenDocumentFile(ruta) && !QFile::exists(DesdeRuta(ruta))) {
        // A file that is gone leaves the list.
        Recientes->Remove(i);
        auto a = Ajustes();
        Recientes->WriteList(*a);
    }
}

void CWinAppEx::OnFilePrintSetup()
{
    ConfiguraImpresora(m_pMainWnd ? m_pMainWnd->Widget() : nullptr);
}

void CWinAppEx::OnAppExit()
{
    if (m_pMainWnd && m_pMainWnd->Widget())
        m_pMainWnd->Widget()->close();
    else
        QCoreApplication::quit();
}

void CWinAppEx::SetGuionNombreFichero(GuionNombreFichero guion)
{
    GuionFichero = std::move(guion);
}

bool CWinAppEx::DoPromptFileName(std::string& nombre, bool abrir, CSingleDocTemplate* plantilla)
{
    QString filtro;
    QString extension;
    if (plantilla) {
        filtro = DesdeLatin1(plantilla->GetDocString(3));
        extension = DesdeLatin1(plantilla->GetDocString(4));
    }
    if (!filtro.isEmpty())
        filtro += QStringLiteral(";;");
    filtro += QStringLiteral("Todos los archivos (*)");
    QWidget* padre = m_pMainWnd ? m_pMainWnd->Widget() : nullptr;
    std::string propuesta = nombre;
    // Under scripted dialogs the file answers of the script are used: a
    // prompt nobody answered is recorded there instead of waiting for a user.
    GuionDialogos* guion = GuionFichero ? nullptr : GuionDialogos::Activo();
    for (;;) {
        QString r;
        if (GuionFichero) {
            std::string elegida = propuesta;
            // The function gets the proposed name and may replace it; returning false cancels.
            if (!GuionFichero(elegida, abrir))
                return false;
            r = DesdeRuta(elegida);
        } else if (guion) {
            std::string elegida;
            if (!guion->RespuestaArchivo({abrir, ALatin1(filtro), ALatin1(extension), propuesta}, elegida))
                return false;
            r = DesdeRuta(elegida);
        } else {
            // Replacing a file is asked below, on the name with its extension.
            const QString inicial = DesdeRuta(propuesta);
            r = abrir ? QFileDialog::getOpenFileName(padre, QStringLiteral("Abrir"), inicial, filtro)
                      : QFileDialog::getSaveFileName(padre, QStringLiteral("Guardar como"), inicial, filtro,
                                                     nullptr, QFileDialog::DontConfirmOverwrite);
        }
        if (r.isEmpty())
            return false;
        // On save, the template's extension is appended as it is, but only to a name that has no
        // suffix.
        if (!abrir && !extension.isEmpty() && QFileInfo(r).suffix().isEmpty())
            r += extension;
        const std::string elegida = ARuta(r);
        // Opening accepts at once. Saving asks whether to replace an existing file; a refusal
        // loops back with that name proposed.
        if (abrir || CFileDialog::ConfirmaReemplazo(elegida)) {
            nombre = elegida;
            return true;
        }
        if (GuionFichero || guion)
            return false;   // a script answers once: a refused name cancels
        propuesta = elegida;   // choose another name
    }
}
