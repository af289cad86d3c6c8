// The model: lists, registration and numbering of the degrees of freedom,
// references and removals, lookups, conversion of pinned bars, weight and the
// deep copy of the undo history.
#include "model/Estructura.h"

#include "elements/Carga.h"
#include "elements/Elemento.h"
#include "entities/Codigos.h"
#include "entities/Globales.h"
#include "model/Biblioteca.h"
#include "model/CombinacionHipotesis.h"
#include "model/GrupoHipotesis.h"
#include "model/DeforImp.h"
#include "model/FabricaElementos.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "model/ListaPropia.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"
#include "platform/core/ErrorFatal.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

// Nodes by ID and elements by number, the last of each, for the entities
// appended to the lists since it was made (the reader only appends).
class Estructura::IndiceLectura {
public:
    Nudo* BuscaNudo(const Estructura& modelo, int id)
    {
        // Indexes only the nodes appended since the last call, so each node is indexed once. A
        // later node with the same ID replaces an earlier one, which matches the scan in
        // Estructura::BuscaNudo that keeps the last match. Removing or reordering nodes would not
        // be seen here.
        for (; NudosVistos < modelo.ListaNudos.size(); ++NudosVistos)
            Nudos[modelo.ListaNudos[NudosVistos]->ID] = modelo.ListaNudos[NudosVistos].get();
        const auto it = Nudos.find(id);
        return it == Nudos.end() ? nullptr : it->second;
    }
    Elemento* BuscaElemento(const Estructura& modelo, int numero)
    {
        // Same lazy indexing as BuscaNudo, keyed by GetNumero. The last element with a given
        // number wins, as in BuscaElementoNumero.
        for (; ElementosVistos < modelo.ListaElementos.size(); ++ElementosVistos)
            Elementos[modelo.ListaElementos[ElementosVistos]->GetNumero()] =
                modelo.ListaElementos[ElementosVistos].get();
        const auto it = Elementos.find(numero);
        return it == Elementos.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<int, Nudo*> Nudos;
    std::unordered_map<int, Elemento*> Elementos;
    std::size_t NudosVistos = 0;
    std::size_t ElementosVistos = 0;
};

void Estructura::IndexaLectura(bool activo)
{
    // True starts an empty index that fills on the first lookup; false drops it, and lookups scan
    // the lists again.
    Indice = activo ? std::make_unique<IndiceLectura>() : nullptr;
}

// FamiliaEspecial exists from construction on; the other methods dereference it without a check.
Estructura::Estructura() : FamiliaEspecial(std::make_unique<FamiliaPerfilEstruc>("Especial")) {}

Estructura::~Estructura()
{
    BorraTodo();
}

namespace {

template <class T>
bool Contiene(const std::vector<std::unique_ptr<T>>& lista, const T* objeto)
{
    // Matches by identity, not by value; a null objeto matches no entry.
    return std::any_of(lista.begin(), lista.end(), [objeto](const auto& p) { return p.get() == objeto; });
}

}   // namespace

void Estructura::BorraTodo()
{
    ListaNudos.clear();
    ListaElementos.clear();
    ListaLigaduras.clear();
    ListaHipotesis.clear();
    BorraGrupos();
    BorraCombinaciones();
    BorraMatrices();
    NumEcuaciones = 0;
    // The defaults must not be left on objects deleted below.
    const bool perfilPropio = PerfilDefecto && Contiene(FamiliaEspecial->ListaPerfiles, PerfilDefecto);
    if (FamiliaPerfilDefecto == FamiliaEspecial.get() || perfilPropio) {
        FamiliaPerfilDefecto = nullptr;
        PerfilDefecto = nullptr;
        // The defaults move to the library's first family and its first profile. They stay null
        // when there is no library or it has no family, and the profile stays null when that
        // family is empty.
        if (Biblioteca && !Biblioteca->ListaFamilias.empty()) {
            FamiliaPerfilDefecto = Biblioteca->ListaFamilias.front().get();
            if (!FamiliaPerfilDefecto->ListaPerfiles.empty())
                PerfilDefecto = FamiliaPerfilDefecto->ListaPerfiles.front().get();
        }
    }
    FamiliaEspecial->BorraPerfiles();
    // Only a model-owned default material is dropped; a library material stays the default.
    if (MaterialDefecto && Contiene(ListaMateriales, MaterialDefecto))
        MaterialDefecto = nullptr;
    ListaMateriales.clear();
}

void Estructura::BorraResultados()
{
    for (const auto& h : ListaHipotesis)
        h->BorraResultados();
    BorraMatrices();
    BorraNumeracion();
    NumEcuaciones = 0;
}

void Estructura::BorraMatrices()
{
    Rigidez = MatrizBanda();
    FactorRigidez = MatrizBanda();
    RigidezFactorizada = false;
    DiagonalSinLigaduras = Vec<double>();
}

void Estructura::BorraNumeracion()
{
    for (const auto& n : ListaNudos)
        n->BorraNumeracion();
    // End nodes are cleared as well, so a node an element points to is cleared even when it is
    // missing from ListaNudos.
    for (const auto& e : ListaElementos) {
        if (e->N1)
            e->N1->BorraNumeracion();
        if (e->N2)
            e->N2->BorraNumeracion();
    }
}

void Estructura::DefineGDL()
{
    // The numbering is cleared before the elements register their degrees of freedom, so each
    // registration starts from none.
    BorraNumeracion();
    for (const auto& e : ListaElementos)
        e->DefineGDLNudos();
}

// Indice[d] is a node's first equation in direction d, and NumGDL[d] is how many equations that
// direction has. For example, node A with DX 1, DY 1, GZ 2 and node B with DX 1, DY 1, GZ 1 get A:
// DX 0, DY 1, GZ 2 (2 and 3), and B: DX 4, DY 5, GZ 6; NumEcuaciones is 7. Directions with no
// degree of freedom leave Indice as it was.
void Estructura::NumeraGDL()
{
    int n = 0;
    for (const auto& nudo : ListaNudos)
        for (int d = 0; d < 6; ++d)
            if (nudo->NumGDL[d] > 0) {
                nudo->Indice[d] = n;
                n += nudo->NumGDL[d];
            }
    NumEcuaciones = n;
}

int Estructura::CuentaReferenciasNudo(const Nudo* nudo) const
{
    int n = 0;
    // An element with both ends on the node counts once.
    for (const auto& e : ListaElementos)
        if (e->N1 == nudo || e->N2 == nudo)
            ++n;
    for (const auto& l : ListaLigaduras)
        if (l->Nudo == nudo)
            ++n;
    for (const auto& h : ListaHipotesis) {
        for (const auto& f : h->ListaFuerzasNodales)
            if (f->Nudo == nudo)
                ++n;
        // An imposed displacement counts through its support's node, so a node with a support and
        // one displacement on it counts 2.
        for (const auto& d : h->ListaDeforImp)
            if (d->Ligadura && d->Ligadura->Nudo == nudo)
                ++n;
    }
    return n;
}

int Estructura::CuentaReferenciasElemento(const Elemento* elemento) const
{
    int n = 0;
    // Only the loads of the load cases refer to an element here.
    for (const auto& h : ListaHipotesis)
        for (const auto& c : h->ListaCargas)
            if (c->Elemento == elemento)
                ++n;
    return n;
}

int Estructura::CuentaReferenciasLigadura(const Ligadura* ligadura) const
{
    int n = 0;
    for (const auto& h : ListaHipotesis)
        for (const auto& d : h->ListaDeforImp)
            if (d->Ligadura == ligadura)
                ++n;
    return n;
}

void Estructura::BorraNudo(Nudo* nudo) { Borra(ListaNudos, nudo); }
void Estructura::BorraElemento(Elemento* elemento) { Borra(ListaElementos, elemento); }
void Estructura::BorraLigadura(Ligadura* ligadura) { Borra(ListaLigaduras, ligadura); }

PerfilEstruc* Estructura::BuscaPerfil(const std::string& codigo) const
{
    // The library is searched before "Especial", so a code present in both gives the library's
    // profile; with no library only "Especial" is searched.
    if (Biblioteca)
        for (const auto& familia : Biblioteca->ListaFamilias)
            for (const auto& p : familia->ListaPerfiles)
                if (p->Codigo == codigo)
                    return p.get();
    for (const auto& p : FamiliaEspecial->ListaPerfiles)
        if (p->Codigo == codigo)
            return p.get();
    return nullptr;
}

FamiliaPerfilEstruc* Estructura::BuscaFamiliaPerfil(const PerfilEstruc* perfil) const
{
    // A null profile matches no family and gives null; Copia relies on this when there is no
    // default profile.
    if (Contiene(FamiliaEspecial->ListaPerfiles, perfil))
        return FamiliaEspecial.get();
    if (Biblioteca)
        for (const auto& familia : Biblioteca->ListaFamilias)
            if (Contiene(familia->ListaPerfiles, perfil))
                return familia.get();
    return nullptr;
}

PerfilEstruc* Estructura::BuscaPerfilNombre(const std::string& nombre) const
{
    // "Especial" is searched first here, the reverse of BuscaPerfil.
    for (const auto& p : FamiliaEspecial->ListaPerfiles)
        if (p->Nombre == nombre)
            return p.get();
    if (Biblioteca)
        for (const auto& familia : Biblioteca->ListaFamilias)
            for (const auto& p : familia->ListaPerfiles)
                if (p->Nombre == nombre)
                    return p.get();
    return nullptr;
}

Material* Estructura::BuscaMaterial(const std::string& codigo) const
{
    if (Biblioteca)
        for (const auto& m : Biblioteca->ListaMateriales)
            if (m->Codigo == codigo)
                return m.get();
    for (const auto& m : ListaMateriales)
        if (m->Codigo == codigo)
            return m.get();
    return nullptr;
}

Ligadura* Estructura::BuscaLigadura(const Nudo* nudo, int direccion) const
{
    // Only directions 0 to 5 exist, and only a Fijo type counts; the first matching support in
    // list order is returned.
    if (direccion < 0 || direccion > 5)
        return nullptr;
    for (const auto& l : ListaLigaduras)
        if (l->Nudo == nudo && l->Tipo[direccion] == Fijo)
            return l.get();
    return nullptr;
}

Nudo* Estructura::BuscaNudo(int id) const
{
    if (Indice)
        return Indice->BuscaNudo(*this, id);
    // Keeps the last match, so the result is the same with or without the index.
    Nudo* encontrado = nullptr;
    for (const auto& n : ListaNudos)
        if (n->ID == id)
            encontrado = n.get();
    return encontrado;
}

Elemento* Estructura::BuscaElemento(int id) const
{
    // Searches by ID, not by number, with no index; the first match is returned.
    for (const auto& e : ListaElementos)
        if (e->ID == id)
            return e.get();
    return nullptr;
}

Elemento* Estructura::BuscaElementoNumero(int numero) const
{
    if (Indice)
        return Indice->BuscaElemento(*this, numero);
    Elemento* encontrado = nullptr;
    for (const auto& e : ListaElementos)
        if (e->GetNumero() == numero)
            encontrado = e.get();
    return encontrado;
}

Nudo* Estructura::BuscaNudoCercano(double x, double y, double tolerancia) const
{
    // Returns the first node in list order within reach, not the nearest one. The comparison is
    // strict, so a tolerance of 0 finds nothing.
    for (const auto& n : ListaNudos)
        if (std::sqrt((x - n->X) * (x - n->X) + (y - n->Y) * (y - n->Y)) < tolerancia)
            return n.get();
    return nullptr;
}

Nudo* Estructura::BuscaNudoCercano(double tolerancia, double x, double y, double z) const
{
    for (const auto& n : ListaNudos) {
        const double dx = x - n->X, dy = y - n->Y, dz = z - n->Z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < tolerancia)
            return n.get();
    }
    return nullptr;
}

