// Biblioteca: loading the material and profile libraries, converting them to
// other units and finding a material by name.
#include "model/Biblioteca.h"

#include "entities/Globales.h"
#include "elements/Unidades.h"
#include "platform/core/AbreFichero.h"
#include "platform/core/Mensajes.h"
#include "platform/core/Numeros.h"
#include "xml/ExcepObjetoMalDefinido.h"
#include "xml/XmlUtil.h"

#include <cmath>
#include <exception>

namespace {

// Unit index of a name among the three given, -1 when it is none of them.
int IndiceUnidad(const std::string& texto, const char* n0, const char* n1, const char* n2)
{
    // The position of the match is the unit index. For example, "kg" among "N", "kg", "Tm" gives
    // 1, the same coding as UnidadesF. The comparison is exact, so "KG" or "Kg" gives -1.
    if (texto == n0)
        return 0;
    if (texto == n1)
        return 1;
    if (texto == n2)
        return 2;
    return -1;
}

// Every failure in this file is reported through this error box before its function returns null
// or -1, so callers only test the result and never show a message of their own.
void Error(const std::string& texto)
{
    AfxMessageBox(texto, MB_OK | MB_ICONERROR);
}

// The root of a library file, named nombreRaiz; null, after an error message,
// when the file cannot be opened or parsed, is empty or has another root.
// noAbre formats the path into the message for a file that cannot be opened;
// cabecera (with the path's %s) opens every other message, otraRaiz ends the
// one for a root of another name.
XMLUTIL::NodeRef LeeRaizBiblioteca(const std::string& ruta, const char* noAbre, const char* cabecera,
                                   const char* nombreRaiz, const char* otraRaiz)
{
    // A pipe or a device is refused before it is opened: it could block.
    if (const ResultadoApertura lectura = CompruebaLectura(ruta); lectura != ResultadoApertura::Abierto) {
        // The fixed text from noAbre, with the path put in, is followed by the reason that
        // MotivoApertura gives for the failed check.
        Error(Formatea(noAbre, ruta.c_str()) + MotivoApertura(lectura));
        return XMLUTIL::NodeRef();
    }
    // The same heading starts the parse, empty and wrong-root messages.
    const std::string inicio = Formatea(cabecera, ruta.c_str());
    XMLUTIL::NodeRef raiz;
    // Any std::exception thrown while parsing turns into a message and a null root, so callers
    // only ever see a null root or a valid one.
    try {
        XMLUTIL::Parser parser;
        parser.ParseFile(ruta);
        raiz = parser.GetRoot();
    } catch (const std::exception& e) {
        Error(inicio + e.what());
        return XMLUTIL::NodeRef();
    }
    // A file that parses but holds no root element.
    if (!raiz) {
        Error(inicio + "No contiene informacion");
        return XMLUTIL::NodeRef();
    }
    // A well-formed file of the other library (e.g. a profiles file given as materials) is caught
    // here.
    if (raiz->GetName() != nombreRaiz) {
        Error(inicio + otraRaiz);
        return XMLUTIL::NodeRef();
    }
    return raiz;
}

// One "Material" of the library; every attribute is required.
std::unique_ptr<Material> LeeMaterialBiblioteca(const XMLUTIL::NodeRef& nodo)
{
    // nombre is filled only once Nombre is read, so a missing Codigo is reported without a
    // material name, while errors on later attributes carry it.
    std::string nombre;
    auto texto = [&](const char* atributo) {
        XMLUTIL::AttributeRef a = nodo->GetAttribute(atributo);
        if (!a)
            throw ExcepObjetoMalDefinido(TagMaterial, nombre, "Atributo", atributo, "no definido");
        return a->GetValue();
    };
    // Numeric attributes must parse to a finite value; one that LeeReal reads as infinite or NaN
    // throws the same exception as a missing attribute.
    auto real = [&](const char* atributo) {
        const double valor = LeeReal(texto(atributo));
        if (!std::isfinite(valor))
            throw ExcepObjetoMalDefinido(TagMaterial, nombre, "Atributo", atributo, "incorrecto");
        return valor;
    };
    auto material = std::make_unique<Material>();
    material->Codigo = texto("Codigo");
    // The chained assignment also sets the nombre the lambdas put into their exceptions.
    material->Nombre = nombre = texto("Nombre");
    material->E = real("E");
    material->G = real("G");
    material->Alfa = real("Alfa");
    material->PesoEspecifico = real("PesoEspecifico");
    material->LimiteElastico = real("LimiteElastico");
    material->GammaM0 = real("GammaM0");
    // Read as an integer, without the finiteness test the real attributes get.
    material->TipoMaterialCT = LeeEntero(texto("TipoMaterialCT"));
    return material;
}

}  // namespace

