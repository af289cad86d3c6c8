// The creation commands both programs share.
#include "comun/app/DocumentoEstructura.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "elements/Unidades.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "model/Biblioteca.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "platform/qt/CmdTarget.h"
#include "comun/ui/DialogCargas.h"
#include "comun/ui/DialogCrearMaterial.h"
#include "comun/ui/DialogHipotesis.h"
#include "comun/ui/MarcoEstructura.h"

#include <algorithm>
#include <memory>
#include <utility>

void CDocumentoEstructura::OnCrearMaterial()
{
    CDialogCrearMaterial dialogo(Datos.Espacial);
    dialogo.Titulo = "Crear material";
    dialogo.TextoAceptar = "Crear";
    // All three flags are cleared: the form edits a new material whose name can still be changed.
    dialogo.Modificacion = dialogo.Predefinido = dialogo.NombreFijo = 0;
    dialogo.TextoUnidades = "Unidades: " + GetNombreUnidadFuerza(Estructura->UnidadesF) + " - " +
                            GetNombreUnidadLongitud(Estructura->UnidadesL);
    // The proposed name numbers one past the current count: with 3 materials it offers "Material
    // 4". That name can still match an existing one, which the check below catches.
    dialogo.Nombre = Formatea("Material %d", static_cast<int>(Estructura->ListaMateriales.size()) + 1);
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK)
        return;
    // Bars find their material by name, library first: a second material of
    // one name would be reached by nobody. The dialog refuses it already.
    if (CDialogCrearMaterial::ExisteMaterial(*Estructura, nullptr, dialogo.Nombre)) {
        AfxMessageBox(Formatea("El material %s ya existe!\nMaterial no creado", dialogo.Nombre.c_str()));
        return;
    }
    // The snapshot is taken only after the name check passes, so a refused material leaves no undo
    // step.
    AlmacenaEstado("crear material " + dialogo.Nombre);
    auto material = std::make_unique<Material>();
    material->Nombre = material->Codigo = dialogo.Nombre;
    dialogo.EscribePropiedades(*material);
    // The new material becomes the default for new bars. The pointer is taken before the move, and
    // moving a unique_ptr keeps the object's address, so it stays valid.
    Estructura->MaterialDefecto = material.get();
    Estructura->ListaMateriales.push_back(std::move(material));
    // No element uses it yet: the results stay valid and nothing is redrawn.
    SetModifiedFlag(true);
}

void CDocumentoEstructura::OnCrearHipotesis()
{
    // Nothing opens when QuedanNumeros refuses another number after SiguienteHipotesis.
    if (!QuedanNumeros(SiguienteHipotesis, 1, "hipótesis"))
        return;
    CDialogCrearHipo dialogo(Datos.Espacial);
    dialogo.Titulo = Formatea("Hipotesis %d", SiguienteHipotesis);
    // The case is built with the dialog's Numero, while SiguienteHipotesis advances the same way
    // whatever number the user kept.
    dialogo.Numero = SiguienteHipotesis;
    dialogo.PesoPropio = 0;
    if (dialogo.DoModal() != IDOK)
        return;
    AlmacenaEstado("crear hipotesis " + dialogo.Titulo);
    auto hipotesis = std::make_unique<Hipotesis>(dialogo.Numero, dialogo.Titulo);
    hipotesis->AnadirPesoPropio = dialogo.PesoPropio;
    // The new case becomes the active one; its pointer is read before ownership moves into the
    // list.
    HipotesisActiva = hipotesis.get();
    Estructura->ListaHipotesis.push_back(std::move(hipotesis));
    Avanza(SiguienteHipotesis);
    TrasCambioModelo(PanelCargas, false, true);
}

void CDocumentoEstructura::OnCrearSumaHipotesis()
{
    if (!QuedanNumeros(SiguienteHipotesis, 1, "hipótesis"))
        return;
    CDialogCrearSumaHipotesis dialogo;
    dialogo.Nombre = Formatea("Hipotesis suma %d", SiguienteHipotesis);
    dialogo.Estructura = Estructura.get();
    if (dialogo.DoModal() != IDOK)
        return;
    // OK with no terms creates nothing and stores no snapshot.
    if (dialogo.Terminos.empty()) {
        AfxMessageBox("Hipotesis suma vacia\nNo creada");
        return;
    }
    AlmacenaEstado("crear suma de hipótesis");
    // Unlike a plain case, the sum always takes SiguienteHipotesis as its number.
    auto suma = std::make_unique<Hipotesis>(SiguienteHipotesis, dialogo.Nombre);
    // Terms and factors are paired by index: term k goes in with factor k, so Factores must hold
    // at least as many entries as Terminos.
    for (std::size_t k = 0; k < dialogo.Terminos.size(); ++k)
        suma->SumaHipotesis(dialogo.Factores[k], *dialogo.Terminos[k]);
    HipotesisActiva = suma.get();
    Estructura->ListaHipotesis.push_back(std::move(suma));
    Avanza(SiguienteHipotesis);
    TrasCambioModelo(PanelCargas, false, true);
}

