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

#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ListCtrl.h"

#include <memory>
#include <string>

class Elemento;
class Estructura;
class Hipotesis;
class Material;

// The slenderness limit of both stress dialogs: a relative slenderness above
// it (strictly) is reported as over the limit.
constexpr double EsbeltezMaxima = 2.0;
inline bool SuperaEsbeltez(double lambda) { return lambda > EsbeltezMaxima; }
// LimiteElastico / GammaM0; a factor that is not positive counts as 1.
double ResistenciaCalculo(const Material& material);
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

protected:
    explicit CDialogTensiones(int idPlantilla);
    virtual bool BarraListada(const ::Elemento& elemento) const;
    virtual void InsertaColumnas();
    virtual std::unique_ptr<CDialogPuntosTensiones> NuevoDialogoPuntos();
};
