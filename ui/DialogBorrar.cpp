/*
 * Implements the pickers behind the delete commands, built on two bases that fill a combo through
 * a virtual Rellena. CDialogBorrarLista fills its single list from the model and selects the
 * preselected object. CDialogBorrarEnHipotesis adds a load-case combo, and each case choice
 * rebuilds the object list from that case's items. Nodes, elements and supports are offered only
 * when the model's reference counters give zero; profiles and materials only when CuentaUsos finds
 * no element using them. At OK the chosen pointer, possibly null, goes to PonResultado. A
 * non-empty Mensaje then refuses an empty choice, while an empty Mensaje lets OK close with null.
 */
#include "ui/DialogBorrar.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Material.h"
#include "entities/PerfilEstruc.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/DataExchange.h"
#include "resources/IdsDialogos.h"
#include "ui/ListasDialogo.h"

#include <utility>

namespace {

// How many elements of the model usa holds for.
template <class F>
int CuentaUsos(const Estructura& estructura, F usa)
{
    // A full linear pass over every element, so checking every profile or material against the
    // model costs candidates times elements.
    int usos = 0;
    for (const auto& e : estructura.ListaElementos)
        if (usa(*e))
            ++usos;
    return usos;
}

}  // namespace

// --- CDialogBorrarLista ---

CDialogBorrarLista::CDialogBorrarLista(int idPlantilla, int idCombo, std::string mensaje)
    : CDialog(idPlantilla), IdCombo(idCombo), Mensaje(std::move(mensaje))
{
}

void CDialogBorrarLista::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The combo's control id comes from the subclass, so the same code serves each dialog
    // template.
    DDX_Control(pDX, IdCombo, ComboObjeto);
}

bool CDialogBorrarLista::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboObjeto.ResetContent();
    // Rellena dereferences Estructura, so without a model the list stays empty.
    if (Estructura)
        Rellena();
    // The loop does not stop at a match, so a duplicate entry resolves to its last index. A
    // preselected object that was filtered out, such as a referenced node, leaves the selection
    // empty.
    if (const void* preseleccion = Preseleccion()) {
        // Only the given object: nothing is chosen when it is not listed.
        int elegido = -1;
        for (int i = 0; i < ComboObjeto.GetCount(); ++i)
            if (ComboObjeto.GetItemDataPtr(i) == preseleccion)
                elegido = i;
        ComboObjeto.SetCurSel(elegido);
    } else
        ComboObjeto.SetCurSel(ComboObjeto.GetCount() > 0 ? 0 : -1);
    return true;
}

void CDialogBorrarLista::OnOK()
{
    void* objeto = ObjetoElegido<void>(ComboObjeto);
    // The result is stored before the check, so it is written even when the dialog then stays
    // open.
    PonResultado(objeto);
    // With an empty Mensaje (load case, special profile, material) an empty choice still closes
    // with IDOK.
    if (!objeto && !Mensaje.empty()) {
        AfxMessageBox(Mensaje);
        return;
    }
    EndDialog(IDOK);
}

// --- single lists ---

CDialogBorrarHipo::CDialogBorrarHipo() : CDialogBorrarLista(IDD_BORRAR_HIPO, IDC_BORRAR_HIPOTESIS, "") {}

void CDialogBorrarHipo::Rellena()
{
    // Load cases are listed unfiltered, by name.
    for (const auto& h : Estructura->ListaHipotesis)
        AnadeObjeto(ComboObjeto, h->Nombre, h.get());
}

CDialogBorrarNudo::CDialogBorrarNudo()
    : CDialogBorrarLista(IDD_BORRAR_NUDO, IDC_BORRAR_NUDO, "Seleccione un nudo, o pulse cancelar")
{
}

std::string CDialogBorrarNudo::TextoNudo(const ::Nudo& nudo) const
{
    return TextoNudoDialogo(nudo);
}

void CDialogBorrarNudo::Rellena()
{
    // Only nodes the model reports zero references to are offered.
    for (const auto& n : Estructura->ListaNudos)
        if (Estructura->CuentaReferenciasNudo(n.get()) == 0)
            AnadeObjeto(ComboObjeto, TextoNudo(*n), n.get());
}

CDialogBorrarElemento::CDialogBorrarElemento()
    : CDialogBorrarLista(IDD_BORRAR_ELEMENTO, IDC_BORRAR_ELEMENTO, "Seleccione un elemento, o pulse cancelar")
{
}

void CDialogBorrarElemento::Rellena()
{
    for (const auto& e : Estructura->ListaElementos) {
        // Elements still referenced are skipped.
        if (Estructura->CuentaReferenciasElemento(e.get()) != 0)
            continue;
        std::string texto = e->GetDescripcion();
        // Example: an element with a profile shows its description, three spaces, then the profile
        // name.
        if (e->Perfil)
            texto += "   " + e->Perfil->Nombre;
        AnadeObjeto(ComboObjeto, texto, e.get());
    }
}

CDialogBorrarLigadura::CDialogBorrarLigadura()
    : CDialogBorrarLista(IDD_BORRAR_LIGADURA, IDC_BORRAR_LIGADURA, "Seleccione una ligadura o pulse Cancelar")
{
}

void CDialogBorrarLigadura::Rellena()
{
    for (const auto& l : Estructura->ListaLigaduras)
        if (Estructura->CuentaReferenciasLigadura(l.get()) == 0)
            AnadeObjeto(ComboObjeto, l->GetTexto(true), l.get());
}

