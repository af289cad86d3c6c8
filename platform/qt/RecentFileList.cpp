/*
 * Keeps at most Tamano paths, newest first, and stores them in one settings group as numbered
 * values.
 */
#include "platform/qt/RecentFileList.h"
#include "platform/qt/Latin1.h"

#include <QFile>
#include <QSettings>

#include <algorithm>

void CRecentFileList::Add(const std::string& ruta)
{
    if (ruta.empty() || Tamano <= 0)
        return;
    // Any earlier copy is dropped before the path goes to the front: with size 3, [b, a, c] plus a
    // gives [a, b, c], then d gives [d, a, b].
    Rutas.erase(std::remove(Rutas.begin(), Rutas.end(), ruta), Rutas.end());
    Rutas.insert(Rutas.begin(), ruta);
    if (static_cast<int>(Rutas.size()) > Tamano)
        Rutas.resize(Tamano);
}

void CRecentFileList::Remove(int indice)
{
    if (indice >= 0 && indice < GetCount())
        Rutas.erase(Rutas.begin() + indice);
}

std::string CRecentFileList::GetMenuText(int indice) const
{
    // Entry 0 with path a&b gives "&1 a&&b", so the path's & is not taken as a shortcut mark.
    std::string texto = "&" + std::to_string(indice + 1) + " ";
    for (char c : Rutas.at(indice)) {
        texto += c;
        if (c == '&')
            texto += '&';
    }
    return texto;
}

// File names are bytes; the settings keep them as the system decodes them.
void CRecentFileList::ReadList(QSettings& ajustes)
{
    Rutas.clear();
    ajustes.beginGroup(QStringLiteral("Recent File List"));
    for (int i = 1; i <= Tamano; ++i) {
        QString r = ajustes.value(QStringLiteral("File%1").arg(i)).toString();
        // Empty values are skipped, so gaps close up.
        if (!r.isEmpty())
            Rutas.push_back(ARuta(r));
    }
    ajustes.endGroup();
}

void CRecentFileList::WriteList(QSettings& ajustes) const
{
    ajustes.beginGroup(QStringLiteral("Recent File List"));
    // Clears the group first, so entries past the current count do not linger.
    ajustes.remove(QString());
    for (int i = 0; i < GetCount(); ++i)
        ajustes.setValue(QStringLiteral("File%1").arg(i + 1),
                         DesdeRuta(Rutas[i]));
    ajustes.endGroup();
}