double Estructura::CalculaPeso() const
{
    double peso = 0.0;
    for (const auto& e : ListaElementos)
        if (e->N1 && e->N2 && e->Perfil && e->Material)
            peso += e->Perfil->Area * e->Material->PesoEspecifico * e->GetLongitud();
    return peso;
}

int Estructura::ConvierteBarrasArticuladas()
{
    int convertidas = 0;
    for (auto& elemento : ListaElementos) {
        const std::string tipo = elemento->GetTipo();
        if (tipo != TipoBA2 && tipo != TipoVI2EA)
            continue;
        std::unique_ptr<Elemento> viga = CreaElemento(TipoVI2EE);
        // Breaking stops the whole pass; the elements converted so far stay converted and are
        // counted.
        if (!viga)
            break;   // a program without plane beams converts nothing
        viga->CopiaPropiedades(*elemento);
        for (int i = 0; i < 6; ++i)
            viga->OrdenGDL1[i] = viga->OrdenGDL2[i] = 0;
        // A pinned bar packs the end values of a lack of fit or a pretension
        // as [X1, Y1, X2, Y2]; the beam reads [X1, Y1, rotation 1, X2, Y2,
        // rotation 2]: they move to the beam's places, with no rotation.
        // The fixed-pinned beam already packs them as the beam does.
        const bool barra = tipo == TipoBA2;
        for (const auto& h : ListaHipotesis)
            for (const auto& c : h->ListaCargas) {
                if (c->Elemento != elemento.get())
                    continue;
                c->Elemento = viga.get();
                // Example: a bar's lack of fit [a, b, c, d] becomes [a, b, 0, c, d, 0]; the first
                // two values already sit where the beam reads them.
                if (barra && (c->Tipo == ERR || c->Tipo == PRET)) {
                    const double x2 = c->Param[2], y2 = c->Param[3];
                    c->Param[2] = 0.0;
                    c->Param[3] = x2;
                    c->Param[4] = y2;
                    c->Param[5] = 0.0;
                }
            }
        // The old element is destroyed only here, after every load has been moved to the beam. The
        // beam takes the same place in the list.
        elemento = std::move(viga);
        ++convertidas;
    }
    return convertidas;
}

