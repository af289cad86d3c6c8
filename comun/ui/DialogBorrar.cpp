/*
 * Implements the delete dialogs. CDialogBorrarLista shows one list that a derived Rellena fills
 * from the model. CDialogBorrarEnHipotesis first picks a hypothesis and refills the list from that
 * hypothesis on each change. Both pass the chosen object to PonResultado on OK. Nodes, elements,
 * ligaduras, special profiles and materials are listed only when nothing counts them as used,
 * through the model's CuentaReferencias methods or CuentaUsos over the elements.
 */
#include "comun/ui/DialogBorrar.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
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
#include "comun/ui/ListasDialogo.h"

#include <utility>

namespace {

// How many elements of the model usa holds for.
template <class F>
int CuentaUsos(const Estructura& estructura, F usa)
{
    // Counts every matching element without stopping early; the callers only compare the count
    // with 0.
    int usos = 0;
    for (const auto& e : estructura.ListaElementos)
        if (usa(*e))
            ++usos;
    return usos;
}

}  // namespace

// --- CDialogBorrarLista ---

CDialogBorrarLista::CDialogBorrarLista(int idPlantilla, int idCombo, std::string mensaje, bool espacial)
    : CDialog(idPlantilla), Espacial(espacial), IdCombo(idCombo), Mensaje(std::move(mensaje))
{
}

void CDialogBorrarLista::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // IdCombo is the list id each derived dialog passes to the constructor; Objetos() gives the
    // control to bind to it.
    DDX_Control(pDX, IdCombo, Objetos());
}

bool CDialogBorrarLista::OnInitDialog()
{
    CDialog::OnInitDialog();
    CListaTextos& lista = Objetos();
    lista.ResetContent();
    // With no model the list stays empty, and OK then warns only if Mensaje is set.
    if (Estructura)
        Rellena();
    // Example: a preselected node that is still referenced is not listed, so the loop finds
    // nothing and the list shows no choice.
    if (const void* preseleccion = Preseleccion()) {
        // Only the given object: nothing is chosen when it is not listed.
        int elegido = -1;
        for (int i = 0; i < lista.GetCount(); ++i)
            if (lista.GetItemDataPtr(i) == preseleccion)
                elegido = i;
        lista.SetCurSel(elegido);
    } else
        lista.SetCurSel(lista.GetCount() > 0 ? 0 : -1);
    return true;
}

void CDialogBorrarLista::OnOK()
{
    void* objeto = ObjetoElegido<void>(Objetos());
    // PonResultado also receives a null, before the message is considered.
    PonResultado(objeto);
    // With an empty Mensaje (hypotheses, special profiles, materials, nodal forces), OK closes
    // even when nothing is chosen, with a null result.
    if (!objeto && !Mensaje.empty()) {
        AfxMessageBox(Mensaje);
        return;
    }
    EndDialog(IDOK);
}

// --- single lists ---

CDialogBorrarHipo::CDialogBorrarHipo(bool espacial)
    : CDialogBorrarLista(IDD_BORRAR_HIPO, IDC_BORRAR_HIPOTESIS, "", espacial)
{
}

void CDialogBorrarHipo::Rellena()
{
    for (const auto& h : Estructura->ListaHipotesis)
        AnadeObjeto(Objetos(), h->Nombre, h.get());
}

CDialogBorrarNudo::CDialogBorrarNudo(bool espacial)
    : CDialogBorrarLista(IDD_BORRAR_NUDO, IDC_BORRAR_NUDO, "Seleccione un nudo, o pulse cancelar", espacial)
{
}

std::string CDialogBorrarNudo::TextoNudo(const ::Nudo& nudo) const
{
    // The space program lists a node by its own text; the plane program uses the dialog form.
    return Espacial ? nudo.GetTexto() : TextoNudoDialogo(nudo);
}

void CDialogBorrarNudo::Rellena()
{
    for (const auto& n : Estructura->ListaNudos)
        if (Estructura->CuentaReferenciasNudo(n.get()) == 0)
            AnadeObjeto(Objetos(), TextoNudo(*n), n.get());
}

CDialogBorrarElemento::CDialogBorrarElemento(bool espacial)
    : CDialogBorrarLista(IDD_BORRAR_ELEMENTO, IDC_BORRAR_ELEMENTO, "Seleccione un elemento, o pulse cancelar",
                         espacial)
{
}

void CDialogBorrarElemento::Rellena()
{
    for (const auto& e : Estructura->ListaElementos) {
        if (Estructura->CuentaReferenciasElemento(e.get()) != 0)
            continue;
        std::string texto = e->GetDescripcion();
        // The element's profile name is appended only when it has one.
        if (e->Perfil)
            texto += "   " + e->Perfil->Nombre;
        AnadeObjeto(Objetos(), texto, e.get());
    }
}

CDialogBorrarLigadura::CDialogBorrarLigadura(bool espacial)
    : CDialogBorrarLista(IDD_BORRAR_LIGADURA, IDC_BORRAR_LIGADURA, "Seleccione una ligadura o pulse Cancelar",
                         espacial)
{
}

void CDialogBorrarLigadura::Rellena()
{
    for (const auto& l : Estructura->ListaLigaduras)
        if (Estructura->CuentaReferenciasLigadura(l.get()) == 0)
            AnadeObjeto(Objetos(), l->GetTexto(true), l.get());
}

CDialogBorrarPerfilEspecial::CDialogBorrarPerfilEspecial(bool espacial)
    : CDialogBorrarLista(IDD_BORRAR_PERFIL_ESPECIAL, IDC_BORRAR_NO_USADO, "", espacial)
{
}