void CDocumentoEstructura::OnUpdateCrearFuerzaNodal(CCmdUI* ui)
{
    // A nodal force needs a node to act on and a load case to hold it.
    ui->Enable(!Estructura->ListaNudos.empty() && !Estructura->ListaHipotesis.empty());
}

void CDocumentoEstructura::OnUpdateCrearCargaBarra(CCmdUI* ui)
{
    ui->Enable(!Estructura->ListaElementos.empty() && !Estructura->ListaHipotesis.empty());
}

void CDocumentoEstructura::OnUpdateCrearDeformacion(CCmdUI* ui)
{
    // An imposed displacement also needs at least one restraint, since each one is tied to a
    // Ligadura.
    ui->Enable(!Estructura->ListaNudos.empty() && !Estructura->ListaHipotesis.empty() &&
               !Estructura->ListaLigaduras.empty());
}

// Copies the first n values into Param, so n must not exceed Param's size. The load is appended to
// the case, which owns it from then on. No snapshot or redraw happens here; callers do both.
void CDocumentoEstructura::AnadeCarga(Hipotesis* h, Elemento* e, int tipo, int dir, const double* valores, int n)
{
    auto c = std::make_unique<Carga>();
    c->Elemento = e;
    c->Tipo = tipo;
    c->Dir = dir;
    std::copy(valores, valores + n, c->Param);
    h->ListaCargas.push_back(std::move(c));
}

void CDocumentoEstructura::AnadeCarga(Hipotesis* h, Elemento* e, int tipo, int dir,
                                      std::initializer_list<double> valores)
{
    // The list's size becomes n: {Q1, Q2} gives n = 2.
    AnadeCarga(h, e, tipo, dir, valores.begin(), static_cast<int>(valores.size()));
}

// Like AnadeCarga, this appends to the case without a snapshot or redraw, which are left to the
// caller.
void CDocumentoEstructura::AnadeDeformacion(Hipotesis* h, Ligadura* ligadura, double valor, int gdl)
{
    auto deformacion = std::make_unique<DeforImp>();
    deformacion->Ligadura = ligadura;
    deformacion->Valor = valor;
    deformacion->GDL = gdl;
    h->ListaDeforImp.push_back(std::move(deformacion));
}

void CDocumentoEstructura::AnadeLigadura(const std::string& texto, Nudo* nudo,
                                         const std::function<void(Ligadura&)>& condiciones)
{
    // The snapshot comes before any change, labelled with the text and the node's ID.
    AlmacenaEstado(texto, nudo->ID);
    auto ligadura = std::make_unique<Ligadura>();
    ligadura->ID = 0;
    ligadura->Nudo = nudo;
    // The caller's callback sets the conditions before the restraint joins the list, so the list
    // never holds one that is half set.
    condiciones(*ligadura);
    Estructura->ListaLigaduras.push_back(std::move(ligadura));
    TrasCambioModelo(PanelLigaduras);
}

void CDocumentoEstructura::AnadeResorte(std::unique_ptr<Elemento> resorte, int numero, Nudo* nudo, double rigidez,
                                        int giro1, int giro2)
{
    // The spring takes the caller's number, and SiguienteElemento then advances by one.
    AlmacenaEstado("crear resorte en nudo ", nudo->ID);
    resorte->ID = numero;
    resorte->N1 = nudo;
    resorte->Rigidez = rigidez;
    // Only the first two entries come from the arguments; the other four are zero.
    const int ordenes[6] = {giro1, giro2, 0, 0, 0, 0};
    resorte->SetOrdenGDL(nudo, ordenes);
    Estructura->ListaElementos.push_back(std::move(resorte));
    Avanza(SiguienteElemento);
    TrasCambioModelo(PanelNudos | PanelElementos, true);
}

bool CDocumentoEstructura::PreparaDialogoElemento(CDialogCargaElemento& d, ::Estructura* estructura, Hipotesis* activa,
                                                  Elemento* seleccionado, int modo, const char* incorrecta)
{
    d.Estructura = estructura;
    d.Hipotesis = activa;
    d.ElementoSeleccionado = seleccionado;
    d.Modo = modo;
    // Only mode 1 with a selected element is checked. Mode 0, or no selection, always returns
    // true.
    if (modo == 1 && seleccionado && !d.Ofrece(*seleccionado)) {
        AfxMessageBox(incorrecta);
        return false;
    }
    return true;
}
