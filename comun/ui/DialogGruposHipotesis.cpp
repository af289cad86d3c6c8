/*
 * Edits the model's load-case groups on working copies. OnInitDialog copies each group of
 * Estructura->ListaGrupos into Grupos, and every button changes Grupos and then calls RellenaArbol
 * to rebuild the tree from scratch. Each group item carries the address of its working copy as
 * item data, and each case item, placed under its group, carries the model's Hipotesis pointer, so
 * GrupoDeItem tells the two apart by looking the data up among the copies. Creating and modifying
 * a group go through CDialogAnadirNuevoGrupoHipotesis, and adding a case goes through
 * CDialogAnadirHipotesisEnGrupo, whose combo lists every case of the model. The code here never
 * writes to Estructura's lists.
 */
#include "comun/ui/DialogGruposHipotesis.h"

#include "model/Estructura.h"
#include "model/GrupoHipotesis.h"
#include "model/Hipotesis.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "comun/ui/ListasDialogo.h"

#include <algorithm>

namespace {

bool Pregunta(const std::string& texto)
{
    // Any answer but Yes counts as No.
    return AfxMessageBox(texto, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

// --- CDialogCrearGrupoHipotesis ---

CDialogCrearGrupoHipotesis::CDialogCrearGrupoHipotesis(bool espacial)
    : CDialog(IDD_CREAR_GRUPO_HIPOTESIS), Espacial(espacial)
{
    Conecta(TVN_SELCHANGED, IDC_GRUPOS_ARBOL, [this] { OnSelchangedArbol(); });
    Conecta(BN_CLICKED, IDC_GRUPOS_CREAR, [this] { OnCrearGrupo(); });
    Conecta(BN_CLICKED, IDC_GRUPOS_MODIFICAR, [this] { OnModificarGrupo(); });
    Conecta(BN_CLICKED, IDC_GRUPOS_BORRAR, [this] { OnBorrarGrupo(); });
    Conecta(BN_CLICKED, IDC_GRUPOS_ANADIR_HIPOTESIS, [this] { OnAnadirHipotesis(); });
    Conecta(BN_CLICKED, IDC_GRUPOS_ELIMINAR_HIPOTESIS, [this] { OnEliminarHipotesis(); });
}

CDialogCrearGrupoHipotesis::~CDialogCrearGrupoHipotesis() = default;

void CDialogCrearGrupoHipotesis::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRUPOS_ARBOL, Arbol);
    DDX_Control(pDX, IDC_GRUPOS_ELIMINAR_HIPOTESIS, BotonEliminarHipotesis);
    DDX_Control(pDX, IDC_GRUPOS_ANADIR_HIPOTESIS, BotonAnadirHipotesis);
    DDX_Control(pDX, IDC_GRUPOS_BORRAR, BotonBorrarGrupo);
    DDX_Control(pDX, IDC_GRUPOS_MODIFICAR, BotonModificarGrupo);
}

bool CDialogCrearGrupoHipotesis::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Grupos is cleared first, so a second OnInitDialog on the same object does not keep the
    // copies from an earlier run.
    Grupos.clear();
    if (Estructura)
        for (const auto& g : Estructura->ListaGrupos) {
            auto copia = std::make_unique<GrupoHipotesis>();
            // Each group gets a fresh copy through Copia, so edits in this dialog touch only
            // Grupos until the caller stores them.
            copia->Copia(*g);
            Grupos.push_back(std::move(copia));
        }
    RellenaArbol();
    Arbol.Estructura = Estructura;
    Arbol.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    // Nothing is selected yet, so every button that acts on a selection starts disabled.
    BotonEliminarHipotesis.EnableWindow(false);
    BotonAnadirHipotesis.EnableWindow(false);
    BotonBorrarGrupo.EnableWindow(false);
    BotonModificarGrupo.EnableWindow(false);
    return true;
}

