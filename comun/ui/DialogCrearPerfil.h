// A special profile's values and stress points, created or modified. The
// dialog works on values and on its own point copies (Puntos), never on the
// profile; every caller frees the points with BorraPuntos after it closes.
#pragma once

#include "platform/qt/ComboBox.h"
#include "platform/qt/Controles.h"
#include "platform/qt/Dialog.h"
#include "platform/qt/ListCtrl.h"

#include <memory>
#include <string>
#include <vector>

class Estructura;
class FamiliaPerfilEstruc;
class PuntoTensiones;

class CDialogCrearPerfil : public CDialog {
public:
    CDialogCrearPerfil();
    ~CDialogCrearPerfil() override;

    std::string Titulo = "Crear perfil";
    std::string TextoAceptar = "OK";
    int Modificacion = 0;   // 1: note that every bar using the profile changes
    int NombreFijo = 0;     // 1: the identifier read-only
    std::vector<std::unique_ptr<PuntoTensiones>> Puntos;
    double Area = 0.0;
    double AreaCortante = 0.0;
    double InerciaZ = 0.0;
    std::string Nombre;
    double InerciaY = 0.0;
    double PuntoY = 0.0;         // the point being edited
    double PuntoAnchura = 0.0;
    double PuntoEstatico = 0.0;
    int TipoPandeo = 0;          // steel buckling section type, -1..7
    CListCtrl ListaPuntos;
    CButton BotonBorrar;
    CComboBox ComboTipoPandeo;
    std::string TextoUnidades = "Unidades: las de la estructura";

    // With a model, OK refuses a new identifier (NombreFijo 0) that a library
    // profile or a special one already has: the model's, or those of
    // Especiales when given (a page's working copy).
    const ::Estructura* Estructura = nullptr;
    const FamiliaPerfilEstruc* Especiales = nullptr;

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnAnadirPunto();
    void OnBorrarPunto();
    void OnClickPuntos();
    void OnChangeTipoPandeo();
    void RellenaPuntos();
    void BorraPuntos();

    // Whether a library profile, or a special one (the model's family when
    // especiales is null), has that exact name or code.
    static bool ExistePerfil(const ::Estructura& estructura, const FamiliaPerfilEstruc* especiales,
                             const std::string& nombre);
    // "Unidades: <length>" of the model.
    static std::string Unidades(const ::Estructura& estructura);
    // The buckling section types -1..7, in combo order (index = type + 1).
    static const char* const TextosTipoPandeo[9];

private:
    bool CompruebaValores();
};
