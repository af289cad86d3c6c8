// Small test doubles of the element family, for what the base implements
// whatever the class: a plane beam with DX, DY, GZ at both ends and a spring
// joining two rotations of one node.
#pragma once

#include "elements/Elemento.h"
#include "entities/Codigos.h"

class ElementoDePrueba : public Elemento {
public:
    using Elemento::Elemento;
    Vec<double> CalculaVectorCarga(const Carga*, int) const override { return Vec<double>(); }
    void CalculaEsfuerzosCarga(const Carga*, Esfuerzo*) const override {}
    void CalculaEsfuerzosExtremos(const Vec<double>&, Esfuerzo*) const override {}
    void CalculaDeformadaCarga(const Carga*, Deformada*) const override {}
    void CalculaDeformadaEsfuerzos(const Vec<double>&, const Esfuerzo*, Deformada*) const override {}
    void CalculaDeformadaExtremos(const Vec<double>&, Deformada*) const override {}
    Mat<double> CalculaRigidez(int) const override { return Mat<double>(); }
    Mat<double> CalculaRigidezGeometrica(int, double) const override { return Mat<double>(); }
    Mat<double> CalculaGiroNudo(int, const Nudo*) const override { return Mat<double>(3, 3, 0.0); }
};

// DX, DY, GZ at each end; components N, Qy, Mz.
class VigaDePrueba : public ElementoDePrueba {
public:
    VigaDePrueba(int id, Nudo* n1, Nudo* n2) : ElementoDePrueba(id, n1, n2, nullptr, nullptr)
    {
        Tipo = TipoVI2EE;
    }
    Vec<int> GetComponentes() const override
    {
        Vec<int> c(3);
        c[0] = 1;
        c[1] = 2;
        c[2] = 6;
        return c;
    }
    Vec<int> GetGDLNudo(const Nudo*) const override
    {
        Vec<int> g(3);
        g[0] = DX;
        g[1] = DY;
        g[2] = GZ;
        return g;
    }
};

// Two rotations about Z of N1; one point per diagram; component Mz.
class MuelleDePrueba : public ElementoDePrueba {
public:
    MuelleDePrueba(int id, Nudo* n) : ElementoDePrueba(id, n, nullptr, nullptr, nullptr)
    {
        Tipo = TipoREGZ;
    }
    int GetNumPuntosEsfu() const override { return 1; }
    int GetNumPuntosDefor() const override { return 1; }
    Vec<int> GetComponentes() const override { return Vec<int>(1, 6); }
    Vec<int> GetGDLNudo(const Nudo* nudo) const override
    {
        return nudo && nudo == N1 ? Vec<int>(2, GZ) : Vec<int>();
    }
    Mat<double> CalculaGiroNudo(int, const Nudo* nudo) const override
    {
        Mat<double> R(0, 0);
        if (nudo && nudo == N1) {
            R.Dimensiona(2, 2, 0.0);
            R[0][0] = R[1][1] = 1.0;
        }
        return R;
    }
};
