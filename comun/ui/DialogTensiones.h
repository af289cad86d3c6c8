// "Tensiones en las barras": the stress check of one bar for one load case.
// The largest comparison (Von Mises) stress over the bar's calculation points
// and its profile's stress points, where it lies, whether it exceeds the
// design strength, the slenderness of a compressed bar, and the stresses at
// that same point under the other load cases. "Puntos de cálculo de
// tensiones" shows the section type with its numbered stress points.
//
// The space program derives its forms: which bars are listed, the columns,
// the computation and the picture dialog are virtual.
#pragma once

#include "model/FormasCombinacion.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ListCtrl.h"

#include <memory>
#include <string>

class Elemento;
class Esfuerzo;
class Estructura;
class Hipotesis;
class Material;

// The slenderness limit of the stress dialogs, the profile design's own
// value; each dialog says whether the limit itself is over it.
constexpr double EsbeltezMaxima = EsbeltezMaximaDiseno;
// The profile line: its name, with " - Girado 90º" for a turned profile.
std::string TextoPerfilBarra(const Elemento& barra);
// The material line: its name and "  Resist. cálculo: %.1f" with fd.
std::string TextoMaterialBarra(const Elemento& barra, double fd);

class CDialogPuntosTensiones : public CDialog {
public:
    explicit CDialogPuntosTensiones(CWnd* padre = nullptr);

    std::string Descripcion;   // shown in 1090
    std::string NombrePerfil;  // in
    int TipoSeccion = 0;       // in: the profile's section type
    int Girado = 0;            // in: the bar's OrientacionPerfil
    int Imagen = 0;            // the picture chosen for the section: 249 .. 256, 320, 321

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnPaint(QPainter& pintor) override;

protected:
    CDialogPuntosTensiones(int idPlantilla, CWnd* padre);
    // Chooses Imagen and completes Descripcion.
    virtual void EligeImagen();
    // The space program's pictures: their own numbers and points, the Y axis
    // in green.
    bool PinturasEspacio = false;
};

// The space program's picture of the stress points: the seven, eight, three
// or five points of its section types, never the turned-section line.
class CDialogPuntosTensionesEspacio : public CDialogPuntosTensiones {
public:
    explicit CDialogPuntosTensionesEspacio(CWnd* padre = nullptr);

protected:
    void EligeImagen() override;
};

class CDialogTensiones : public CDialog {
public:
    CDialogTensiones();

    ::Estructura* Estructura = nullptr;   // in
    ::Elemento* Elemento = nullptr;       // in: bar to preselect, null for the first
    ::Hipotesis* Hipotesis = nullptr;     // in: load case to preselect
    int Modo = 0;                         // in: nonzero with an Elemento fixes the bar
    CListCtrl Lista;
    CComboBox ComboHipotesis, ComboBarra;
    std::string TextoPerfil, TextoMaterial, TextoX, TextoPunto, TextoSigma, TextoTau, TextoVonMises,
        TextoEsbeltez, TextoResistencia;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeBarra();
    void OnVerPuntos();
    virtual void CalculaTensiones();
    // Over the slenderness limit: in the plane form only strictly above it.
    virtual bool SuperaEsbeltez(double lambda) const { return lambda > EsbeltezMaxima; }

protected:
    CDialogTensiones(int idPlantilla, int idVerPuntos);
    virtual bool BarraListada(const ::Elemento& elemento) const;
    virtual void InsertaColumnas();
    virtual std::unique_ptr<CDialogPuntosTensiones> NuevoDialogoPuntos();
    // The slenderness line of a bar compressed in the case (esf); left as it
    // was for any other.
    void PoneEsbeltez(const ::Elemento& barra, const Esfuerzo& esf, double lambda, double chi);
};

// The bars and beams of the space program: "VI3EE" and "BA3".
bool EsBarraEspacial(const Elemento& elemento);

// The space program's stress check: the normal stress and the shear
// stresses along local Y and Z, compared by sqrt(sigma² + 3 tauY² + 3 tauZ²).
class CDialogTensionesEspacio : public CDialogTensiones {
public:
    CDialogTensionesEspacio();

    std::string TextoTauZ;

    void DoDataExchange(CDataExchange* pDX) override;
    void CalculaTensiones() override;
    // The space form reaches the limit at the limit itself.
    bool SuperaEsbeltez(double lambda) const override { return lambda >= EsbeltezMaxima; }

protected:
    bool BarraListada(const ::Elemento& elemento) const override;
    void InsertaColumnas() override;
    std::unique_ptr<CDialogPuntosTensiones> NuevoDialogoPuntos() override;
};