// The profile and material templates share the same combo id.
CDialogBorrarPerfilEspecial::CDialogBorrarPerfilEspecial()
    : CDialogBorrarLista(IDD_BORRAR_PERFIL_ESPECIAL, IDC_BORRAR_NO_USADO, "")
{
}

void CDialogBorrarPerfilEspecial::Rellena()
{
    // With no special family the list stays empty.
    if (!Estructura->FamiliaEspecial)
        return;
    for (const auto& p : Estructura->FamiliaEspecial->ListaPerfiles)
        if (CuentaUsos(*Estructura, [&](const ::Elemento& e) { return e.Perfil == p.get(); }) == 0)
            AnadeObjeto(ComboObjeto, p->GetTexto(false), p.get());
}

CDialogBorrarMaterial::CDialogBorrarMaterial()
    : CDialogBorrarLista(IDD_BORRAR_MATERIAL, IDC_BORRAR_NO_USADO, "")
{
}

void CDialogBorrarMaterial::Rellena()
{
    for (const auto& m : Estructura->ListaMateriales) {
        if (CuentaUsos(*Estructura, [&](const ::Elemento& e) { return e.Material == m.get(); }) != 0)
            continue;
        // Example: a limit of 2.5 shows as "2.500", and 275 shows as "275".
        const char* formato = m->LimiteElastico < 10 ? "  - Límite elástico: %.3f" : "  - Límite elástico: %.0f";
        AnadeObjeto(ComboObjeto, m->Nombre + Formatea(formato, m->LimiteElastico), m.get());
    }
}

// --- CDialogBorrarEnHipotesis ---

CDialogBorrarEnHipotesis::CDialogBorrarEnHipotesis(int idPlantilla, int idCombo, std::string mensaje)
    : CDialog(idPlantilla), IdCombo(idCombo), Mensaje(std::move(mensaje))
{
    // The load-case combo is wired here, so every subclass rebuilds its object list on a case
    // change.
    Conecta(CBN_SELCHANGE, IDC_BORRAR_HIPO_CARGA, [this] { OnChangeHipotesis(); });
}

void CDialogBorrarEnHipotesis::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BORRAR_HIPO_CARGA, ComboHipotesis);
    DDX_Control(pDX, IdCombo, ComboObjeto);
}

bool CDialogBorrarEnHipotesis::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboHipotesis.ResetContent();
    if (Estructura)
        for (const auto& h : Estructura->ListaHipotesis)
            AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    int elegido = -1;
    // Nothing is selected when Hipotesis is null or not in the list.
    for (int i = 0; i < ComboHipotesis.GetCount(); ++i)
        if (Hipotesis && ComboHipotesis.GetItemDataPtr(i) == Hipotesis)
            elegido = i;
    ComboHipotesis.SetCurSel(elegido);
    // With no case selected this returns early, leaving the object list empty.
    OnChangeHipotesis();
    return true;
}

void CDialogBorrarEnHipotesis::OnChangeHipotesis()
{
    ::Hipotesis* h = ObjetoElegido<::Hipotesis>(ComboHipotesis);
    if (!h)
        return;
    // Hipotesis follows every choice, so on return it names the case whose objects were listed.
    Hipotesis = h;
    ComboObjeto.ResetContent();
    Rellena(*h);
    // The first item is selected, or none when the case has no such loads.
    ComboObjeto.SetCurSel(ComboObjeto.GetCount() > 0 ? 0 : -1);
}

void CDialogBorrarEnHipotesis::OnOK()
{
    void* objeto = ObjetoElegido<void>(ComboObjeto);
    // As in the single-list OK, the result is stored before the empty-choice check.
    PonResultado(objeto);
    if (!objeto && !Mensaje.empty()) {
        AfxMessageBox(Mensaje);
        return;
    }
    EndDialog(IDOK);
}

CDialogBorrarFuerzaNodal::CDialogBorrarFuerzaNodal()
    : CDialogBorrarEnHipotesis(IDD_BORRAR_FUERZA_NODAL, IDC_BORRAR_FUERZA_NODAL, "")
{
}

std::string CDialogBorrarFuerzaNodal::TextoFuerza(const ::FuerzaNodal& fuerza) const
{
    return fuerza.GetDescripcion(0);
}

void CDialogBorrarFuerzaNodal::Rellena(const ::Hipotesis& hipotesis)
{
    // Every nodal force of the case is offered, none filtered.
    for (const auto& f : hipotesis.ListaFuerzasNodales)
        AnadeObjeto(ComboObjeto, TextoFuerza(*f), f.get());
}

CDialogBorrarCarga::CDialogBorrarCarga()
    : CDialogBorrarEnHipotesis(IDD_BORRAR_CARGA, IDC_BORRAR_CARGA, "Seleccione una carga, o pulse cancelar")
{
}

void CDialogBorrarCarga::Rellena(const ::Hipotesis& hipotesis)
{
    // Every load of the case is offered.
    for (const auto& c : hipotesis.ListaCargas)
        AnadeObjeto(ComboObjeto, c->GetDescripcion(), c.get());
}

CDialogBorrarDefor::CDialogBorrarDefor()
    : CDialogBorrarEnHipotesis(IDD_BORRAR_DEFOR, IDC_BORRAR_DEFOR, "Seleccione una deformación, o pulse cancelar")
{
}

void CDialogBorrarDefor::Rellena(const ::Hipotesis& hipotesis)
{
    // Every imposed deformation of the case is offered.
    for (const auto& d : hipotesis.ListaDeforImp)
        AnadeObjeto(ComboObjeto, d->GetTexto(), d.get());
}
