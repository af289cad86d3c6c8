// The plane-frame program's resources: ids that must not collide, a prompt for
// every command, the menu texts and accelerators that go together, the
// context menus by name, the toolbars with the load-case combo box, the about
// box, and pictures that exist in the resource file.
#include "platform/core/Mensajes.h"
#include "resources/frazol/Ids.h"
#include "resources/frazol/RecursosFrazol.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace {

// A file that cannot be read gives an empty string, which the callers then check.
std::string LeeFichero(const std::string& ruta)
{
    std::ifstream f(ruta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every "constexpr int NOMBRE = numero;" of the id headers.
std::vector<std::pair<std::string, int>> IdsDeclarados()
{
    std::vector<std::pair<std::string, int>> ids;
    // Only declarations written in exactly this form, with a decimal value, are collected. Any
    // other form is skipped silently.
    std::regex declaracion(R"(constexpr int ([A-Z_0-9]+) = (\d+);)");
    // Both headers are read from the source root given by FRAZOL_FUENTES, and their ids are merged
    // into one list.
    for (const char* cabecera : {"/resources/IdsMarco.h", "/resources/frazol/Ids.h"}) {
        std::string texto = LeeFichero(std::string(FRAZOL_FUENTES) + cabecera);
        EXPECT_FALSE(texto.empty()) << cabecera;
        for (std::sregex_iterator it(texto.begin(), texto.end(), declaracion), fin; it != fin; ++it)
            ids.emplace_back((*it)[1], std::stoi((*it)[2]));
    }
    return ids;
}

bool Empieza(const std::string& s, const std::string& prefijo)
{
    // compare gives 0 only when the first prefijo.size() characters match. A shorter s never
    // matches.
    return s.compare(0, prefijo.size(), prefijo) == 0;
}

// Visits every command item of a menu tree (not separators nor popups).
void RecorreComandos(const std::vector<ElementoMenu>& elementos,
                     const std::function<void(const ElementoMenu&)>& visita)
{
    // Popups are walked into, and items with Id 0 or less, such as separators, are skipped.
    for (const ElementoMenu& e : elementos) {
        if (!e.Hijos.empty())
            RecorreComandos(e.Hijos, visita);
        else if (e.Id > 0)
            visita(e);
    }
}

// Depth-first search for the first leaf with that id. A popup carrying the same id is passed over.
const ElementoMenu* BuscaComando(const std::vector<ElementoMenu>& elementos, int id)
{
    for (const ElementoMenu& e : elementos) {
        if (e.Id == id && e.Hijos.empty())
            return &e;
        if (const ElementoMenu* h = BuscaComando(e.Hijos, id))
            return h;
    }
    return nullptr;
}

const BarraHerramientas* BuscaBarra(int id)
{
    // Linear search over the program's toolbars; nullptr when no bar has that id.
    for (const BarraHerramientas& b : RecursosFrazol().Barras)
        if (b.Id == id)
            return &b;
    return nullptr;
}

}  // namespace

TEST(RecursosFrazol, IdsDoNotCollideWhereTheyShareANumberSpace)
{
    std::map<int, std::string> comandos, dialogos, iconos, recursos, cursores;
    std::vector<std::pair<std::string, int>> cadenas;
    // emplace fails when the number is already taken in that space, and the failure names both
    // ids. Each kind of id gets its own map, because different kinds may share numbers.
    auto unico = [](std::map<int, std::string>& espacio, const std::string& nombre, int valor) {
        auto [it, nuevo] = espacio.emplace(valor, nombre);
        EXPECT_TRUE(nuevo) << nombre << " and " << it->second << " share " << valor;
    };
    for (const auto& [nombre, valor] : IdsDeclarados()) {
        // The first matching prefix decides the space. Of the IDC_ names, only cursors are
        // checked.
        if (Empieza(nombre, "ID_"))
            unico(comandos, nombre, valor);
        else if (Empieza(nombre, "IDD_"))
            unico(dialogos, nombre, valor);
        else if (Empieza(nombre, "IDI_"))
            unico(iconos, nombre, valor);
        else if (Empieza(nombre, "IDR_"))
            unico(recursos, nombre, valor);
        else if (Empieza(nombre, "IDC_CURSOR_"))
            unico(cursores, nombre, valor);
        else if (Empieza(nombre, "IDS_") || Empieza(nombre, "AFX_IDS_"))
            cadenas.emplace_back(nombre, valor);
    }
    // Shows that the headers were found and parsed: the count is large, and a known command sits
    // at its number.
    EXPECT_GT(comandos.size(), 150u);
    EXPECT_EQ(comandos.at(314), "ID_LIST_HIPO_MAIN");
    // Prompts of commands and resource strings share the string table.
    std::set<int> numerosCadena;
    // String ids must be unique among themselves, and must not equal a command id, since a
    // command's prompt is the string with its own number. They must not equal a resource id
    // either.
    for (const auto& [nombre, valor] : cadenas) {
        EXPECT_TRUE(numerosCadena.insert(valor).second) << nombre;
        EXPECT_EQ(comandos.count(valor), 0u) << nombre << " collides with " << comandos[valor];
        EXPECT_EQ(recursos.count(valor), 0u) << nombre;
    }
}

TEST(RecursosFrazol, EveryCommandHasAPromptAndATooltip)
{
    const Recursos& r = RecursosFrazol();
    std::set<int> ids;
    // Collects every command reachable from menus, toolbar buttons (separators have Id 0), picture
    // collections and accelerators.
    for (const auto& [id, menu] : r.Menus)
        RecorreComandos(menu.Elementos, [&](const ElementoMenu& e) { ids.insert(e.Id); });
    for (const BarraHerramientas& b : r.Barras)
        for (const BotonBarra& boton : b.Botones)
            if (boton.Id != 0)
                ids.insert(boton.Id);
    for (const BarraHerramientas& b : ColeccionesImagenesFrazol())
        for (const BotonBarra& boton : b.Botones)
            ids.insert(boton.Id);
    for (const Acelerador& a : r.Aceleradores)
        ids.insert(a.Comando);
    EXPECT_GT(ids.size(), 100u);  // the walk reached every menu and bar
    // Each string is "prompt\ntooltip": one newline, with text on both sides. For example, "Dibuja
    // la forma...\nDibujar perfil" passes, while "Abrir\n" has no tooltip.
    for (int id : ids) {
        std::string cadena = r.Cadena(id);
        size_t salto = cadena.find('\n');
        ASSERT_NE(salto, std::string::npos) << "command " << id << ": \"" << cadena << "\"";
        EXPECT_GT(salto, 0u) << "command " << id << " has no prompt";
        EXPECT_LT(salto + 1, cadena.size()) << "command " << id << " has no tooltip";
        EXPECT_EQ(cadena.find('\n', salto + 1), std::string::npos) << "command " << id;
    }
    EXPECT_EQ(r.Cadena(ID_VER_FORMA_PERFILES),
              "Dibuja la forma del perfil estructural asociado a cada barra\nDibujar perfil");
}

TEST(RecursosFrazol, MainMenuHasItsMenusAndTexts)
{
    // Top-level items of the main menu are popups only: Id 0 with children.
    const Menu* menu = RecursosFrazol().BuscaMenu(IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> titulos;
    for (const ElementoMenu& e : menu->Elementos) {
        EXPECT_EQ(e.Id, 0);
        EXPECT_FALSE(e.Hijos.empty()) << e.Texto;
        titulos.push_back(e.Texto);
    }
    EXPECT_EQ(titulos, (std::vector<std::string>{"&Archivo", "&Editar", "&Crear", "&Borrar", "Ca&lcular",
                                                 "&Dibujar", "&Resultados", "&Opciones", "Ay&uda"}));

    // Texts are Latin-1, with their mnemonics and accelerator texts.
    struct Caso { int id; const char* texto; };
    // Texts keep their Latin-1 bytes. The text after a tab is the accelerator shown in the menu.
    const Caso casos[] = {
        {ID_FILE_OPEN, "&Abrir...\tCtrl+A"},
        {ID_FILE_PRINT_PREVIEW, "&Presentaci\xf3n preliminar"},
        {ID_EDIT_COPY, "&Copiar imagen\tCtrl+C"},
        {ID_CREAR_VIGA_EMPOTRADA_ARTICULADA, "Viga em&potrada-articulada"},
        {ID_CREAR_MOMENTO_PRETENSION, "M&omento de pretensi\xf3n en muelle..."},
        {ID_BORRAR_LIGADURA, "Condici\xf3n de &apoyo..."},
        {ID_VER_TENSION_VON_MISES, "Valor de la tensi\xf3n de Von &Mises"},
        {ID_DEFORMACIONES_COMBINADAS_NUDO, "Deformaciones combinadas en &nudos..."},
        {ID_TAMANO_LETRA, "Tama\xf1o de &letra..."},
        {ID_VALORES_DEFORMACIONES, "&Deformaciones locales en barras"},
        {ID_VIEW_TOOLBARS_LIST, ""},
        {ID_APP_ABOUT, "&Acerca de Frazol..."},
    };
    for (const Caso& c : casos) {
        const ElementoMenu* e = BuscaComando(menu->Elementos, c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->Texto, c.texto);
    }

    // A command appears once in the main menu; only the toolbar list has no text.
    std::set<int> vistos;
    // Every command appears once in the main menu. Only the toolbar list item may have no text.
    RecorreComandos(menu->Elementos, [&](const ElementoMenu& e) {
        EXPECT_TRUE(vistos.insert(e.Id).second) << e.Id << " twice";
        EXPECT_TRUE(!e.Texto.empty() || e.Id == ID_VIEW_TOOLBARS_LIST) << e.Id;
    });
}

TEST(RecursosFrazol, AcceleratorTextsOfTheMenuMatchTheAcceleratorTable)
{
    const Recursos& r = RecursosFrazol();
    std::set<std::pair<std::string, int>> tabla;
    std::set<std::pair<std::string, unsigned>> teclas;
    // Rebuilds the text each accelerator would show: control with "A" gives "Ctrl+A". teclas
    // refuses the same key with the same modifiers twice.
    for (const Acelerador& a : r.Aceleradores) {
        // Ctrl with a letter; help alone on F1, help mode on Shift+F1.
        EXPECT_TRUE(a.Modificadores == AcelControl || a.Tecla == "F1") << a.Tecla;
        const std::string texto = (a.Modificadores & AcelControl ? "Ctrl+" : "") +
                                  std::string(a.Modificadores & AcelMayusculas ? "Shift+" : "") + a.Tecla;
        tabla.emplace(texto, a.Comando);
        EXPECT_TRUE(teclas.emplace(a.Tecla, a.Modificadores).second) << a.Tecla << " twice";
    }
    EXPECT_EQ(tabla.count({"F1", ID_HELP}), 1u);
    EXPECT_EQ(tabla.count({"Shift+F1", ID_CONTEXT_HELP}), 1u);
    int conTecla = 0;
    // A menu text such as "&Abrir...\tCtrl+A" needs the pair {"Ctrl+A", ID_FILE_OPEN} in the
    // table, so each shown shortcut runs that item's own command.
    RecorreComandos(r.BuscaMenu(IDR_MAINFRAME)->Elementos, [&](const ElementoMenu& e) {
        size_t tab = e.Texto.find('\t');
        if (tab == std::string::npos)
            return;
        ++conTecla;
        EXPECT_EQ(tabla.count({e.Texto.substr(tab + 1), e.Id}), 1u) << e.Texto;
    });
    EXPECT_EQ(conTecla, 6);  // new, open, save, print, undo, copy
}

TEST(RecursosFrazol, ContextMenusAreRegisteredByNameWithOnePopup)
{
    struct Caso { int id; const char* nombre; const char* titulo; int primero; };
    const Caso casos[] = {
        {IDR_MENU_NUDO, "Nudo", "&Nudo", ID_EDITAR_NUDO_SELECCIONADO},
        {IDR_MENU_BARRA, "Barra", "&Barra", ID_EDITAR_BARRA_SELECCIONADA},
        {IDR_MENU_VISTA, "Vista", "&Estandar", ID_CENTRAR},
        {IDR_MENU_LIGADURA, "Ligadura", "&Ligadura", ID_IMPONER_DEFORMACION},
        {IDR_MENU_CARGA, "Carga", "&Carga", ID_BORRAR_CARGA_SELECCIONADA},
        {IDR_MENU_RESORTE, "Uni\xf3n flexible al giro", "&Resorte", ID_EDITAR_RESORTE_SELECCIONADO},
    };
    const Recursos& r = RecursosFrazol();
    // Seven menus: the main one and the six context menus below.
    EXPECT_EQ(r.Menus.size(), 7u);
    for (const Caso& c : casos) {
        const Menu* m = r.BuscaMenu(c.id);
        ASSERT_NE(m, nullptr) << c.nombre;
        EXPECT_EQ(m->Nombre, c.nombre);
        // A context menu is one popup, and its first child is the given command.
        ASSERT_EQ(m->Elementos.size(), 1u) << c.nombre;
        EXPECT_EQ(m->Elementos[0].Texto, c.titulo);
        ASSERT_FALSE(m->Elementos[0].Hijos.empty());
        EXPECT_EQ(m->Elementos[0].Hijos[0].Id, c.primero) << c.nombre;
    }
    // The bar menu carries the load sub-menu, the spring menu its own texts.
    const ElementoMenu& barra = r.BuscaMenu(IDR_MENU_BARRA)->Elementos[0];
    // The command is searched among the bar popup's children at any depth.
    const ElementoMenu* momento = BuscaComando(barra.Hijos, ID_APLICAR_MOMENTO_PUNTUAL);
    ASSERT_NE(momento, nullptr);
    EXPECT_EQ(momento->Texto, "&Momento puntual...");
    // The spring menu reuses the generic delete command under its own text.
    EXPECT_EQ(BuscaComando(r.BuscaMenu(IDR_MENU_RESORTE)->Elementos, ID_BORRAR_ELEMENTO_SELECCIONADO)->Texto,
              "&Borrar resorte...");
}

TEST(RecursosFrazol, ToolbarsAndTheLoadCaseComboBox)
{
    const BarraHerramientas* estandar = BuscaBarra(IDR_MAINFRAME);
    const BarraHerramientas* resultados = BuscaBarra(IDR_RESULTADOS);
    ASSERT_NE(estandar, nullptr);
    ASSERT_NE(resultados, nullptr);
    EXPECT_EQ(estandar->Titulo, "Est\xe1ndar");
    EXPECT_EQ(resultados->Titulo, "Resultados");
    EXPECT_EQ(RecursosFrazol().Barras.size(), 2u);

    // Separators have Id 0 and are only counted. Button ids are unique within a bar and each has a
    // picture, and no bar starts or ends with a separator.
    auto cuenta = [](const BarraHerramientas& b, int& botones, int& separadores) {
        botones = separadores = 0;
        std::set<int> ids;
        for (const BotonBarra& boton : b.Botones) {
            if (boton.Id == 0) {
                ++separadores;
                continue;
            }
            ++botones;
            EXPECT_TRUE(ids.insert(boton.Id).second) << b.Titulo << ": " << boton.Id << " twice";
            EXPECT_FALSE(boton.Icono.empty()) << boton.Id;
        }
        EXPECT_NE(b.Botones.front().Id, 0);
        EXPECT_NE(b.Botones.back().Id, 0);
    };
    int botones, separadores;
    cuenta(*estandar, botones, separadores);
    EXPECT_EQ(botones, 32);
    EXPECT_EQ(separadores, 8);
    cuenta(*resultados, botones, separadores);
    EXPECT_EQ(botones, 19);
    EXPECT_EQ(separadores, 6);

    // The combo box takes the first place of "Resultados" and no other.
    const BotonBarra& combo = resultados->Botones.front();
    // The combo box sits at the first place of the results bar, with its command id and width.
    EXPECT_EQ(combo.Id, ID_LIST_HIPO_MAIN);
    EXPECT_TRUE(combo.EsCombo);
    EXPECT_EQ(combo.AnchoCombo, 320);
    // Counts combo boxes on every bar: each bool adds 0 or 1.
    int combos = 0;
    for (const BarraHerramientas& b : RecursosFrazol().Barras)
        for (const BotonBarra& boton : b.Botones)
            combos += boton.EsCombo;
    EXPECT_EQ(combos, 1);
    EXPECT_EQ(RecursosFrazol().Cadena(ID_LIST_HIPO_MAIN),
              "Permite elegir la hip\xf3tesis de carga activa\nLista de hip\xf3tesis de carga");
}

TEST(RecursosFrazol, CommandPicturesComeFromToolbarsThenCollections)
{
    // Collections hold pictures for commands that have no toolbar button.
    const auto& colecciones = ColeccionesImagenesFrazol();
    ASSERT_EQ(colecciones.size(), 2u);
    EXPECT_EQ(colecciones[0].Id, IDR_IMAGENES_CONTEXTO);
    EXPECT_EQ(colecciones[0].Botones.size(), 19u);
    EXPECT_EQ(colecciones[1].Id, IDR_IMAGENES_MENUS);
    EXPECT_EQ(colecciones[1].Botones.size(), 36u);

    // The lookup gives the resource path of a command's picture, and an empty string for a command
    // without one or for id 0.
    EXPECT_EQ(IconoComandoFrazol(ID_FILE_NEW), ":/frazol/iconos/nuevo.svg");
    EXPECT_EQ(IconoComandoFrazol(ID_AMPLIAR_IMAGEN), ":/frazol/iconos/ampliar.svg");
    EXPECT_EQ(IconoComandoFrazol(ID_APP_EXIT), "");
    EXPECT_EQ(IconoComandoFrazol(0), "");
}

TEST(RecursosFrazol, EveryPictureNamedIsInTheResourceFile)
{
    std::string qrc = LeeFichero(std::string(FRAZOL_FUENTES) + "/resources/frazol/frazol.qrc");
    std::smatch prefijo;
    // The first qresource prefix is taken for every listed file.
    ASSERT_TRUE(std::regex_search(qrc, prefijo, std::regex(R"x(<qresource prefix="([^"]*)">)x")));
    std::set<std::string> enQrc;
    std::regex fichero(R"(<file>([^<]+)</file>)");
    for (std::sregex_iterator it(qrc.begin(), qrc.end(), fichero), fin; it != fin; ++it) {
        // Each file gets the name ":" + prefix + "/" + file, the form the named pictures use. Each
        // file must also exist on disk.
        enQrc.insert(":" + prefijo[1].str() + "/" + (*it)[1].str());
        std::ifstream svg(std::string(FRAZOL_FUENTES) + "/resources/frazol/" + (*it)[1].str());
        EXPECT_TRUE(svg.good()) << (*it)[1];
    }

    // Gathers every picture name the program uses: buttons, collections, icons, cursors and dialog
    // images.
    std::set<std::string> nombrados;
    for (const BarraHerramientas& b : RecursosFrazol().Barras)
        for (const BotonBarra& boton : b.Botones)
            if (boton.Id != 0)
                nombrados.insert(boton.Icono);
    for (const BarraHerramientas& b : ColeccionesImagenesFrazol())
        for (const BotonBarra& boton : b.Botones)
            nombrados.insert(boton.Icono);
    for (const auto& [id, ruta] : IconosFrazol())
        nombrados.insert(ruta);
    for (const auto& [id, cursor] : CursoresFrazol()) {
        nombrados.insert(cursor.Imagen);
        // A cursor's hot spot must fall inside a 16x16 image.
        EXPECT_TRUE(cursor.X >= 0 && cursor.X < 16 && cursor.Y >= 0 && cursor.Y < 16) << id;
    }
    // An image control carries its picture's path in Texto.
    for (const auto& [id, plantilla] : RecursosFrazol().Dialogos)
        for (const ControlPlantilla& c : plantilla.Controles)
            if (c.Tipo == TipoControl::Imagen)
                nombrados.insert(c.Texto);
    for (const std::string& ruta : nombrados)
        EXPECT_EQ(enQrc.count(ruta), 1u) << ruta;
    // Icons of the panes and the tree images, cursors of the ten mouse modes.
    for (int id : {IDI_FRAZOL, IDI_PANE_NUDOS, IDI_PANE_LIGADURAS, IDI_PANE_ELEMENTOS, IDI_PANE_CARGAS,
                   IDI_NUDO_SIN_GIRO, IDI_NUDO_UN_GIRO, IDI_NUDO_LIBRE, IDI_NUDO_VARIOS_GIROS,
                   IDI_BARRA_ARTICULADA, IDI_VIGA_EMPOTRADA, IDI_VIGA_EMPOTRADA_ARTICULADA, IDI_RESORTE})
        EXPECT_EQ(IconosFrazol().count(id), 1u) << id;
    EXPECT_EQ(CursoresFrazol().size(), 10u);
}

TEST(RecursosFrazol, AboutBoxTemplate)
{
    const PlantillaDialogo* d = RecursosFrazol().BuscaDialogo(IDD_ABOUTBOX);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Titulo, "Acerca de Frazol");
    EXPECT_EQ(d->Ancho, 240);
    EXPECT_EQ(d->Alto, 100);
    const ControlPlantilla* version = nullptr;
    const ControlPlantilla* aceptar = nullptr;
    // Every control must lie wholly inside the dialog.
    for (const ControlPlantilla& c : d->Controles) {
        EXPECT_GE(c.X, 0);
        EXPECT_GE(c.Y, 0);
        EXPECT_LE(c.X + c.Ancho, d->Ancho) << c.Texto;
        EXPECT_LE(c.Y + c.Alto, d->Alto) << c.Texto;
        if (c.Id == IDC_VERSION)
            version = &c;
        if (c.Id == IDOK)
            aceptar = &c;
    }
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->Tipo, TipoControl::Edicion);
    EXPECT_TRUE(version->Estilo & EstiloSoloLectura);
    ASSERT_NE(aceptar, nullptr);
    EXPECT_EQ(aceptar->Texto, "Aceptar");
    // Centred means equal margins: X = (240 - width) / 2, so 2X + width = 240.
    EXPECT_EQ(2 * aceptar->X + aceptar->Ancho, d->Ancho);  // centred
    EXPECT_GT(aceptar->Y, version->Y);

    // The main string holds the document fields, separated by newlines; the second field is empty.
    EXPECT_EQ(RecursosFrazol().Cadena(IDR_MAINFRAME),
              "Frazol\n\nFrazol\nEstructuras 2D (*.xml)\n.xml\nFrazol.Document\nFrazol Document");
}
