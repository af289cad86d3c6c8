/*
 * Gives the shared structure document the space program's words, messages and command ids. The
 * constructor initialises it and then registers the nodes, bars, loads and deletion command
 * groups. It supplies the space state object the shared document asks for, and adjusts the space
 * view when a document is created or opened.
 */
#include "dremix/DremixDoc.h"

#include "resources/dremix/Ids.h"
#include "comun/app/IdsDocumentoPrograma.h"
#include "dremix/DremixView.h"
#include "dremix/EstadoDremix.h"

DatosPrograma CDremixDoc::DatosDremix()
{
    DatosPrograma d;
    d.Programa = "dremix";
    d.Producto = "Dremix";
    d.Raiz = "DREMIX";
    d.RaizIni = "DREMIX_INI";
    d.ClaseDoc = "CDremixDoc";
    d.GuionesInforme = 61;
    d.FalloPrevio = "Imposible efectuar calculo a pandeo\npor fallo en el calculo estatico previo";
    d.SufijoDesconocido = "se ignorará";
    d.CargaIncorrecta = "Carga sobre un elemento incorrecto !\nCarga ignorada";
    d.DeshacerCargaDistribuida = "crear carga distribuida en la barra ";
    d.Espacial = true;
    d.Ids = IdsDocumentoPrograma();
    return d;
}

CDremixDoc::CDremixDoc() : CDocumentoEstructura(DatosDremix())
{
    Inicializa();
    RegistraComandosNudos();
    RegistraComandosBarras();
    RegistraComandosCargas();
    RegistraComandosBorrado();
}

CDremixView* CDremixDoc::VistaEspacial() const
{
    // Null when there is no view or it is not a space view.
    return dynamic_cast<CDremixView*>(Vista());
}

std::unique_ptr<EstadoDocumento> CDremixDoc::NuevoEstado() const
{
    return std::make_unique<EstadoDremix>();
}

void CDremixDoc::AlCrearDocumento()
{
    // Nothing is refilled while there is no main frame.
    if (Marco())
        UpdateComboBoxHipo();
}

void CDremixDoc::AjustaVistaTrasAbrir(CVistaEstructura* vista)
{
    // The rotation centre follows the opened model before the picture is fitted.
    if (CDremixView* espacial = dynamic_cast<CDremixView*>(vista))
        espacial->CalculaCentroGiro();
    vista->Centra();
}
