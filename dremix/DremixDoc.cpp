#include "dremix/DremixDoc.h"

#include "resources/dremix/Ids.h"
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
    d.Espacial = true;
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
    d.Ids.EditarMateriales = ID_EDITAR_MATERIALES;
    d.Ids.PropiedadesPorDefecto = ID_PROPIEDADES_POR_DEFECTO;
    d.Ids.CrearGruposHipotesis = ID_CREAR_GRUPOS_HIPOTESIS;
    d.Ids.PesoEstructura = ID_PESO_ESTRUCTURA;
    d.Ids.DeformacionesCombinadasBarra = ID_DEFORMACIONES_COMBINADAS_BARRA;
    d.Ids.DeformacionesCombinadasNudo = ID_DEFORMACIONES_COMBINADAS_NUDO;
    d.Ids.DimensionarPerfiles = ID_DIMENSIONAR_PERFILES;
    d.Ids.Envolventes = ID_ENVOLVENTES;
    d.Ids.TensionesBarra = ID_TENSIONES_BARRA;
    d.Ids.TensionesBarraSeleccionada = ID_TENSIONES_BARRA_SELECCIONADA;
    d.Ids.TensionesCombinadas = ID_TENSIONES_COMBINADAS;
    d.Ids.DeformacionesNudo = ID_DEFORMACIONES_NUDO;
    d.Ids.DeformacionesNudoSeleccionado = ID_DEFORMACIONES_NUDO_SELECCIONADO;
    d.Ids.EsfuerzosBarra = ID_ESFUERZOS_BARRA;
    d.Ids.EsfuerzosBarraSeleccionada = ID_ESFUERZOS_BARRA_SELECCIONADA;
    d.Ids.Reacciones = ID_REACCIONES;
    d.Ids.ReaccionesNudoSeleccionado = ID_REACCIONES_NUDO_SELECCIONADO;
    d.Ids.DeformacionesBarra = ID_DEFORMACIONES_BARRA;
    d.Ids.DeformacionesBarraSeleccionada = ID_DEFORMACIONES_BARRA_SELECCIONADA;
    d.Ids.VerCombinaciones = ID_VER_COMBINACIONES;
    d.Ids.CargaPandeo = ID_CARGA_PANDEO;
    d.Ids.BorrarNudo = ID_BORRAR_NUDO;
    d.Ids.BorrarElemento = ID_BORRAR_ELEMENTO;
    d.Ids.BorrarLigadura = ID_BORRAR_LIGADURA;
    d.Ids.BorrarHipotesis = ID_BORRAR_HIPOTESIS;
    d.Ids.BorrarCargaBarra = ID_BORRAR_CARGA_BARRA;
    d.Ids.BorrarPerfil = ID_BORRAR_PERFIL;
    d.Ids.BorrarMaterial = ID_BORRAR_MATERIAL;
    d.Ids.BorrarNudoSeleccionado = ID_BORRAR_NUDO_SELECCIONADO;
    d.Ids.BorrarLigaduraSeleccionada = ID_BORRAR_LIGADURA_SELECCIONADA;
    d.Ids.BorrarCargaSeleccionada = ID_BORRAR_CARGA_SELECCIONADA;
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
    return dynamic_cast<CDremixView*>(Vista());
}

std::unique_ptr<EstadoDocumento> CDremixDoc::NuevoEstado() const
{
    return std::make_unique<EstadoDremix>();
}

void CDremixDoc::AlCrearDocumento()
{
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