int Biblioteca::LeeArchivoMateriales(const std::string& ruta)
{
    XMLUTIL::NodeRef raiz = LeeRaizBiblioteca(
        ruta, "Error al cargar información de materiales\nNo sepuede abrir el archivo\n%s",
        "Error en archivo de materiales\n%s\n", "MATERIALES", "No contiene un nodo con nombre MATERIALES");
    if (!raiz)
        return -1;

    // Units of the file's values; a missing one is assumed, an unknown one ignored.
    if (XMLUTIL::AttributeRef a = raiz->GetAttribute("UnidadesF")) {
        // An unknown name gives -1 and keeps the current value without a message. A missing
        // attribute keeps it too, but with a warning.
        int u = IndiceUnidad(a->GetValue(), "N", "kg", "Tm");
        if (u >= 0)
            UnidadesF = u;
    } else {
        AfxMessageBox(Formatea("Error en archivo de materiales\n%s\nUnidades de fuerza sin definir. Se suponen %s",
                               ruta.c_str(), GetNombreUnidadFuerza(UnidadesF).c_str()),
                      MB_OK | MB_ICONWARNING);
    }
    if (XMLUTIL::AttributeRef a = raiz->GetAttribute("UnidadesL")) {
        int u = IndiceUnidad(a->GetValue(), "mm", "cm", "m");
        if (u >= 0)
            UnidadesL = u;
    } else {
        AfxMessageBox(Formatea("Error en archivo de materiales\n%s\nUnidades de longitud sin definir. Se suponen %s",
                               ruta.c_str(), GetNombreUnidadLongitud(UnidadesL).c_str()),
                      MB_OK | MB_ICONWARNING);
    }

    // Children with other names are skipped. A malformed material is reported and dropped, and the
    // remaining ones are still read.
    for (const XMLUTIL::NodeRef& hijo : raiz->GetChildren()) {
        if (hijo->GetName() != TagMaterial)
            continue;
        try {
            ListaMateriales.push_back(LeeMaterialBiblioteca(hijo));
        } catch (const ExcepObjetoMalDefinido& e) {
            e.MuestraMensajeArchivo(ruta);
        }
    }

    // The list is appended to, not cleared, so the count covers materials from earlier calls as
    // well.
    if (ListaMateriales.empty()) {
        Error(Formatea("Error al cargar materiales de archivo:\n%s\nNo se ha definido ningún material", ruta.c_str()));
        return -1;
    }
    return static_cast<int>(ListaMateriales.size());
}

