#include "frazol/FrazolDoc.h"

#include "frazol/EstadoFrazol.h"
#include "entities/Globales.h"
#include "model/Estructura.h"
#include "platform/core/Numeros.h"
#include "resources/frazol/Ids.h"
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
    d.Ids.EditarMateriales = ID_EDITAR_MATERIALES;
    d.Ids.EditarHipotesis = ID_EDITAR_HIPOTESIS;
    d.Ids.PropiedadesPorDefecto = ID_PROPIEDADES_POR_DEFECTO;
    d.Ids.DeformacionesCombinadasBarra = ID_DEFORMACIONES_COMBINADAS_BARRA;
    d.Ids.DeformacionesCombinadasNudo = ID_DEFORMACIONES_COMBINADAS_NUDO;
    d.Ids.DimensionarPerfiles = ID_DIMENSIONAR_PERFILES;
    d.Ids.Envolventes = ID_ENVOLVENTES;
    d.Ids.RigidezFuerzas = ID_RIGIDEZ_FUERZAS;
    d.Ids.TensionesBarra = ID_TENSIONES_BARRA;
    d.Ids.TensionesBarraSeleccionada = ID_TENSIONES_BARRA_SELECCIONADA;
    d.Ids.TensionesCombinadas = ID_TENSIONES_COMBINADAS;
    d.Ids.CrearGruposHipotesis = ID_CREAR_GRUPOS_HIPOTESIS;
    d.Ids.DeformacionesNudo = ID_DEFORMACIONES_NUDO;
    d.Ids.DeformacionesNudoSeleccionado = ID_DEFORMACIONES_NUDO_SELECCIONADO;
    d.Ids.EsfuerzosBarra = ID_ESFUERZOS_BARRA;
    d.Ids.EsfuerzosBarraSeleccionada = ID_ESFUERZOS_BARRA_SELECCIONADA;
    d.Ids.Reacciones = ID_REACCIONES;
    d.Ids.ReaccionesNudoSeleccionado = ID_REACCIONES_NUDO_SELECCIONADO;
    d.Ids.DeformacionesBarra = ID_DEFORMACIONES_BARRA;
    d.Ids.DeformacionesBarraSeleccionada = ID_DEFORMACIONES_BARRA_SELECCIONADA;
    d.Ids.Energia = ID_ENERGIA;
    d.Ids.VerCombinaciones = ID_VER_COMBINACIONES;
    d.Ids.CargaPandeo = ID_CARGA_PANDEO;
    d.Ids.PesoEstructura = ID_PESO_ESTRUCTURA;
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
    // or a value that is not finite would leave no grid, and is not kept.
    bool leida = false;
    for (const XMLUTIL::NodeRef& hijo : raiz->GetChildren()) {
        if (hijo->GetName() != TagOpciones)
            continue;
        if (XMLUTIL::AttributeRef a = hijo->GetAttribute("SizeMalla")) {
            const float malla = static_cast<float>(LeeReal(a->GetValue()));
            if (malla != 0.0f && std::isfinite(malla)) {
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