namespace {

// Old object to new one, by identity. Objects that are not in the map (the
// library's profiles, families and materials) are shared: they map to themselves.
template <class T>
class Mapa {
public:
    void Anade(const T* viejo, T* nuevo) { Tabla[viejo] = nuevo; }
    T* operator()(T* viejo) const
    {
        // An unmapped pointer, null included, maps to itself; this lets library objects be shared
        // between the copies.
        auto it = Tabla.find(viejo);
        return it == Tabla.end() ? viejo : it->second;
    }
    T* Busca(const T* viejo) const
    {
        // Unlike operator(), an unmapped pointer gives null; used for objects that must belong to
        // the copied model.
        auto it = Tabla.find(viejo);
        return it == Tabla.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const T*, T*> Tabla;
};

}   // namespace

void Estructura::Copia(const Estructura& otra)
{
    // The order matters: nodes, materials and profiles must be mapped before the elements,
    // elements and supports before the load cases, and the cases before CopiaGrupos, which matches
    // them by position.
    Mapa<Nudo> nudos;
    for (const auto& n : otra.ListaNudos) {
        ListaNudos.push_back(std::make_unique<Nudo>(n->ID, n->X, n->Y, n->Z));
        nudos.Anade(n.get(), ListaNudos.back().get());
    }

    Mapa<Material> materiales;
    for (const auto& m : otra.ListaMateriales) {
        ListaMateriales.push_back(std::make_unique<Material>());
        *ListaMateriales.back() = *m;
        materiales.Anade(m.get(), ListaMateriales.back().get());
    }
    // A library material is not in the map, so the copy keeps the same pointer.
    MaterialDefecto = materiales(otra.MaterialDefecto);

    Mapa<PerfilEstruc> perfiles;
    for (const auto& p : otra.FamiliaEspecial->ListaPerfiles) {
        FamiliaEspecial->ListaPerfiles.push_back(std::make_unique<PerfilEstruc>());
        FamiliaEspecial->ListaPerfiles.back()->Copia(*p);
        perfiles.Anade(p.get(), FamiliaEspecial->ListaPerfiles.back().get());
    }
    PerfilDefecto = perfiles(otra.PerfilDefecto);
    // The family is looked up again: the copy's "Especial" for its own profile, or the shared
    // library family.
    FamiliaPerfilDefecto = BuscaFamiliaPerfil(PerfilDefecto);

    Mapa<Elemento> elementos;
    for (const auto& e : otra.ListaElementos) {
        std::unique_ptr<Elemento> nuevo = CreaElemento(e->GetTipo());
        if (!nuevo)
            ErrorFatal("Estructura::Copia: tipo de elemento desconocido " + e->GetTipo());
        nuevo->CopiaPropiedades(*e);
        nuevo->Rigidez = e->Rigidez;
        nuevo->Tipo = e->Tipo;
        for (int i = 0; i < 6; ++i) {
            nuevo->OrdenGDL1[i] = e->OrdenGDL1[i];
            nuevo->OrdenGDL2[i] = e->OrdenGDL2[i];
        }
        // An end node that is not in otra.ListaNudos becomes null in the copy.
        nuevo->N1 = e->N1 ? nudos.Busca(e->N1) : nullptr;
        nuevo->N2 = e->N2 ? nudos.Busca(e->N2) : nullptr;
        nuevo->Perfil = perfiles(e->Perfil);
        nuevo->Material = materiales(e->Material);
        elementos.Anade(e.get(), nuevo.get());
        ListaElementos.push_back(std::move(nuevo));
    }

    Mapa<Ligadura> ligaduras;
    for (const auto& l : otra.ListaLigaduras) {
        ListaLigaduras.push_back(std::make_unique<Ligadura>(*l));
        ListaLigaduras.back()->Nudo = nudos.Busca(l->Nudo);
        ligaduras.Anade(l.get(), ListaLigaduras.back().get());
    }

    for (const auto& h : otra.ListaHipotesis) {
        auto nueva = std::make_unique<Hipotesis>(h->ID, h->Nombre);
        nueva->EnEvolvente = h->EnEvolvente;
        nueva->AnadirPesoPropio = h->AnadirPesoPropio;
        for (const auto& c : h->ListaCargas) {
            Elemento* elemento = elementos.Busca(c->Elemento);
            // A load on an element that is not in otra.ListaElementos is dropped from the copy.
            if (!elemento)
                continue;
            nueva->ListaCargas.push_back(std::make_unique<Carga>(*c));
            nueva->ListaCargas.back()->Elemento = elemento;
        }
        for (const auto& f : h->ListaFuerzasNodales) {
            nueva->ListaFuerzasNodales.push_back(std::make_unique<FuerzaNodal>(*f));
            // Nodal forces and imposed displacements are always kept; a node or support that is
            // not in the maps leaves their pointer null.
            nueva->ListaFuerzasNodales.back()->Nudo = nudos.Busca(f->Nudo);
        }
        for (const auto& d : h->ListaDeforImp) {
            nueva->ListaDeforImp.push_back(std::make_unique<DeforImp>(*d));
            nueva->ListaDeforImp.back()->Ligadura = ligaduras.Busca(d->Ligadura);
        }
        ListaHipotesis.push_back(std::move(nueva));
    }
    CopiaGrupos(otra);

    UnidadesL = otra.UnidadesL;
    UnidadesF = otra.UnidadesF;
    TolerPivot = otra.TolerPivot;
    TolerEstabilidad = otra.TolerEstabilidad;
    MaxIterEstabilidad = otra.MaxIterEstabilidad;
    DebugEstabilidad = otra.DebugEstabilidad;   // an undo keeps every option the file holds
    OrientacionDefecto = otra.OrientacionDefecto;
    BetaXY = otra.BetaXY;
    BetaXZ = otra.BetaXZ;
    CodPandeoXY = otra.CodPandeoXY;
    CodPandeoXZ = otra.CodPandeoXZ;
    UsaCoeficientesGrupo = otra.UsaCoeficientesGrupo;
}
