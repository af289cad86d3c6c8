// The recent-file list: the last N files opened or saved, newest first, kept
// in the settings under "Recent File List" as File1 to FileN.
#pragma once

#include <string>
#include <vector>

class QSettings;

class CRecentFileList {
public:
    explicit CRecentFileList(int tamano) : Tamano(tamano) {}

    // The path moves (or enters) at the front; the oldest falls off.
    void Add(const std::string& ruta);
    void Remove(int indice);
    int GetSize() const { return Tamano; }
    int GetCount() const { return static_cast<int>(Rutas.size()); }
    const std::string& operator[](int indice) const { return Rutas.at(indice); }
    // The menu text of an entry: "&1 name", '&' in the path doubled.
    std::string GetMenuText(int indice) const;

    void ReadList(QSettings& ajustes);
    void WriteList(QSettings& ajustes) const;

private:
    int Tamano;
    std::vector<std::string> Rutas;
};
