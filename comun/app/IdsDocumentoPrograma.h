// The commands of the shared document that both programs name alike, each
// by the program's own number. A program's document source includes this
// after its own resources/<program>/Ids.h: the names below are that file's,
// so the one list serves both numberings.
#pragma once

#include "comun/app/DocumentoEstructura.h"

namespace {

// Builds the table of command numbers the shared document uses. Each ID_ and IDS_ name is resolved
// where this header is included, from the including program's Ids.h, so the same body gives each
// program its own numbering. Because the function sits in an anonymous namespace, each source that
// includes it gets a private copy.
IdsDocumento IdsDocumentoPrograma()
{
    IdsDocumento i;
    i.Deshacer = ID_DESHACER;
    i.CalcularEstatico = ID_CALCULAR_ESTATICO;
    i.CalcularEstabilidad = ID_CALCULAR_ESTABILIDAD;
    i.OpcionesCalculo = ID_OPCIONES_CALCULO;
    i.Unidades = ID_UNIDADES;
    i.GuardarResultados = ID_GUARDAR_RESULTADOS;
    // The main hypothesis list's name does not follow the pattern of the other fields, so renaming
    // the resource means changing this line by hand.
    i.ListaHipotesis = ID_LIST_HIPO_MAIN;
    i.HipotesisActiva = ID_HIPOTESIS_ACTIVA;
    // Subtitulo is the only entry taken from a string resource (IDS_); the rest are command
    // numbers.
    i.Subtitulo = IDS_SUBTITULO;
    i.CrearMaterial = ID_CREAR_MATERIAL;
    i.CrearHipotesis = ID_CREAR_HIPOTESIS;
    i.CrearSumaHipotesis = ID_CREAR_SUMA_HIPOTESIS;
    i.EditarMateriales = ID_EDITAR_MATERIALES;
    i.EditarHipotesis = ID_EDITAR_HIPOTESIS;
    i.PropiedadesPorDefecto = ID_PROPIEDADES_POR_DEFECTO;
    i.CrearGruposHipotesis = ID_CREAR_GRUPOS_HIPOTESIS;
    i.DeformacionesCombinadasBarra = ID_DEFORMACIONES_COMBINADAS_BARRA;
    i.DeformacionesCombinadasNudo = ID_DEFORMACIONES_COMBINADAS_NUDO;
    i.DimensionarPerfiles = ID_DIMENSIONAR_PERFILES;
    i.Envolventes = ID_ENVOLVENTES;
    i.TensionesBarra = ID_TENSIONES_BARRA;
    i.TensionesBarraSeleccionada = ID_TENSIONES_BARRA_SELECCIONADA;
    i.TensionesCombinadas = ID_TENSIONES_COMBINADAS;
    i.DeformacionesNudo = ID_DEFORMACIONES_NUDO;
    i.DeformacionesNudoSeleccionado = ID_DEFORMACIONES_NUDO_SELECCIONADO;
    i.EsfuerzosBarra = ID_ESFUERZOS_BARRA;
    i.EsfuerzosBarraSeleccionada = ID_ESFUERZOS_BARRA_SELECCIONADA;
    i.Reacciones = ID_REACCIONES;
    i.ReaccionesNudoSeleccionado = ID_REACCIONES_NUDO_SELECCIONADO;
    i.DeformacionesBarra = ID_DEFORMACIONES_BARRA;
    i.DeformacionesBarraSeleccionada = ID_DEFORMACIONES_BARRA_SELECCIONADA;
    i.VerCombinaciones = ID_VER_COMBINACIONES;
    i.CargaPandeo = ID_CARGA_PANDEO;
    i.PesoEstructura = ID_PESO_ESTRUCTURA;
    i.BorrarNudo = ID_BORRAR_NUDO;
    i.BorrarElemento = ID_BORRAR_ELEMENTO;
    i.BorrarLigadura = ID_BORRAR_LIGADURA;
    i.BorrarHipotesis = ID_BORRAR_HIPOTESIS;
    i.BorrarCargaBarra = ID_BORRAR_CARGA_BARRA;
    i.BorrarPerfil = ID_BORRAR_PERFIL;
    i.BorrarMaterial = ID_BORRAR_MATERIAL;
    i.BorrarNudoSeleccionado = ID_BORRAR_NUDO_SELECCIONADO;
    i.BorrarLigaduraSeleccionada = ID_BORRAR_LIGADURA_SELECCIONADA;
    i.BorrarCargaSeleccionada = ID_BORRAR_CARGA_SELECCIONADA;
    i.CrearFuerzaNodal = ID_CREAR_FUERZA_NODAL;
    i.AplicarFuerzaNodal = ID_APLICAR_FUERZA_NODAL;
    i.CrearDeformacion = ID_CREAR_DEFORMACION;
    i.ImponerDeformacion = ID_IMPONER_DEFORMACION;
    // If a name here is undefined, the including source lacks that name in its Ids.h or includes
    // this header before it. Each field of IdsDocumento needs its own line here to get the
    // program's number.
    return i;
}

}  // namespace
