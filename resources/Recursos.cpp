/*
 * Finds a program's dialog templates, menus and strings by id, returning null or an empty string
 * when the id is absent, and builds the help index that either program fills with the same topics
 * under its own folder.
 */
#include "resources/Recursos.h"

const PlantillaDialogo* Recursos::BuscaDialogo(int id) const
{
    auto it = Dialogos.find(id);
    // The pointer refers into Dialogos and stays valid until that entry is erased or the Recursos
    // is destroyed.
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
    // An absent id and an empty entry both give "", so callers cannot tell them apart.
    return it == Cadenas.end() ? std::string() : it->second;
}

IndiceAyuda IndiceAyudaPrograma(const std::string& carpeta)
{
    IndiceAyuda a;
    a.Carpeta = carpeta;
    a.Temas = {
        {"Bienvenida", "indice.html"},
        {"Construir un modelo", "modelo.html"},
        {"La vista y el ratón", "vista.html"},
        {"El cálculo", "calculo.html"},
        {"Resultados", "resultados.html"},
        {"Combinaciones y dimensionado", "combinaciones.html"},
        {"Opciones", "opciones.html"},
        {"Archivos", "archivos.html"},
        {"Unidades", "unidades.html"},
    };
    // Keys must match menu titles exactly, '&' included; Editar, Crear and Borrar share one page.
    a.PaginaMenu = {
        {"&Archivo", "archivos.html"}, {"&Editar", "modelo.html"},       {"&Crear", "modelo.html"},
        {"&Borrar", "modelo.html"},    {"Ca&lcular", "calculo.html"},    {"&Dibujar", "vista.html"},
        {"&Resultados", "resultados.html"}, {"&Opciones", "opciones.html"}, {"Ay&uda", "indice.html"},
    };
    a.PaginaBarras = "vista.html";
    return a;
}