void CDialogCrearGrupoHipotesis::RellenaArbol()
{
    Arbol.DeleteAllItems();
    for (const auto& g : Grupos) {
        // An active group "G1" with factors 1.35 and 0 reads "G1 - Des: 1.35 Fav: 0.00" in the
        // space form and "G1 - Desfavorable: 1.35 Favorable: 0.00" otherwise. An inactive group
        // shows "(No activo)" before the dash.
        const std::string texto =
            Espacial ? Formatea("%s %s- Des: %.2f Fav: %.2f", g->Nombre.c_str(), g->Activo ? "" : "(No activo)",
                                g->GamaDesfResist, g->GamaFavoResist)
                     : Formatea("%s %s- Desfavorable: %.2f Favorable: %.2f", g->Nombre.c_str(),
                                g->Activo ? "" : "(No activo) ", g->GamaDesfResist, g->GamaFavoResist);
        HTREEITEM grupo = Arbol.InsertItem(texto);
        // The group item's data is the address of its working copy, which stays valid while its
        // unique_ptr in Grupos holds it.
        Arbol.SetItemData(grupo, reinterpret_cast<DWORD_PTR>(g.get()));
        for (const ::Hipotesis* h : g->ListaHipotesis) {
            HTREEITEM caso = Arbol.InsertItem(h->Nombre, grupo);
            // A case item's data is a model Hipotesis, never a group copy, which is what lets
            // GrupoDeItem return null for it.
            Arbol.SetItemData(caso, reinterpret_cast<DWORD_PTR>(h));
        }
        Arbol.Expand(grupo, TVE_EXPAND);
    }
    Arbol.Expand(TVI_ROOT, TVE_EXPAND);
    // Every item was recreated, so the old selection is dropped explicitly before the buttons are
    // reset.
    Arbol.SelectItem(nullptr);
    BotonEliminarHipotesis.EnableWindow(false);
    BotonAnadirHipotesis.EnableWindow(false);
    BotonBorrarGrupo.EnableWindow(false);
}

GrupoHipotesis* CDialogCrearGrupoHipotesis::GrupoDeItem(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    // The data is compared with each copy instead of being trusted as a group, so a case item,
    // whose data matches no copy, yields null.
    const auto* dato = reinterpret_cast<const GrupoHipotesis*>(Arbol.GetItemData(item));
    for (const auto& g : Grupos)
        if (g.get() == dato)
            return g.get();
    return nullptr;
}

GrupoHipotesis* CDialogCrearGrupoHipotesis::GrupoDe(const ::Hipotesis* hipotesis,
                                                    const GrupoHipotesis* salvo) const
{
    // This is a linear search over each group's case list. With salvo set to the group being
    // edited, a case already in that group is not reported.
    for (const auto& g : Grupos)
        if (g.get() != salvo &&
            std::find(g->ListaHipotesis.begin(), g->ListaHipotesis.end(), hipotesis) != g->ListaHipotesis.end())
            return g.get();
    return nullptr;
}

void CDialogCrearGrupoHipotesis::OnSelchangedArbol()
{
    HTREEITEM item = Arbol.GetSelectedItem();
    // Groups sit at the root, so any item with a parent is a case. With no selection, item is null
    // and esCaso is false.
    const bool esCaso = item && Arbol.GetParentItem(item);
    BotonBorrarGrupo.EnableWindow(!esCaso);
    BotonModificarGrupo.EnableWindow(!esCaso);
    // Adding a case needs at least one case in the model to choose from.
    BotonAnadirHipotesis.EnableWindow(!esCaso && Estructura && !Estructura->ListaHipotesis.empty());
    BotonEliminarHipotesis.EnableWindow(esCaso);
}

