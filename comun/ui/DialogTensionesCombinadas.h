// "Tensiones combinadas en las barras": the stresses of one bar under one
// load combination, each load case factored by its group's partial factors
// (unfavourable or favourable by the sign of its stress and the mode). It
// finds and preselects the pessimal combination of the bar, breaks the
// combined normal stress down by load case, and saves the bar's full
// combined-stress listing to a file the user chooses.
//
// The space program derives its form: which bars are listed, the columns
// and the computation are virtual.
#pragma once

#include "comun/ui/DialogTensiones.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ListCtrl.h"

#include <functional>
#include <memory>
#include <string>

class CombinacionHipotesis;
class Elemento;
class Esfuerzo;
class Estructura;
class CDialogPuntosTensiones;
struct ValorNoFinito;

class CDialogTensionesCombinadas : public CDialog {
public:
    CDialogTensionesCombinadas();

    CComboBox ComboBarra, ComboCombinacion;
    CListCtrl Lista;
    ::Estructura* Estructura = nullptr;   // in
    ::Elemento* Elemento = nullptr;       // in: bar to preselect, null for the first
    int Modo = 0;                         // in: nonzero with an Elemento fixes the bar
    std::string TextoPerfil, TextoMaterial, TextoX, TextoPunto, TextoSigma, TextoTau, TextoVonMises,
        TextoEsbeltez, TextoResistencia;
    // The last pessimal search over every combination of the bar.
    double SigmaPesima = 0.0, TauPesima = 0.0;
    int PuntoPesimo = -1, PuntoTensionPesimo = -1;
    int CombinacionPesima = -1;
    int ModoPesimo = 0;
    std::string TextoPesima;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnChangeBarra();
    void OnChangeCombinacion();
    void OnBuscarPesima();
    void OnVerPuntos();
    void OnGuardar();
    virtual void CalculaTensiones();
    // Over the slenderness limit: reached at the limit itself, in both forms.
    static bool SuperaEsbeltez(double lambda) { return lambda >= EsbeltezMaxima; }

    // Writes the bar's combined-stress listing over comb alone (over every
    // combination when comb is null) to ruta; false, after a message, when
    // it cannot be written. A combined stress that is not finite goes to
    // noFinito when given.
    bool GuardaListado(::Elemento* barra, const CombinacionHipotesis* comb, const std::string& ruta,
                       ValorNoFinito* noFinito = nullptr);

protected:
    CDialogTensionesCombinadas(int idPlantilla, int idVerPuntos);
    virtual bool BarraListada(const ::Elemento& elemento) const;
    virtual void InsertaColumnas();
    virtual std::unique_ptr<CDialogPuntosTensiones> NuevoDialogoPuntos();
    // The pessimal search over every combination into the members.
    void BuscaPesima(::Elemento* barra);
    const CombinacionHipotesis* CombinacionElegida() const;
    // Fills the list with the bar's normal stress case by case in comb, each
    // with the factor it received for modo (1 tension is unfavourable), and
    // the factored total; sigmaDe gives a case's stress at the point shown.
    void ListaCasos(const CombinacionHipotesis& comb, ::Elemento* barra, int modo,
                    const std::function<double(const Esfuerzo&)>& sigmaDe);
    // The slenderness line of a compressed bar, blank for any other.
    void PoneEsbeltez(::Elemento* barra, double lambda, double chi);
    // Blanks every value of the bar's combined stress: a combination where
    // it is not finite, or a profile without stress points.
    virtual void SinValores();
};

// The space program's combined stresses: both shear stresses of the section,
// and the listing of the bar under the combination on show, rewritten at each
// recomputation into the file "tensiones.txt" the user chose for it. The
// file is asked for when the dialog opens unless the document remembers one
// chosen before; Cancel leaves the listing off for this run, and a file that
// cannot be written is reported once and forgotten.
class CDialogTensionesCombinadasEspacio : public CDialogTensionesCombinadas {
public:
    CDialogTensionesCombinadasEspacio();

    std::string TextoTauZ;
    // in/out: the listing's file chosen in this session, "" when none yet.
    // Null: the dialog keeps it for its own run only.
    std::string* RutaListado = nullptr;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void CalculaTensiones() override;

protected:
    bool BarraListada(const ::Elemento& elemento) const override;
    void InsertaColumnas() override;
    std::unique_ptr<CDialogPuntosTensiones> NuevoDialogoPuntos() override;
    // The base's values and the second shear stress.
    void SinValores() override;

private:
    std::string RutaPropia;
    bool Listado = false;   // the listing is written on each recomputation
    std::string& Ruta() { return RutaListado ? *RutaListado : RutaPropia; }
};
