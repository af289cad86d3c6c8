// CFileDialog: the open and save file dialogs with the framework's filter
// strings ("Archivos XML (*.xml)|*.xml|Todos (*.*)|*.*||") and default
// extension. The proposed name is ISO-8859-1 text; the chosen path is in the
// file system's encoding, ready to open. Scripted in tests through
// GuionDialogos::RespondeArchivo.
#pragma once

#include "platform/core/Mensajes.h"
#include "platform/qt/Wnd.h"

#include <string>

class QString;

constexpr unsigned OFN_HIDEREADONLY = 0x0004;
constexpr unsigned OFN_OVERWRITEPROMPT = 0x0002;
constexpr unsigned OFN_FILEMUSTEXIST = 0x1000;
constexpr unsigned OFN_PATHMUSTEXIST = 0x0800;

class CFileDialog {
public:
    CFileDialog(bool abrir, const std::string& extensionDefecto = {}, const std::string& nombre = {},
                unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const std::string& filtro = {},
                CWnd* padre = nullptr);

    int DoModal();                        // IDOK or IDCANCEL
    std::string GetPathName() const { return Ruta; }
    std::string GetFileName() const;      // without the folder
    std::string GetFileExt() const;       // without the dot
    std::string GetFileTitle() const;     // without folder and extension
    void SetTitle(const std::string& titulo) { Titulo = titulo; }

    // The filter in Qt's form: "Archivos XML (*.xml);;Todos (*.*)".
    static std::string FiltroQt(const std::string& filtro);
    // The name with the default extension added when it has none.
    static std::string ConExtension(const std::string& ruta, const std::string& extension);
    // True when ruta may be written: it does not exist, or the user agreed
    // to replace it.
    static bool ConfirmaReemplazo(const std::string& ruta);

private:
    bool PideNombre(const QString& inicial, std::string& elegida);

    bool Abrir;
    std::string Extension, Nombre, Filtro, Titulo, Ruta;
    unsigned Flags;
    CWnd* Padre;
};