void CDialogCrearGrupoHipotesis::OnCrearGrupo()
{
    CDialogAnadirNuevoGrupoHipotesis dialogo;
    // A new group is offered an unfavourable factor of 1.35, a favourable factor of 0, and is
    // active.
    dialogo.CoefDesfavorable = 1.35;
    dialogo.CoefFavorable = 0.0;
    // The suggested name counts the existing groups, so with two groups already the dialog offers
    // "Grupo 2".
    dialogo.Nombre = Formatea("Grupo %d", static_cast<int>(Grupos.size()));
    dialogo.Activo = 1;
    if (dialogo.DoModal() != IDOK)
        return;
    auto grupo = std::make_unique<GrupoHipotesis>();
    grupo->Nombre = dialogo.Nombre;
    grupo->GamaDesfResist = dialogo.CoefDesfavorable;
    grupo->GamaFavoResist = dialogo.CoefFavorable;
    grupo->Activo = dialogo.Activo ? 1 : 0;
    // The new group goes last, so after the rebuild the tree shows it at the bottom.
    Grupos.push_back(std::move(grupo));
    RellenaArbol();
}

void CDialogCrearGrupoHipotesis::OnModificarGrupo()
{
    // This is null when a case item or nothing is selected, and then nothing happens.
    GrupoHipotesis* grupo = GrupoDeItem(Arbol.GetSelectedItem());
    if (!grupo)
        return;
    CDialogAnadirNuevoGrupoHipotesis dialogo;
    dialogo.Titulo = "Modificar grupo: " + grupo->Nombre;
    dialogo.Nombre = grupo->Nombre;
    dialogo.CoefDesfavorable = grupo->GamaDesfResist;
    dialogo.CoefFavorable = grupo->GamaFavoResist;
    dialogo.Activo = grupo->Activo;
    if (dialogo.DoModal() != IDOK)
        return;
    grupo->Nombre = dialogo.Nombre;
    grupo->GamaDesfResist = dialogo.CoefDesfavorable;
    grupo->GamaFavoResist = dialogo.CoefFavorable;
    // Activo is stored back as 0 or 1, whatever nonzero value the check box gave.
    grupo->Activo = dialogo.Activo ? 1 : 0;
    RellenaArbol();
}

void CDialogCrearGrupoHipotesis::OnBorrarGrupo()
{
    GrupoHipotesis* grupo = GrupoDeItem(Arbol.GetSelectedItem());
    // This branch is reached when the selection is not a group, for example a case item.
    if (!grupo) {
        AfxMessageBox("Error interno al intentar borrar grupo de hipótesis");
        return;
    }
    if (!Pregunta(Formatea("Desea borrar el grupo de hipótesis \"%s\" ?\n(Las hipótesis asociadas no se borrarán)",
                           grupo->Nombre.c_str())))
        return;
    // GrupoDeItem found the group among the copies, so find_if lands on it. Erasing the unique_ptr
    // frees the copy, while the model's cases it listed stay in the model.
    Grupos.erase(std::find_if(Grupos.begin(), Grupos.end(), [grupo](const auto& g) { return g.get() == grupo; }));
    RellenaArbol();
}

