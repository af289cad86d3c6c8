#include "resources/Recursos.h"

const PlantillaDialogo* Recursos::BuscaDialogo(int id) const
{
    auto it = Dialogos.find(id);
    return it == Dialogos.end() ? nullptr : &it->second;
}

const Menu* Recursos::BuscaMenu(int id) const
{
    auto it = Menus.find(id);
    return it == Menus.end() ? nullptr : &it->second;
}

std::string Recursos::Cadena(int id) const
{
    auto it = Cadenas.find(id);
    return it == Cadenas.end() ? std::string() : it->second;
}
