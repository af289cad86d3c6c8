// Models and test doubles shared by the model tests: the plane truss worked by
// hand (a triangle of three Barra2 bars) and an element that only registers
// the degrees of freedom it is given, with a diagonal spring stiffness.
#pragma once

#include "elements/Barra2.h"
#include "elements/Carga.h"
#include "entities/Codigos.h"
#include "model/DeforImp.h"
#include "model/Estructura.h"
#include "model/FamiliaPerfilEstruc.h"
#include "model/Hipotesis.h"
#include "model/Ligadura.h"
#include "entities/Material.h"
#include "entities/Nudo.h"
#include "entities/PerfilEstruc.h"

#include <vector>

// Degrees of freedom (direction, order) given per node; stiffness k on the
// diagonal (0 by default); every load and result operation does nothing.
class ElementoGDL : public Elemento {
public:
    // Direccion is what GetGDLNudo reports; Orden is copied into the element's order arrays.
    struct GDL { int Direccion; int Orden; };
    // Lista1 belongs to N1 and Lista2 to N2.
    std::vector<GDL> Lista1, Lista2;
    double k = 0.0;

    // Entry i of each list sets OrdenGDL1[i] or OrdenGDL2[i]. Entries past a list's end keep what
    // the base class set.
    ElementoGDL(int id, Nudo* n1, Nudo* n2, std::vector<GDL> l1, std::vector<GDL> l2 = {})
        : Elemento(id, n1, n2, nullptr, nullptr), Lista1(std::move(l1)), Lista2(std::move(l2))
    {
        Tipo = "PRUEBA";
        for (size_t i = 0; i < Lista1.size(); ++i)
            OrdenGDL1[i] = Lista1[i].Orden;
        for (size_t i = 0; i < Lista2.size(); ++i)
            OrdenGDL2[i] = Lista2[i].Orden;
    }
    int GetNumPuntosEsfu() const override { return 1; }
    int GetNumPuntosDefor() const override { return 1; }
    Vec<int> GetComponentes() const override { return Vec<int>(1, 6); }
    Vec<int> GetGDLNudo(const Nudo* nudo) const override
    {
        // A node that is both ends reads Lista1. A node that is neither gets an empty vector.
        const std::vector<GDL>* l = nudo == N1 ? &Lista1 : nudo == N2 ? &Lista2 : nullptr;
        if (!l)
            return Vec<int>();
        Vec<int> v(static_cast<int>(l->size()));
        for (int i = 0; i < v.Terminos; ++i)
            v[i] = (*l)[i].Direccion;
        return v;
    }
    // The size is the total of both lists, and k sits on each diagonal term. For example, three
    // entries and two entries with k 10 give a 5×5 matrix with 10 down the diagonal.
    Mat<double> CalculaRigidez(int) const override
    {
        const int n = static_cast<int>(Lista1.size() + Lista2.size());
        Mat<double> K(n, n, 0.0);
        for (int i = 0; i < n; ++i)
            K(i, i) = k;
        return K;
    }
    // The arguments are ignored, and the result equals the elastic stiffness.
    Mat<double> CalculaRigidezGeometrica(int, double) const override { return CalculaRigidez(0); }
    // An identity matrix the size of that node's entries, so no rotation is applied. A node that
    // is not an end gives 0×0.
    Mat<double> CalculaGiroNudo(int, const Nudo* nudo) const override
    {
        const int n = GetGDLNudo(nudo).Terminos;
        Mat<double> R(n, n, 0.0);
        for (int i = 0; i < n; ++i)
            R(i, i) = 1.0;
        return R;
    }
    // A zero vector of the stiffness size, so loads add nothing.
    Vec<double> CalculaVectorCarga(const Carga*, int) const override
    {
        return Vec<double>(static_cast<int>(Lista1.size() + Lista2.size()), 0.0);
    }
    void CalculaEsfuerzosCarga(const Carga*, Esfuerzo*) const override {}
    void CalculaEsfuerzosExtremos(const Vec<double>&, Esfuerzo*) const override {}
    void CalculaDeformadaCarga(const Carga*, Deformada*) const override {}
    void CalculaDeformadaEsfuerzos(const Vec<double>&, const Esfuerzo*, Deformada*) const override {}
    void CalculaDeformadaExtremos(const Vec<double>&, Deformada*) const override {}
};

// Adds to a model: a node, a bar, a support, a case, and the model's own
// material and "Especial" profile (E 2.1e6, A 10, gamma 0.0078).
struct Constructor {
    // The model is held by reference and must outlive the Constructor.
    Estructura& E;
    Material* Acero = nullptr;
    PerfilEstruc* Perfil = nullptr;