void CDialogCrearGrupoHipotesis::OnAnadirHipotesis()
{
    GrupoHipotesis* grupo = GrupoDeItem(Arbol.GetSelectedItem());
    if (!grupo)
        return;
    CDialogAnadirHipotesisEnGrupo dialogo;
    dialogo.Estructura = Estructura;
    dialogo.NombreGrupo = grupo->Nombre;
    if (dialogo.DoModal() != IDOK)
        return;
    // OK with no case chosen in the combo leaves Hipotesis null.
    if (!dialogo.Hipotesis) {
        AfxMessageBox("No se ha elegido ninguna hipótesis");
        return;
    }
    // A case in two groups would enter every combination twice; twice in
    // one group it is only a second choice of that group.
    if (const GrupoHipotesis* otro = GrupoDe(dialogo.Hipotesis, grupo)) {
        AfxMessageBox(Formatea("La hipótesis \"%s\" ya pertenece al grupo \"%s\"\n"
                               "Una hipótesis sólo puede formar parte de un grupo",
                               dialogo.Hipotesis->Nombre.c_str(), otro->Nombre.c_str()),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    // Only the pointer is stored; the case itself stays in the model's ListaHipotesis.
    grupo->ListaHipotesis.push_back(dialogo.Hipotesis);
    RellenaArbol();
}

void CDialogCrearGrupoHipotesis::OnEliminarHipotesis()
{
    HTREEITEM item = Arbol.GetSelectedItem();
    // A case item's parent is its group. A selected group item has no parent, so GrupoDeItem gets
    // null and nothing happens.
    GrupoHipotesis* grupo = item ? GrupoDeItem(Arbol.GetParentItem(item)) : nullptr;
    if (!grupo)
        return;
    // The data is read as a case because only case items have a parent that is a group.
    const auto* hipotesis = reinterpret_cast<const ::Hipotesis*>(Arbol.GetItemData(item));
    if (!Pregunta(Formatea("Desea eliminar la hipótesis \"%s\"\ndel grupo \"%s\" ?", hipotesis->Nombre.c_str(),
                           grupo->Nombre.c_str())))
        return;
    std::vector<::Hipotesis*>& lista = grupo->ListaHipotesis;
    // The search runs from the back, so a case listed more than once in the group loses only its
    // last entry per click. std::next(ultima).base() gives the forward iterator at that same
    // element.
    const auto ultima = std::find(lista.rbegin(), lista.rend(), hipotesis);
    if (ultima != lista.rend())
        lista.erase(std::next(ultima).base());
    RellenaArbol();
}

// --- CDialogAnadirNuevoGrupoHipotesis ---

CDialogAnadirNuevoGrupoHipotesis::CDialogAnadirNuevoGrupoHipotesis() : CDialog(IDD_ANADIR_NUEVO_GRUPO_HIPOTESIS) {}

void CDialogAnadirNuevoGrupoHipotesis::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GRUPO_COEF_DESFAVORABLE, CoefDesfavorable);
    DDX_Text(pDX, IDC_GRUPO_COEF_FAVORABLE, CoefFavorable);
    DDX_Text(pDX, IDC_GRUPO_NOMBRE, Nombre);
    DDX_Check(pDX, IDC_GRUPO_ACTIVO, Activo);
}

bool CDialogAnadirNuevoGrupoHipotesis::OnInitDialog()
{
    CDialog::OnInitDialog();
    // An empty Titulo keeps the template's caption, as when creating a group; OnModificarGrupo
    // sets Titulo.
    if (!Titulo.empty())
        SetWindowText(Titulo);
    return true;
}

// --- CDialogAnadirHipotesisEnGrupo ---

CDialogAnadirHipotesisEnGrupo::CDialogAnadirHipotesisEnGrupo() : CDialog(IDD_ANADIR_HIPOTESIS_EN_GRUPO)
{
    Conecta(CBN_SELCHANGE, IDC_GRUPO_HIPOTESIS, [this] { OnChangeHipotesis(); });
}

void CDialogAnadirHipotesisEnGrupo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GRUPO_NOMBRE_GRUPO, NombreGrupo);
    DDX_Control(pDX, IDC_GRUPO_HIPOTESIS, ComboHipotesis);
}

bool CDialogAnadirHipotesisEnGrupo::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboHipotesis.ResetContent();
    // Each item's data is the model case it names.
    if (Estructura)
        for (const auto& h : Estructura->ListaHipotesis)
            AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    EligeObjeto(ComboHipotesis, nullptr);
    // Hipotesis is read from the combo right after the initial choice and again on each change, so
    // at OK it matches the combo.
    Hipotesis = ObjetoElegido<::Hipotesis>(ComboHipotesis);
    return true;
}

void CDialogAnadirHipotesisEnGrupo::OnChangeHipotesis()
{
    Hipotesis = ObjetoElegido<::Hipotesis>(ComboHipotesis);
}
