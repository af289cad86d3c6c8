#include "frazol/FrazolDoc.h"

#include "frazol/EstadoFrazol.h"
#include "entities/Globales.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "resources/frazol/Ids.h"
#include "comun/app/IdsDocumentoPrograma.h"
#include "frazol/FrazolView.h"
#include "xml/XmlUtil.h"

#include <cmath>

DatosPrograma CFrazolDoc::DatosFrazol()
{
    DatosPrograma d;
    d.Programa = "frazol";
    d.Producto = "Frazol";
    d.Raiz = "FRAZOL";
    d.RaizIni = "FRAZOL_INI";
    d.ClaseDoc = "CFrazolDoc";
    d.GuionesInforme = 57;
    d.FalloPrevio = "Imposible efectuar calculo de estabilidad\npor fallo en el calculo estatico previo";
    d.SufijoDesconocido = "se ignora";
    d.CargaIncorrecta = "Carga sobre un elemento incorrecto !\nIgnorada";
    d.DeshacerCargaDistribuida = "crear carga distribuida en barra ";
    d.Ids = IdsDocumentoPrograma();
    // Bar stiffness and strain energy are the plane program's alone.
    d.Ids.RigidezFuerzas = ID_RIGIDEZ_FUERZAS;
    d.Ids.Energia = ID_ENERGIA;
    return d;
}

CFrazolDoc::CFrazolDoc() : CDocumentoEstructura(DatosFrazol())
{
    Inicializa();
    Malla = MallaPorDefecto();
    RegistraComandosCreacion();
    RegistraComandosBorrado();
    RegistraComandosCargas();
    RegistraComandosEditar();
}

CFrazolView* CFrazolDoc::VistaPlana() const
{
    return dynamic_cast<CFrazolView*>(Vista());
}

void CFrazolDoc::LeeIniPropio(XMLUTIL::NodeRef raiz)
{
    // A spacing that is not a finite number counts as none given.
    if (XMLUTIL::AttributeRef a = raiz->GetAttribute("SizeMalla")) {
        const float malla = static_cast<float>(LeeReal(a->GetValue()));
        SizeMalla = std::isfinite(malla) ? malla : -1.0f;
    }
}

float CFrazolDoc::MallaPorDefecto() const
{
    if (SizeMalla > 0.0f)
        return SizeMalla;
    switch (Estructura->UnidadesL) {
    case 0: return 1000.0f;
    case 2: return 1.0f;
    default: return 100.0f;
    }
}

void CFrazolDoc::AlCrearDocumento()
{
    Malla = MallaPorDefecto();
}

void CFrazolDoc::AlVaciarDocumento()
{
    // Never a grid of -1: without a size from the initialisation file, the
    // spacing of the model's units.
    Malla = MallaPorDefecto();
}

void CFrazolDoc::AlCambiarUnidades()
{
    const int l = Estructura->UnidadesL;
    Malla = l == 0 ? 1000.0f : l == 2 ? 1.0f : 100.0f;
}

void CFrazolDoc::EscribeOpciones(XMLUTIL::NodeRef raiz) const
{
    NodoOpciones(raiz)->AddAttribute("SizeMalla", Malla);
    CDocumentoEstructura::EscribeOpciones(raiz);
}

void CFrazolDoc::LeeOpciones(XMLUTIL::NodeRef raiz)
{
    CDocumentoEstructura::LeeOpciones(raiz);
    // Without a spacing of its own, the model takes the default of the units
    // it was read in. A negative spacing turns the general axes round; zero
    // draws no grid and snaps nothing. A value that is not finite is passed over.
    bool leida = false;
    for (const XMLUTIL::NodeRef& hijo : raiz->GetChildren()) {
        if (hijo->GetName() != TagOpciones)
            continue;
        if (XMLUTIL::AttributeRef a = hijo->GetAttribute("SizeMalla")) {
            const float malla = static_cast<float>(LeeReal(a->GetValue()));
            if (std::isfinite(malla)) {
                Malla = malla;
                leida = true;
            }
        }
    }
    if (!leida)
        Malla = MallaPorDefecto();
}

std::unique_ptr<EstadoDocumento> CFrazolDoc::NuevoEstado() const
{
    return std::make_unique<EstadoFrazol>();
}

void CFrazolDoc::RestauraEstado(const EstadoDocumento& estado)
{
    if (const auto* plano = dynamic_cast<const EstadoFrazol*>(&estado))
        Malla = plano->Malla;
}