    // The material and profile are moved into the model's lists as unique_ptr. Acero and Perfil
    // keep pointing at the objects, which the model now owns.
    explicit Constructor(Estructura& e) : E(e)
    {
        auto m = std::make_unique<Material>();
        m->Nombre = m->Codigo = "Acero";
        m->E = 2.1e6;
        m->G = 8.1e5;
        m->PesoEspecifico = 0.0078;
        m->LimiteElastico = 2600.0;
        Acero = m.get();
        E.ListaMateriales.push_back(std::move(m));
        auto p = std::make_unique<PerfilEstruc>("Tubo", 10.0, 50.0, 40.0, 40.0, 5.0, 5.0);
        Perfil = p.get();
        E.FamiliaEspecial->ListaPerfiles.push_back(std::move(p));
    }
    // The returned pointer stays valid while the model's node list holds the node.
    Nudo* N(int id, double x, double y)
    {
        E.ListaNudos.push_back(std::make_unique<Nudo>(id, x, y));
        return E.ListaNudos.back().get();
    }
    // The element just pushed is a Barra2, so the downcast holds.
    Barra2* B(int id, Nudo* a, Nudo* b)
    {
        E.ListaElementos.push_back(std::make_unique<Barra2>(id, a, b, Perfil, Acero));
        return static_cast<Barra2*>(E.ListaElementos.back().get());
    }
    // Only DX, DY and GZ are set, and GZ is free unless given. The other directions keep the
    // Ligadura defaults.
    Ligadura* L(Nudo* n, int tx, int ty, int tz = Libre)
    {
        auto l = std::make_unique<Ligadura>();
        l->Nudo = n;
        l->Tipo[DX] = tx;
        l->Tipo[DY] = ty;
        l->Tipo[GZ] = tz;
        E.ListaLigaduras.push_back(std::move(l));
        return E.ListaLigaduras.back().get();
    }
    Hipotesis* H(int id)
    {
        E.ListaHipotesis.push_back(std::make_unique<Hipotesis>(id, "Caso"));
        return E.ListaHipotesis.back().get();
    }
    // Only the DX and DY force components are set.
    FuerzaNodal* F(Hipotesis* h, Nudo* n, double fx, double fy)
    {
        auto f = std::make_unique<FuerzaNodal>();
        f->Nudo = n;
        f->Valor[DX] = fx;
        f->Valor[DY] = fy;
        h->ListaFuerzasNodales.push_back(std::move(f));
        return h->ListaFuerzasNodales.back().get();
    }
    // The support is given directly, not looked up, so it need not fix gdl.
    DeforImp* D(Hipotesis* h, Ligadura* l, int gdl, double valor)
    {
        auto d = std::make_unique<DeforImp>();
        d->Ligadura = l;
        d->GDL = gdl;
        d->Valor = valor;
        h->ListaDeforImp.push_back(std::move(d));
        return h->ListaDeforImp.back().get();
    }
    // p1 defaults to 0 for loads with a single parameter.
    Carga* C(Hipotesis* h, Elemento* e, int tipo, int dir, double p0, double p1 = 0.0)
    {
        auto c = std::make_unique<Carga>();
        c->Elemento = e;
        c->Tipo = tipo;
        c->Dir = dir;
        c->Param[0] = p0;
        c->Param[1] = p1;
        h->ListaCargas.push_back(std::move(c));
        return h->ListaCargas.back().get();
    }
};

// The triangle truss: A (0, 0) pinned, B (8, 0) on a roller in Y, C (4, 3);
// bars 1 A-B, 2 A-C, 3 B-C (lengths 8, 5, 5); EA = 2.1e7.
struct Celosia {
    // E is declared before K so that it exists when K binds to it, since members are built in
    // declaration order.
    Estructura E;
    Constructor K{E};
    Nudo *A, *B, *C;
    Barra2 *AB, *AC, *BC;
    Ligadura *LA, *LB;
    // EA is the material's E times the profile area: 2.1e6 · 10.
    static constexpr double EA = 2.1e7;

    // AC and BC each span 4 across and 3 up, which makes them 5 long. A is fixed in DX and DY; B
    // is fixed in DY only.
    Celosia()
    {
        A = K.N(1, 0, 0);
        B = K.N(2, 8, 0);
        C = K.N(3, 4, 3);
        AB = K.B(1, A, B);
        AC = K.B(2, A, C);
        BC = K.B(3, B, C);
        LA = K.L(A, Fijo, Fijo);
        LB = K.L(B, Libre, Fijo);
    }
};
