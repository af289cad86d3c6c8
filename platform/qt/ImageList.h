// CImageList: the small pictures a tree or list control shows beside its items,
// addressed by their index in the order they were added.
#pragma once

#include <QIcon>
#include <QSize>

#include <vector>

// Colour flag of Create (the only one the programs use).
constexpr unsigned ILC_COLOR = 0x0;

class CImageList {
public:
    // An empty list of pictures of cx x cy pixels; the initial size and the
    // growth are only reservations.
    bool Create(int cx, int cy, unsigned, int inicial, int)
    {
        Tamano = QSize(cx, cy);
        Iconos.clear();
        Iconos.reserve(inicial > 0 ? inicial : 0);
        return true;
    }
    // Appends a picture; its index.
    int Add(const QIcon& icono)
    {
        Iconos.push_back(icono);
        return static_cast<int>(Iconos.size()) - 1;
    }
    int GetImageCount() const { return static_cast<int>(Iconos.size()); }
    QSize GetIconSize() const { return Tamano; }
    // The picture at an index; a null icon outside the list.
    QIcon GetIcon(int indice) const
    {
        return indice >= 0 && indice < GetImageCount() ? Iconos[indice] : QIcon();
    }

private:
    QSize Tamano{16, 16};
    std::vector<QIcon> Iconos;
};
