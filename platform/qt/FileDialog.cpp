/*
 * Runs the open and save file dialogs. DoModal asks for a name through PideNombre, which takes the
 * answer from an active GuionDialogos script when there is one and otherwise from Qt's dialog,
 * with the filter converted by FiltroQt. When saving, the name gets the default extension from
 * ConExtension and, with OFN_OVERWRITEPROMPT, must pass ConfirmaReemplazo; a refusal reopens the
 * dialog at that path. The accepted path is kept in Ruta, and GetFileName, GetFileExt and
 * GetFileTitle cut their parts from it.
 */
#include "platform/qt/FileDialog.h"

#include "platform/core/Mensajes.h"
#include "platform/qt/GuionDialogos.h"
#include "platform/qt/Latin1.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <vector>

CFileDialog::CFileDialog(bool abrir, const std::string& extensionDefecto, const std::string& nombre,
                         unsigned flags, const std::string& filtro, CWnd* padre)
    : Abrir(abrir), Extension(extensionDefecto), Nombre(nombre), Filtro(filtro), Flags(flags), Padre(padre)
{
}

std::string CFileDialog::FiltroQt(const std::string& filtro)
{
    // Pairs of description and patterns separated by '|', ended by "||".
    std::vector<std::string> partes;
    std::string parte;
    for (char c : filtro) {
        if (c == '|') {
            partes.push_back(parte);
            parte.clear();
        } else {
            parte += c;
        }
    }
    if (!parte.empty())
        partes.push_back(parte);
    std::string resultado;
    for (size_t i = 0; i + 1 < partes.size(); i += 2) {
        // The empty part left by the closing "||" ends the list, and so does any empty description
        // earlier on.
        if (partes[i].empty())
            break;
        std::string patrones = partes[i + 1];
        // Qt separates patterns with spaces, so "*.h;*.cpp" becomes "*.h *.cpp".
        for (char& c : patrones)
            if (c == ';')
                c = ' ';
        if (!resultado.empty())
            resultado += ";;";
        // Qt reads the patterns between the last parentheses of the text.
        resultado += partes[i].find('(') != std::string::npos ? partes[i] : partes[i] + " (" + patrones + ")";
    }
    return resultado;
}

std::string CFileDialog::ConExtension(const std::string& ruta, const std::string& extension)
{
    // A dot counts only after the last slash or backslash: "dir.v/doc" with "xml" becomes
    // "dir.v/doc.xml", while "doc.txt" stays as it is.
    if (ruta.empty() || extension.empty())
        return ruta;
    const size_t barra = ruta.find_last_of("/\\");
    const size_t punto = ruta.rfind('.');
    if (punto != std::string::npos && (barra == std::string::npos || punto > barra))
        return ruta;
    return ruta + "." + extension;
}

std::string CFileDialog::GetFileName() const
{
    const size_t barra = Ruta.find_last_of("/\\");
    return barra == std::string::npos ? Ruta : Ruta.substr(barra + 1);
}

std::string CFileDialog::GetFileExt() const
{
    const std::string nombre = GetFileName();
    const size_t punto = nombre.rfind('.');
    return punto == std::string::npos ? std::string() : nombre.substr(punto + 1);
}

std::string CFileDialog::GetFileTitle() const
{
    const std::string nombre = GetFileName();
    const size_t punto = nombre.rfind('.');
    return punto == std::string::npos ? nombre : nombre.substr(0, punto);
}

bool CFileDialog::ConfirmaReemplazo(const std::string& ruta)
{
    QFileInfo fichero(DesdeRuta(ruta));
    // A broken symbolic link does not pass exists() but still takes the name, so the user is asked
    // about it too.
    if (!fichero.exists() && !fichero.isSymLink())
        return true;
    return AfxMessageBox(ALatin1(fichero.fileName()) + " ya existe.\n¿Desea reemplazarlo?",
                         MB_YESNO | MB_ICONWARNING) == IDYES;
}

bool CFileDialog::PideNombre(const QString& inicial, std::string& elegida)
{
    if (GuionDialogos* guion = GuionDialogos::Activo())
        return guion->RespuestaArchivo({Abrir, Filtro, Extension, Nombre}, elegida) && !elegida.empty();
    // Without a frame window, the dialog is parented to whatever window is active.
    QWidget* padre = Padre && Padre->Widget() ? Padre->Widget() : QApplication::activeWindow();
    const QString filtro = DesdeLatin1(FiltroQt(Filtro));
    const QString titulo = DesdeLatin1(Titulo);
    // The question about replacing a file is asked here, on the name that
    // will be written, default extension included.
    const QFileDialog::Options opciones = QFileDialog::DontConfirmOverwrite;
    const QString q = Abrir ? QFileDialog::getOpenFileName(padre, titulo, inicial, filtro, nullptr, opciones)
                            : QFileDialog::getSaveFileName(padre, titulo, inicial, filtro, nullptr, opciones);
    // An empty answer from the Qt dialog means the user cancelled.
    if (q.isEmpty())
        return false;
    elegida = ARuta(q);
    return true;
}

int CFileDialog::DoModal()
{
    QString inicial = DesdeLatin1(Nombre);
    for (;;) {
        std::string elegida;
        if (!PideNombre(inicial, elegida))
            return IDCANCEL;
        Ruta = Abrir ? elegida : ConExtension(elegida, Extension);
        // Opening and saving without OFN_OVERWRITEPROMPT accept the name at once; only a save that
        // is refused goes round again.
        if (Abrir || !(Flags & OFN_OVERWRITEPROMPT) || ConfirmaReemplazo(Ruta))
            return IDOK;
        inicial = DesdeRuta(Ruta);   // choose again
    }
}