void CDialogBorrarPerfilEspecial::Rellena()
{
    // With no special family the list stays empty.
    if (!Estructura->FamiliaEspecial)
        return;
    for (const auto& p : Estructura->FamiliaEspecial->ListaPerfiles)
        if (CuentaUsos(*Estructura, [&](const ::Elemento& e) { return e.Perfil == p.get(); }) == 0)
            AnadeObjeto(Objetos(), p->GetTexto(false), p.get());
}

CDialogBorrarMaterial::CDialogBorrarMaterial(bool espacial)
    : CDialogBorrarLista(IDD_BORRAR_MATERIAL, IDC_BORRAR_NO_USADO, "", espacial)
{
}

void CDialogBorrarMaterial::Rellena()
{
    for (const auto& m : Estructura->ListaMateriales) {
        if (CuentaUsos(*Estructura, [&](const ::Elemento& e) { return e.Material == m.get(); }) != 0)
            continue;
        std::string texto = m->Nombre;
        if (Espacial)
            texto += Formatea("  -  E:%.2e  G:%.2e Lim elas: %.0f", m->E, m->G, m->LimiteElastico);
        else
            texto += Formatea(m->LimiteElastico < 10 ? "  - Límite elástico: %.3f" : "  - Límite elástico: %.0f",
                              m->LimiteElastico);
        AnadeObjeto(Objetos(), texto, m.get());
    }
}

// --- CDialogBorrarEnHipotesis ---

CDialogBorrarEnHipotesis::CDialogBorrarEnHipotesis(int idPlantilla, int idCombo, std::string mensaje, bool espacial)
    : CDialog(idPlantilla), Espacial(espacial), IdCombo(idCombo), Mensaje(espacial ? std::string() : std::move(mensaje))
{
    // The space form never gets a Mensaje, so there OK closes with nothing chosen.
    Conecta(CBN_SELCHANGE, IDC_BORRAR_HIPO_CARGA, [this] { OnChangeHipotesis(); });
}

void CDialogBorrarEnHipotesis::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BORRAR_HIPO_CARGA, ComboHipotesis);
    DDX_Control(pDX, IdCombo, Objetos());
}

bool CDialogBorrarEnHipotesis::OnInitDialog()
{
    CDialog::OnInitDialog();
    ComboHipotesis.ResetContent();
    if (Estructura)
        for (const auto& h : Estructura->ListaHipotesis)
            AnadeObjeto(ComboHipotesis, h->Nombre, h.get());
    // The caller's Hipotesis is chosen only if listed; otherwise the combo has no selection and
    // OnChangeHipotesis leaves the list empty.
    int elegido = -1;
    for (int i = 0; i < ComboHipotesis.GetCount(); ++i)
        if (Hipotesis && ComboHipotesis.GetItemDataPtr(i) == Hipotesis)
            elegido = i;
    ComboHipotesis.SetCurSel(elegido);
    OnChangeHipotesis();
    return true;
}

void CDialogBorrarEnHipotesis::OnChangeHipotesis()
{
    ::Hipotesis* h = ObjetoElegido<::Hipotesis>(ComboHipotesis);
    // With no hypothesis chosen, the list and Hipotesis keep what they had.
    if (!h)
        return;
    // Hipotesis follows the combo, so on OK it names the hypothesis whose list was shown.
    Hipotesis = h;
    CListaTextos& lista = Objetos();
    lista.ResetContent();
    Rellena(*h);
    lista.SetCurSel(lista.GetCount() > 0 ? 0 : -1);
}

void CDialogBorrarEnHipotesis::OnOK()
{
    void* objeto = ObjetoElegido<void>(Objetos());
    PonResultado(objeto);
    if (!objeto && !Mensaje.empty()) {
        AfxMessageBox(Mensaje);
        return;
    }
    EndDialog(IDOK);
}

CDialogBorrarFuerzaNodal::CDialogBorrarFuerzaNodal(bool espacial)
    : CDialogBorrarEnHipotesis(IDD_BORRAR_FUERZA_NODAL, IDC_BORRAR_FUERZA_NODAL, "", espacial)
{
}

std::string CDialogBorrarFuerzaNodal::TextoFuerza(const ::FuerzaNodal& fuerza) const
{
    // The space program asks for description form 1, the plane program for form 0.
    return fuerza.GetDescripcion(Espacial ? 1 : 0);
}

void CDialogBorrarFuerzaNodal::Rellena(const ::Hipotesis& hipotesis)
{
    for (const auto& f : hipotesis.ListaFuerzasNodales)
        AnadeObjeto(Objetos(), TextoFuerza(*f), f.get());
}

CDialogBorrarCarga::CDialogBorrarCarga(bool espacial)
    : CDialogBorrarEnHipotesis(IDD_BORRAR_CARGA, IDC_BORRAR_CARGA, "Seleccione una carga, o pulse cancelar",
                               espacial)
{
}

void CDialogBorrarCarga::Rellena(const ::Hipotesis& hipotesis)
{
    // Unlike the delete lists filled from the model, a hypothesis's loads are listed with no check
    // for use.
    for (const auto& c : hipotesis.ListaCargas)
        AnadeObjeto(Objetos(), c->GetDescripcion(), c.get());
}

CDialogBorrarDefor::CDialogBorrarDefor(bool espacial)
    : CDialogBorrarEnHipotesis(IDD_BORRAR_DEFOR, IDC_BORRAR_DEFOR, "Seleccione una deformación, o pulse cancelar",
                               espacial)
{
}

void CDialogBorrarDefor::Rellena(const ::Hipotesis& hipotesis)
{
    for (const auto& d : hipotesis.ListaDeforImp)
        AnadeObjeto(Objetos(), d->GetTexto(), d.get());
}