int Biblioteca::LeeArchivoPerfiles(const std::string& ruta)
{
    XMLUTIL::NodeRef raiz = LeeRaizBiblioteca(
        ruta, "Error al cargar información de perfiles\nNo se puede abrir el archivo\n%s",
        "Error en archivo de perfiles\n%s\n", "PERFILES", "No tiene un nodo raiz con nombre PERFILES");
    if (!raiz)
        return -1;

    // The profiles are geometry only: their length unit must be the materials'.
    XMLUTIL::AttributeRef unidad = raiz->GetAttribute("UnidadesL");
    // Unlike the materials, a profile file without a length unit is refused outright.
    if (!unidad) {
        Error(Formatea("Error en archivo de perfiles\n%s\nUnidades sin definir", ruta.c_str()));
        return -1;
    }
    int u = IndiceUnidad(unidad->GetValue(), "mm", "cm", "m");
    // An unknown name gives -1, which never equals UnidadesL (0 to 2). For example, materials in
    // "cm" (1) and profiles in "mm" (0) are refused. The materials must therefore be read first,
    // or the default 1 (cm) is the reference.
    if (u != UnidadesL) {
        Error(Formatea("Error en archivo de perfiles\n%s\nUnidad de longitud %s no coincide con la anterior %s",
                       ruta.c_str(), GetNombreUnidadLongitud(u).c_str(), GetNombreUnidadLongitud(UnidadesL).c_str()));
        return -1;
    }

    // Any child that is not a Familia stops the whole read, but families already added stay in
    // ListaFamilias.
    for (const XMLUTIL::NodeRef& hijo : raiz->GetChildren()) {
        if (hijo->GetName() != "Familia") {
            Error(Formatea("Error al cargar archivo de perfiles\n%s\nFormato incorrecto. Nodo distinto de Familia",
                           ruta.c_str()));
            return -1;
        }
        XMLUTIL::AttributeRef activo = hijo->GetAttribute("Activo");
        // A family without Activo counts as active; only Activo equal to 0 skips it.
        if (activo && LeeEntero(activo->GetValue()) == 0)
            continue;
        std::string nombre;
        if (XMLUTIL::AttributeRef a = hijo->GetAttribute("Nombre"))
            nombre = a->GetValue();
        XMLUTIL::AttributeRef tipo = hijo->GetAttribute("TipoSeccion");
        // Both section types are required before any profile is parsed; a missing one aborts the
        // whole file.
        if (!tipo) {
            Error(Formatea("Error al cargar archivo de perfiles\nFamilia %s\nTipoSeccion no definido", nombre.c_str()));
            return -1;
        }
        XMLUTIL::AttributeRef tipoCT = hijo->GetAttribute("TipoSeccionPandeoCT");
        if (!tipoCT) {
            Error(Formatea("Error al cargar archivo de perfiles\nFamilia %s\nTipoSeccionPandeoCT no definido",
                           nombre.c_str()));
            return -1;
        }

        auto familia = std::make_unique<FamiliaPerfilEstruc>(nombre);
        // A family whose profiles are malformed is reported and left out, and reading goes on with
        // the next one.
        try {
            familia->LeePerfiles(hijo);
        } catch (const ExcepObjetoMalDefinido& e) {
            e.MuestraMensajeArchivo(ruta);
            continue;
        }
        const int tipoSeccion = LeeEntero(tipo->GetValue());
        const int tipoPandeo = LeeEntero(tipoCT->GetValue());
        // Every profile of the family takes the family's two section types.
        for (auto& perfil : familia->ListaPerfiles) {
            perfil->TipoSeccion = tipoSeccion;
            perfil->TipoSeccionPandeoCT = tipoPandeo;
        }
        ListaFamilias.push_back(std::move(familia));
    }

    // Only the first family's profiles are tested for emptiness. The result counts families, not
    // profiles.
    if (ListaFamilias.empty() || ListaFamilias.front()->ListaPerfiles.empty()) {
        Error(Formatea("Error al cargar archivo de perfiles:\n%s\nNo se ha definido ningún perfil", ruta.c_str()));
        return -1;
    }
    return static_cast<int>(ListaFamilias.size());
}

void Biblioteca::CambiaUnidades(int nuevaL, int nuevaF)
{
    // With equal units nothing is scaled.
    if (nuevaL == UnidadesL && nuevaF == UnidadesF)
        return;
    // The tables are indexed [current][new]. With a length factor L of 10, an area grows by 100, a
    // static moment by 1000 and an inertia by 10000.
    const double L = FactorUnidadLongitud[UnidadesL][nuevaL];
    const double F = FactorUnidadFuerza[UnidadesF][nuevaF];
    const double L2 = L * L;
    const double L3 = L2 * L;
    const double L4 = L2 * L2;

    for (auto& familia : ListaFamilias) {
        for (auto& perfil : familia->ListaPerfiles) {
            // Areas and shear areas scale with L², inertias with L⁴, and plate dimensions and p
            // with L.
            perfil->Area *= L2;
            perfil->AcortY *= L2;
            perfil->AcortZ *= L2;
            perfil->Ix *= L4;
            perfil->Iy *= L4;
            perfil->Iz *= L4;
            perfil->h *= L;
            perfil->b *= L;
            perfil->tw *= L;
            perfil->tf *= L;
            perfil->p *= L;
            for (auto& punto : perfil->ListaPuntos) {
                punto->Y *= L;
                punto->Z *= L;
                punto->AnchoY *= L;
                punto->AnchoZ *= L;
                // Static moments of the section points are cubic in length.
                punto->EstatY *= L3;
                punto->EstatZ *= L3;
            }
        }
    }
    for (auto& material : ListaMateriales) {
        // Moduli and yield stress are force per area, and specific weight is force per volume.
        // With F = 1 and L = 10, E is divided by 100 and PesoEspecifico by 1000. Alfa and GammaM0
        // are not changed.
        material->E *= F / L2;
        material->G *= F / L2;
        material->LimiteElastico *= F / L2;
        material->PesoEspecifico *= F / L3;
    }
    // The units are stored only after every value is scaled, so they always describe the values
    // held.
    UnidadesL = nuevaL;
    UnidadesF = nuevaF;
}

// The first match in list order wins, not the longest one. With "S2" listed before "S275", the
// name "S275JR" returns "S2".
Material* Biblioteca::BuscaMaterial(const std::string& nombre) const
{
    // The given name begins with the material's name (equal names included).
    for (const auto& material : ListaMateriales)
        if (nombre.starts_with(material->Nombre))
            return material.get();
    // No material's Nombre begins the given name.
    return nullptr;
}
