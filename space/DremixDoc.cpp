/*
 * Gives the shared structure document the space program's identity. DatosDremix fills the names,
 * texts, flags and command numbers that the base constructor receives, and Inicializa runs only
 * after that base is built. The overrides supply the space state object, refill the load-case box
 * on a new document, and fit an opened model's view.
 */
#include "space/DremixDoc.h"

#include "resources/dremix/Ids.h"
#include "space/DremixView.h"
#include "space/EstadoDremix.h"

DatosPrograma CDremixDoc::DatosDremix()
{
    DatosPrograma d;
    d.Programa = "dremix";
    d.Producto = "Dremix";
    d.Raiz = "DREMIX";
    d.RaizIni = "DREMIX_INI";
    d.ClaseDoc = "CDremixDoc";
    // GuionesInforme and the two messages are handed to the shared document as they stand.
    d.GuionesInforme = 61;
    d.FalloPrevio = "Imposible efectuar calculo a pandeo\npor fallo en el calculo estatico previo";
    d.SufijoDesconocido = "se ignorará";
    // Marks the model as spatial for the shared document.
    d.Espacial = true;
    // Maps each shared command slot to this program's resource id, so the shared code sends and
    // handles the space program's commands.
    d.Ids.Deshacer = ID_DESHACER;
    d.Ids.CalcularEstatico = ID_CALCULAR_ESTATICO;
    d.Ids.CalcularEstabilidad = ID_CALCULAR_ESTABILIDAD;
    d.Ids.OpcionesCalculo = ID_OPCIONES_CALCULO;
    d.Ids.Unidades = ID_UNIDADES;
    d.Ids.GuardarResultados = ID_GUARDAR_RESULTADOS;
    d.Ids.ListaHipotesis = ID_LIST_HIPO_MAIN;
    d.Ids.HipotesisActiva = ID_HIPOTESIS_ACTIVA;
    d.Ids.Subtitulo = IDS_SUBTITULO;
    d.Ids.CrearMaterial = ID_CREAR_MATERIAL;
    d.Ids.CrearHipotesis = ID_CREAR_HIPOTESIS;
    d.Ids.CrearSumaHipotesis = ID_CREAR_SUMA_HIPOTESIS;
    d.Ids.EditarHipotesis = ID_EDITAR_HIPOTESIS;
    d.Ids.PropiedadesPorDefecto = ID_PROPIEDADES_POR_DEFECTO;
    d.Ids.CrearGruposHipotesis = ID_CREAR_GRUPOS_HIPOTESIS;
    d.Ids.PesoEstructura = ID_PESO_ESTRUCTURA;
    return d;
}

CDremixDoc::CDremixDoc() : CDocumentoEstructura(DatosDremix())
{
    Inicializa();
}

CDremixView* CDremixDoc::VistaEspacial() const
{
    // Returns null when the document's view is not a CDremixView.
    return dynamic_cast<CDremixView*>(Vista());
}

std::unique_ptr<EstadoDocumento> CDremixDoc::NuevoEstado() const
{
    return std::make_unique<EstadoDremix>();
}

void CDremixDoc::AlCrearDocumento()
{
    // Without a frame there is no load-case box to refill, so nothing is done.
    if (Marco())
        UpdateComboBoxHipo();
}

void CDremixDoc::AjustaVistaTrasAbrir(CVistaEstructura* vista)
{
    // The rotation centre follows the opened model before the picture is fitted.
    if (CDremixView* espacial = dynamic_cast<CDremixView*>(vista))
        espacial->CalculaCentroGiro();
    // Centra is called on any view, so the caller must pass a non-null one.
    vista->Centra();
}
